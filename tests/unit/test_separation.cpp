// Separation: two draws in every caption pair, the range ending at the largest gap, marking, the
// table's edges, rows beyond the cell store, seven numbers, and the buttons' caption cycle.
#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <utility>
#include <vector>

#include "analysis_fixture.h"
#include "core/analyses/separation.h"

namespace {

const Game Game5x35{5, 35};
const Game Game5x59{5, 59};
const Game Game7x45{7, 45};

// One text line: the given cells ("03", or "" for an empty one), padded with empty cells to the
// 20 + K cells that every line holds.
std::string Line(const std::vector<std::string> &cells, int k) {
    std::string line;
    // Each cell is three characters: the number and a space, or three spaces when empty. Padding
    // runs to 20 + k cells, 25 for K = 5, which is the number of rows the text keeps.
    for (const std::string &cell : cells)
        line += cell.empty() ? "   " : cell + " ";
    for (int i = static_cast<int>(cells.size()); i < 20 + k; ++i)
        line += "   ";
    return line;
}

// Each position's line ends in CRLF, and the result text has one line per number position.
std::string Text(const std::vector<std::string> &lines) {
    std::string text;
    for (const std::string &line : lines)
        text += line + "\r\n";
    return text;
}

using Placed = std::vector<std::pair<int, std::string>>; // x and text, in drawing order

// Returns the (x, text) pairs of the cells drawn at row y in drawing order, so a comparison also
// checks their order and any blank cells.
Placed PlacedAt(const AnalysisRun &run, int y) {
    Placed placed;
    for (const ChartCommand *c : run.At(y))
        placed.emplace_back(c->x0, c->text);
    return placed;
}

} // namespace

// Selected draw 3 8 15 22 30 and the older draw 8 9 15 27 33, in every caption pair.
TEST(Separation, TwoDrawsInEachMode) {
    // leftRight and center are the two button captions. row0 and row1 are the cells expected at y
    // 10 and 25, and columns are the text's cells, one list per number position.
    struct Case {
        const char *leftRight;
        const char *center;
        Placed row0;
        Placed row1;
        std::vector<std::vector<std::string>> columns;
    };
    // Row 0 is the selected draw at x 2, 16, 30, 44 and 58, 14 apart. Row 1 holds only the older
    // draw's numbers not yet shown, 9, 27 and 33. With X they keep their positions, and the gaps
    // are drawn as four spaces.
    const Placed ascending0{{2, "03 "}, {16, "08 "}, {30, "15 "}, {44, "22 "}, {58, "30 "}};
    const Placed columns1{{2, "    "}, {16, "09 "}, {30, "    "}, {44, "27 "}, {58, "33 "}};
    const std::vector<std::vector<std::string>> positionText{
        {"03", ""}, {"08", "09"}, {"15", ""}, {"22", "27"}, {"30", "33"}};
    // With <--> the new numbers are packed from the left. With ---> the selected draw is also read
    // in reverse, 30 down to 03, so 33 lands first in row 1.
    const std::vector<Case> cases{
        {"<---", "X", ascending0, columns1, positionText},
        {"--->", "X", ascending0, columns1, positionText},
        {"<---",
         "<-->",
         ascending0,
         {{2, "    "}, {2, "09 "}, {16, "    "}, {16, "27 "}, {30, "33 "}},
         {{"03", "09"}, {"08", "27"}, {"15", "33"}, {"22", ""}, {"30", ""}}},
        {"--->",
         "<-->",
         {{2, "30 "}, {16, "22 "}, {30, "15 "}, {44, "08 "}, {58, "03 "}},
         {{2, "33 "}, {16, "27 "}, {30, "09 "}, {44, "    "}, {44, "    "}},
         {{"30", "33"}, {"22", "27"}, {"15", "09"}, {"08", ""}, {"03", ""}}},
    };
    // No Row is set, so the newest draw, 3 8 15 22 30, is selected and the other draw is the older
    // one.
    const DrawTable draws = MakeDraws(Game5x35, {{3, 8, 15, 22, 30}, {8, 9, 15, 27, 33}});
    for (const Case &c : cases) {
        AnalysisInput in{Game5x35, draws};
        in.LeftRightCaption = c.leftRight;
        in.CenterCaption = c.center;
        const AnalysisRun run = RunAnalysis(Option::Separation, in);
        const std::string mode = std::string(c.leftRight) + " " + c.center;
        EXPECT_EQ(PlacedAt(run, 10), c.row0) << mode;
        EXPECT_EQ(PlacedAt(run, 25), c.row1) << mode;
        // Most numbers never occur again.
        EXPECT_EQ(PlacedAt(run, 370), Placed({{2, "Not Completed"}})) << mode;
        // The chart holds two rows and the Not Completed label at y 370, drawn last, since most
        // numbers do not recur within the table.
        EXPECT_EQ(run.Commands.size(), c.row0.size() + c.row1.size() + 1) << mode;
        EXPECT_EQ(run.Commands.back().text, "Not Completed") << mode;
        std::vector<std::string> lines;
        for (const auto &column : c.columns)
            lines.push_back(Line(column, 5));
        EXPECT_EQ(run.ResultText, Text(lines)) << mode;
    }
}

// Every number 1..35 occurs again, the last ones (3, 4 and 5, which stand in row 0) eight draws
// back: the range ends there, draws with nothing new get no row, and rows follow one another.
TEST(Separation, RangeEndsAtTheLargestGap) {
    // The third draw adds nothing new and gets no row, so chart row 2 at y 40 is the fourth draw.
    // The number 2 recurs in the third draw, and 1, 3, 4 and 5 recur only in the ninth, which ends
    // the range. The tenth draw lies beyond the range.
    const DrawTable draws = MakeDraws(Game5x35, {
                                                    {1, 2, 3, 4, 5},
                                                    {6, 7, 8, 9, 34},
                                                    {2, 6, 7, 8, 9},
                                                    {10, 11, 12, 13, 14},
                                                    {15, 16, 17, 18, 19},
                                                    {20, 21, 22, 23, 24},
                                                    {25, 26, 27, 28, 29},
                                                    {30, 31, 32, 33, 35},
                                                    {1, 3, 4, 5, 35},
                                                    {36, 37, 38, 39, 40},
                                                });
    AnalysisInput in{Game5x35, draws};
    const AnalysisRun run = RunAnalysis(Option::Separation, in);
    // Rows run at y 10 to 100, 15 apart, one for each of draws 1, 2, 4, 5, 6, 7 and 8. Since every
    // number recurs, the label is not drawn.
    EXPECT_EQ(run.Commands.size(), 7u * 5u) << "seven rows and no \"Not Completed\"";
    EXPECT_EQ(PlacedAt(run, 25),
              Placed({{2, "06 "}, {16, "07 "}, {30, "08 "}, {44, "09 "}, {58, "34 "}}));
    EXPECT_EQ(PlacedAt(run, 40),
              Placed({{2, "10 "}, {16, "11 "}, {30, "12 "}, {44, "13 "}, {58, "14 "}}));
    EXPECT_EQ(PlacedAt(run, 100),
              Placed({{2, "30 "}, {16, "31 "}, {30, "32 "}, {44, "33 "}, {58, "35 "}}));
    // Five lines, one per position, read the seven rows in order, and the rest of each line is
    // padding.
    EXPECT_EQ(run.ResultText, Text({
                                  Line({"01", "06", "10", "15", "20", "25", "30"}, 5),
                                  Line({"02", "07", "11", "16", "21", "26", "31"}, 5),
                                  Line({"03", "08", "12", "17", "22", "27", "32"}, 5),
                                  Line({"04", "09", "13", "18", "23", "28", "33"}, 5),
                                  Line({"05", "34", "14", "19", "24", "29", "35"}, 5),
                              }));
}

// Only the draw after the selected one marks, each number cell by its own value.
TEST(Separation, MarksTheNextDrawsNumbers) {
    // The first draw is the next draw. With Row = 2 the chart starts at 3 8 15 22 30.
    const std::vector<int> next{8, 9, 20, 27, 40};
    const DrawTable draws =
        MakeDraws(Game5x35, {next, {3, 8, 15, 22, 30}, {8, 9, 15, 27, 33}, {1, 2, 3, 4, 5}});
    AnalysisInput in{Game5x35, draws};
    in.Row = 2;
    const AnalysisRun run = RunAnalysis(Option::Separation, in);
    // X mode keeps position columns, so the 3 already shown leaves a blank cell in row 2: five
    // commands for four numbers.
    ASSERT_EQ(run.At(40).size(), 5u) << "the third row holds 1 2 4 5";
    int marked = 0;
    for (const ChartCommand &c : run.Commands) {
        // Blank cells and the label are skipped before stoi. Of the drawn numbers only 08 in row 0
        // and 09 and 27 in row 1 are in the next draw, while 20 and 40 are never drawn.
        const bool holds = c.text[0] != ' ' && c.text != "Not Completed" &&
                           std::count(next.begin(), next.end(), std::stoi(c.text)) > 0;
        EXPECT_TRUE(holds ? IsMarked(c) : IsPlain(c)) << c.y0 << " " << c.text;
        marked += holds;
    }
    EXPECT_EQ(marked, 3) << "08, 09 and 27";

    // The newest draw has no next draw, so nothing may be marked.
    in.Row = 1;
    for (const ChartCommand &c : RunAnalysis(Option::Separation, in).Commands)
        EXPECT_TRUE(IsPlain(c)) << c.y0 << " " << c.text;
}

// Ends of the table, a number 0 in a draw, and selections that hold no draw.
TEST(Separation, EdgesOfTheTable) {
    struct Case {
        const char *name;
        std::vector<std::vector<int>> draws;
        int row;
        Placed row0;
        bool notCompleted;
        std::vector<std::vector<std::string>> columns;
    };
    // In the zero case the 0s become blank cells and remove no number from later rows, so 9 and 10
    // fill positions 3 and 4 of row 1 and 5 is not repeated. A selected draw of zeros gets no row,
    // and the older draw takes row 0. With no draw at the selected row nothing is drawn, and every
    // line is padding.
    const std::vector<Case> cases{
        {"oldest draw selected",
         {{1, 2, 3, 4, 5}, {6, 7, 8, 9, 10}},
         2,
         Placed{{2, "06 "}, {16, "07 "}, {30, "08 "}, {44, "09 "}, {58, "10 "}},
         true,
         {{"06"}, {"07"}, {"08"}, {"09"}, {"10"}}},
        {"a 0 is an empty cell and removes nothing",
         {{0, 5, 6, 7, 8}, {0, 0, 5, 9, 10}},
         1,
         Placed{{2, "    "}, {16, "05 "}, {30, "06 "}, {44, "07 "}, {58, "08 "}},
         true,
         {{"", ""}, {"05", ""}, {"06", ""}, {"07", "09"}, {"08", "10"}}},
        {"a selected draw of zeros gets no row",
         {{0, 0, 0, 0, 0}, {1, 2, 3, 4, 5}},
         1,
         Placed{{2, "01 "}, {16, "02 "}, {30, "03 "}, {44, "04 "}, {58, "05 "}},
         true,
         {{"01"}, {"02"}, {"03"}, {"04"}, {"05"}}},
        {"no draws loaded", {}, 1, Placed{}, false, {{}, {}, {}, {}, {}}},
        {"no draws loaded, a later row", {}, 4, Placed{}, false, {{}, {}, {}, {}, {}}},
        {"a row beyond the draws", {{1, 2, 3, 4, 5}}, 3, Placed{}, false, {{}, {}, {}, {}, {}}},
    };
    for (const Case &c : cases) {
        const DrawTable draws = MakeDraws(Game5x35, c.draws);
        AnalysisInput in{Game5x35, draws};
        in.Row = c.row;
        const AnalysisRun run = RunAnalysis(Option::Separation, in);
        EXPECT_EQ(PlacedAt(run, 10), c.row0) << c.name;
        EXPECT_EQ(!run.At(370).empty(), c.notCompleted) << c.name;
        std::vector<std::string> lines;
        for (const auto &column : c.columns)
            lines.push_back(Line(column, 5));
        EXPECT_EQ(run.ResultText, Text(lines)) << c.name;
    }
}

// Numbers above N (or repeats) give more rows than the cell store keeps: every row is drawn and
// the text holds its first 20 + K rows, untouched by the rows beyond the store.
TEST(Separation, RowsBeyondTheStoreAreDrawnOnly) {
    // Draws 2 to 99 each bring one number above N = 59, from 101 to 198, in position 4, and their
    // zeros add nothing. So each of them gives a row, and the last draw, all of it already shown,
    // gives none.
    std::vector<std::vector<int>> rows{{1, 2, 3, 4, 5}};
    for (int i = 1; i <= 98; ++i)
        rows.push_back({0, 0, 0, 0, 100 + i});
    rows.push_back({1, 2, 3, 4, 5});
    const DrawTable draws = MakeDraws(Game5x59, rows);
    for (const char *center : {"X", "<-->"}) {
        AnalysisInput in{Game5x59, draws};
        in.CenterCaption = center;
        const AnalysisRun run = RunAnalysis(Option::Separation, in);
        // With <--> the lone number moves to slot 0; with X it stays in slot 4.
        const bool packed = center == std::string("<-->");
        const int slot = packed ? 0 : 4;
        // Row 98 at y 15 * 98 + 10 is the last row drawn, and its four blanks and 198 make five
        // cells.
        ASSERT_EQ(run.At(15 * 98 + 10).size(), 5u) << center;
        EXPECT_EQ(run.At(15 * 98 + 10).back()->text, "198 ") << center;
        EXPECT_EQ(run.At(15 * 98 + 10).back()->x0, SlotX(slot)) << center;
        EXPECT_TRUE(run.At(15 * 99 + 10).empty()) << center;

        std::vector<std::vector<std::string>> columns{{"01"}, {"02"}, {"03"}, {"04"}, {"05"}};
        // The text keeps rows 0 to 24, so it holds only 101 to 124. In X mode each of those rows
        // also writes blanks in positions 0 to 3, while packed rows leave them to the padding.
        for (int r = 1; r < 25; ++r) {
            columns[static_cast<std::size_t>(slot)].push_back(std::to_string(100 + r));
            if (!packed)
                for (int p = 0; p < 4; ++p)
                    columns[static_cast<std::size_t>(p)].push_back("");
        }
        std::vector<std::string> lines;
        for (const auto &column : columns)
            lines.push_back(Line(column, 5));
        EXPECT_EQ(run.ResultText, Text(lines)) << center;
    }
}

// K = 7: the text reads rows 0..26, every row that is shown.
TEST(Separation, SevenNumbersReadTwentySevenRows) {
    // Thirty draws each bring one number above N, 50 to 79, followed by a draw of 1 to 7. With
    // <--> each of those numbers lands in slot 0 of its own row.
    std::vector<std::vector<int>> rows;
    for (int i = 0; i < 30; ++i)
        rows.push_back({0, 0, 0, 0, 0, 0, 50 + i});
    rows.push_back({1, 2, 3, 4, 5, 6, 7});
    const DrawTable draws = MakeDraws(Game7x45, rows);
    AnalysisInput in{Game7x45, draws};
    in.CenterCaption = "<-->";
    const AnalysisRun run = RunAnalysis(Option::Separation, in);
    std::vector<std::string> first;
    // Only 20 + 7 = 27 rows reach the text, 50 to 76, and the other six lines are padding.
    for (int r = 0; r < 27; ++r)
        first.push_back(std::to_string(50 + r));
    std::vector<std::string> lines{Line(first, 7)};
    for (int p = 1; p < 7; ++p)
        lines.push_back(Line({}, 7));
    EXPECT_EQ(run.ResultText, Text(lines));
    // Row 29, holding 79, is still drawn, with seven cells.
    EXPECT_EQ(run.At(15 * 29 + 10).size(), 7u);
}

// PressLeftRight flips the arrow only when the centre reads <-->; otherwise it sets the centre to
// <--> and keeps the arrow. PressCenter turns <--> back into X and leaves X as it is.
TEST(Separation, ButtonPressesCycleTheCaptions) {
    struct Case {
        SeparationCaptions before;
        bool leftRight; // which button is pressed
        SeparationCaptions after;
    };
    const std::vector<Case> cases{
        {{"<---", "X"}, true, {"<---", "<-->"}},    {{"--->", "X"}, true, {"--->", "<-->"}},
        {{"<---", "<-->"}, true, {"--->", "<-->"}}, {{"--->", "<-->"}, true, {"<---", "<-->"}},
        {{"--->", "<-->"}, false, {"--->", "X"}},   {{"<---", "X"}, false, {"<---", "X"}},
    };
    for (const Case &c : cases) {
        const SeparationCaptions after =
            c.leftRight ? PressLeftRight(c.before) : PressCenter(c.before);
        EXPECT_EQ(after.LeftRight, c.after.LeftRight) << c.before.LeftRight << c.before.Center;
        EXPECT_EQ(after.Center, c.after.Center) << c.before.LeftRight << c.before.Center;
    }
    // A default SeparationCaptions starts at <--- and X.
    const SeparationCaptions start;
    EXPECT_EQ(start.LeftRight, "<---");
    EXPECT_EQ(start.Center, "X");
}
