// Sieve: a K by K square of runs of consecutive numbers, each column's start taken from the Sieve
// lists by parities of the selected draw, then the square's distinct numbers and their count.
#include <algorithm>
#include <array>
#include <string>

#include "core/analyses/analyses.h"
#include "core/analyses/helpers.h"
#include "core/draw_table.h"

void ShowSieve(const AnalysisInput &in, ChartWriter &out) {
    const int k = in.game.NumbersPerDraw;
    const int n = in.game.PoolSize;
    const int sel = in.Selected();
    static const SieveTables noTables{};
    const SieveTables &tables = in.Sieve != nullptr ? *in.Sieve : noTables;

    // Without a loaded draw at the selected row, the entries there are left over from an
    // earlier file and mean nothing: the selected draw reads as zeros.
    std::array<std::uint8_t, MaxNumbersPerDraw> draw{};
    if (sel >= 0 && sel < in.draws.DrawCount)
        in.draws.GetDraw(draw, sel);

    // grid[c][r]: column c is the run of consecutive numbers for position c.
    std::array<std::array<std::uint8_t, MaxNumbersPerDraw>, MaxNumbersPerDraw> grid{};
    for (int i = 0; i < k; ++i) {
        const bool oddHere = draw[i] % 2 == 1;
        const bool sameParity = draw[i] % 2 == draw[k - 1 - i] % 2;
        const SieveTables::Table &table = oddHere ? tables.SieveMore : tables.SieveLess;
        const std::uint8_t start = table[sameParity ? 1 : 0][i];
        for (int r = 0; r < k; ++r) {
            std::uint8_t value = static_cast<std::uint8_t>(start + r);
            if (value > n)
                value = static_cast<std::uint8_t>(value - n);
            grid[i][r] = value;
        }
    }

    out.Title(5, "Seive:");
    for (int r = 0; r < k; ++r) {
        std::string line;
        std::string drawn;
        for (int c = 0; c < k; ++c) {
            const std::uint8_t value = grid[c][r];
            if (value != 0) {
                out.Mark(value);
                out.Cell(SlotWidth * c + 2, 15 * r + 20, value, drawn);
                line += PadNumber(value, n) + "  ";
            }
            out.ResetColours();
        }
        out.AddLine(line);
    }
    out.AddLine("");

    std::array<std::uint8_t, MaxNumbersPerDraw * MaxNumbersPerDraw> unionList{};
    int size = 0;
    for (int r = 0; r < k; ++r)
        for (int c = 0; c < k; ++c)
            unionList[size++] = grid[c][r];
    const std::span<std::uint8_t> values(unionList.data(), static_cast<std::size_t>(size));
    ZeroDuplicates(values);
    SortBytes(values.data(), size);

    out.AddLine(out.UnionRow(155, values));
}
