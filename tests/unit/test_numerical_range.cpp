// Numerical Range: a worked example, one wrap per shifted value with zeros dropped, no previous
// draw, and the next draw's values marked.
#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <vector>

#include "analysis_fixture.h"

namespace {
const Game Game7x45{7, 45};
const Game Game5x35{5, 35};

const std::vector<std::string> Titles = {
    "Current draw, previous drav +1 +2:", "Current draw, previous drav -1 -2:",
    "Current draw, previous drav -1 +1:", "Current draw, previous drav +2 +3:",
    "Current draw, previous drav:",       "Current draw, previous drav +4 +5:",
};
constexpr int TitleY[] = {25, 70, 115, 160, 205, 250};
constexpr int ValuesY[] = {40, 85, 130, 175, 220, 265};

AnalysisRun RunRange(const Game &game, const DrawTable &draws, int row) {
    return RunAnalysis(Option::NumericalRange, game, draws, row);
}

// The 18 lines for the given value lines, one per block.
std::string Text(const std::vector<std::string> &values) {
    std::string text;
    for (std::size_t b = 0; b < Titles.size(); ++b)
        text += Titles[b] + "\r\n" + values[b] + "\r\n\r\n";
    return text;
}
} // namespace

TEST(NumericalRange, WorkedExample) {
    const DrawTable draws =
        MakeDraws(Game7x45, {{3, 10, 17, 24, 31, 38, 45}, {1, 2, 3, 4, 5, 6, 7}});
    const AnalysisRun run = RunRange(Game7x45, draws, 1);

    const std::vector<std::string> values = {
        "04 11 18 25 32 39 01 05 12 19 26 33 40 02 03 06 07 08 09 ",
        "02 09 16 23 30 37 44 01 08 15 22 29 36 43 45 03 04 05 06 ",
        "04 11 18 25 32 39 01 02 09 16 23 30 37 44 03 05 06 07 08 45 ",
        "05 12 19 26 33 40 02 06 13 20 27 34 41 03 04 07 08 09 10 ",
        "03 10 17 24 31 38 45 01 02 04 05 06 07 ",
        "07 14 21 28 35 42 04 08 15 22 29 36 43 05 06 09 10 11 12 ",
    };
    EXPECT_EQ(run.ResultText, Text(values));

    for (std::size_t b = 0; b < Titles.size(); ++b) {
        SCOPED_TRACE(Titles[b]);
        const auto title = run.At(TitleY[b]);
        ASSERT_EQ(title.size(), 1u);
        EXPECT_EQ(title[0]->x0, 2);
        EXPECT_EQ(title[0]->text, Titles[b]);
        // The cells fill the slots from 0 without gaps, as the text reads them.
        const auto cells = run.At(ValuesY[b]);
        EXPECT_EQ(run.Joined(ValuesY[b]), values[b]);
        for (std::size_t s = 0; s < cells.size(); ++s)
            EXPECT_EQ(cells[s]->x0, SlotX(static_cast<int>(s)));
    }
    // The ruler comes last, at y 10, and is not in the text.
    const auto ruler = run.At(10);
    ASSERT_EQ(ruler.size(), 45u);
    EXPECT_EQ(&run.Commands.back(), ruler.back());
    EXPECT_EQ(ruler[44]->x0, NumberX(45));
}

// One wrap per value: what lies beyond the pool after one step stays there and is shown as it
// is; unshifted zeros are empty entries.
TEST(NumericalRange, WrapsOnceAndDropsZeros) {
    struct Case {
        const char *name;
        std::vector<int> current;
        std::vector<int> previous;
        std::vector<std::string> values;
    };
    const std::vector<Case> cases = {
        {"wrap at both ends",
         {1, 2, 33, 34, 35},
         {1, 2, 33, 34, 35},
         {"02 03 34 35 01 04 ", "35 01 32 33 34 31 ", "02 03 34 35 01 32 33 ", "03 04 35 01 02 05 ",
          "01 02 33 34 35 ", "05 06 02 03 04 07 "}},
        {"outside the pool",
         {0, 0, 0, 0, 255},
         {0, 0, 0, 0, 255},
         {"01 221 02 222 ", "34 219 33 218 ", "01 221 34 219 ", "02 222 03 223 ", "255 ",
          "04 224 05 225 "}},
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(c.name);
        DrawTable draws(Game5x35.NumbersPerDraw);
        std::vector<std::uint8_t> a(c.current.begin(), c.current.end());
        std::vector<std::uint8_t> b(c.previous.begin(), c.previous.end());
        draws.PutDraw(a, 0);
        draws.PutDraw(b, 1);
        draws.DrawCount = 2;
        EXPECT_EQ(RunRange(Game5x35, draws, 1).ResultText, Text(c.values));
    }
}

// Without a previous draw only the titles and the ruler are drawn; with no draws loaded the
// table's leftover entries are not read.
TEST(NumericalRange, NoPreviousDraw) {
    DrawTable stale = MakeDraws(Game7x45, {{1, 2, 3, 4, 5, 6, 7}, {8, 9, 10, 11, 12, 13, 14}});
    stale.DrawCount = 0;
    const DrawTable two = MakeDraws(Game7x45, {{1, 2, 3, 4, 5, 6, 7}, {8, 9, 10, 11, 12, 13, 14}});
    struct Case {
        const char *name;
        const DrawTable &draws;
        int row;
    };
    for (const Case &c : {Case{"oldest selected", two, 2}, Case{"no draws", stale, 1},
                          Case{"no draws, later row", stale, 4}}) {
        SCOPED_TRACE(c.name);
        const AnalysisRun run = RunRange(Game7x45, c.draws, c.row);
        EXPECT_EQ(run.ResultText, Text({"", "", "", "", "", ""}));
        ASSERT_EQ(run.Commands.size(), 6u + 45u);
        for (int y : ValuesY)
            EXPECT_TRUE(run.At(y).empty());
    }
}

TEST(NumericalRange, MarksValuesOfTheNextDraw) {
    const DrawTable draws =
        MakeDraws(Game5x35, {{2, 7, 12, 20, 33}, {3, 10, 17, 24, 31}, {1, 2, 3, 4, 5}});
    const AnalysisRun run = RunRange(Game5x35, draws, 2);
    const std::vector<int> next = {2, 7, 12, 20, 33};
    int marked = 0;
    for (const ChartCommand &c : run.Commands) {
        if (c.y0 == 25 || c.y0 == 70 || c.y0 == 115 || c.y0 == 160 || c.y0 == 205 || c.y0 == 250) {
            EXPECT_EQ(c.font, clBlack); // titles
            continue;
        }
        const bool inNext = std::find(next.begin(), next.end(), std::stoi(c.text)) != next.end();
        EXPECT_EQ(c.font, inNext ? clRed : clBlack) << c.y0 << " " << c.text;
        EXPECT_EQ(c.brush, inNext ? clYellow : clWhite) << c.y0 << " " << c.text;
        marked += inNext;
    }
    // Block 1 alone holds 12, 33, 2 and 7; the ruler holds all five.
    EXPECT_GE(marked, 4 + 5);
}
