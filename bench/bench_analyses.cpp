// Each of the fourteen options on the full table, the window at its largest, for the newest and
// a middle draw; the options with mode controls in their other modes too. Then the same options
// as a whole dispatch: the analysis, the grid overlay and the chart rendered to an image.
#include <string>
#include <vector>

#include "bench_data.h"
#include "budget.h"
#include "core/analyses/options.h"
#include "platform/chart_render.h"

namespace {

struct Mode {
    const char *Name; // appended to the option's name
    Option Id;
    void (*Apply)(AnalysisInput &);
};

const Mode Modes[] = {
    {"+Custom", Option::ColdNumbers, [](AnalysisInput &in) { in.CustomMode = true; }},
    {"+Custom", Option::UnmatchedNumbers, [](AnalysisInput &in) { in.CustomMode = true; }},
    {"+packed", Option::Separation,
     [](AnalysisInput &in) {
         in.LeftRightCaption = "--->";
         in.CenterCaption = "<-->";
     }},
    {"+Median", Option::SkipsForPositions, [](AnalysisInput &in) { in.Median = true; }},
};

struct Row {
    const char *Name;
    int (*Of)(int drawCount);
};

const Row Rows[] = {
    {"newest", [](int) { return 1; }},
    {"middle", [](int drawCount) { return drawCount / 2 + 1; }},
};

AnalysisInput FullInput(const Game &game, int row, void (*apply)(AnalysisInput &)) {
    const DrawTable &draws = FullDrawTable(game);
    AnalysisInput in{game, draws};
    in.Row = row;
    in.LastDrawsIndex = draws.DrawCount - 1;
    in.Sieve = &DefaultSieveTables(game);
    in.CustomRows = &FullCustomList(game);
    if (apply != nullptr)
        apply(in);
    return in;
}

void RegisterAnalysis(const Game &game, Option option, const Row &row, const Mode *mode) {
    const std::string name = "Analysis/" + game.Name() + "/" + OptionName(option) +
                             (mode != nullptr ? mode->Name : "") + "/" + row.Name;
    RegisterWithBudget(name, AnalysisBudgetMs, [=](benchmark::State &state) {
        const AnalysisInput in =
            FullInput(game, row.Of(FullDrawTable(game).DrawCount), mode ? mode->Apply : nullptr);
        std::size_t commands = 0;
        for (auto _ : state) {
            ChartBitmap chart(game.ChartWidth(), ChartHeight);
            ChartWriter writer(chart, in);
            RunOption(option, in, writer);
            benchmark::DoNotOptimize(writer.ResultText());
            commands = chart.Commands().size();
        }
        // The drawing calls of one run: what the rendering of a dispatch has to paint.
        state.counters["calls"] = static_cast<double>(commands);
    });
}

void RegisterDispatch(const Game &game, Option option, const Row &row) {
    const std::string name = "Dispatch/" + game.Name() + "/" + OptionName(option) + "/" + row.Name;
    RegisterWithBudget(name, DispatchBudgetMs, [=](benchmark::State &state) {
        const AnalysisInput in = FullInput(game, row.Of(FullDrawTable(game).DrawCount), nullptr);
        ChartBitmap chart(game.ChartWidth(), ChartHeight);
        for (auto _ : state) {
            chart.Clear();
            ChartWriter writer(chart, in);
            RunOption(option, in, writer);
            benchmark::DoNotOptimize(writer.ResultText());
            // The grid overlay is on by default: step N / 6, bias 0.
            DrawGridOverlay(chart, game.PoolSize, game.GridStep(), 0);
            const QImage image = RenderChart(chart);
            benchmark::DoNotOptimize(image.constBits());
        }
    });
}

void RegisterAll() {
    for (const Game &game : BenchGames)
        for (const OptionInfo &option : Options)
            for (const Row &row : Rows) {
                RegisterAnalysis(game, option.Id, row, nullptr);
                for (const Mode &mode : Modes)
                    if (mode.Id == option.Id)
                        RegisterAnalysis(game, option.Id, row, &mode);
            }
    for (const Game &game : BenchGames)
        for (const OptionInfo &option : Options)
            for (const Row &row : Rows)
                RegisterDispatch(game, option.Id, row);
}

const BenchRegistration registration(RegisterAll);

} // namespace
