// Skips of a number over the walked draws: from the oldest loaded draw forward to the selected
// draw. Shared by Skips and Skips for positions.
#pragma once

#include <cstdint>
#include <span>
#include <vector>

#include "analyses/analysis.h"
#include "analyses/helpers.h"

// Which walked draws are hits for each number: one bit per walked draw, oldest first, so the
// selected draw is the last bit.
class HitTable {
public:
    HitTable(int poolSize, int walked);

    int Walked() const { return walked; }
    // A number outside 1..PoolSize is a hit for nobody.
    void Set(int number, int walkIndex);
    std::span<const std::uint64_t> Hits(int number) const;

private:
    int poolSize;
    int walked;
    int words;
    std::vector<std::uint64_t> bits;
};

// Walked draws of in: DrawCount - 1 down to the selected draw, none when the selected draw is
// not loaded. A hit of n is a draw holding n anywhere (position < 0) or as its entry `position`.
HitTable WalkHits(const AnalysisInput &in, int position);

struct SkipSummary {
    // Walked draws after the last hit, the selected draw included; 0 without a hit.
    int LastSkip = 0;
    // The skip median, or NoMedian when the rule gives none.
    int Median = NoMedian;
    // Tells a true median of 88 from none.
    bool HasMedian = false;
};

// The skip list of one number and its skip median. Skips are kept at full width: a gap of 300
// draws counts as 300 in the median.
class SkipList {
public:
    SkipList() { entries.reserve(MaxDraws); }

    SkipSummary Summarise(std::span<const std::uint64_t> hits, int walked);

private:
    std::vector<int> entries;
};
