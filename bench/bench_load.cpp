// Loading a draws file of MaxDraws lines: the reader alone, and the reader after the file is read
// from disk, each ending with the draws in a table as the window keeps them.
#include <QDir>
#include <QTemporaryDir>
#include <span>

#include "bench_data.h"
#include "budget.h"
#include "core/draws_file.h"
#include "platform/text_file.h"

namespace {

// Row i goes to index i with its first K numbers, then DrawCount is set, the same steps
// FullDrawTable takes. Each iteration overwrites the same table.
void Store(const DrawsFileContents &contents, const Game &game, DrawTable &table) {
    for (std::size_t i = 0; i < contents.Rows.size(); ++i)
        table.PutDraw(std::span(contents.Rows[i].Numbers).first(game.NumbersPerDraw),
                      static_cast<int>(i));
    table.DrawCount = static_cast<int>(contents.Rows.size());
}

void RegisterLoad() {
    for (const Game &game : BenchGames) {
        RegisterWithBudget("Load/" + game.Name() + "/reader", LoadBudgetMs,
                           [game](benchmark::State &state) {
                               // The text is made once before timing, so the loop times only
                               // parsing and storing. The bytes processed report the text's size
                               // per iteration.
                               const std::string text = DrawsFileText(game, MaxDraws);
                               DrawTable table(game.NumbersPerDraw);
                               for (auto _ : state) {
                                   Store(ReadDrawsFile(text, game), game, table);
                                   benchmark::DoNotOptimize(table.DrawCount);
                               }
                               state.SetBytesProcessed(state.iterations() *
                                                       static_cast<std::int64_t>(text.size()));
                           });
        RegisterWithBudget(
            "Load/" + game.Name() + "/file", LoadBudgetMs, [game](benchmark::State &state) {
                // The temporary directory and its file are removed when the benchmark body
                // returns.
                QTemporaryDir dir;
                const QString path = dir.filePath(QString::fromStdString(game.DrawsFileName()));
                // A non-empty result from WriteTextFile ends the benchmark with an error before
                // any timing.
                if (!WriteTextFile(path, DrawsFileText(game, MaxDraws), MaxDrawsFileBytes)
                         .isEmpty()) {
                    state.SkipWithError("cannot write the draws file");
                    return;
                }
                DrawTable table(game.NumbersPerDraw);
                for (auto _ : state) {
                    // Each iteration reads the file from disk again, so the read is timed together
                    // with the parse.
                    const TextFile file = ReadTextFile(path, MaxDrawsFileBytes);
                    Store(ReadDrawsFile(file.Bytes, game), game, table);
                    benchmark::DoNotOptimize(table.DrawCount);
                }
            });
    }
}

// Queues RegisterLoad; budget.cpp's main calls every queued function before running the
// benchmarks.
const BenchRegistration registration(RegisterLoad);

} // namespace
