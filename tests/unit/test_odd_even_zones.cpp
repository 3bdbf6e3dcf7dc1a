// Odd-Even and Zones: the result text of the pool's three layouts, every number's place on the
// chart, an even pool, and the next draw marked in every block.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "analysis_fixture.h"
#include "row_text.h"

namespace {
const Game Game7x45{7, 45};
const Game Game6x56{6, 56};

// Number cells from..to by step, joined.
std::string Cells(int from, int to, int step = 1) {
    return rowtext::Cells(rowtext::Range(from, to, step), to);
}

AnalysisRun RunZones(const Game &game, const DrawTable &draws, int row) {
    return RunAnalysis(Option::OddEvenZones, game, draws, row);
}

// The chart cell of number n at row y, or null.
const ChartCommand *CellOf(const AnalysisRun &run, int y, int n) {
    for (const ChartCommand *c : run.At(y))
        if (std::stoi(c->text) == n)
            return c;
    return nullptr;
}
} // namespace

TEST(OddEvenZones, ResultTextIsThePoolLayout) {
    struct Case {
        const Game &game;
        std::string text;
    };
    const std::vector<Case> cases = {
        {Game7x45, "Odd-Even:\r\n" + Cells(1, 45, 2) + "\r\n" + Cells(2, 44, 2) + "\r\n\r\n" +
                       "Zones High-Low:\r\n" + Cells(1, 22) + "\r\n" + Cells(23, 45) + "\r\n\r\n" +
                       "Series:\r\n" + Cells(1, 45, 2) + "\r\n" + Cells(2, 44, 2) + "\r\n\r\n"},
        {Game6x56, "Odd-Even:\r\n" + Cells(1, 55, 2) + "\r\n" + Cells(2, 56, 2) + "\r\n\r\n" +
                       "Zones High-Low:\r\n" + Cells(1, 28) + "\r\n" + Cells(29, 56) + "\r\n\r\n" +
                       "Series:\r\n" + Cells(1, 55, 2) + "\r\n" + Cells(2, 56, 2) + "\r\n\r\n"},
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(c.game.Name());
        const DrawTable draws = MakeDraws(c.game, {{1, 2, 3, 4, 5, 6, 7}, {8, 9, 10, 11, 12, 13}});
        // The text does not depend on the selected draw.
        EXPECT_EQ(RunZones(c.game, draws, 1).ResultText, c.text);
        EXPECT_EQ(RunZones(c.game, draws, 2).ResultText, c.text);
        EXPECT_EQ(RunZones(c.game, DrawTable(c.game.NumbersPerDraw), 1).ResultText, c.text);
    }
}

TEST(OddEvenZones, ChartPlacesEveryNumber) {
    const AnalysisRun run = RunZones(Game7x45, DrawTable(7), 1);
    for (auto [y, title] :
         {std::pair{5, "Odd-Even:"}, std::pair{65, "Zones High-Low:"}, std::pair{125, "Series:"}}) {
        const auto found = run.At(y);
        ASSERT_EQ(found.size(), 1u);
        EXPECT_EQ(found[0]->x0, 2);
        EXPECT_EQ(found[0]->text, title);
    }
    // The zigzag of the Series rows, N alone in the last slot.
    EXPECT_EQ(run.Joined(140), "01 04 05 08 09 12 13 16 17 20 21 24 25 28 29 32 33 36 37 40 41 "
                               "44 45 ");
    EXPECT_EQ(run.Joined(155), "02 03 06 07 10 11 14 15 18 19 22 23 26 27 30 31 34 35 38 39 42 "
                               "43 ");

    struct Place {
        int y;
        int n;
        int slot;
    };
    const std::vector<Place> places = {
        {20, 1, 0},  {35, 2, 0},   {20, 45, 22}, {35, 44, 21}, // odd over even
        {80, 1, 0},  {80, 22, 21}, {95, 23, 0},  {95, 45, 22}, // low zone on the ruler's slots
        {140, 1, 0}, {155, 2, 0},  {155, 3, 1},  {140, 4, 1},  {140, 45, 22},
    };
    for (const Place &p : places) {
        SCOPED_TRACE(std::to_string(p.y) + " " + std::to_string(p.n));
        const ChartCommand *cell = CellOf(run, p.y, p.n);
        ASSERT_NE(cell, nullptr);
        EXPECT_EQ(cell->x0, SlotX(p.slot));
    }
    // Each block holds the whole pool once; there is no ruler.
    EXPECT_EQ(run.At(20).size() + run.At(35).size(), 45u);
    EXPECT_EQ(run.At(80).size() + run.At(95).size(), 45u);
    EXPECT_EQ(run.Commands.size(), 3u + 3u * 45u);
}

TEST(OddEvenZones, EvenPoolFillsEverySlotTwice) {
    const AnalysisRun run = RunZones(Game6x56, DrawTable(6), 1);
    for (int y : {20, 35, 80, 95, 140, 155}) {
        const auto cells = run.At(y);
        ASSERT_EQ(cells.size(), 28u) << y;
        EXPECT_EQ(cells.back()->x0, SlotX(27)) << y;
    }
    // Slot 27 is odd: its odd number stands on the lower row, its even number on the upper.
    for (auto [y, n] : {std::pair{155, 55}, std::pair{140, 56}}) {
        const ChartCommand *cell = CellOf(run, y, n);
        ASSERT_NE(cell, nullptr) << n;
        EXPECT_EQ(cell->x0, SlotX(27)) << n;
    }
}

// Only the numbers of the next draw are marked, in each of the three blocks; one outside the
// pool marks nothing.
TEST(OddEvenZones, MarksTheNextDrawInEveryBlock) {
    const DrawTable draws =
        MakeDraws(Game7x45, {{7, 22, 23, 44, 0, 46, 200}, {1, 2, 3, 4, 5, 6, 7}});
    const AnalysisRun newest = RunZones(Game7x45, draws, 1);
    for (const ChartCommand &c : newest.Commands)
        EXPECT_EQ(c.brush, clWhite);

    const AnalysisRun run = RunZones(Game7x45, draws, 2);
    int marked = 0;
    for (const ChartCommand &c : run.Commands) {
        const bool isCell = c.text.find(':') == std::string::npos;
        const int n = isCell ? std::stoi(c.text) : 0;
        const bool inNext = n == 7 || n == 22 || n == 23 || n == 44;
        EXPECT_EQ(c.font, inNext ? clRed : clBlack) << c.y0 << " " << c.text;
        EXPECT_EQ(c.brush, inNext ? clYellow : clWhite) << c.y0 << " " << c.text;
        marked += inNext;
    }
    EXPECT_EQ(marked, 4 * 3);
}
