// Position: each sorted position's average over the analysis window, the midpoints between the
// averages, their near neighbours and unions, and both as exact values with two decimals.
#include <algorithm>
#include <array>
#include <cstdint>
#include <span>
#include <string>

#include "core/analyses/analyses.h"
#include "core/analyses/helpers.h"

namespace {

// The rows below each base row, in drawing order.
constexpr std::array<int, 5> AverageShifts{0, 1, -1, 2, -2};
constexpr std::array<int, 7> MidpointShifts{0, 1, -1, 2, -2, 3, -3};
// Only the first five midpoint rows go into the second union.
constexpr int UnionRows = 5;

// Sum / count to the nearest integer, an exact half to the even neighbour; sum >= 0, count > 0.
int RoundHalfEven(int sum, int count) {
    const int quotient = sum / count;
    const int twiceRest = 2 * (sum % count);
    if (twiceRest > count || (twiceRest == count && quotient % 2 != 0))
        return quotient + 1;
    return quotient;
}

// The value d away from v, wrapped once around 1..poolSize.
int Shifted(int v, int d, int poolSize) {
    int w = v + d;
    if (d > 0 && w > poolSize)
        w -= poolSize;
    else if (d < 0 && w <= 0)
        w += poolSize;
    return w;
}

// One row of values, slot p for position p; the text has one more blank after every cell.
// The row's values also go to unionSlots when it is not empty.
std::string WriteRow(ChartWriter &out, int y, std::span<const int> base, int shift, int poolSize,
                     std::span<std::uint8_t> unionSlots) {
    std::string row;
    for (std::size_t p = 0; p < base.size(); ++p) {
        const int v = Shifted(base[p], shift, poolSize);
        if (v > 0)
            out.Mark(v);
        out.Cell(SlotWidth * static_cast<int>(p) + 2, y, v, row);
        out.ResetColours();
        row += ' ';
        if (!unionSlots.empty())
            unionSlots[p] = static_cast<std::uint8_t>(v); // every shown value lies in 0..255
    }
    return row;
}

// The distinct non-zero values of buf in first-occurrence order. Leaves buf all zero.
std::string WriteUnion(ChartWriter &out, int y, std::span<std::uint8_t> buf) {
    ZeroDuplicates(buf);
    std::string line = out.UnionRow(y, buf);
    std::fill(buf.begin(), buf.end(), std::uint8_t{0});
    return line;
}

std::string WriteExactValues(ChartWriter &out, int y, std::span<const double> values,
                             char separator) {
    std::string line;
    for (std::size_t i = 0; i < values.size(); ++i) {
        const std::string text = FormatTwoDecimals(values[i], separator);
        out.Text(41 * static_cast<int>(i) + 3, y, text);
        line += text + " ";
    }
    return line;
}

} // namespace

void ShowPosition(const AnalysisInput &in, ChartWriter &out) {
    const int k = in.game.NumbersPerDraw;
    const int n = in.game.PoolSize;
    const int length = in.WindowLength();
    // Without a draw in the window there is nothing to average.
    if (length <= 0)
        return;
    const AnalysisInput::DrawRange window = in.WindowDraws();

    std::array<int, MaxNumbersPerDraw> sums{};
    for (int index = window.First; index < window.Last; ++index) {
        const std::uint8_t *draw = in.draws.Entry(index);
        for (int p = 0; p < k; ++p)
            sums[p] += draw[p];
    }

    std::array<int, MaxNumbersPerDraw> averages{};
    std::array<double, MaxNumbersPerDraw> exactAverages{};
    for (int p = 0; p < k; ++p) {
        averages[p] = RoundHalfEven(sums[p], length);
        exactAverages[p] = static_cast<double>(sums[p]) / length;
    }

    std::array<int, MaxNumbersPerDraw + 1> midpoints{};
    std::array<double, MaxNumbersPerDraw + 1> exactMidpoints{};
    const auto midpoint = [&](int p, int twiceSum) {
        midpoints[p] = (twiceSum / length) / 2;
        exactMidpoints[p] = static_cast<double>(twiceSum) / length * 0.5;
    };
    midpoint(0, length + sums[0]);
    for (int p = 1; p < k; ++p)
        midpoint(p, sums[p - 1] + sums[p]);
    midpoint(k, length * n + sums[k - 1]);

    const std::span<const int> averageRow(averages.data(), static_cast<std::size_t>(k));
    const std::span<const int> midpointRow(midpoints.data(), static_cast<std::size_t>(k + 1));
    std::array<std::uint8_t, 2 * MaxPoolSize> unionStore{};
    const std::span<std::uint8_t> unionBuf(unionStore.data(), static_cast<std::size_t>(2 * n));

    out.AddLine(out.Ruler(10));
    out.AddLine("");

    const std::string lastDraws = " for last " + std::to_string(length) + " draws:";
    const std::string title1 = "Average A1..A" + std::to_string(k) + " +1 -1 +2 -2" + lastDraws;
    out.Title(40, title1);
    for (std::size_t j = 0; j < AverageShifts.size(); ++j) {
        const auto slots = unionBuf.subspan(j * static_cast<std::size_t>(k), averageRow.size());
        out.AddLine(
            WriteRow(out, 55 + 15 * static_cast<int>(j), averageRow, AverageShifts[j], n, slots));
    }
    out.AddLine("");
    out.AddLine(WriteUnion(out, 140, unionBuf));

    const std::string title2 =
        "Average d1..d" + std::to_string(k) + " +1 -1 +2 -2 +3 -3" + lastDraws;
    out.AddLine("");
    out.Title(175, title2);
    for (std::size_t j = 0; j < MidpointShifts.size(); ++j) {
        std::span<std::uint8_t> slots;
        if (j < UnionRows)
            slots = unionBuf.subspan(j * midpointRow.size(), midpointRow.size());
        out.AddLine(WriteRow(out, 190 + 15 * static_cast<int>(j), midpointRow, MidpointShifts[j], n,
                             slots));
    }
    out.AddLine("");
    out.AddLine(WriteUnion(out, 305, unionBuf));
    out.AddLine("");

    const std::string title3 = "Average A1..A" + std::to_string(k) + " Exact value:";
    out.Title(345, title3);
    out.AddLine(WriteExactValues(out, 360,
                                 std::span<const double>(exactAverages.data(), averageRow.size()),
                                 in.DecimalSeparator));
    out.AddLine("");
    const std::string title4 = "Average d1..d" + std::to_string(k) + " Exact value:";
    out.Title(375, title4);
    out.AddLine(WriteExactValues(out, 390,
                                 std::span<const double>(exactMidpoints.data(), midpointRow.size()),
                                 in.DecimalSeparator));
}
