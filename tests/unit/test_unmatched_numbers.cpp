// Unmatched Numbers: the pool split by the window, an empty table, the packed chart rows, and the
// custom list, whose titles still name the window's length.
#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <vector>

#include "analysis_fixture.h"
#include "row_text.h"

using rowtext::Cells;
using rowtext::Lines;
using rowtext::Range;

namespace {

// The game is found by its name; Cells and Without below assume its pool of 35.
const Game &Game535 = *FindGame("5x35");

// Newest first.
DrawTable SmallTable() {
    // Draws 0 and 1 share 3, 4 and 5, and draw 2 shares nothing with them.
    return MakeDraws(Game535, {{1, 2, 3, 4, 5}, {3, 4, 5, 6, 7}, {30, 31, 32, 33, 34}});
}

// The five text lines of a result: both titles carry length as given, each list ends with its
// count in brackets, and a blank line parts the two halves.
std::vector<std::string> Expected(int length, const std::vector<int> &notFound,
                                  const std::vector<int> &found) {
    const std::string l = std::to_string(length);
    return {"Numbers not found in last " + l + " draws:",
            Cells(notFound, 35) + " (" + std::to_string(notFound.size()) + ")", "",
            "Numbers found in last " + l + " draws:",
            Cells(found, 35) + " (" + std::to_string(found.size()) + ")"};
}

// The rest of 1..35 in ascending order, which is the not-found list for a given found list.
std::vector<int> Without(const std::vector<int> &found) {
    std::vector<int> rest;
    for (int n = 1; n <= 35; ++n)
        if (std::find(found.begin(), found.end(), n) == found.end())
            rest.push_back(n);
    return rest;
}

struct WindowCase {
    const char *name;
    int row;
    int lastDrawsIndex;
    int length; // as the window rule gives it
    std::vector<int> found;
};

TEST(UnmatchedNumbers, SplitsThePoolByTheWindow) {
    const DrawTable draws = SmallTable();
    // In these cases length is the smaller of lastDrawsIndex + 1 and the draws left from row - 1
    // on: row 2 with index 2 gives min(3, 2) = 2, and row 6 gives 3 - 5 = -2 with nothing found.
    const WindowCase cases[] = {
        {"one draw", 1, 0, 1, Range(1, 5)},
        {"two draws", 1, 1, 2, Range(1, 7)},
        {"whole table", 1, 2, 3, {1, 2, 3, 4, 5, 6, 7, 30, 31, 32, 33, 34}},
        {"clipped at the oldest", 2, 2, 2, {3, 4, 5, 6, 7, 30, 31, 32, 33, 34}},
        {"combo empty", 1, -1, 0, {}},
        {"row beyond the table", 6, 2, -2, {}},
    };
    for (const WindowCase &c : cases) {
        SCOPED_TRACE(c.name);
        const AnalysisInput in{
            .game = Game535, .draws = draws, .Row = c.row, .LastDrawsIndex = c.lastDrawsIndex};
        EXPECT_EQ(Lines(RunAnalysis(Option::UnmatchedNumbers, in).ResultText),
                  Expected(c.length, Without(c.found), c.found));
    }
}

TEST(UnmatchedNumbers, EmptyTable) {
    const DrawTable draws(Game535.NumbersPerDraw);
    const AnalysisInput in{.game = Game535, .draws = draws, .Row = 1, .LastDrawsIndex = -1};
    // With no draws the not-found list holds the whole pool and the found list is empty.
    const AnalysisRun run = RunAnalysis(Option::UnmatchedNumbers, in);
    EXPECT_EQ(Lines(run.ResultText), Expected(0, Range(1, 35), {}));
    // An empty row holds only its tally, in slot 0.
    ASSERT_EQ(run.At(70).size(), 1u);
    // The tally cell takes slot 0 when no number precedes it.
    EXPECT_EQ(run.At(70)[0]->x0, 2);
    EXPECT_EQ(run.At(70)[0]->text, " (0)");
}

TEST(UnmatchedNumbers, ChartRowsPackTheNumbers) {
    const DrawTable draws = SmallTable();
    // Selected: 3 4 5 6 7; next draw: 1 2 3 4 5.
    const AnalysisInput in{.game = Game535, .draws = draws, .Row = 2, .LastDrawsIndex = 0};
    const AnalysisRun run = RunAnalysis(Option::UnmatchedNumbers, in);
    const std::vector<std::string> lines = Lines(run.ResultText);
    ASSERT_EQ(lines.size(), 5u);
    // Titles are drawn whole as one cell each: the not-found title at y 5 and the found title at y
    // 55, at x 2.
    EXPECT_EQ(run.At(5)[0]->text, lines[0]);
    EXPECT_EQ(run.At(55)[0]->text, lines[3]);
    EXPECT_EQ(run.At(55)[0]->x0, 2);

    // Lists are drawn cell by cell, the not-found list at y 25 and the found list at y 70, with
    // cell c in slot c and the tally as the last cell.
    for (const auto &[y, line] : {std::pair{25, std::size_t{1}}, std::pair{70, std::size_t{4}}}) {
        SCOPED_TRACE(y);
        const auto cells = run.At(y);
        ASSERT_FALSE(cells.empty());
        std::string joined;
        for (std::size_t c = 0; c < cells.size(); ++c) {
            EXPECT_EQ(cells[c]->x0, SlotX(static_cast<int>(c)));
            joined += cells[c]->text;
            const bool tally = c + 1 == cells.size();
            // Only number cells that are in the next draw are marked; the tally never is.
            const bool marked = !tally && std::stoi(cells[c]->text) <= 5;
            EXPECT_EQ(cells[c]->brush, marked ? clYellow : clWhite) << cells[c]->text;
            EXPECT_EQ(cells[c]->font, marked ? clRed : clBlack) << cells[c]->text;
        }
        EXPECT_EQ(joined, lines[line]);
    }
    // Each cell ends with a space, and the tally starts with one, hence the double space.
    EXPECT_EQ(lines[4], "03 04 05 06 07  (5)");
    EXPECT_TRUE(run.At(100).empty()); // no ruler
}

TEST(UnmatchedNumbers, CustomListKeepsTheWindowInTheTitles) {
    const DrawTable draws = SmallTable();
    // The first custom row holds 9 twice and 0, 36 and 255 outside the pool, so only 1, 9 and 35
    // count as found.
    CustomList custom = MakeCustom(Game535, {{9, 9, 0, 36, 255}, {35, 1}});
    const AnalysisInput in{.game = Game535,
                           .draws = draws,
                           .Row = 2,
                           .LastDrawsIndex = 0,
                           .CustomMode = true,
                           .CustomRows = &custom};
    // The titles still read 1 draw, the window of row 2 with index 0, though the numbers come from
    // the custom list.
    EXPECT_EQ(Lines(RunAnalysis(Option::UnmatchedNumbers, in).ResultText),
              Expected(1, Without({1, 9, 35}), {1, 9, 35}));

    // With no custom rows nothing is found, but the titles keep the window's length.
    custom.CustomCount = 0;
    EXPECT_EQ(Lines(RunAnalysis(Option::UnmatchedNumbers, in).ResultText),
              Expected(1, Range(1, 35), {}));
}

} // namespace
