// Frequency: how many draws of the analysis window hold each number, the numbers ordered by that
// count, the average count per number, and the ordered numbers again in four short rows.
#include <array>
#include <bit>
#include <cstdint>
#include <string>

#include "core/analyses/analyses.h"
#include "core/analyses/helpers.h"

namespace {

// "0.18" for 7 of 40 drawn once. Total x (1/N in 80-bit extended), taken to 18 digits and rounded
// half up, always lands on Total / N rounded half up at the second decimal: the product is off by
// less than 2e-19 of its value, which can neither cross a rounding boundary nor survive the 18
// digits, and only N = 40 gives averages with exact halves. Integers give that on every compiler,
// whatever size its long double has.
std::string AverageText(int total, int poolSize, char decimalSeparator) {
    const long long hundredths = (200LL * total + poolSize) / (2LL * poolSize);
    const long long fraction = hundredths % 100;
    return std::to_string(hundredths / 100) + decimalSeparator + (fraction < 10 ? "0" : "") +
           std::to_string(fraction);
}

} // namespace

void ShowFrequency(const AnalysisInput &in, ChartWriter &out) {
    const int k = in.game.NumbersPerDraw;
    const int n = in.game.PoolSize;
    const AnalysisInput::DrawRange window = in.WindowDraws();

    // A draw counts once for a number it holds twice.
    std::array<int, MaxPoolSize> counts{};
    for (int index = window.First; index < window.Last; ++index)
        for (std::uint64_t held = NumbersOf(in.draws.Entry(index), k, n); held != 0;
             held &= held - 1)
            ++counts[std::countr_zero(held) - 1];

    std::array<int, MaxPoolSize> order{};
    RankNumbers(counts, n, order);
    int total = 0;
    for (int c = 0; c < n; ++c)
        total += counts[c];

    out.Title(5, "Number/Occurence:");
    out.AddLine("");

    const std::string average = "Average: " + AverageText(total, n, in.DecimalSeparator);
    out.Text(2, 70, average);

    std::string numbersRow;
    std::string countsRow;
    std::string ruler;
    for (int c = 1; c <= n; ++c) {
        const int x = SlotWidth * c - 12;
        out.Mark(order[c - 1]);
        out.Cell(x, 25, order[c - 1], numbersRow);
        out.Cell(x, 40, counts[c - 1], countsRow);
        out.ResetColours();
        out.MarkedCell(x, 100, c, ruler);
    }
    out.AddLine(numbersRow);
    out.AddLine(countsRow);
    out.AddLine("");
    out.AddLine(average);
    out.AddLine("");
    out.AddLine("");

    const int quarter = n / 4;
    for (int r = 1; r <= 4; ++r) {
        const int from = (r - 1) * quarter;
        const int to = r < 4 ? from + quarter : n;
        std::string row;
        for (int c = from; c < to; ++c)
            out.MarkedCell(SlotWidth * (c - from) + 2, 15 * r + 130, order[c], row);
        out.AddLine(row);
    }
}
