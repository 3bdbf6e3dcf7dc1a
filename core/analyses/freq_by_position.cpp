// Freq A1..A5: for each sorted position A1..AK, how often each number stood there in the draws of
// the analysis window; one row of counts per position under the number ruler.
#include <array>
#include <cstdint>
#include <string>

#include "core/analyses/analyses.h"
#include "core/analyses/helpers.h"

void ShowFreqByPosition(const AnalysisInput &in, ChartWriter &out) {
    const int k = in.game.NumbersPerDraw;
    const int n = in.game.PoolSize;
    const AnalysisInput::DrawRange window = in.WindowDraws();

    // counts[p][v - 1]: window draws whose p-th smallest number is v. One pass fills every row.
    std::array<std::array<int, MaxPoolSize>, MaxNumbersPerDraw> counts{};
    for (int index = window.First; index < window.Last; ++index) {
        const std::uint8_t *draw = in.draws.Entry(index);
        for (int p = 0; p < k; ++p) {
            const int value = draw[p];
            if (value >= 1 && value <= n)
                ++counts[p][value - 1];
        }
    }

    out.AddLine(out.Ruler(10));

    for (int p = 1; p <= k; ++p) {
        const int y = 15 * p + 10;
        std::string row;
        for (int number = 1; number <= n; ++number) {
            const int count = counts[p - 1][number - 1];
            const int x = SlotWidth * (number - 1) + 3;
            if (count > 0) {
                out.Mark(number);
                out.Cell(x, y, count, row);
            } else {
                // An empty cell is one blank wider on the chart than in the text.
                out.Text(x, y, "    ");
                row += "   ";
            }
            out.ResetColours();
        }
        const std::string label = "A" + std::to_string(p);
        out.Text(SlotWidth * (n - 1) + 23, y, label);
        row += label;
        out.AddLine(row);
    }
}
