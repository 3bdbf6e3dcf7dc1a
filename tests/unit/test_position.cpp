// Position: a two-draw window of exact halves, the rounding, wrap, unions and exact values line
// by line, and titles that carry the window length after clipping.
#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <utility>
#include <vector>

#include "analysis_fixture.h"
#include "row_text.h"

using rowtext::Lines;

namespace {

const Game Game7x45{7, 45};
const Game Game5x35{5, 35};

bool Holds(const std::vector<int> &draw, int value) {
    return std::find(draw.begin(), draw.end(), value) != draw.end();
}

} // namespace

// K = 7, N = 45, two draws, every quotient a half. The newer draw makes Row 2 mark.
TEST(Position, TwoDrawWindowWithHalves) {
    const std::vector<int> next{2, 3, 4, 10, 20, 30, 45};
    const DrawTable draws = MakeDraws(
        Game7x45,
        {next, {1, 5, 12, 20, 28, 36, 45}, {2, 6, 13, 21, 29, 37, 44}, {1, 2, 3, 4, 5, 6, 7}});
    AnalysisInput in{Game7x45, draws};
    // Row = 2 with LastDrawsIndex = 1 gives a window of two draws, rows 2 and 3, so every A
    // average is a half: (1 + 2) / 2 = 1.5 is written 02, and (12 + 13) / 2 = 12.5 is written 12,
    // each going to its even neighbour.
    in.Row = 2;
    in.LastDrawsIndex = 1;
    const AnalysisRun run = RunAnalysis(Option::Position, in);

    const std::vector<std::string> expected{
        rowtext::Cells(rowtext::Range(1, 45), 45),
        "",
        "Average A1..A7 +1 -1 +2 -2 for last 2 draws:",
        "02  06  12  20  28  36  44  ",
        "03  07  13  21  29  37  45  ",
        "01  05  11  19  27  35  43  ",
        "04  08  14  22  30  38  01  ",
        "45  04  10  18  26  34  42  ",
        "",
        "02 06 12 20 28 36 44 03 07 13 21 29 37 45 01 05 11 19 27 35 43 04 08 14 22 30 38 "
        "10 18 26 34 42    (32)",
        "",
        "Average d1..d7 +1 -1 +2 -2 +3 -3 for last 2 draws:",
        "01  03  09  16  24  32  40  44  ",
        "02  04  10  17  25  33  41  45  ",
        "45  02  08  15  23  31  39  43  ",
        "03  05  11  18  26  34  42  01  ",
        "44  01  07  14  22  30  38  42  ",
        "04  06  12  19  27  35  43  02  ",
        "43  45  06  13  21  29  37  41  ",
        "",
        "01 03 09 16 24 32 40 44 02 04 10 17 25 33 41 45 08 15 23 31 39 43 05 11 18 26 34 42 "
        "07 14 22 30 38    (33)",
        "",
        "Average A1..A7 Exact value:",
        "1.50 5.50 12.50 20.50 28.50 36.50 44.50 ",
        "",
        "Average d1..d7 Exact value:",
        "1.25 3.50 9.00 16.50 24.50 32.50 40.50 44.75 ",
    };
    EXPECT_EQ(Lines(run.ResultText), expected);

    // Where each part is drawn.
    const std::vector<std::pair<int, int>> rowsAt{
        {10, 45},  {40, 1},  {55, 7},   {70, 7},  {85, 7},  {100, 7}, {115, 7},
        {140, 33}, {175, 1}, {190, 8},  {205, 8}, {220, 8}, {235, 8}, {250, 8},
        {265, 8},  {280, 8}, {305, 34}, {345, 1}, {360, 7}, {375, 1}, {390, 8}};
    // Each y is one chart row with its expected cell count. A union row holds one more cell than
    // its numbers, for the count: 32 + 1 at y 140 and 33 + 1 at y 305. Comparing the sum with the
    // command total shows nothing else is drawn.
    std::size_t drawn = 0;
    for (const auto &[y, count] : rowsAt) {
        EXPECT_EQ(run.At(y).size(), static_cast<std::size_t>(count)) << "y " << y;
        drawn += static_cast<std::size_t>(count);
    }
    EXPECT_EQ(run.Commands.size(), drawn);
    // Seven-row cells step 14 from x 2, so cell 6 sits at 2 + 6 * 14 = 86 and cell 7 at y 190 at
    // 100. The count cell of a union row takes the slot after its last number.
    const auto cellAt = [&](int y, std::size_t i) { return *run.At(y)[i]; };
    EXPECT_EQ(cellAt(40, 0).x0, 2);
    EXPECT_EQ(cellAt(55, 6).x0, 86);
    EXPECT_EQ(cellAt(55, 6).text, "44 ");
    EXPECT_EQ(cellAt(190, 7).x0, 100);
    EXPECT_EQ(cellAt(140, 32).x0, SlotX(32));
    EXPECT_EQ(cellAt(140, 32).text, "   (32)");
    EXPECT_EQ(cellAt(305, 33).x0, SlotX(33));
    // Exact values are wider text, so they are drawn at their own x positions rather than on the
    // 14-pixel steps.
    EXPECT_EQ(cellAt(360, 2).x0, 85);
    EXPECT_EQ(cellAt(360, 2).text, "12.50");
    EXPECT_EQ(cellAt(390, 7).x0, 290);
    EXPECT_EQ(cellAt(390, 7).text, "44.75");

    // Number cells are marked by their own value; titles, count cells and exact values never.
    const std::vector<int> numberRows{10,  55,  70,  85,  100, 115, 140, 190,
                                      205, 220, 235, 250, 265, 280, 305};
    for (const ChartCommand &c : run.Commands) {
        // A number cell lies on a ruler, A, d or union row and does not begin with a space, which
        // rules out the "   (32)" count cells. Titles and exact values lie on rows not in the
        // list.
        const bool numberCell =
            std::find(numberRows.begin(), numberRows.end(), c.y0) != numberRows.end() &&
            c.text[0] != ' ';
        if (numberCell && Holds(next, std::stoi(c.text)))
            EXPECT_TRUE(IsMarked(c)) << c.y0 << " " << c.text;
        else
            EXPECT_TRUE(IsPlain(c)) << c.y0 << " " << c.text;
    }
}

// Rounding of the averages and midpoints, the wrap of the neighbours, the union rows and the
// exact values, line by line.
TEST(Position, ValuesRoundWrapAndFormat) {
    // Each case checks chosen lines by index, so a case names only the lines that show its rule.
    struct Case {
        const char *name;
        const Game &game;
        std::vector<std::vector<int>> draws;            // the whole window, newest first
        std::vector<std::pair<int, std::string>> lines; // line index and its text
    };
    // There are 200 draws whose first number is 0 except in 29 of them, every sixth from 0 to 168.
    // The first average is then 29 / 200: it is written 00 and exact 0.14, and its -1 neighbour 0
    // - 1 wraps to 34.
    std::vector<std::vector<int>> tiny(200, {0, 10, 20, 30, 35});
    for (int i = 0; i < 29; ++i)
        tiny[static_cast<std::size_t>(i * 6)][0] = 1;
    // One of eight draws starts with 24, so the first average is (7 * 23 + 24) / 8 = 23.125. Its
    // exact value is written 23.13 but it is averaged to 23, and its d midpoint (1 + 23.125) / 2 =
    // 12.0625 shows as 12.06.
    std::vector<std::vector<int>> eighths(8, {23, 25, 26, 27, 28});
    eighths[3][0] = 24;

    // In the last case 255 + 1 = 256 wraps once, to 211, not into the pool. The d midpoints (1 +
    // 255) / 2 = 128 and (255 + 45) / 2 = 150 move by +3 to 131 and 153, which wrap to 86 and 108.
    const std::vector<Case> cases{
        {"exact halves go to the even neighbour, midpoints truncate",
         Game5x35,
         {{1, 22, 23, 30, 35}, {2, 23, 24, 31, 35}},
         {{3, "02  22  24  30  35  "},
          {12, "01  12  23  27  32  35  "},
          {23, "1.50 22.50 23.50 30.50 35.00 "},
          {26, "1.25 12.00 23.00 27.00 32.75 35.00 "}}},
        {"23.125 is written rounded up, averaged down",
         Game5x35,
         eighths,
         {{2, "Average A1..A5 +1 -1 +2 -2 for last 8 draws:"},
          {3, "23  25  26  27  28  "},
          {12, "12  24  25  26  27  31  "},
          {23, "23.13 25.00 26.00 27.00 28.00 "},
          {26, "12.06 24.06 25.50 26.50 27.50 31.50 "}}},
        {"29/200 is held below 0.145; a zero average is no union value",
         Game5x35,
         tiny,
         {{3, "00  10  20  30  35  "},
          {5, "34  09  19  29  34  "},
          {9, "10 20 30 35 01 11 21 31 34 09 19 29 02 12 22 32 33 08 18 28    (20)"},
          {12, "00  05  15  25  32  35  "},
          {23, "0.14 10.00 20.00 30.00 35.00 "},
          {26, "0.57 5.07 15.00 25.00 32.50 35.00 "}}},
        {"one draw: its own numbers, wrapping at 1 and N",
         Game5x35,
         {{1, 2, 3, 34, 35}},
         {{2, "Average A1..A5 +1 -1 +2 -2 for last 1 draws:"},
          {3, "01  02  03  34  35  "},
          {4, "02  03  04  35  01  "},
          {5, "35  01  02  33  34  "},
          {6, "03  04  05  01  02  "},
          {7, "34  35  01  32  33  "},
          {9, "01 02 03 34 35 04 33 05 32    (09)"},
          {11, "Average d1..d5 +1 -1 +2 -2 +3 -3 for last 1 draws:"},
          {12, "01  01  02  18  34  35  "},
          {17, "04  04  05  21  02  03  "},
          {18, "33  33  34  15  31  32  "},
          {20, "01 02 18 34 35 03 19 17 33 04 20 16 32    (13)"},
          {23, "1.00 2.00 3.00 34.00 35.00 "},
          {25, "Average d1..d5 Exact value:"},
          {26, "1.00 1.50 2.50 18.50 34.50 35.00 "}}},
        {"numbers far above N wrap once only",
         Game7x45,
         {{255, 255, 255, 255, 255, 255, 255}},
         {{3, "255  255  255  255  255  255  255  "},
          {4, "211  211  211  211  211  211  211  "},
          {9, "255 211 254 212 253    (05)"},
          {12, "128  255  255  255  255  255  255  150  "},
          {17, "86  213  213  213  213  213  213  108  "}}},
    };
    for (const Case &c : cases) {
        const DrawTable draws = MakeDraws(c.game, c.draws);
        AnalysisInput in{c.game, draws};
        // LastDrawsIndex is one less than the number of draws, so the window reaches back over
        // every draw of the case, as the "last 8 draws" title of the eighths case shows.
        in.LastDrawsIndex = static_cast<int>(c.draws.size()) - 1;
        const std::vector<std::string> lines = Lines(RunAnalysis(Option::Position, in).ResultText);
        // Every text has 27 lines, so the indices the cases name are always in range.
        ASSERT_EQ(lines.size(), 27u) << c.name;
        for (const auto &[index, text] : c.lines)
            EXPECT_EQ(lines[static_cast<std::size_t>(index)], text) << c.name << ", line " << index;
    }
}

// The titles carry the window length after clipping; without a draw in the window nothing is
// written at all.
TEST(Position, TitlesCarryTheClippedWindow) {
    // The window asked for is LastDrawsIndex + 1 draws from the selected row, clipped at the
    // oldest draw. Row 95 of 100 with 10 asked gives 6 draws, rows 95 to 100.
    struct Case {
        int drawCount;
        int lastDrawsIndex;
        int row;
        const char *title; // nullptr: nothing drawn, empty text
    };
    const std::vector<Case> cases{
        {100, 99, 91, "Average A1..A7 +1 -1 +2 -2 for last 10 draws:"},
        {100, 99, 1, "Average A1..A7 +1 -1 +2 -2 for last 100 draws:"},
        {100, 9, 95, "Average A1..A7 +1 -1 +2 -2 for last 6 draws:"},
        {5, 0, 5, "Average A1..A7 +1 -1 +2 -2 for last 1 draws:"},
        {0, -1, 1, nullptr},
        {0, -1, 4, nullptr},
        {3, 2, 9, nullptr},
    };
    for (const Case &c : cases) {
        const DrawTable draws =
            MakeDraws(Game7x45, std::vector<std::vector<int>>(static_cast<std::size_t>(c.drawCount),
                                                              {1, 2, 3, 4, 5, 6, 7}));
        AnalysisInput in{Game7x45, draws};
        in.Row = c.row;
        in.LastDrawsIndex = c.lastDrawsIndex;
        const AnalysisRun run = RunAnalysis(Option::Position, in);
        // A null title means the selected row holds no draw, either because the table is empty or
        // because row 9 lies beyond 3 draws. Then neither the chart nor the text gets anything.
        if (!c.title) {
            EXPECT_TRUE(run.Commands.empty()) << c.drawCount << "/" << c.row;
            EXPECT_EQ(run.ResultText, "") << c.drawCount << "/" << c.row;
            continue;
        }
        const std::vector<std::string> lines = Lines(run.ResultText);
        ASSERT_EQ(lines.size(), 27u);
        EXPECT_EQ(lines[2], c.title);
        // The title is drawn once more as a single chart cell at y 40.
        ASSERT_EQ(run.At(40).size(), 1u);
        EXPECT_EQ(run.At(40)[0]->text, c.title);
    }
}
