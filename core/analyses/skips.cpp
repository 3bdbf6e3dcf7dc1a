// Skips: for each number, how many draws passed between its hits, from the oldest draw up to the
// selected one; the numbers by last skip with their skip medians, then by skip median.
#include <string>
#include <vector>

#include "core/analyses/analyses.h"
#include "core/analyses/helpers.h"
#include "core/analyses/skip_list.h"

void ShowSkips(const AnalysisInput &in, ChartWriter &out) {
    const int poolSize = in.game.PoolSize;
    SkipList skipList;
    SkipColumns columns = RankBySkip(WalkHits(in, -1), poolSize, skipList);
    std::vector<int> &order = columns.Numbers;
    const std::vector<int> &lastSkips = columns.LastSkips;
    std::vector<int> &medians = columns.Medians;

    out.ResetColours();
    out.Title(5, "Number/Last Skip/Skip Median:");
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

    out.Title(90, "Number/Skip Median:");
    out.AddLine("");
    numbers.clear();
    skipMedians.clear();
    std::string ruler;
    for (int c = 1; c <= poolSize; ++c) {
        const int x = SlotWidth * c - 12;
        out.Mark(order[c - 1]);
        out.Cell(x, 115, order[c - 1], numbers);
        out.Cell(x, 130, medians[c - 1], skipMedians);
        out.ResetColours();
        out.MarkedCell(x, 175, c, ruler);
    }
    out.AddLine(numbers);
    out.AddLine(skipMedians);
}
