// Sieve: a worked example with the default lists, the parity rule, the columns' arithmetic and
// wrap, a missing draw or missing tables read as zeros, and marking that spares the count.
#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <vector>

#include "analysis_fixture.h"
#include "core/number_lists_sieve.h"
#include "row_text.h"

using rowtext::Cells;
using rowtext::Concat;
using rowtext::Range;

namespace {
const Game Game7x45{7, 45};
const Game Game6x49{6, 49};
const Game Game5x45{5, 45};

AnalysisRun RunSieve(const Game &game, const DrawTable &draws, int row, const SieveTables *tables) {
    AnalysisInput in{game, draws};
    in.Row = row;
    in.Sieve = tables;
    return RunAnalysis(Option::Sieve, in);
}

std::vector<int> Xs(const AnalysisRun &run, int y) {
    std::vector<int> xs;
    for (const ChartCommand *c : run.At(y))
        xs.push_back(c->x0);
    return xs;
}

SieveTables DefaultTables(const Game &game) {
    SieveTables tables;
    ApplySieveMemo(DefaultSieveMoreLines(), game, tables.SieveMore);
    ApplySieveMemo(DefaultSieveLessLines(), game, tables.SieveLess);
    return tables;
}
} // namespace

TEST(Sieve, WorkedExampleWithTheDefaultLists) {
    const SieveTables tables = DefaultTables(Game7x45);
    const DrawTable draws = MakeDraws(Game7x45, {{3, 8, 15, 22, 27, 38, 44}});
    const AnalysisRun run = RunSieve(Game7x45, draws, 1, &tables);

    // Column starts 1, 25, 13, 33, 21, 0, 0.
    std::string text = "Seive:\r\n" + Cells({1, 25, 13, 33, 21}, 45, "  ") + "\r\n";
    for (int r = 1; r < 7; ++r)
        text += Cells({1 + r, 25 + r, 13 + r, 33 + r, 21 + r, r, r}, 45, "  ") + "\r\n";
    const std::vector<int> all = Concat({Range(1, 7), Range(13, 19), Range(21, 31), Range(33, 39)});
    text += "\r\n" + Cells(all, 45) + "   (32)\r\n";
    EXPECT_EQ(run.ResultText, text);

    const auto title = run.At(5);
    ASSERT_EQ(title.size(), 1u);
    EXPECT_EQ(title[0]->text, "Seive:");
    EXPECT_EQ(title[0]->x0, 2);
    // Row 0 leaves the slots of its zero values empty; the cells carry one blank.
    EXPECT_EQ(run.Joined(20), Cells({1, 25, 13, 33, 21}, 45));
    EXPECT_EQ(Xs(run, 20), (std::vector<int>{2, 16, 30, 44, 58}));
    EXPECT_EQ(run.Joined(110), Cells({7, 31, 19, 39, 27, 6, 6}, 45));
    EXPECT_EQ(Xs(run, 110).back(), SlotX(6));

    const auto unionRow = run.At(155);
    ASSERT_EQ(unionRow.size(), 33u);
    for (std::size_t k = 0; k < unionRow.size(); ++k)
        EXPECT_EQ(unionRow[k]->x0, SlotX(static_cast<int>(k)));
    EXPECT_EQ(unionRow.back()->text, "   (32)");
}

// Position i takes its list from its own parity and its line from whether the mirrored
// position has the same parity.
TEST(Sieve, ParityRulePicksListAndLine) {
    SieveTables tables;
    for (int i = 0; i < 6; ++i) {
        tables.SieveMore[0][i] = static_cast<std::uint8_t>(10 + i);
        tables.SieveMore[1][i] = static_cast<std::uint8_t>(20 + i);
        tables.SieveLess[0][i] = static_cast<std::uint8_t>(30 + i);
        tables.SieveLess[1][i] = static_cast<std::uint8_t>(40 + i);
    }
    struct Case {
        const Game &game;
        std::vector<int> draw;
        std::vector<int> starts;
    };
    const std::vector<Case> cases = {
        // odd/odd, even/even, odd/even, even/odd, even/even, odd/odd
        {Game6x49, {1, 2, 5, 6, 8, 9}, {20, 41, 12, 33, 44, 25}},
        // The middle position is its own mirror: line 2 of its parity's list.
        {Game5x45, {1, 2, 4, 7, 10}, {10, 31, 42, 13, 34}},
        {Game5x45, {2, 4, 5, 7, 9}, {30, 31, 22, 13, 14}},
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(c.game.Name() + " " + Cells(c.draw, c.game.PoolSize));
        const DrawTable draws = MakeDraws(c.game, {c.draw});
        const AnalysisRun run = RunSieve(c.game, draws, 1, &tables);
        EXPECT_EQ(run.Joined(20), Cells(c.starts, c.game.PoolSize));
    }
}

// Columns count on in bytes, then one wrap by the pool size. With no draws loaded the selected
// draw reads as zeros (all even), so every start comes from line 2 of "Less", also when an
// earlier file left draws in the table.
TEST(Sieve, ColumnArithmeticAndNoDrawsLoaded) {
    SieveTables tables;
    tables.SieveLess[1] = {44, 100, 255, 0, 7, 0, 0};
    tables.SieveMore[0] = {1, 1, 1, 1, 1, 0, 0};
    tables.SieveMore[1] = {1, 1, 1, 1, 1, 0, 0};
    DrawTable draws = MakeDraws(Game5x45, {{1, 3, 5, 7, 9}});
    draws.DrawCount = 0;

    for (int row : {1, 3}) {
        SCOPED_TRACE(row);
        const AnalysisRun run = RunSieve(Game5x45, draws, row, &tables);
        const std::string text =
            "Seive:\r\n"
            "44  55  210  07  \r\n"
            "45  56  01  08  \r\n"
            "01  57  01  02  09  \r\n"
            "02  58  02  03  10  \r\n"
            "03  59  03  04  11  \r\n"
            "\r\n" +
            Cells(Concat({Range(1, 4), Range(7, 11), {44, 45, 55, 56, 57, 58, 59, 210}}), 45) +
            "   (17)\r\n";
        EXPECT_EQ(run.ResultText, text);
        // A zero leaves its slot empty: column 3 in row 0, column 2 in row 1.
        EXPECT_EQ(Xs(run, 20), (std::vector<int>{2, 16, 30, 58}));
        EXPECT_EQ(Xs(run, 35), (std::vector<int>{2, 16, 44, 58}));
    }
}

TEST(Sieve, NoTablesReadAsZeros) {
    const DrawTable draws = MakeDraws(Game7x45, {{3, 8, 15, 22, 27, 38, 44}});
    const AnalysisRun run = RunSieve(Game7x45, draws, 1, nullptr);
    std::string text = "Seive:\r\n\r\n";
    for (int r = 1; r < 7; ++r)
        text += Cells(std::vector<int>(7, r), 45, "  ") + "\r\n";
    text += "\r\n" + Cells(Range(1, 6), 45) + "   (06)\r\n";
    EXPECT_EQ(run.ResultText, text);
}

// Grid and union cells of next-draw numbers are red on yellow; the count cell never is, even
// when the count is such a number.
TEST(Sieve, MarksTheNextDrawButNotTheCount) {
    const SieveTables tables = DefaultTables(Game7x45);
    const DrawTable draws =
        MakeDraws(Game7x45, {{1, 13, 25, 32, 33, 40, 41}, {3, 8, 15, 22, 27, 38, 44}});
    const AnalysisRun run = RunSieve(Game7x45, draws, 2, &tables);
    const std::vector<int> next = {1, 13, 25, 32, 33, 40, 41};
    int marked = 0;
    for (const ChartCommand &c : run.Commands) {
        if (c.y0 == 5)
            continue;
        const bool isCount = c.text.find('(') != std::string::npos;
        const bool inNext =
            !isCount && std::find(next.begin(), next.end(), std::stoi(c.text)) != next.end();
        EXPECT_EQ(c.font, inNext ? clRed : clBlack) << c.y0 << " " << c.text;
        EXPECT_EQ(c.brush, inNext ? clYellow : clWhite) << c.y0 << " " << c.text;
        marked += inNext;
    }
    // In the grid 1 three times (columns 0, 5 and 6), 25 twice, 13 and 33; the union row holds
    // each of the four once. The count 32 is in the next draw too.
    EXPECT_EQ(marked, 7 + 4);
    EXPECT_EQ(run.At(155).back()->text, "   (32)");
}
