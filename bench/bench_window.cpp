// The real main window, offscreen, with a MaxDraws-line file: the whole load (reader, grid,
// combo, first dispatch), one repaint of the draws grid's visible rows, and a whole grid click.
#include <QApplication>
#include <QTemporaryDir>
#include <memory>
#include <optional>

#include "bench_data.h"
#include "budget.h"
#include "core/analyses/options.h"
#include "core/draws_file.h"
#include "doubles/scripted_dialogs.h"
#include "platform/std_controls.h"
#include "platform/string_grid.h"
#include "platform/text_file.h"
#include "windows/main_5x36.h"

namespace {

// The program as it stands after start-up on a full draws file, shown offscreen.
class Program {
public:
    explicit Program(const Game &game) {
        Path = dir.filePath(QString::fromStdString(game.DrawsFileName()));
        WriteTextFile(Path, DrawsFileText(game, MaxDraws), MaxDrawsFileBytes);
        const ProgramStart start{{QStringLiteral("quorvel"), Path}, dir.path()};
        windows = std::make_unique<ProgramWindows>(game, start);
        Form().show();
        QApplication::processEvents();
    }

    TForm1 &Form() { return windows->Form(); }
    QString Path;

private:
    QTemporaryDir dir;
    // No box may wait for a user here.
    ScriptedDialogs dialogs;
    std::unique_ptr<ProgramWindows> windows;
};

int MiddleRow() {
    return MaxDraws / 2 + 1;
}

void RegisterWindow() {
    for (const Game &game : BenchGames) {
        const std::string prefix = "Window/" + game.Name() + "/";
        RegisterWithBudget(prefix + "LoadDrawsFile", LoadBudgetMs, [game](benchmark::State &state) {
            Program program(game);
            for (auto _ : state)
                program.Form().LoadDrawsFile(program.Path);
        });
        for (const int row : {1, MiddleRow()}) {
            const std::string where = row == 1 ? "newest" : "middle";
            RegisterWithBudget(prefix + "grid_repaint/" + where, RepaintBudgetMs,
                               [game, row](benchmark::State &state) {
                                   Program program(game);
                                   program.Form().StringGrid1->SetRow(row);
                                   for (auto _ : state)
                                       program.Form().StringGrid1->Refresh();
                               });
        }
        // A click is a dispatch (analysis and rendering) plus the grid's repaint.
        for (const OptionInfo &option : Options) {
            RegisterWithBudget(prefix + "click/" + OptionName(option.Id),
                               DispatchBudgetMs + RepaintBudgetMs,
                               [game, id = option.Id](benchmark::State &state) {
                                   Program program(game);
                                   program.Form().RadioGroup1->SetItemIndex(Index(id));
                                   program.Form().StringGrid1->SetRow(MiddleRow());
                                   for (auto _ : state) {
                                       program.Form().StringGrid1Click();
                                       benchmark::DoNotOptimize(program.Form().ChartImage());
                                   }
                               });
        }
    }
}

const BenchRegistration registration(RegisterWindow);

} // namespace
