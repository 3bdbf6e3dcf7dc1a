// All fourteen options, through the option table, on a fuzzed game, draw table and window state.
// Only states that the main window can reach are built: every draw sorted, Row within the grid,
// "Use Last Draws:" within its items. The values themselves are anything a file can hold.
//
// Input layout (missing bytes read as 0):
//   0      game, one of the sixteen
//   1      flags: Median, Custom, "--->", "<-->", decimal comma, no sieve tables, no custom
//          list, raw bytes (0..255) instead of numbers 1..N
//   2..3   DrawCount     (top bit set: up to MaxDraws, else up to 64)
//   4..5   Row
//   6..7   "Use Last Draws:" item
//   8..9   CustomCount   (as DrawCount)
//   10     entries past DrawCount: odd keeps the data of an earlier, longer file
//   11..   SieveMore then SieveLess, 7 x 7 bytes each
//   then   the pool of numbers that fills the draws (and, read backwards, the custom list)
#include <algorithm>
#include <array>
#include <cstddef>
#include <cstdint>
#include <cstdlib>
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

int Count(unsigned word) {
    return (word & 0x8000) ? static_cast<int>((word & 0x7FFF) % (MaxDraws + 1))
                           : static_cast<int>(word % 65);
}

struct Run {
    std::vector<ChartCommand> Commands;
    std::string ResultText;
    std::vector<std::string> Lines;
    TColor Font, Brush;
};

Run RunOnce(int option, const AnalysisInput &in) {
    ChartBitmap chart(in.game.ChartWidth(), ChartHeight);
    ChartWriter writer(chart, in);
    RunOption(option, in, writer);
    return {chart.Commands(), writer.ResultText(), writer.Lines(), chart.FontColor,
            chart.BrushColor};
}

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
    const Game &game = Games[reader.Byte() % Games.size()];
    const int k = game.NumbersPerDraw;
    const std::uint8_t flags = reader.Byte();
    const int drawCount = Count(reader.Word());
    const unsigned rowWord = reader.Word();
    const unsigned windowWord = reader.Word();
    const int customCount = Count(reader.Word());
    const bool staleEntries = reader.Byte() & 1;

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
    const bool raw = flags & 0x80;
    const auto number = [&](std::size_t i) -> std::uint8_t {
        const std::uint8_t b = pool[i % pool.size()];
        return raw ? b : static_cast<std::uint8_t>(1 + b % game.PoolSize);
    };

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

    const int filled = staleEntries ? MaxDraws : drawCount;
    std::vector<std::uint8_t> draw(static_cast<std::size_t>(k));
    for (int i = 0; i < filled; ++i) {
        for (int j = 0; j < k; ++j)
            draw[j] = number(static_cast<std::size_t>(i) * k + j);
        // The reader sorts every entry it stores.
        std::sort(draw.begin(), draw.end());
        draws.PutDraw(draw, i);
    }
    std::fill(draw.begin(), draw.end(), 0);
    for (int i = filled; i < tables.DrawsWritten; ++i)
        draws.PutDraw(draw, i);
    tables.DrawsWritten = filled;
    draws.DrawCount = drawCount;

    for (int i = 0; i < customCount; ++i) {
        for (int j = 0; j < k; ++j)
            draw[j] = number(pool.size() - 1 - (static_cast<std::size_t>(i) * k + j) % pool.size());
        custom.PutCustomDraw(draw, i);
    }
    std::fill(draw.begin(), draw.end(), 0);
    for (int i = customCount; i < tables.CustomWritten; ++i)
        custom.PutCustomDraw(draw, i);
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

    for (int option = 0; option < OptionCount; ++option) {
        const Run first = RunOnce(option, in);
        // Marking is always undone, so the dispatcher's next clear is white.
        Check(first.Font == clBlack && first.Brush == clWhite);
        for (const ChartCommand &c : first.Commands)
            if (c.kind == ChartCommand::Kind::Text)
                Check((c.font == clBlack && c.brush == clWhite) ||
                      (c.font == clRed && c.brush == clYellow));
        for (const std::string &line : first.Lines)
            Check(line.find_first_of("\r\n") == std::string::npos);
        // Same input, same chart and text: catches reads of memory that nothing wrote.
        const Run second = RunOnce(option, in);
        Check(SameCommands(first.Commands, second.Commands));
        Check(first.ResultText == second.ResultText);
    }
    return 0;
}
