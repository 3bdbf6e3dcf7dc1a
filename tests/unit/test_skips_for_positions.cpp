// Skips for positions: both layouts on a small table, the blocks' spacing, a true median of 88,
// "H" for wide values, no draws, whole-column marking, and the title per game.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "analysis_fixture.h"
#include "row_text.h"

using rowtext::Cells;
using rowtext::Concat;
using rowtext::Lines;
using rowtext::Range;
using rowtext::Repeat;

namespace {

const Game &Game535 = *FindGame("5x35");

std::string Blanks(int count) {
    std::string text;
    for (int i = 0; i < count; ++i)
        text += "___";
    return text;
}

// Newest first. A1: 1 twice in a row (no median). A2: 3 then 2. A5: 9 then 5.
DrawTable SmallTable() {
    return MakeDraws(Game535, {{1, 2, 3, 4, 5}, {1, 3, 5, 7, 9}});
}

AnalysisRun RunWith(const DrawTable &draws, int row, bool median) {
    const AnalysisInput in{.game = Game535, .draws = draws, .Row = row, .Median = median};
    return RunAnalysis(Option::SkipsForPositions, in);
}

TEST(SkipsForPositions, BothLayoutsOfASmallTable) {
    const DrawTable draws = SmallTable();
    const std::vector<std::string> lastSkipOrder = Lines(RunWith(draws, 1, false).ResultText);
    ASSERT_EQ(lastSkipOrder.size(), 1u + 4 * 5);
    EXPECT_EQ(lastSkipOrder[0], "Number/Last Skip/Skip Median for Positions A1..A5:");
    // A1: nobody has a median, so every value cell is blank and the order is ascending.
    EXPECT_EQ(lastSkipOrder[1], "");
    EXPECT_EQ(lastSkipOrder[2], Cells(Range(1, 35), 35));
    EXPECT_EQ(lastSkipOrder[3], Blanks(35));
    EXPECT_EQ(lastSkipOrder[4], Blanks(35));
    // A2: 3 one draw back (skip 1, median 1), 2 in the selected draw (0, 0).
    EXPECT_EQ(lastSkipOrder[6], Cells(Concat({{3}, Range(1, 2), Range(4, 35)}), 35));
    EXPECT_EQ(lastSkipOrder[7], "01 ___00 " + Blanks(32));
    EXPECT_EQ(lastSkipOrder[8], "01 ___00 " + Blanks(32));

    const std::vector<std::string> medianOrder = Lines(RunWith(draws, 1, true).ResultText);
    ASSERT_EQ(medianOrder.size(), 1u + 3 * 5);
    EXPECT_EQ(medianOrder[0], "Number/Skip Median for Positions A1..A5:");
    EXPECT_EQ(medianOrder[1], Cells(Range(1, 35), 35));
    EXPECT_EQ(medianOrder[2], Blanks(35));
    EXPECT_EQ(medianOrder[3], "");
    // No median sorts as 88, above 3's 1 and 2's 0.
    EXPECT_EQ(medianOrder[4], Cells(Concat({{1}, Range(4, 35), {3, 2}}), 35));
    EXPECT_EQ(medianOrder[5], Blanks(33) + "01 00 ");
    EXPECT_EQ(medianOrder[15], "");
}

TEST(SkipsForPositions, BlocksStandFiftyPixelsApart) {
    const DrawTable draws = SmallTable();
    const std::vector<std::string> lines = Lines(RunWith(draws, 1, false).ResultText);
    const AnalysisRun run = RunWith(draws, 1, false);
    for (int p = 0; p < 5; ++p) {
        SCOPED_TRACE(p);
        const auto numbers = run.At(50 * p + 25);
        ASSERT_EQ(numbers.size(), 35u);
        std::string joined;
        for (std::size_t c = 0; c < numbers.size(); ++c) {
            EXPECT_EQ(numbers[c]->x0, SlotX(static_cast<int>(c)));
            joined += numbers[c]->text;
        }
        EXPECT_EQ(joined, lines[static_cast<std::size_t>(4 * p + 2)]);
    }
    // A blank value cell draws nothing: only A2's 3 and 2 and A5's 9 and 5 have values.
    EXPECT_TRUE(run.At(40).empty());
    EXPECT_EQ(run.At(90).size(), 2u);
    EXPECT_EQ(run.At(105).size(), 2u);
    EXPECT_EQ(run.At(240).size(), 2u);
    // The ruler is written with every block.
    EXPECT_EQ(run.At(385).size(), 5u * 35);
}

TEST(SkipsForPositions, TrueMedianOf88IsShown) {
    // 1 at A1 every 89 draws: skips 88 and 88, open gap 0. Nothing else stands at A1.
    std::vector<std::vector<int>> rows(179, std::vector<int>{0, 10, 11, 12, 13});
    rows[0] = rows[89] = rows[178] = {1, 10, 11, 12, 13};
    const DrawTable draws = MakeDraws(Game535, rows);
    for (const bool median : {false, true}) {
        SCOPED_TRACE(median);
        const AnalysisRun run = RunWith(draws, 1, median);
        const std::vector<std::string> lines = Lines(run.ResultText);
        const std::size_t numbersLine = median ? 1 : 2;
        EXPECT_EQ(lines[numbersLine].substr(0, 3), "01 ");
        const std::string medianLine = lines[median ? 2 : 4];
        EXPECT_EQ(medianLine.substr(0, 3), "88 ");
        const auto cells = run.At(median ? 40 : 55);
        ASSERT_FALSE(cells.empty());
        EXPECT_EQ(cells[0]->text, "88 ");
    }
}

TEST(SkipsForPositions, WideValuesShowH) {
    // At A1: 2 only in the oldest of 150 draws, 1 only in the one after it.
    std::vector<std::vector<int>> rows(150, std::vector<int>{10, 11, 12, 13, 0});
    rows[149] = {2, 10, 11, 12, 13};
    rows[148] = {1, 10, 11, 12, 13};
    const DrawTable draws = MakeDraws(Game535, rows);

    const AnalysisRun lastSkipOrder = RunWith(draws, 1, false);
    const std::vector<std::string> lines = Lines(lastSkipOrder.ResultText);
    EXPECT_EQ(lines[2].substr(0, 6), "02 01 ");
    EXPECT_EQ(lines[3].substr(0, 6), "H  H  ");
    EXPECT_EQ(lines[4].substr(0, 6), "H  H  ");
    ASSERT_GE(lastSkipOrder.At(40).size(), 2u);
    EXPECT_EQ(lastSkipOrder.At(40)[1]->text, "H  ");
    EXPECT_EQ(lastSkipOrder.At(40)[1]->x0, 16);

    // Ordered by the true medians 149 and 148, above the 88 of no median.
    const std::vector<std::string> medianOrder = Lines(RunWith(draws, 1, true).ResultText);
    EXPECT_EQ(medianOrder[1].substr(0, 6), "02 01 ");
    EXPECT_EQ(medianOrder[2].substr(0, 6), "H  H  ");
}

TEST(SkipsForPositions, NoDrawsLoaded) {
    const DrawTable draws(Game535.NumbersPerDraw);
    for (const bool median : {false, true}) {
        for (const int row : {1, 7}) {
            SCOPED_TRACE(row);
            const AnalysisRun run = RunWith(draws, row, median);
            const std::vector<std::string> lines = Lines(run.ResultText);
            ASSERT_EQ(lines.size(), median ? 16u : 21u);
            for (std::size_t i = 1; i < lines.size(); ++i)
                EXPECT_TRUE(lines[i].empty() || lines[i] == Cells(Range(1, 35), 35) ||
                            lines[i] == Blanks(35))
                    << lines[i];
            // Only the title, the numbers and the ruler are drawn.
            EXPECT_EQ(run.Commands.size(), 1u + 2 * 5 * 35);
        }
    }
}

TEST(SkipsForPositions, NextDrawMarksTheWholeColumn) {
    // Selected: the draw 1 3 5 7 9; next: 1 2 3 4 5.
    const DrawTable draws = SmallTable();
    const AnalysisRun run = RunWith(draws, 2, false);
    // A2 block: 3 has values, so all three cells of its column are marked.
    const auto numbers = run.At(75);
    ASSERT_EQ(numbers.size(), 35u);
    for (const ChartCommand *cell : numbers) {
        const bool marked = std::stoi(cell->text) <= 5;
        EXPECT_EQ(cell->font, marked ? clRed : clBlack) << cell->text;
        EXPECT_EQ(cell->brush, marked ? clYellow : clWhite) << cell->text;
    }
    for (const int y : {90, 105}) {
        ASSERT_EQ(run.At(y).size(), 1u);
        EXPECT_EQ(run.At(y)[0]->text, "00 ");
        EXPECT_EQ(run.At(y)[0]->brush, clYellow);
    }
    for (const ChartCommand *cell : run.At(385))
        EXPECT_EQ(cell->brush, std::stoi(cell->text) <= 5 ? clYellow : clWhite);
    EXPECT_EQ(run.At(5)[0]->brush, clWhite);
}

TEST(SkipsForPositions, TitleFollowsTheGame) {
    const Game &game = *FindGame("7x45");
    const DrawTable draws(game.NumbersPerDraw);
    const AnalysisInput in{.game = game, .draws = draws, .Row = 1, .Median = true};
    const std::vector<std::string> lines =
        Lines(RunAnalysis(Option::SkipsForPositions, in).ResultText);
    ASSERT_EQ(lines.size(), 22u);
    EXPECT_EQ(lines[0], "Number/Skip Median for Positions A1..A7:");
}

} // namespace
