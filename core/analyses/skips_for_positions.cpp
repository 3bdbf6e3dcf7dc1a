// Skips for positions: the skips of each number at each sorted position A1..AK, one block per
// position; "Median" orders each block by skip median instead of last skip.
#include <algorithm>
#include <string>
#include <vector>

#include "core/analyses/analyses.h"
#include "core/analyses/helpers.h"
#include "core/analyses/skip_list.h"

namespace {

// A column without a skip median shows no values at all; a value too wide for a slot shows "H".
void ValueCell(ChartWriter &out, int x, int y, int value, bool hasMedian, std::string &row) {
    if (!hasMedian) {
        row += "___";
        return;
    }
    if (value > 99) {
        out.Text(x, y, "H  ");
        row += "H  ";
        return;
    }
    out.Cell(x, y, value, row);
}

} // namespace

void ShowSkipsForPositions(const AnalysisInput &in, ChartWriter &out) {
    const int poolSize = in.game.PoolSize;
    const int positions = std::clamp(in.game.NumbersPerDraw, 0, MaxNumbersPerDraw);

    const std::string title = (in.Median ? "Number/Skip Median for Positions A1..A"
                                         : "Number/Last Skip/Skip Median for Positions A1..A") +
                              std::to_string(in.game.NumbersPerDraw) + ":";
    out.Title(5, title);

    SkipList skipList;
    std::string ruler;
    for (int p = 0; p < positions; ++p) {
        SkipColumns columns = RankBySkip(WalkHits(in, p), poolSize, skipList);
        std::vector<int> &order = columns.Numbers;
        const std::vector<int> &lastSkips = columns.LastSkips;
        std::vector<int> &medians = columns.Medians;
        const std::vector<bool> &hasMedian = columns.HasMedian;
        out.ResetColours();

        const int top = 50 * p + 25;
        std::string numbers, skips, skipMedians;
        if (!in.Median) {
            out.AddLine("");
            for (int c = 1; c <= poolSize; ++c) {
                const int x = SlotWidth * c - 12;
                const int number = order[c - 1];
                const bool found = hasMedian[number - 1];
                out.Mark(number);
                out.Cell(x, top, number, numbers);
                ValueCell(out, x, top + 15, lastSkips[c - 1], found, skips);
                ValueCell(out, x, top + 30, medians[c - 1], found, skipMedians);
                out.ResetColours();
                out.MarkedCell(x, 385, c, ruler);
            }
            out.AddLine(numbers);
            out.AddLine(skips);
            out.AddLine(skipMedians);
        } else {
            // Stable: equal medians keep the last-skip order; no median sorts as NoMedian.
            SortDescending(medians, poolSize, order);
            for (int c = 1; c <= poolSize; ++c) {
                const int x = SlotWidth * c - 12;
                const int number = order[c - 1];
                out.Mark(number);
                out.Cell(x, top, number, numbers);
                ValueCell(out, x, top + 15, medians[c - 1], hasMedian[number - 1], skipMedians);
                out.ResetColours();
                out.MarkedCell(x, 385, c, ruler);
            }
            out.AddLine(numbers);
            out.AddLine(skipMedians);
            out.AddLine("");
        }
    }
}
