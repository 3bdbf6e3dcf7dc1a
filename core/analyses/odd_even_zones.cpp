// Odd-Even and Zones: the whole pool laid out three ways (odd over even, low zone over high, a
// zigzag series), the same for every selected draw but for the next draw's marking.
#include <string>

#include "core/analyses/analyses.h"

namespace {
// One number cell in slot `slot` at y, marked by the number itself.
void NumberAt(ChartWriter &out, int slot, int y, int number, std::string &line) {
    out.MarkedCell(SlotWidth * slot + 2, y, number, line);
}
} // namespace

void ShowOddEvenZones(const AnalysisInput &in, ChartWriter &out) {
    const int n = in.game.PoolSize;
    const int split = n / 2;

    std::string odd;
    std::string even;
    out.Title(5, "Odd-Even:");
    for (int number = 1; number <= n; ++number) {
        if (number % 2 == 1)
            NumberAt(out, (number - 1) / 2, 20, number, odd);
        else
            NumberAt(out, number / 2 - 1, 35, number, even);
    }
    out.AddLine(odd);
    out.AddLine(even);
    out.AddLine("");

    std::string low;
    std::string high;
    out.Title(65, "Zones High-Low:");
    for (int number = 1; number <= n; ++number) {
        if (number <= split)
            NumberAt(out, number - 1, 80, number, low);
        else
            NumberAt(out, number - split - 1, 95, number, high);
    }
    out.AddLine(low);
    out.AddLine(high);
    out.AddLine("");

    // The chart zigzags: in an even slot the odd number stands on the upper row, in an odd slot
    // on the lower one. The text keeps the odd and even lines.
    std::string seriesOdd;
    std::string seriesEven;
    out.Title(125, "Series:");
    for (int number = 1; number <= n; ++number) {
        const int slot = (number - 1) / 2;
        const bool upper = (number % 2 == 1) == (slot % 2 == 0);
        NumberAt(out, slot, upper ? 140 : 155, number, number % 2 == 1 ? seriesOdd : seriesEven);
    }
    out.AddLine(seriesOdd);
    out.AddLine(seriesEven);
    out.AddLine("");
}
