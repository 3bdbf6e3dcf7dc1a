// Cold Numbers: for each number, how many draws back from the selected draw it was last drawn,
// coldest first, "N" where none holds it; with "Custom" checked, its first row in the custom list.
#include <algorithm>
#include <string>
#include <vector>

#include "core/analyses/analyses.h"
#include "core/analyses/considered_rows.h"
#include "core/analyses/helpers.h"

void ShowColdNumbers(const AnalysisInput &in, ChartWriter &out) {
    const int poolSize = in.game.PoolSize;
    const std::size_t size = static_cast<std::size_t>(std::max(poolSize, 0));
    const int sel = in.Selected();
    const int drawCount = std::clamp(in.draws.DrawCount, 0, MaxDraws);

    // Last hit of n: index of the first row holding n, counted from the selected draw.
    std::vector<int> lastHits(size, -1);
    int missing = poolSize;
    ConsideredRows rows(in, sel, drawCount - sel);
    for (int r = 0; r < rows.Count() && missing > 0; ++r) {
        for (const std::uint8_t number : rows.Row(r)) {
            if (number >= 1 && number <= poolSize && lastHits[number - 1] < 0) {
                lastHits[number - 1] = r;
                --missing;
            }
        }
    }

    std::vector<int> numbersByHit(size);
    RankNumbers(lastHits, poolSize, numbersByHit);

    out.Title(5, "Number/Last Hit Sorted:");
    std::string numbers, values, ruler;
    for (int p = 0; p < poolSize; ++p) {
        const int x = SlotWidth * p + 2;
        out.Mark(numbersByHit[p]);
        out.Cell(x, 25, numbersByHit[p], numbers);
        if (lastHits[p] >= 0) {
            out.Cell(x, 40, lastHits[p], values);
        } else {
            out.Text(x, 40, "N  ");
            values += "N  ";
        }
        out.ResetColours();
        out.MarkedCell(x, 100, p + 1, ruler);
    }
    out.AddLine(numbers);
    out.AddLine(values);
}
