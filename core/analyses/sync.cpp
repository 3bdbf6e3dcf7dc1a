// Sync: diagonals that rise by one number a draw and wrap around the pool; for each, named by its
// number at the selected draw, how many draws back it was last drawn, the largest first.
#include <algorithm>
#include <array>
#include <string>

#include "core/analyses/analyses.h"
#include "core/analyses/helpers.h"

namespace {
// Remainder in 0..m-1, also for a negative a (no draws loaded while a later row is selected).
int FloorMod(int a, int m) {
    const int r = a % m;
    return r < 0 ? r + m : r;
}
} // namespace

void ShowSync(const AnalysisInput &in, ChartWriter &out) {
    const int k = in.game.NumbersPerDraw;
    const int n = in.game.PoolSize;
    const int sel = in.Selected();
    // Entries past MaxDraws do not exist, whatever DrawCount says.
    const int drawCount = std::min(in.draws.DrawCount, MaxDraws);

    std::array<int, MaxPoolSize> labels{};
    std::array<int, MaxPoolSize> gaps{};
    for (int i = 0; i < n; ++i) {
        labels[i] = FloorMod(drawCount - sel + i - 1, n) + 1;
        gaps[i] = -1;
    }

    // Diagonal i holds the value ((drawCount - d + i - 1) mod n) + 1 at draw d, so a draw's
    // number v names the one diagonal it meets: (v - drawCount + d) mod n. Walking the draws
    // once and stopping when every diagonal is met gives each diagonal's first hit, as a walk
    // per diagonal would.
    int unmet = n;
    for (int d = sel < 0 ? drawCount : sel; d < drawCount && unmet > 0; ++d) {
        const std::uint8_t *draw = in.draws.Entry(d);
        for (int j = 0; j < k; ++j) {
            const int value = draw[j];
            if (value < 1 || value > n)
                continue;
            int &gap = gaps[FloorMod(value - drawCount + d, n)];
            if (gap < 0) {
                gap = d - sel;
                --unmet;
            }
        }
    }

    SortDescending(gaps, n, labels);

    std::string labelsLine;
    std::string gapsLine;
    std::string ruler;
    for (int c = 1; c <= n; ++c) {
        const int x = SlotWidth * c - 12;
        out.Mark(labels[c - 1]);
        out.Cell(x, 25, labels[c - 1], labelsLine);
        if (gaps[c - 1] != -1)
            out.Cell(x, 40, gaps[c - 1], gapsLine);
        out.ResetColours();
        out.MarkedCell(x, 100, c, ruler);
    }
    out.AddLine(labelsLine);
    out.AddLine(gapsLine);
}
