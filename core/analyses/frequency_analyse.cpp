// Frequency Analyse: for each number of the selected draw, which numbers were drawn right after a
// draw that held it, within the analysis window, ordered by how often.
#include <algorithm>
#include <array>
#include <bit>
#include <cstdint>
#include <string>

#include "core/analyses/analyses.h"
#include "core/analyses/helpers.h"

void ShowFrequencyAnalyse(const AnalysisInput &in, ChartWriter &out) {
    const int k = in.game.NumbersPerDraw;
    const int n = in.game.PoolSize;
    const int sel = in.Selected();
    const int loaded = std::min(in.draws.DrawCount, MaxDraws);

    // Only a loaded draw can be selected: entries past DrawCount may hold an older file's draws.
    std::array<std::uint8_t, MaxNumbersPerDraw> selected{};
    if (sel >= 0 && sel < loaded)
        std::copy_n(in.draws.Entry(sel), k, selected.begin());

    // One block per distinct number of the selected draw, in ascending order.
    const std::uint64_t selectedMask = NumbersOf(selected.data(), k, n);
    std::array<int, MaxPoolSize + 1> blockOf{};
    std::array<int, MaxNumbersPerDraw> blockNumber{};
    int blocks = 0;
    for (int number = 1; number <= n; ++number)
        if ((selectedMask >> number) & 1) {
            blockOf[number] = blocks;
            blockNumber[blocks++] = number;
        }

    // follow[b][m - 1]: how often m was drawn right after a draw holding the number of block b.
    // The pair of window draw i is (i, i + 1), so the count may read one draw past the window.
    std::array<std::array<int, MaxPoolSize>, MaxNumbersPerDraw> follow{};
    const AnalysisInput::DrawRange window = in.WindowDraws();
    const int last = std::min(window.Last, loaded - 1);
    for (int index = window.First; index < last; ++index) {
        std::uint64_t hits = NumbersOf(in.draws.Entry(index + 1), k, n) & selectedMask;
        if (hits == 0)
            continue;
        const std::uint8_t *later = in.draws.Entry(index);
        for (; hits != 0; hits &= hits - 1) {
            std::array<int, MaxPoolSize> &counts = follow[blockOf[std::countr_zero(hits)]];
            for (int j = 0; j < k; ++j)
                if (later[j] >= 1 && later[j] <= n)
                    ++counts[later[j] - 1];
        }
    }

    for (int b = 0; b < blocks; ++b) {
        const std::string title = "Number " + PadNumber(blockNumber[b], n) + ":";
        out.Title(60 * b + 5, title);

        std::array<int, MaxPoolSize> order{};
        RankNumbers(follow[b], n, order);

        std::string numbersRow;
        std::string countsRow;
        for (int c = 1; c <= n; ++c) {
            const int x = SlotWidth * c - 12;
            out.Mark(order[c - 1]);
            out.Cell(x, 60 * b + 20, order[c - 1], numbersRow);
            out.Cell(x, 60 * b + 35, follow[b][c - 1], countsRow);
            out.ResetColours();
        }
        out.AddLine(numbersRow);
        out.AddLine(countsRow);
        out.AddLine("");
    }
}
