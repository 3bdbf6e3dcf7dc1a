// The rows that Cold Numbers and Unmatched Numbers read: with "Custom" checked the rows of the
// custom list, otherwise a run of draws of the table.
#pragma once

#include <array>
#include <cstdint>
#include <span>

#include "core/analyses/analysis.h"

class ConsideredRows {
public:
    // Custom mode: the custom list's rows 0..CustomCount-1, whatever the draws asked for.
    // Otherwise the draws firstDraw .. firstDraw + drawCount - 1 (none when drawCount < 1).
    ConsideredRows(const AnalysisInput &in, int firstDraw, int drawCount);

    int Count() const { return count; }
    // The K numbers of row i, 0 <= i < Count(); valid until the next call. A row outside its
    // table reads as zeros, which match no number.
    std::span<const std::uint8_t> Row(int i);

private:
    const AnalysisInput &in;
    const CustomList *custom;
    int first;
    int count;
    std::array<std::uint8_t, MaxNumbersPerDraw> buffer{};
    std::span<std::uint8_t> numbers;
};
