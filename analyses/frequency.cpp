#include <algorithm>
#include <array>
#include <cstdint>
#include <string>

#include "analyses/analyses.h"
#include "analyses/helpers.h"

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
    const int sel = in.Selected();
    const int length = in.WindowLength();

    std::array<int, MaxPoolSize> counts{};
    const int first = std::max(sel, 0);
    const int last = std::min({sel + length, in.draws.DrawCount, MaxDraws});
    for (int index = first; index < last; ++index) {
        const std::uint8_t *draw = in.draws.Entry(index);
        std::uint64_t seen = 0; // a draw counts once for a number it holds twice
        for (int j = 0; j < k; ++j) {
            const int value = draw[j];
            if (value >= 1 && value <= n && ((seen >> value) & 1) == 0) {
                seen |= std::uint64_t{1} << value;
                ++counts[value - 1];
            }
        }
    }

    std::array<int, MaxPoolSize> order{};
    for (int c = 0; c < n; ++c)
        order[c] = c + 1;
    SortDescending(counts, n, order);
    int total = 0;
    for (int c = 0; c < n; ++c)
        total += counts[c];

    out.Text(2, 5, "Number/Occurence:");
    out.AddLine("Number/Occurence:");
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
        out.Mark(c);
        out.Cell(x, 100, c, ruler);
        out.ResetColours();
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
        for (int c = from; c < to; ++c) {
            out.Mark(order[c]);
            out.Cell(SlotWidth * (c - from) + 2, 15 * r + 130, order[c], row);
            out.ResetColours();
        }
        out.AddLine(row);
    }
}
