// Each number's hits gathered in two passes over the walked draws rather than a walk per number;
// the skip median found by counting the small skips or by selection, whichever costs less.
#include "core/analyses/skip_list.h"

#include <algorithm>

std::span<const WalkIndex> HitLists::Hits(int number) const {
    if (number < 1 || number > poolSize)
        return {};
    const auto first = static_cast<std::size_t>(starts[static_cast<std::size_t>(number - 1)]);
    const auto end = static_cast<std::size_t>(starts[static_cast<std::size_t>(number)]);
    return std::span<const WalkIndex>(hits).subspan(first, end - first);
}

HitLists WalkHits(const AnalysisInput &in, int position) {
    HitLists lists;
    const int drawCount = std::clamp(in.draws.DrawCount, 0, MaxDraws);
    const int sel = in.Selected();
    const int walked = sel >= 0 && sel < drawCount ? drawCount - sel : 0;
    const int poolSize = std::max(in.game.PoolSize, 0);
    const int stride = in.draws.NumbersPerDraw();
    const int k = std::clamp(std::min(in.game.NumbersPerDraw, stride), 0, MaxNumbersPerDraw);
    const int from = position < 0 ? 0 : position;
    const int to = position < 0 ? k : std::min(position + 1, k);
    lists.walked = walked;
    lists.poolSize = poolSize;

    // Two walks: count each number's hits, then lay the lists out back to back. A draw that
    // holds a number twice is one hit, so each number remembers the last draw it was hit in;
    // a single position cannot repeat within a draw.
    const auto size = static_cast<std::size_t>(poolSize);
    const bool mayRepeat = to - from > 1;
    std::vector<int> lastHit(size);
    const std::uint8_t *oldest = walked > 0 ? in.draws.Entry(drawCount - 1) : nullptr;
    const auto forEachHit = [&](auto &&take) {
        std::fill(lastHit.begin(), lastHit.end(), -1);
        for (int w = 0; w < walked; ++w) {
            const std::uint8_t *draw = oldest - static_cast<std::ptrdiff_t>(w) * stride;
            for (int j = from; j < to; ++j) {
                const int number = draw[j];
                if (number < 1 || number > poolSize)
                    continue;
                if (mayRepeat) {
                    if (lastHit[static_cast<std::size_t>(number - 1)] == w)
                        continue;
                    lastHit[static_cast<std::size_t>(number - 1)] = w;
                }
                take(number, w);
            }
        }
    };
    std::vector<int> starts(size + 1, 0);
    forEachHit([&](int number, int) { ++starts[static_cast<std::size_t>(number)]; });
    for (std::size_t n = 1; n <= size; ++n)
        starts[n] += starts[n - 1];
    std::vector<WalkIndex> hits(static_cast<std::size_t>(starts[size]));
    std::vector<int> next(starts.begin(), starts.end() - 1);
    forEachHit([&](int number, int w) {
        hits[static_cast<std::size_t>(next[static_cast<std::size_t>(number - 1)]++)] =
            static_cast<WalkIndex>(w);
    });
    lists.starts = std::move(starts);
    lists.hits = std::move(hits);
    return lists;
}

SkipColumns RankBySkip(const HitLists &hits, int poolSize, SkipList &skipList) {
    const std::size_t size = static_cast<std::size_t>(std::max(poolSize, 0));
    SkipColumns columns{std::vector<int>(size), std::vector<int>(size), std::vector<int>(size),
                        std::vector<bool>(size)};
    for (int number = 1; number <= poolSize; ++number) {
        const SkipSummary summary = skipList.Summarise(hits.Hits(number), hits.Walked());
        columns.LastSkips[number - 1] = summary.LastSkip;
        columns.Medians[number - 1] = summary.Median;
        columns.HasMedian[number - 1] = summary.HasMedian;
    }
    RankNumbers(columns.LastSkips, poolSize, columns.Numbers);
    ApplyOrder(columns.Medians, columns.Numbers);
    return columns;
}

SkipSummary SkipList::Summarise(std::span<const WalkIndex> hits, int walked) {
    SkipSummary summary;
    if (hits.empty())
        return summary;
    const int hitCount = static_cast<int>(hits.size());
    summary.LastSkip = walked - 1 - hits.back();

    // The median is entry k of the sorted list. The entries from k up are hitCount - k values of
    // at least the median, within the sum of all, which bounds the median by cap. Counting the
    // values up to cap beats a selection whenever cap is below the hit count, as it is for every
    // number drawn often.
    const int total = walked - hits.front() - hitCount;
    const int k = hitCount / 2;
    const int cap = std::max(total, 0) / (hitCount - k);
    const bool counting = cap + 2 <= hitCount;

    // Closed skips in walk order, then the open gap.
    const auto forEachSkip = [&](auto &&take) {
        for (std::size_t i = 1; i < hits.size(); ++i)
            take(hits[i] - hits[i - 1] - 1);
        take(summary.LastSkip);
    };
    int middle = 0;
    if (counting) {
        counts.assign(static_cast<std::size_t>(cap) + 2, 0);
        forEachSkip([&](int skip) { ++counts[static_cast<std::size_t>(std::min(skip, cap + 1))]; });
        for (int seen = 0; (seen += counts[static_cast<std::size_t>(middle)]) <= k;)
            ++middle;
    } else {
        entries.clear();
        forEachSkip([&](int skip) { entries.push_back(skip); });
        const auto at = entries.begin() + k;
        std::nth_element(entries.begin(), at, entries.end());
        middle = *at;
    }

    const int median = hitCount % 2 == 1 ? middle : middle - 1;
    if (median >= 0) {
        summary.Median = median;
        summary.HasMedian = true;
    }
    return summary;
}
