/*
 * Records which walked draws hit each number, one bit per draw, and turns one number's bits into
 * skip counts. WalkHits fills a HitTable, and Hits gives one number's row. SkipList::Summarise
 * reads that row with Walked() to build the gaps and their median, reusing one buffer across
 * numbers.
 */
#include "analyses/skip_list.h"

#include <algorithm>
#include <array>
#include <bit>

// Each number owns words = ceil(walked / 64) consecutive words. With walked 100 there are 2 words,
// so bit 99 is bit 35 of the second word.
HitTable::HitTable(int poolSize, int walked)
    : poolSize(std::max(poolSize, 0)), walked(std::max(walked, 0)), words((this->walked + 63) / 64),
      bits(static_cast<std::size_t>(this->poolSize) * static_cast<std::size_t>(words), 0) {}

void HitTable::Set(int number, int walkIndex) {
    if (number < 1 || number > poolSize || walkIndex < 0 || walkIndex >= walked)
        return;
    bits[static_cast<std::size_t>((number - 1) * words + walkIndex / 64)] |= std::uint64_t{1}
                                                                             << (walkIndex % 64);
}

std::span<const std::uint64_t> HitTable::Hits(int number) const {
    if (number < 1 || number > poolSize)
        return {};
    return std::span<const std::uint64_t>(bits).subspan(
        static_cast<std::size_t>((number - 1) * words), static_cast<std::size_t>(words));
}

HitTable WalkHits(const AnalysisInput &in, int position) {
    const int drawCount = std::clamp(in.draws.DrawCount, 0, MaxDraws);
    const int sel = in.Selected();
    const int walked = sel >= 0 && sel < drawCount ? drawCount - sel : 0;
    const int k = std::clamp(in.game.NumbersPerDraw, 0, MaxNumbersPerDraw);
    HitTable table(in.game.PoolSize, walked);
    std::array<std::uint8_t, MaxNumbersPerDraw> draw{};
    const std::span<std::uint8_t> numbers = std::span(draw).first(static_cast<std::size_t>(k));
    // w = 0 reads draw DrawCount - 1 and the last w reads the selected draw, so bits run from
    // oldest to selected. A position at or past k records no hits.
    for (int w = 0; w < walked; ++w) {
        in.draws.GetDraw(numbers, drawCount - 1 - w);
        if (position < 0) {
            for (const std::uint8_t number : numbers)
                table.Set(number, w);
        } else if (position < k) {
            table.Set(draw[static_cast<std::size_t>(position)], w);
        }
    }
    return table;
}

SkipSummary SkipList::Summarise(std::span<const std::uint64_t> hits, int walked) {
    entries.clear();
    int previous = -1;
    for (std::size_t word = 0; word < hits.size(); ++word) {
        // Clearing the lowest set bit visits the hits in ascending order, and countr_zero gives
        // each hit's index.
        for (std::uint64_t bits = hits[word]; bits != 0; bits &= bits - 1) {
            const int hit = static_cast<int>(word * 64) + std::countr_zero(bits);
            if (hit >= walked)
                break;
            if (previous >= 0)
                entries.push_back(hit - previous - 1);
            previous = hit;
        }
    }
    SkipSummary summary;
    if (previous < 0)
        return summary;
    // With walked 10 and the last hit at 6, the last skip is 3: draws 7, 8 and 9. It joins the
    // list, so entries hold one value per hit.
    summary.LastSkip = walked - 1 - previous;
    entries.push_back(summary.LastSkip);

    // The median wants only entry h div 2 of the sorted list, so a selection does.
    const std::size_t hitCount = entries.size();
    const auto middle = entries.begin() + static_cast<std::ptrdiff_t>(hitCount / 2);
    std::nth_element(entries.begin(), middle, entries.end());
    // For an even count the median is the upper middle entry minus one. Sorted {0, 2, 5, 9} gives
    // 4, while {0, 0} gives -1, which leaves HasMedian false.
    const int median = hitCount % 2 == 1 ? *middle : *middle - 1;
    if (median >= 0) {
        summary.Median = median;
        summary.HasMedian = true;
    }
    return summary;
}
