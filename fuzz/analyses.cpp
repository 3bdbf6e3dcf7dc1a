// One of the fourteen options, through the option table, on a fuzzed game, draw table and window
// state. Only states that the main window can reach are built: every draw sorted, Row within the
// grid, "Use Last Draws:" within its items. The values themselves are anything a file can hold.
//
// One option on a small table per input keeps the fuzzer at thousands of inputs a second; the
// tables of up to MaxDraws draws stay reachable through the counts' top nibble.
//
// Input layout (missing bytes read as 0):
//   0      option, one of the fourteen
//   1      game, one of the sixteen
//   2      flags: Median, Custom, "--->", "<-->", decimal comma, no sieve tables, no custom
//          list, raw bytes (0..255) instead of numbers 1..N
//   3..4   DrawCount     (a count, see Count)
//   5..6   Row
//   7..8   "Use Last Draws:" item
//   9..10  CustomCount   (a count)
//   11..12 entries past DrawCount that keep the data of an earlier, longer file (a count)
//   13..   SieveMore then SieveLess, 7 x 7 bytes each
//   then   the pool of numbers that fills the draws (and, read backwards, the custom list)
#include <algorithm>
#include <array>
#include <cstddef>
#include <cstdint>
#include <cstdlib>
#include <numeric>
#include <span>
#include <string>
#include <vector>

#include "core/analyses/options.h"
#include "fuzz/model.h"

using model::Check;

namespace {

class Reader {
public:
    Reader(const std::uint8_t *data, std::size_t size) : data(data), size(size) {}
    std::uint8_t Byte() { return pos < size ? data[pos++] : 0; }
    unsigned Word() {
        const unsigned low = Byte();
        return low | static_cast<unsigned>(Byte()) << 8;
    }
    std::vector<std::uint8_t> Rest() {
        return pos < size ? std::vector<std::uint8_t>(data + pos, data + size)
                          : std::vector<std::uint8_t>{};
    }

private:
    const std::uint8_t *data;
    std::size_t size;
    std::size_t pos = 0;
};

// Mostly 0..64; top nibble E: 0..4095, where counts and skips take four digits; top nibble F:
// the last 16 up to MaxDraws, where an index one too far leaves the table.
int Count(unsigned word) {
    switch (word >> 12) {
    case 0xF:
        return MaxDraws - static_cast<int>(word & 0x0F);
    case 0xE:
        return static_cast<int>(word & 0x0FFF);
    default:
        return static_cast<int>(word % 65);
    }
}

// One run of an option, with the chart and the writer as it left them.
struct Run {
    Run(int option, const AnalysisInput &in)
        : Chart(in.game.ChartWidth(), ChartHeight), Writer(Chart, in) {
        RunOption(option, in, Writer);
    }
    ChartBitmap Chart;
    ChartWriter Writer;
};

bool SameCommands(const std::vector<ChartCommand> &a, const std::vector<ChartCommand> &b) {
    return std::equal(
        a.begin(), a.end(), b.begin(), b.end(), [](const ChartCommand &x, const ChartCommand &y) {
            return x.kind == y.kind && x.x0 == y.x0 && x.y0 == y.y0 && x.x1 == y.x1 &&
                   x.y1 == y.y1 && x.font == y.font && x.brush == y.brush && x.text == y.text;
        });
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t *data, std::size_t size) {
    Reader reader(data, size);
    const int option = reader.Byte() % OptionCount;
    const Game &game = Games[reader.Byte() % Games.size()];
    const int k = game.NumbersPerDraw;
    const std::uint8_t flags = reader.Byte();
    const int drawCount = Count(reader.Word());
    const unsigned rowWord = reader.Word();
    const unsigned windowWord = reader.Word();
    const int customCount = Count(reader.Word());
    const int staleCount = Count(reader.Word());

    SieveTables sieve;
    for (SieveTables::Table *table : {&sieve.SieveMore, &sieve.SieveLess})
        for (int r = 0; r < MaxNumbersPerDraw; ++r)
            for (int c = 0; c < MaxNumbersPerDraw; ++c) {
                const std::uint8_t value = reader.Byte();
                // The dialog fills K rows of K numbers; the rest stays zero.
                (*table)[r][c] = r < k && c < k ? value : 0;
            }

    std::vector<std::uint8_t> pool = reader.Rest();
    if (pool.empty())
        pool.push_back(0);
    if (!(flags & 0x80))
        for (std::uint8_t &b : pool)
            b = static_cast<std::uint8_t>(1 + b % game.PoolSize);
    // The pool read K numbers at a time, round and round: the draws repeat after `period`, so
    // tables of thousands cost one copy per entry.
    const std::size_t period = pool.size() / std::gcd(pool.size(), static_cast<std::size_t>(k));
    std::vector<std::uint8_t> drawCycle(period * k), customCycle(period * k);
    for (std::size_t i = 0; i < period * k; ++i) {
        drawCycle[i] = pool[i % pool.size()];
        customCycle[i] = pool[pool.size() - 1 - i % pool.size()];
    }
    for (std::size_t i = 0; i < period; ++i)
        // The reader sorts every entry it stores.
        std::sort(drawCycle.begin() + i * k, drawCycle.begin() + (i + 1) * k);
    const auto cycleEntry = [&](const std::vector<std::uint8_t> &cycle, int i) {
        return std::span<const std::uint8_t>(cycle).subspan(i % period * k, k);
    };
    const std::vector<std::uint8_t> zeros(k);

    // One table and one list per K for the whole run: fresh 70 KB buffers for every input make
    // the sanitizers' allocator the bottleneck. Whatever the last input wrote is zeroed again.
    struct Tables {
        DrawTable Draws;
        CustomList Custom;
        int DrawsWritten = 0, CustomWritten = 0;
    };
    static std::array<Tables, MaxNumbersPerDraw + 1> perK{{
        {DrawTable(0), CustomList(0)},
        {DrawTable(1), CustomList(1)},
        {DrawTable(2), CustomList(2)},
        {DrawTable(3), CustomList(3)},
        {DrawTable(4), CustomList(4)},
        {DrawTable(5), CustomList(5)},
        {DrawTable(6), CustomList(6)},
        {DrawTable(7), CustomList(7)},
    }};
    Tables &tables = perK[static_cast<std::size_t>(k)];
    DrawTable &draws = tables.Draws;
    CustomList &custom = tables.Custom;

    const int filled = std::min(drawCount + staleCount, MaxDraws);
    for (int i = 0; i < filled; ++i)
        draws.PutDraw(cycleEntry(drawCycle, i), i);
    for (int i = filled; i < tables.DrawsWritten; ++i)
        draws.PutDraw(zeros, i);
    tables.DrawsWritten = filled;
    draws.DrawCount = drawCount;

    for (int i = 0; i < customCount; ++i)
        custom.PutCustomDraw(cycleEntry(customCycle, i), i);
    for (int i = customCount; i < tables.CustomWritten; ++i)
        custom.PutCustomDraw(zeros, i);
    tables.CustomWritten = customCount;
    custom.CustomCount = customCount;

    AnalysisInput in{game, draws};
    // Before any file the grid shows four empty rows, any of which can be selected.
    const int rows = drawCount > 0 ? drawCount : 4;
    in.Row = 1 + static_cast<int>(rowWord % static_cast<unsigned>(rows));
    in.LastDrawsIndex = drawCount > 0 ? static_cast<int>(windowWord % drawCount) : -1;
    in.Median = flags & 0x01;
    in.CustomMode = flags & 0x02;
    in.LeftRightCaption = (flags & 0x04) ? "--->" : "<---";
    in.CenterCaption = (flags & 0x08) ? "<-->" : "X";
    in.DecimalSeparator = (flags & 0x10) ? ',' : '.';
    in.Sieve = (flags & 0x20) ? nullptr : &sieve;
    in.CustomRows = (flags & 0x40) ? nullptr : &custom;

    const Run first(option, in);
    // Marking is always undone, so the dispatcher's next clear is white.
    Check(first.Chart.FontColor == clBlack && first.Chart.BrushColor == clWhite);
    for (const ChartCommand &c : first.Chart.Commands())
        if (c.kind == ChartCommand::Kind::Text)
            Check((c.font == clBlack && c.brush == clWhite) ||
                  (c.font == clRed && c.brush == clYellow));
    for (const std::string &line : first.Writer.Lines())
        Check(line.find_first_of("\r\n") == std::string::npos);
    // Same input, same chart and text: catches reads of memory that nothing wrote.
    const Run second(option, in);
    Check(SameCommands(first.Chart.Commands(), second.Chart.Commands()));
    Check(first.Writer.ResultText() == second.Writer.ResultText());
    return 0;
}
