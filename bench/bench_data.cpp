// How the benchmarks' data is made: draws from a generator seeded by the game, written as a
// draws file and read back by the real reader; each game's table and lists are built once.
#include "bench_data.h"

#include <algorithm>
#include <map>
#include <memory>
#include <numeric>
#include <random>
#include <span>
#include <vector>

#include "core/draws_file.h"
#include "core/number_lists_custom.h"
#include "core/number_lists_sieve.h"

namespace {

// K distinct numbers of 1..N, ascending.
std::vector<int> RandomDraw(const Game &game, std::mt19937 &random) {
    // Shuffling 1..N and keeping the first K gives K distinct numbers, and sorting puts them in
    // ascending order.
    std::vector<int> pool(static_cast<std::size_t>(game.PoolSize));
    std::iota(pool.begin(), pool.end(), 1);
    std::shuffle(pool.begin(), pool.end(), random);
    pool.resize(static_cast<std::size_t>(game.NumbersPerDraw));
    std::sort(pool.begin(), pool.end());
    return pool;
}

std::mt19937 RandomFor(const Game &game) {
    // The seed depends only on the game, as K * 100 + N, so 7x45 seeds 745 and every run makes the
    // same draws.
    return std::mt19937(
        static_cast<std::mt19937::result_type>(game.NumbersPerDraw * 100 + game.PoolSize));
}

int Key(const Game &game) {
    // K * 1000 + N: 7x45 gives 7045, so each game has its own cached table and lists.
    return game.NumbersPerDraw * 1000 + game.PoolSize;
}

} // namespace

std::string DrawsFileText(const Game &game, int lines) {
    std::mt19937 random = RandomFor(game);
    std::string text;
    for (int i = 0; i < lines; ++i) {
        if (game.Format() == DrawsFormat::Dated) {
            // Dated lines begin with the draw number lines - i, highest first. Then come a day
            // cycling 1..28, a month that steps every 28 lines and a year that drops by one every
            // 336 lines. For example, i = 29 gives day 2 of month 2.
            const int day = i % 28 + 1, month = i / 28 % 12 + 1, year = 2020 - i / 336;
            text += std::to_string(lines - i) + " " + (day < 10 ? "0" : "") + std::to_string(day) +
                    (month < 10 ? ".0" : ".") + std::to_string(month) + "." + std::to_string(year) +
                    " ";
        }
        const std::vector<int> draw = RandomDraw(game, random);
        // Numbers are separated by spaces, and the last one is followed by CR LF.
        for (std::size_t j = 0; j < draw.size(); ++j)
            text += std::to_string(draw[j]) + (j + 1 < draw.size() ? " " : "\r\n");
    }
    return text;
}

const DrawTable &FullDrawTable(const Game &game) {
    // Built on first use for each game key and kept for the whole process. The unique_ptr keeps
    // the table at one address, so returned references stay valid.
    static std::map<int, std::unique_ptr<DrawTable>> tables;
    std::unique_ptr<DrawTable> &table = tables[Key(game)];
    if (!table) {
        table = std::make_unique<DrawTable>(game.NumbersPerDraw);
        const DrawsFileContents contents = ReadDrawsFile(DrawsFileText(game, MaxDraws), game);
        // Row i of the file goes to table index i, keeping its first K numbers. DrawCount is set
        // only after every row is stored.
        for (std::size_t i = 0; i < contents.Rows.size(); ++i)
            table->PutDraw(std::span(contents.Rows[i].Numbers).first(game.NumbersPerDraw),
                           static_cast<int>(i));
        table->DrawCount = static_cast<int>(contents.Rows.size());
    }
    return *table;
}

const CustomList &FullCustomList(const Game &game) {
    static std::map<int, std::unique_ptr<CustomList>> lists;
    std::unique_ptr<CustomList> &list = lists[Key(game)];
    if (!list) {
        list = std::make_unique<CustomList>(game.NumbersPerDraw);
        // Uses a fixed seed 7, separate from the draws file's seed. Each line is one random draw
        // with a trailing blank, and the lines are cleaned before they fill the list.
        std::mt19937 random(7);
        std::vector<std::string> lines;
        for (int i = 0; i < MaxDraws; ++i) {
            std::string line;
            for (int n : RandomDraw(game, random))
                line += std::to_string(n) + " ";
            lines.push_back(line);
        }
        FillCustomList(CleanCustomLines(lines, game).Lines, *list);
    }
    return *list;
}

const SieveTables &DefaultSieveTables(const Game &game) {
    static std::map<int, std::unique_ptr<SieveTables>> tables;
    std::unique_ptr<SieveTables> &sieve = tables[Key(game)];
    if (!sieve) {
        sieve = std::make_unique<SieveTables>();
        // Fills both sieve tables from the default more and less lines for this game.
        ApplySieveMemo(DefaultSieveMoreLines(), game, sieve->SieveMore);
        ApplySieveMemo(DefaultSieveLessLines(), game, sieve->SieveLess);
    }
    return *sieve;
}

std::string OptionName(Option option) {
    std::string name = InfoOf(option).ItemText;
    for (char &c : name)
        if (c == ' ')
            c = '_';
    return name;
}
