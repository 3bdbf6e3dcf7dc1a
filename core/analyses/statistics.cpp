// Statistics: how often each number occurs in the analysis window's draws, the numbers grouped by
// that count, one line per count from the largest down to the numbers not drawn at all.
#include <algorithm>
#include <array>
#include <cstdint>
#include <string>

#include "core/analyses/analyses.h"
#include "core/analyses/helpers.h"

void ShowStatistics(const AnalysisInput &in, ChartWriter &out) {
    const int k = in.game.NumbersPerDraw;
    const int n = in.game.PoolSize;
    const AnalysisInput::DrawRange window = in.WindowDraws();

    // Occurrences, not draws: a number held twice by one draw counts twice.
    std::array<int, MaxPoolSize> counts{};
    for (int index = window.First; index < window.Last; ++index) {
        const std::uint8_t *draw = in.draws.Entry(index);
        for (int j = 0; j < k; ++j) {
            const int value = draw[j];
            if (value >= 1 && value <= n)
                ++counts[value - 1];
        }
    }

    // The distinct counts above 0, largest first, then the level 0. At most PoolSize counts are
    // distinct, so the list always ends in 0.
    std::array<int, MaxPoolSize + 1> levels{};
    std::copy_n(counts.begin(), n, levels.begin());
    std::sort(levels.begin(), levels.begin() + n, [](int a, int b) { return a > b; });
    const auto levelsEnd = std::unique(levels.begin(), levels.begin() + n);
    int levelCount = static_cast<int>(levelsEnd - levels.begin());
    if (levelCount == 0 || levels[levelCount - 1] != 0)
        levels[levelCount++] = 0;

    for (int i = 0; i < levelCount; ++i) {
        const int y = 15 * i + 40;
        const std::string levelCell = PadNumber(levels[i], n) + ":";
        out.Text(2, y, levelCell);
        std::string row = levelCell + " ";
        int rank = 0;
        for (int number = 1; number <= n; ++number) {
            if (counts[number - 1] != levels[i])
                continue;
            ++rank;
            const std::string cell = PadNumber(number, n);
            out.Mark(number);
            out.Text(SlotWidth * rank + 16, y, cell);
            out.ResetColours();
            row += cell + " ";
        }
        out.AddLine(row);
    }

    out.Ruler(10);
}
