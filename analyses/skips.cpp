/*
 * Shows every number's last skip and skip median over the walked draws, counting a hit at any
 * position. One SkipList summarises each number in turn. The first block lists numbers by last
 * skip, and the second re-sorts the same order array by median. Each cell is drawn on the chart
 * and appended to a text line.
 */
#include <algorithm>
#include <string>
#include <vector>

#include "analyses/analyses.h"
#include "analyses/helpers.h"
#include "analyses/skip_list.h"

void ShowSkips(const AnalysisInput &in, ChartWriter &out) {
    const int poolSize = in.game.PoolSize;
    // A negative pool size gives empty vectors and no columns.
    const std::size_t size = static_cast<std::size_t>(std::max(poolSize, 0));
    std::vector<int> order(size), lastSkips(size), medians(size);

    const HitLists hits = WalkHits(in, -1);
    // One SkipList serves every number, and Summarise clears its entries on each call.
    SkipList skipList;
    for (int number = 1; number <= poolSize; ++number) {
        const SkipSummary summary = skipList.Summarise(hits.Hits(number), hits.Walked());
        order[number - 1] = number;
        lastSkips[number - 1] = summary.LastSkip;
        medians[number - 1] = summary.Median;
    }
    SortDescending(lastSkips, poolSize, order);
    // medians is rearranged by the sorted order, so each column's median still belongs to its
    // number.
    ApplyOrder(medians, order);

    out.ResetColours();
    const std::string title1 = "Number/Last Skip/Skip Median:";
    out.Text(2, 5, title1);
    out.AddLine(title1);
    out.AddLine("");
    std::string numbers, skips, skipMedians;
    for (int c = 1; c <= poolSize; ++c) {
        const int x = SlotWidth * c - 12;
        out.Mark(order[c - 1]);
        out.Cell(x, 25, order[c - 1], numbers);
        out.Cell(x, 40, lastSkips[c - 1], skips);
        out.Cell(x, 55, medians[c - 1], skipMedians);
        out.ResetColours();
    }
    out.AddLine(numbers);
    out.AddLine(skips);
    out.AddLine(skipMedians);
    out.AddLine("");
    out.AddLine("");

    // Stable: equal medians keep the last-skip order of the first block.
    SortDescending(medians, poolSize, order);

    const std::string title2 = "Number/Skip Median:";
    out.Text(2, 90, title2);
    out.AddLine(title2);
    out.AddLine("");
    // These strings still hold the first block's text; without clearing them, the second block's
    // lines would repeat it.
    numbers.clear();
    skipMedians.clear();
    std::string ruler;
    for (int c = 1; c <= poolSize; ++c) {
        const int x = SlotWidth * c - 12;
        out.Mark(order[c - 1]);
        out.Cell(x, 115, order[c - 1], numbers);
        out.Cell(x, 130, medians[c - 1], skipMedians);
        out.ResetColours();
        out.Mark(c);
        out.Cell(x, 175, c, ruler);
        out.ResetColours();
    }
    out.AddLine(numbers);
    out.AddLine(skipMedians);
}
