// Statistics: numbers grouped by occurrence count, the empty window, marking in the ruler and the
// lines but never the level cells, wide counts, levels below the chart, and any row and item.
#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <vector>

#include "analysis_fixture.h"
#include "core/analyses/helpers.h"
#include "row_text.h"

using rowtext::Cells;
using rowtext::Lines;
using rowtext::Range;

namespace {
const Game Game5x36{5, 36};
const Game Game5x35{5, 35};
const Game Game5x59{5, 59};

// The text line of one level: "03: 05 11 27 ".
std::string LevelLine(const std::string &level, const std::vector<int> &numbers) {
    // The level comes first exactly as given, so a three-digit count is passed as "123"; Cells
    // then lays out the numbers, each followed by a space, as in the result text.
    return level + ": " + Cells(numbers, 45);
}

// Row and item pick the window, as the grouping cases below show: it runs from draw row - 1 to
// draw row - 1 + item and is cut off at the oldest draw.
AnalysisRun RunStatistics(const Game &game, const DrawTable &draws, int row, int item) {
    return RunAnalysis(Option::Statistics, game, draws, row, item);
}

// Draws of K numbers cut from values, newest first.
DrawTable FromValues(const Game &game, const std::vector<int> &values) {
    // Values fill draws K at a time, so a count not divisible by K leaves zeros at the end of the
    // last draw; Range(1, 35) with K = 5 gives seven full draws, indices 0 to 6.
    DrawTable table(game.NumbersPerDraw);
    const std::size_t k = static_cast<std::size_t>(game.NumbersPerDraw);
    int index = 0;
    for (std::size_t start = 0; start < values.size(); start += k) {
        std::vector<std::uint8_t> draw(k, 0);
        for (std::size_t j = 0; j < k && start + j < values.size(); ++j)
            draw[j] = static_cast<std::uint8_t>(values[start + j]);
        table.PutDraw(draw, index++);
    }
    // DrawCount is set to the number of draws put, which the tests use to pick the last item as
    // the window's end.
    table.DrawCount = index;
    return table;
}

// Draw 2 holds 1 twice and two values outside 1..36; draw 0 is the next draw of Row 2.
const DrawTable &Fixture() {
    // Built once and shared by every test that calls it; draw 0 is the newest.
    static const DrawTable draws = MakeDraws(Game5x36, {
                                                           {2, 6, 7, 30, 36},
                                                           {1, 2, 3, 4, 5},
                                                           {1, 1, 2, 40, 0},
                                                       });
    return draws;
}
} // namespace

// With no draws every number sits at level 0 on one line at y 40, with the label at x 2 and number
// c in slot c + 1.
TEST(Statistics, EmptyWindowIsOneLineOfLevelZero) {
    const DrawTable none(Game5x36.NumbersPerDraw);
    const AnalysisRun run = RunStatistics(Game5x36, none, 1, -1);
    EXPECT_EQ(Lines(run.ResultText), std::vector<std::string>{LevelLine("00", Range(1, 36))});

    const auto line = run.At(40);
    ASSERT_EQ(line.size(), 37u);
    EXPECT_EQ(line[0]->text, "00:");
    EXPECT_EQ(line[0]->x0, 2);
    for (int c = 1; c <= 36; ++c) {
        EXPECT_EQ(line[c]->text, PadNumber(c, 36)); // no blank on the chart
        EXPECT_EQ(line[c]->x0, SlotX(c + 1));
    }
    // The ruler at y 10 shows every number of the pool, each at its NumberX, even with no draws.
    const auto ruler = run.At(10);
    ASSERT_EQ(ruler.size(), 36u);
    EXPECT_EQ(ruler[35]->text, "36 ");
    EXPECT_EQ(ruler[35]->x0, NumberX(36));
}

TEST(Statistics, GroupsNumbersByOccurrenceCountLargestFirst) {
    struct Case {
        int row, item;
        std::vector<std::string> lines;
    };
    const std::vector<Case> cases = {
        // Draws 1 and 2: a repeat counts twice, 40 and 0 count nowhere.
        {2,
         1,
         {LevelLine("03", {1}), LevelLine("02", {2}), LevelLine("01", {3, 4, 5}),
          LevelLine("00", Range(6, 36))}},
        // The oldest draw alone.
        {3, 2, {LevelLine("02", {1}), LevelLine("01", {2}), LevelLine("00", Range(3, 36))}},
        // The whole table.
        {1,
         2,
         {LevelLine("03", {1, 2}), LevelLine("01", {3, 4, 5, 6, 7, 30, 36}),
          LevelLine("00", {8,  9,  10, 11, 12, 13, 14, 15, 16, 17, 18, 19, 20, 21,
                           22, 23, 24, 25, 26, 27, 28, 29, 31, 32, 33, 34, 35})}},
    };
    // Level lines start at y 40 and step 15 down, one per text line, and each begins with its
    // label cell, such as "03:".
    for (const Case &c : cases) {
        const AnalysisRun run = RunStatistics(Game5x36, Fixture(), c.row, c.item);
        EXPECT_EQ(Lines(run.ResultText), c.lines) << "Row " << c.row << " item " << c.item;
        for (std::size_t i = 0; i < c.lines.size(); ++i) {
            const auto line = run.At(15 * static_cast<int>(i) + 40);
            ASSERT_FALSE(line.empty());
            EXPECT_EQ(line[0]->text, c.lines[i].substr(0, 3));
        }
    }
}

TEST(Statistics, MarksTheNextDrawInTheRulerAndTheLevelLinesButNeverTheLevelCells) {
    // Row 2 has draw 0 as its next draw, which marks 2, 6, 7, 30 and 36 wherever they stand as
    // numbers.
    const AnalysisRun run = RunStatistics(Game5x36, Fixture(), 2, 1);
    const std::vector<int> next = {2, 6, 7, 30, 36};
    const auto inNext = [&](const std::string &text) {
        return std::find(next.begin(), next.end(), std::stoi(text)) != next.end();
    };
    for (int i = 0; i < 4; ++i) {
        const auto line = run.At(15 * i + 40);
        ASSERT_FALSE(line.empty());
        EXPECT_FALSE(IsMarked(*line[0])) << line[0]->text;
        for (std::size_t c = 1; c < line.size(); ++c)
            EXPECT_EQ(IsMarked(*line[c]), inNext(line[c]->text)) << "level line " << i;
    }
    const auto ruler = run.At(10);
    ASSERT_EQ(ruler.size(), 36u);
    for (const ChartCommand *cell : ruler)
        EXPECT_EQ(IsMarked(*cell), inNext(cell->text)) << "ruler " << cell->text;

    // Row 1 is the newest draw and has no next draw, so no command of the chart is marked.
    const AnalysisRun newest = RunStatistics(Game5x36, Fixture(), 1, 2);
    for (const ChartCommand &c : newest.Commands)
        EXPECT_FALSE(IsMarked(c)) << c.text << " at " << c.x0 << "," << c.y0;
}

TEST(Statistics, EveryNumberPresentLeavesTheZeroLevelCellAlone) {
    // Range(1, 35) in seven draws gives each number once, and item 6 is the oldest draw, so the
    // window is the whole table.
    const DrawTable draws = FromValues(Game5x35, Range(1, 35));
    const AnalysisRun run = RunStatistics(Game5x35, draws, 1, 6);
    EXPECT_EQ(Lines(run.ResultText),
              (std::vector<std::string>{LevelLine("01", Range(1, 35)), "00: "}));
    // The zero level is the second line, at y 55, and keeps only its label cell when no number is
    // left for it.
    ASSERT_EQ(run.At(55).size(), 1u);
    EXPECT_EQ(run.At(55)[0]->text, "00:");
}

TEST(Statistics, CountOfAHundredOrMoreWidensTheLevelCell) {
    // 123 draws of 1 to 5 give each of those five numbers a count of 123.
    std::vector<int> values;
    for (int i = 0; i < 123; ++i)
        for (int n = 1; n <= 5; ++n)
            values.push_back(n);
    const DrawTable draws = FromValues(Game5x36, values);
    const AnalysisRun run = RunStatistics(Game5x36, draws, 1, 122);
    EXPECT_EQ(Lines(run.ResultText), (std::vector<std::string>{LevelLine("123", Range(1, 5)),
                                                               LevelLine("00", Range(6, 36))}));
    EXPECT_EQ(run.At(40)[0]->text, "123:");
}

TEST(Statistics, EveryLevelIsInTheTextEvenBelowTheChart) {
    // Number m occurs m times: 59 levels and the level 0, down to y 15 x 59 + 40.
    std::vector<int> values;
    // The 1770 values pack into exactly 354 draws of five, so item DrawCount - 1 takes them all,
    // whatever draw each number lands in.
    for (int m = 1; m <= 59; ++m)
        for (int i = 0; i < m; ++i)
            values.push_back(m);
    const DrawTable draws = FromValues(Game5x59, values);
    const AnalysisRun run = RunStatistics(Game5x59, draws, 1, draws.DrawCount - 1);
    std::vector<std::string> expected;
    for (int m = 59; m >= 1; --m)
        expected.push_back(LevelLine(PadNumber(m, 59), {m}));
    expected.push_back("00: ");
    EXPECT_EQ(Lines(run.ResultText), expected);
    // The zero level is the sixtieth line, at y 15 * 59 + 40 = 925.
    ASSERT_EQ(run.At(15 * 59 + 40).size(), 1u);
    EXPECT_EQ(run.At(15 * 59 + 40)[0]->text, "00:");
}

TEST(Statistics, AnyRowAndItemGiveALineForEveryNumber) {
    const DrawTable draws = NoiseDraws(Game5x59, 13, 151);
    // Rows and items past both ends of the table, and item -1, must still give a full grouping
    // that ends with the zero level.
    for (const int row : {1, 2, MaxDraws, MaxDraws + 1, MaxDraws + 5000})
        for (const int item : {-1, 0, MaxDraws - 1, 2 * MaxDraws}) {
            const AnalysisRun run = RunStatistics(Game5x59, draws, row, item);
            const std::vector<std::string> lines = Lines(run.ResultText);
            ASSERT_FALSE(lines.empty());
            EXPECT_EQ(lines.back().substr(0, 4), "00: ") << row << " " << item;
            std::size_t numbers = 0;
            for (const std::string &line : lines)
                numbers += (line.size() - line.find(' ') - 1) / 3;
            EXPECT_EQ(numbers, 59u) << row << " " << item;
        }
}
