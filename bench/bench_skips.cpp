// Skips, Cold Numbers, Skips for positions and Unmatched Numbers on a full table.
#include <benchmark/benchmark.h>

#include <random>
#include <vector>

#include "analyses/options.h"

namespace {

DrawTable FullTable(const Game &game) {
    DrawTable draws(game.NumbersPerDraw);
    std::mt19937 random(12345);
    std::vector<int> pool(static_cast<std::size_t>(game.PoolSize));
    for (int i = 0; i < game.PoolSize; ++i)
        pool[static_cast<std::size_t>(i)] = i + 1;
    std::vector<std::uint8_t> draw(static_cast<std::size_t>(game.NumbersPerDraw));
    for (int index = 0; index < MaxDraws; ++index) {
        std::shuffle(pool.begin(), pool.end(), random);
        for (std::size_t j = 0; j < draw.size(); ++j)
            draw[j] = static_cast<std::uint8_t>(pool[j]);
        SortBytes(draw.data(), game.NumbersPerDraw);
        draws.PutDraw(draw, index);
    }
    draws.DrawCount = MaxDraws;
    return draws;
}

// Arguments: option, index into Games, "Median" checked.
void BM_SkipAndColdOptions(benchmark::State &state) {
    const Game &game = Games[static_cast<std::size_t>(state.range(1))];
    const DrawTable draws = FullTable(game);
    AnalysisInput in{.game = game, .draws = draws, .Row = 2, .LastDrawsIndex = MaxDraws - 1};
    in.Median = state.range(2) != 0;
    // One chart for the whole run, cleared before every analysis as the window does.
    ChartBitmap chart(game.ChartWidth(), ChartHeight);
    for (auto _ : state) {
        chart.Clear();
        ChartWriter writer(chart, in);
        RunOption(static_cast<int>(state.range(0)), in, writer);
        benchmark::DoNotOptimize(writer.Lines().data());
    }
}

// Games[0] is 7x45, Games[15] is 5x59.
BENCHMARK(BM_SkipAndColdOptions)
    ->ArgNames({"option", "game", "median"})
    ->ArgsProduct({{0, 2, 12}, {0, 15}, {0}})
    ->ArgsProduct({{8}, {0, 15}, {0, 1}})
    ->Unit(benchmark::kMicrosecond);

} // namespace
