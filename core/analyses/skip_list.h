// Skips of a number over the walked draws: from the oldest loaded draw forward to the selected
// draw. Shared by Skips and Skips for positions.
#pragma once

#include <cstdint>
#include <span>
#include <vector>

#include "core/analyses/analysis.h"
#include "core/analyses/helpers.h"

// A walked draw's index in walk order: 0 for the oldest loaded draw, the selected draw last.
using WalkIndex = std::uint16_t;
static_assert(MaxDraws <= 65536, "a walk index must fit in WalkIndex");

// The walked draws that are hits for each number, one ascending list per number.
class HitLists {
public:
    int Walked() const { return walked; }
    // Empty for a number outside 1..PoolSize.
    std::span<const WalkIndex> Hits(int number) const;

private:
    friend HitLists WalkHits(const AnalysisInput &in, int position);

    int poolSize = 0;
    int walked = 0;
    std::vector<int> starts; // list of number n: hits[starts[n - 1] .. starts[n] - 1]
    std::vector<WalkIndex> hits;
};

// Walked draws of in: DrawCount - 1 down to the selected draw, none when the selected draw is
// not loaded. A hit of n is a draw holding n anywhere (position < 0) or as its entry `position`.
HitLists WalkHits(const AnalysisInput &in, int position);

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
    // hits: ascending, distinct, each below walked.
    SkipSummary Summarise(std::span<const WalkIndex> hits, int walked);

private:
    // Reused from number to number: the skips of a rarely drawn number, or the counts of the
    // small skips of a number drawn often. Neither grows beyond the walked draws.
    std::vector<int> entries;
    std::vector<int> counts;
};

// The columns of a skip block: the numbers by last skip, largest first, equal skips in
// ascending number order, each with its last skip and skip median.
struct SkipColumns {
    std::vector<int> Numbers;
    std::vector<int> LastSkips;
    std::vector<int> Medians;
    std::vector<bool> HasMedian; // by number - 1, not by column
};

// The columns of numbers 1..poolSize from their hit lists; skipList lends its buffers.
SkipColumns RankBySkip(const HitLists &hits, int poolSize, SkipList &skipList);
