// Numerical Range: the numbers of the selected draw and the draw before it, shifted by small
// offsets and wrapped around the pool, in six blocks of distinct values (one block unshifted).
#include <algorithm>
#include <array>
#include <span>
#include <string>

#include "core/analyses/analyses.h"
#include "core/analyses/helpers.h"

namespace {
struct Block {
    const char *Title;
    int TitleY;
    int ValuesY;
    bool Shifted; // false: the two draws' numbers as they stand
    int FirstOffset;
    int SecondOffset;
};

constexpr std::array<Block, 6> Blocks{{
    {"Current draw, previous drav +1 +2:", 25, 40, true, +1, +2},
    {"Current draw, previous drav -1 -2:", 70, 85, true, -1, -2},
    {"Current draw, previous drav -1 +1:", 115, 130, true, +1, -1},
    {"Current draw, previous drav +2 +3:", 160, 175, true, +2, +3},
    {"Current draw, previous drav:", 205, 220, false, 0, 0},
    {"Current draw, previous drav +4 +5:", 250, 265, true, +4, +5},
}};

// Wrapped once only: a value still outside 1..poolSize after one step stays so.
std::uint8_t Shift(std::uint8_t value, int offset, int poolSize) {
    int v = value + offset;
    if (v > poolSize)
        v -= poolSize;
    else if (v < 1)
        v += poolSize;
    return static_cast<std::uint8_t>(v);
}
} // namespace

void ShowNumericalRange(const AnalysisInput &in, ChartWriter &out) {
    const int k = in.game.NumbersPerDraw;
    const int n = in.game.PoolSize;
    const int sel = in.Selected();

    std::array<std::uint8_t, MaxNumbersPerDraw> current{};
    std::array<std::uint8_t, MaxNumbersPerDraw> previous{};
    const bool hasPrevious = sel >= 0 && sel + 1 < in.draws.DrawCount;
    if (hasPrevious) {
        in.draws.GetDraw(current, sel);
        in.draws.GetDraw(previous, sel + 1);
    }

    // One block's values: 4K of them, which fit in PoolSize entries in every game; the buffer
    // takes 4K entries should a pool ever be smaller.
    std::array<std::uint8_t, std::max(MaxPoolSize, 4 * MaxNumbersPerDraw)> storage{};
    const std::span<std::uint8_t> work(storage.data(),
                                       static_cast<std::size_t>(std::max(n, 4 * k)));
    for (const Block &block : Blocks) {
        std::fill(work.begin(), work.end(), std::uint8_t{0});
        int used = 0;
        if (block.Shifted) {
            for (int offset : {block.FirstOffset, block.SecondOffset})
                for (int i = 0; i < k; ++i)
                    work[used++] = Shift(current[i], offset, n);
            for (int offset : {block.FirstOffset, block.SecondOffset})
                for (int i = 0; i < k; ++i)
                    work[used++] = Shift(previous[i], offset, n);
        } else {
            for (int i = 0; i < k; ++i)
                work[used++] = current[i];
            for (int i = 0; i < k; ++i)
                work[used++] = previous[i];
        }
        ZeroDuplicates(work);
        PackNonZeros(work);

        out.Title(block.TitleY, block.Title);
        std::string values;
        if (hasPrevious) {
            for (int s = 0; s < 4 * k; ++s) {
                if (work[s] != 0)
                    out.MarkedCell(SlotWidth * s + 2, block.ValuesY, work[s], values);
            }
        }
        out.AddLine(values);
        out.AddLine("");
    }
    out.Ruler(10);
}
