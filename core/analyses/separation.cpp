// Separation: from the selected draw back, each number in the row of its latest draw, down to the
// draw at the largest gap; the two buttons' captions choose how a row's numbers are placed.
#include "core/analyses/separation.h"

#include <algorithm>
#include <array>
#include <cstdint>
#include <functional>
#include <string>

#include "core/analyses/analyses.h"
#include "core/analyses/helpers.h"

SeparationCaptions PressLeftRight(SeparationCaptions captions) {
    if (captions.Center == "<-->")
        captions.LeftRight = captions.LeftRight == "<---" ? "--->" : "<---";
    captions.Center = "<-->";
    return captions;
}

SeparationCaptions PressCenter(SeparationCaptions captions) {
    captions.Center = "X";
    return captions;
}

namespace {

// Room for 10K + 1 rows of cells, of which the text reads the first 20 + K.
constexpr int StoreRows = 10 * MaxNumbersPerDraw + 1;
// A cell never written; a cell written empty holds 0.
constexpr std::uint8_t Unwritten = 255;

} // namespace

void ShowSeparation(const AnalysisInput &in, ChartWriter &out) {
    const int k = in.game.NumbersPerDraw;
    const int n = in.game.PoolSize;
    const DrawTable &draws = in.draws;
    const int sel = in.Selected();

    // Gaps: walking back from the selected draw, every number's first older occurrence lies at
    // or beyond all those found before, so the largest gap is the distance of the last number
    // found. The walk stops once all numbers are found.
    bool completed = true;
    int maxGap = 0;
    if (sel >= 0 && sel < draws.DrawCount) {
        std::array<bool, 256> found{};
        int missing = n;
        for (int index = sel + 1; index < draws.DrawCount && missing > 0; ++index) {
            const std::uint8_t *draw = draws.Entry(index);
            for (int p = 0; p < k; ++p) {
                const int v = draw[p];
                if (v >= 1 && v <= n && !found[v]) {
                    found[v] = true;
                    --missing;
                    maxGap = index - sel;
                }
            }
        }
        completed = missing == 0;
    }
    const int last = sel < draws.DrawCount ? sel + maxGap : draws.DrawCount - 1;

    const bool positionColumns = in.CenterCaption == "X";
    const bool descending = in.LeftRightCaption == "--->" && in.CenterCaption == "<-->";

    std::array<std::array<std::uint8_t, StoreRows>, MaxNumbersPerDraw> store;
    for (auto &column : store)
        column.fill(Unwritten);

    // Numbers held by a newer draw of the range; a draw keeps only the numbers not among them.
    std::array<bool, 256> shown{};
    const int storeRows = 10 * k + 1;
    int row = 0;
    for (int index = std::max(sel, 0); index <= last; ++index) {
        const std::uint8_t *draw = draws.Entry(index);
        std::array<std::uint8_t, MaxNumbersPerDraw> left{};
        bool any = false;
        for (int p = 0; p < k; ++p) {
            left[p] = shown[draw[p]] ? 0 : draw[p];
            any = any || left[p] != 0;
        }
        for (int p = 0; p < k; ++p)
            shown[draw[p]] = true;
        if (!any)
            continue;
        if (descending)
            std::stable_sort(left.begin(), left.begin() + k, std::greater<>());

        int slot = 0;
        for (int p = 0; p < k; ++p) {
            const std::uint8_t v = left[p];
            // A run can give more rows than the store holds: those are drawn, not kept.
            if (row < storeRows)
                store[slot][row] = v;
            if (v > 0) {
                out.Mark(v);
                out.Text(SlotWidth * slot + 2, 15 * row + 10, PadNumber(v, n) + " ");
            } else {
                out.Text(SlotWidth * slot + 2, 15 * row + 10, "    ");
            }
            out.ResetColours();
            if (positionColumns || v > 0)
                ++slot;
        }
        ++row;
    }

    for (int p = 0; p < k; ++p) {
        std::string line;
        for (int r = 0; r < 20 + k; ++r) {
            const std::uint8_t code = store[p][r];
            line += code == 0 || code == Unwritten ? "   " : PadNumber(code, n) + " ";
        }
        out.AddLine(line);
    }

    if (!completed)
        out.Text(2, 370, "Not Completed");
}
