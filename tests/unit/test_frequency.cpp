// Frequency: draws counted once per number and ordered by count, next-draw marking, the rounded
// average with the user's separator, wide counts, the four short rows, and any row and item.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "analysis_fixture.h"
#include "core/analyses/helpers.h"
#include "row_text.h"

using rowtext::Cells;
using rowtext::Concat;
using rowtext::Lines;
using rowtext::Range;

namespace {
const Game Game7x45{7, 45};
const Game Game7x40{7, 40};
const Game Game6x49{6, 49};
const Game Game5x36{5, 36};
const Game Game5x35{5, 35};
const Game Game5x59{5, 59};

// `count` copies of one draw, newest first.
DrawTable Repeated(const Game &game, const std::vector<int> &draw, int count) {
    // Every row is a copy of `draw`, so a window over n of them counts each distinct number of
    // `draw` n times; the average cases below build their totals this way.
    return MakeDraws(game, std::vector<std::vector<int>>(static_cast<std::size_t>(count), draw));
}

// Row picks the selected draw, 1 being the newest, draw 0. lastDrawsIndex says how many older
// draws join it in the window: row 2 with 2 counts draws 1..3, and -1 leaves the window empty.
AnalysisRun RunFrequency(const Game &game, const DrawTable &draws, int row, int lastDrawsIndex,
                         char separator = '.') {
    AnalysisInput in{game, draws};
    in.Row = row;
    in.LastDrawsIndex = lastDrawsIndex;
    in.DecimalSeparator = separator;
    return RunAnalysis(Option::Frequency, in);
}
} // namespace

// With nothing counted, every count ties at zero. The numbers therefore keep ascending order, the
// average is 0.00, and the four short rows take 11, 11, 11 and 12 numbers. Row 3 lies past the
// empty table and must give the same twelve lines.
TEST(Frequency, EmptyWindowListsTheNumbersInOrderWithZeroCounts) {
    const DrawTable none(Game7x45.NumbersPerDraw);
    for (const int row : {1, 3}) {
        const AnalysisRun run = RunFrequency(Game7x45, none, row, -1);
        const std::vector<std::string> expected = {
            "Number/Occurence:",
            "",
            Cells(Range(1, 45), 45),
            Cells(std::vector<int>(45, 0), 45),
            "",
            "Average: 0.00",
            "",
            "",
            Cells(Range(1, 11), 45),
            Cells(Range(12, 22), 45),
            Cells(Range(23, 33), 45),
            Cells(Range(34, 45), 45),
        };
        EXPECT_EQ(Lines(run.ResultText), expected) << "Row " << row;
    }
}

TEST(Frequency, CountsDrawsOrdersByCountAndMarksTheNextDraw) {
    // Row 2 with the item "3": the window is the draws 1..3. Draw 3 holds 2 twice and two values
    // outside 1..45; draw 0, the next draw, marks 1..7.
    const DrawTable draws = MakeDraws(Game7x45, {
                                                    {1, 2, 3, 4, 5, 6, 7},
                                                    {1, 2, 3, 10, 11, 12, 13},
                                                    {1, 5, 10, 20, 30, 40, 45},
                                                    {2, 2, 50, 0, 7, 8, 9},
                                                });
    const AnalysisRun run = RunFrequency(Game7x45, draws, 2, 2);

    // Ties keep ascending order. 1, 2 and 10 each appear in two draws of the window. 2 stays at 2
    // because draw 3's second 2 is not counted again, and 50 and 0 fall outside the pool and are
    // dropped. That leaves twelve numbers seen once and thirty never seen.
    const std::vector<int> order = Concat({{1, 2, 10},
                                           {3, 5, 7, 8, 9, 11, 12, 13, 20, 30, 40, 45},
                                           {4, 6},
                                           Range(14, 19),
                                           Range(21, 29),
                                           Range(31, 39),
                                           Range(41, 44)});
    const std::vector<int> counts =
        Concat({{2, 2, 2}, std::vector<int>(12, 1), std::vector<int>(30, 0)});
    const std::vector<std::string> lines = Lines(run.ResultText);
    // The twelve lines are: title, blank, numbers, counts, blank, average, two blanks and the four
    // short rows, hence the indexes 2, 3, 5, 8 and 11 used below.
    ASSERT_EQ(lines.size(), 12u);
    EXPECT_EQ(lines[2], Cells(order, 45));
    EXPECT_EQ(lines[3], Cells(counts, 45));
    EXPECT_EQ(lines[5], "Average: 0.40"); // 18 / 45
    EXPECT_EQ(lines[8], Cells({order.begin(), order.begin() + 11}, 45));
    // The last short row starts at order[33] and takes the remaining 12 numbers, since 45 / 4
    // gives 11 per row for the first three.
    EXPECT_EQ(lines[11], Cells({order.begin() + 33, order.end()}, 45));

    // The chart is read by height: the title sits at 5 and the average at 70, both starting at x
    // 2.
    const auto title = run.At(5);
    ASSERT_EQ(title.size(), 1u);
    EXPECT_EQ(title[0]->x0, 2);
    EXPECT_EQ(title[0]->text, "Number/Occurence:");
    const auto average = run.At(70);
    ASSERT_EQ(average.size(), 1u);
    EXPECT_EQ(average[0]->x0, 2);
    EXPECT_EQ(average[0]->text, "Average: 0.40");

    // The numbers sit at height 25, their counts at 40 and an ascending ruler at 100, each with
    // one cell per pool number.
    const auto numbers = run.At(25);
    const auto countCells = run.At(40);
    const auto ruler = run.At(100);
    ASSERT_EQ(numbers.size(), 45u);
    ASSERT_EQ(countCells.size(), 45u);
    ASSERT_EQ(ruler.size(), 45u);
    for (int c = 1; c <= 45; ++c) {
        // Column c shows the number order[c - 1]. It is marked when draw 0, the draw after the
        // selected one, holds it, and draw 0 is 1..7.
        const bool next = order[c - 1] <= 7;
        EXPECT_EQ(numbers[c - 1]->x0, NumberX(c));
        EXPECT_EQ(countCells[c - 1]->x0, NumberX(c));
        EXPECT_EQ(IsMarked(*numbers[c - 1]), next) << "column " << c;
        EXPECT_EQ(IsPlain(*numbers[c - 1]), !next) << "column " << c;
        // A count is marked by its number, never by its own value.
        EXPECT_EQ(IsMarked(*countCells[c - 1]), next) << "column " << c;
        EXPECT_EQ(ruler[c - 1]->text, PadNumber(c, 45) + " ");
        // The ruler's column c is the number c itself, so its marking follows c and not the sorted
        // order.
        EXPECT_EQ(IsMarked(*ruler[c - 1]), c <= 7) << "ruler " << c;
    }
    for (int r = 1; r <= 4; ++r) {
        // Short row r sits at height 15 * r + 130, that is 145, 160, 175 and 190. It repeats the
        // sorted order eleven numbers at a time, and the last row takes twelve.
        const auto row = run.At(15 * r + 130);
        ASSERT_EQ(row.size(), r < 4 ? 11u : 12u);
        for (std::size_t i = 0; i < row.size(); ++i) {
            const int number = order[11 * (r - 1) + i];
            EXPECT_EQ(row[i]->x0, SlotX(static_cast<int>(i)));
            EXPECT_EQ(IsMarked(*row[i]), number <= 7) << "short row " << r << " cell " << i;
        }
    }
}

TEST(Frequency, NothingIsMarkedWhenTheNewestDrawIsSelected) {
    const DrawTable draws =
        MakeDraws(Game7x45, {{1, 2, 3, 4, 5, 6, 7}, {8, 9, 10, 11, 12, 13, 14}});
    // Row 1 is draw 0, the newest, so there is no newer draw to mark, and every command, titles
    // and cells alike, must come out plain.
    const AnalysisRun run = RunFrequency(Game7x45, draws, 1, 1);
    for (const ChartCommand &c : run.Commands)
        EXPECT_TRUE(IsPlain(c)) << c.text << " at " << c.x0 << "," << c.y0;
}

TEST(Frequency, OldestDrawSelectedCountsThatDrawAlone) {
    const DrawTable draws =
        MakeDraws(Game5x35, {{1, 2, 3, 4, 5}, {6, 7, 8, 9, 10}, {30, 3, 17, 21, 9}});
    // Row 3 with item 2 would reach draws 2..4, but only three draws are loaded. Draw 2 is
    // therefore counted alone: five numbers once each, 5 / 35 = 0.142..., shown as 0.14.
    const AnalysisRun run = RunFrequency(Game5x35, draws, 3, 2);
    const std::vector<int> order = Concat({{3, 9, 17, 21, 30},
                                           {1, 2},
                                           Range(4, 8),
                                           Range(10, 16),
                                           Range(18, 20),
                                           Range(22, 29),
                                           Range(31, 35)});
    const std::vector<std::string> lines = Lines(run.ResultText);
    ASSERT_EQ(lines.size(), 12u);
    EXPECT_EQ(lines[2], Cells(order, 35));
    EXPECT_EQ(lines[3], Cells(Concat({std::vector<int>(5, 1), std::vector<int>(30, 0)}), 35));
    EXPECT_EQ(lines[5], "Average: 0.14"); // 5 / 35
}

TEST(Frequency, AverageIsTheTotalOverThePoolRoundedHalfUp) {
    struct Case {
        const Game &game;
        std::vector<int> draw;
        int draws;
        std::string expected;
    };
    // Each case counts `draws` copies of one draw, so the total is its distinct numbers times the
    // draws. For example, {1, 2, 3} three times gives 9, and 9 / 40 = 0.225 must print 0.23, so an
    // exact half in the third decimal rounds the second up.
    const std::vector<Case> cases = {
        {Game7x40, {1, 2, 3, 4, 5, 6, 7}, 1, "Average: 0.18"}, // 0.175
        {Game7x40, {1}, 1, "Average: 0.03"},                   // 0.025
        {Game7x40, {1}, 2, "Average: 0.05"},
        {Game7x40, {1}, 3, "Average: 0.08"},             // 0.075
        {Game7x40, {1, 2, 3, 4, 5}, 1, "Average: 0.13"}, // 0.125
        {Game7x40, {1, 2, 3}, 3, "Average: 0.23"},       // 0.225
        {Game7x45, {1, 2, 3, 4, 5, 6, 7}, 45, "Average: 7.00"},
        {Game5x36, {1, 2, 3, 4, 5}, 1, "Average: 0.14"},    // 0.1388...
        {Game6x49, {1, 2, 3, 4, 5, 6}, 1, "Average: 0.12"}, // 0.1224...
        {Game5x59, {1}, 119, "Average: 2.02"},              // 2.0169...
    };
    for (const Case &c : cases) {
        const DrawTable draws = Repeated(c.game, c.draw, c.draws);
        // Item draws - 1 from row 1 stretches the window over every copy in the table.
        const AnalysisRun run = RunFrequency(c.game, draws, 1, c.draws - 1);
        EXPECT_EQ(Lines(run.ResultText).at(5), c.expected)
            << c.game.Name() << " with " << c.draws << " draws";
    }
}

TEST(Frequency, AverageUsesTheRegionalSeparator) {
    const DrawTable draws = Repeated(Game7x40, {1, 2, 3, 4, 5, 6, 7}, 1);
    // The separator is passed per run; with ',' both the result text and the chart's average
    // command at height 70 must use it.
    const AnalysisRun run = RunFrequency(Game7x40, draws, 1, 0, ',');
    EXPECT_EQ(Lines(run.ResultText).at(5), "Average: 0,18");
    ASSERT_EQ(run.At(70).size(), 1u);
    EXPECT_EQ(run.At(70)[0]->text, "Average: 0,18");
}

TEST(Frequency, CountsOfAHundredOrMoreKeepAllTheirDigits) {
    // 123 copies of 1..7 give each of those seven numbers a count of 123, shown as all three
    // digits followed by a blank. The average 7 * 123 / 45 = 19.133... prints as 19.13.
    const DrawTable draws = Repeated(Game7x45, {1, 2, 3, 4, 5, 6, 7}, 123);
    const AnalysisRun run = RunFrequency(Game7x45, draws, 1, 122);
    const std::vector<std::string> lines = Lines(run.ResultText);
    std::string counts;
    for (int i = 0; i < 7; ++i)
        counts += "123 ";
    counts += Cells(std::vector<int>(38, 0), 45);
    EXPECT_EQ(lines.at(3), counts);
    EXPECT_EQ(lines.at(5), "Average: 19.13");
}

// Each of the first three short rows takes pool size / 4 numbers, rounded down, and the fourth
// takes the rest. So 36 splits evenly into 9s, while 35 gives 8, 8, 8 and 11.
TEST(Frequency, ShortRowsSplitThePoolInQuartersWithTheRestLast) {
    struct Case {
        const Game &game;
        std::vector<int> sizes;
    };
    const std::vector<Case> cases = {
        {Game7x45, {11, 11, 11, 12}},
        {Game5x36, {9, 9, 9, 9}},
        {Game5x35, {8, 8, 8, 11}},
    };
    for (const Case &c : cases) {
        const DrawTable none(c.game.NumbersPerDraw);
        const AnalysisRun run = RunFrequency(c.game, none, 1, -1);
        const std::vector<std::string> lines = Lines(run.ResultText);
        ASSERT_EQ(lines.size(), 12u);
        int next = 1;
        for (int r = 0; r < 4; ++r) {
            const int size = c.sizes[r];
            EXPECT_EQ(lines[8 + r], Cells(Range(next, next + size - 1), c.game.PoolSize))
                << c.game.Name() << " row " << r + 1;
            const auto cells = run.At(15 * (r + 1) + 130);
            ASSERT_EQ(static_cast<int>(cells.size()), size);
            // The last cell of every short row stands at the slot of its own index, whatever the
            // row's length.
            EXPECT_EQ(cells.back()->x0, SlotX(size - 1));
            next += size;
        }
    }
}

TEST(Frequency, AnyRowAndItemGiveTheFullLayout) {
    // Bytes 0..255 everywhere, rows and items past the table: nothing outside 1..N is counted.
    DrawTable draws(Game5x59.NumbersPerDraw);
    // Every draw mixes arbitrary bytes and always ends in 0 and 255, two values outside 1..59.
    for (int i = 0; i < MaxDraws; ++i) {
        const std::vector<std::uint8_t> draw = {static_cast<std::uint8_t>(i % 256),
                                                static_cast<std::uint8_t>(255 - i % 256),
                                                static_cast<std::uint8_t>(i * 7 % 256), 0, 255};
        draws.PutDraw(draw, i);
    }
    // DrawCount is set by hand so that all MaxDraws stored entries count as loaded draws.
    draws.DrawCount = MaxDraws;
    // Rows past the table, and items from -1 up to twice the capacity, must still give the
    // twelve-line layout with one number cell for each of the 59 numbers.
    for (const int row : {1, 2, MaxDraws, MaxDraws + 1, MaxDraws + 5000})
        for (const int item : {-1, 0, MaxDraws - 1, 2 * MaxDraws}) {
            const AnalysisRun run = RunFrequency(Game5x59, draws, row, item);
            EXPECT_EQ(Lines(run.ResultText).size(), 12u) << row << " " << item;
            EXPECT_EQ(run.At(25).size(), 59u);
        }
}
