// Cold Numbers: last hits counted from the selected draw, the chart's cells and marking, the
// custom list in place of the draws (with and without rows), and last hits of three digits.
#include <gtest/gtest.h>

#include <optional>
#include <string>
#include <vector>

#include "analysis_fixture.h"
#include "row_text.h"

using rowtext::Cells;
using rowtext::Concat;
using rowtext::Lines;
using rowtext::Range;

namespace {

// The game list must hold 5x35, since the lookup's result is dereferenced directly.
const Game &Game535 = *FindGame("5x35");

// The value cell of a number never hit: N and two blanks, as wide as a two-digit cell with its
// blank, so NotFound(2) is six characters.
std::string NotFound(int count) {
    std::string text;
    for (int i = 0; i < count; ++i)
        text += "N  ";
    return text;
}

// Newest first.
DrawTable SmallTable() {
    // Numbers 1 and 6 come back in the oldest draw, so their last hit depends on the row the count
    // starts from.
    return MakeDraws(Game535, {{1, 2, 3, 4, 5}, {6, 7, 8, 9, 10}, {1, 6, 11, 12, 13}});
}

struct ColdCase {
    const char *name;
    int row;
    std::vector<int> numbers;
    std::string values;
};

// Last hits count draws back from the selected row, and newer draws are left out; numbers sort by
// last hit, highest first with ties ascending, then unhit numbers ascending. From row 2, numbers
// 1, 11, 12 and 13 last hit one draw back, 6..10 hit in row 2 itself, and 2..5, found only in the
// newer draw, are not found.
TEST(ColdNumbers, LastHitsFromTheSelectedDraw) {
    const DrawTable draws = SmallTable();
    const ColdCase cases[] = {
        {"newest", 1, Concat({{11, 12, 13}, Range(6, 10), Range(1, 5), Range(14, 35)}),
         Cells({2, 2, 2, 1, 1, 1, 1, 1, 0, 0, 0, 0, 0}, 35) + NotFound(22)},
        {"second", 2, Concat({{1, 11, 12, 13}, Range(6, 10), Range(2, 5), Range(14, 35)}),
         Cells({1, 1, 1, 1, 0, 0, 0, 0, 0}, 35) + NotFound(26)},
        {"oldest, scanned alone", 3,
         Concat({{1, 6, 11, 12, 13}, Range(2, 5), Range(7, 10), Range(14, 35)}),
         Cells({0, 0, 0, 0, 0}, 35) + NotFound(30)},
        {"beyond the table", 9, Range(1, 35), NotFound(35)},
    };
    for (const ColdCase &c : cases) {
        SCOPED_TRACE(c.name);
        const AnalysisInput in{.game = Game535, .draws = draws, .Row = c.row};
        const std::vector<std::string> expected = {"Number/Last Hit Sorted:", Cells(c.numbers, 35),
                                                   c.values};
        EXPECT_EQ(Lines(RunAnalysis(Option::ColdNumbers, in).ResultText), expected);
    }
}

TEST(ColdNumbers, ChartCellsAndMarking) {
    const DrawTable draws = SmallTable();
    const AnalysisInput in{.game = Game535, .draws = draws, .Row = 2};
    const AnalysisRun run = RunAnalysis(Option::ColdNumbers, in);
    const std::vector<std::string> lines = Lines(run.ResultText);
    ASSERT_EQ(run.At(5).size(), 1u);
    EXPECT_EQ(run.At(5)[0]->x0, 2);

    // Numbers are drawn at y 25 and their last hits at y 40, one per slot at the same x; their
    // texts joined must equal the text lines, so chart and text list the same order.
    const auto numbers = run.At(25);
    const auto values = run.At(40);
    ASSERT_EQ(numbers.size(), 35u);
    ASSERT_EQ(values.size(), 35u);
    std::string numberText, valueText;
    for (std::size_t p = 0; p < numbers.size(); ++p) {
        numberText += numbers[p]->text;
        valueText += values[p]->text;
        EXPECT_EQ(numbers[p]->x0, SlotX(static_cast<int>(p)));
        EXPECT_EQ(values[p]->x0, numbers[p]->x0);
        // The next draw holds 1..5; a value cell takes its number's colours.
        const bool marked = std::stoi(numbers[p]->text) <= 5;
        EXPECT_EQ(numbers[p]->brush, marked ? clYellow : clWhite) << numbers[p]->text;
        EXPECT_EQ(values[p]->brush, numbers[p]->brush);
        EXPECT_EQ(values[p]->font, numbers[p]->font);
    }
    EXPECT_EQ(numberText, lines[1]);
    EXPECT_EQ(valueText, lines[2]);

    // The ruler at y 100 lists 1..35 in plain order and is marked by the same newer draw, so only
    // its first five cells are yellow.
    const auto ruler = run.At(100);
    ASSERT_EQ(ruler.size(), 35u);
    for (std::size_t p = 0; p < ruler.size(); ++p) {
        EXPECT_EQ(ruler[p]->text, Cells({static_cast<int>(p) + 1}, 35));
        EXPECT_EQ(ruler[p]->brush, p < 5 ? clYellow : clWhite);
    }
}

// Custom rows are counted like draws from their first row whatever the selected row, so all four
// rows give one result: 7 and 8 hit at 0, 9 and 1 at 1 (8 is already counted), 35 at 2, and 0 and
// 200, outside 1..35, appear nowhere.
TEST(ColdNumbers, CustomListTakesThePlaceOfTheDraws) {
    const DrawTable draws = SmallTable();
    const CustomList custom = MakeCustom(Game535, {{7, 8}, {8, 9, 1}, {35, 0, 200}});
    const std::string expectedNumbers =
        Cells(Concat({{35, 1, 9, 7, 8}, Range(2, 6), Range(10, 34)}), 35);
    const std::string expectedValues = Cells({2, 1, 1, 0, 0}, 35) + NotFound(30);
    for (const int row : {1, 2, 3, 40}) {
        SCOPED_TRACE(row);
        const AnalysisInput in{
            .game = Game535, .draws = draws, .Row = row, .CustomMode = true, .CustomRows = &custom};
        const std::vector<std::string> lines =
            Lines(RunAnalysis(Option::ColdNumbers, in).ResultText);
        ASSERT_EQ(lines.size(), 3u);
        EXPECT_EQ(lines[1], expectedNumbers);
        EXPECT_EQ(lines[2], expectedValues);
    }
}

// An empty list and a null pointer both give every number unhit in ascending order: the draws are
// not read in their place.
TEST(ColdNumbers, CustomModeWithoutRows) {
    const DrawTable draws = SmallTable();
    const CustomList empty(Game535.NumbersPerDraw);
    for (const CustomList *list : {&empty, static_cast<const CustomList *>(nullptr)}) {
        const AnalysisInput in{
            .game = Game535, .draws = draws, .Row = 1, .CustomMode = true, .CustomRows = list};
        const std::vector<std::string> lines =
            Lines(RunAnalysis(Option::ColdNumbers, in).ResultText);
        EXPECT_EQ(lines[1], Cells(Range(1, 35), 35));
        EXPECT_EQ(lines[2], NotFound(35));
    }
}

// A custom list given without CustomMode leaves the result as if no list were given.
TEST(ColdNumbers, UncheckedCustomIsIgnored) {
    const DrawTable draws = SmallTable();
    const CustomList custom = MakeCustom(Game535, {{20, 21}});
    const AnalysisInput plain{.game = Game535, .draws = draws, .Row = 1};
    const AnalysisInput withList{.game = Game535, .draws = draws, .Row = 1, .CustomRows = &custom};
    EXPECT_EQ(RunAnalysis(Option::ColdNumbers, withList).ResultText,
              RunAnalysis(Option::ColdNumbers, plain).ResultText);
}

// Number 1 appears only in the oldest of 124 draws, 123 draws back from row 1, so its cell takes
// three digits and the text line grows by one; 10 follows it with 0.
TEST(ColdNumbers, LongLastHitKeepsItsDigits) {
    DrawTable draws(Game535.NumbersPerDraw);
    const std::vector<std::uint8_t> filler = {10, 11, 12, 13, 14};
    const std::vector<std::uint8_t> oldest = {1, 10, 11, 12, 13};
    for (int i = 0; i < 123; ++i)
        draws.PutDraw(filler, i);
    draws.PutDraw(oldest, 123);
    draws.DrawCount = 124;
    const AnalysisInput in{.game = Game535, .draws = draws, .Row = 1};
    const AnalysisRun run = RunAnalysis(Option::ColdNumbers, in);
    const std::vector<std::string> lines = Lines(run.ResultText);
    EXPECT_EQ(lines[1].substr(0, 6), "01 10 ");
    EXPECT_EQ(lines[2].substr(0, 7), "123 00 ");
    // The next slot's cell stays at its own x.
    EXPECT_EQ(run.At(40)[1]->x0, 16);
}

} // namespace
