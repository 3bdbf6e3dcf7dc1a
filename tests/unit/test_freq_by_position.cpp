// Freq A1..A5: counts per position over the window, the empty window, marking only where a count
// stands, as many rows as numbers per draw, counts of three digits, and any row and item.
#include <gtest/gtest.h>

#include <algorithm>
#include <map>
#include <string>
#include <vector>

#include "analysis_fixture.h"
#include "core/analyses/helpers.h"
#include "row_text.h"

using rowtext::Cells;
using rowtext::Lines;
using rowtext::Range;

namespace {
// Built from numbers per draw and pool size, not looked up by name.
const Game Game7x45{7, 45};
const Game Game6x54{6, 54};
const Game Game5x36{5, 36};

// The top line: every number 1..poolSize as a padded cell.
std::string Ruler(int poolSize) {
    return Cells(Range(1, poolSize), poolSize);
}

// The text line of position p with the given counts {number, count}; every other count is 0.
std::string CountLine(int poolSize, int p, const std::map<int, int> &counts) {
    std::string text;
    for (int n = 1; n <= poolSize; ++n) {
        const auto it = counts.find(n);
        // A zero count is three blanks; any other count is padded and followed by a blank. The
        // label follows the last cell with no blank, so {{3, 2}} puts 02 in the third cell.
        text += it == counts.end() ? "   " : PadNumber(it->second, poolSize) + " ";
    }
    return text + "A" + std::to_string(p);
}

AnalysisRun RunFreqByPosition(const Game &game, const DrawTable &draws, int row, int item) {
    return RunAnalysis(Option::FreqByPosition, game, draws, row, item);
}

// Draw 3 has 0 at A2 and 50 (outside 1..45) at A5.
const DrawTable &Fixture() {
    // Built once and shared by the tests; the 0 and 50 in the oldest draw are counted nowhere,
    // since that draw's A2 and A5 stay empty.
    static const DrawTable draws = MakeDraws(Game7x45, {
                                                           {3, 9, 17, 20, 28, 33, 41},
                                                           {3, 9, 18, 20, 28, 34, 41},
                                                           {1, 9, 17, 21, 29, 33, 45},
                                                           {3, 0, 17, 22, 50, 33, 44},
                                                       });
    return draws;
}
} // namespace

// With no draws the text holds the ruler and seven blank count lines. On the chart the ruler sits
// at y 10 and position p at y 15p + 10, each with 45 four-blank cells placed one past the slot x
// and a label at x 639.
TEST(FreqByPosition, EmptyWindowShowsTheRulerAndTheLabelsOnly) {
    const DrawTable none(Game7x45.NumbersPerDraw);
    const AnalysisRun run = RunFreqByPosition(Game7x45, none, 1, -1);
    std::vector<std::string> expected = {Ruler(45)};
    for (int p = 1; p <= 7; ++p)
        expected.push_back(CountLine(45, p, {}));
    EXPECT_EQ(Lines(run.ResultText), expected);

    const auto ruler = run.At(10);
    ASSERT_EQ(ruler.size(), 45u);
    EXPECT_EQ(ruler[44]->x0, NumberX(45));
    for (int p = 1; p <= 7; ++p) {
        const auto row = run.At(15 * p + 10);
        ASSERT_EQ(row.size(), 46u);
        for (int n = 1; n <= 45; ++n) {
            EXPECT_EQ(row[n - 1]->text, "    "); // one blank wider than in the text
            EXPECT_EQ(row[n - 1]->x0, SlotX(n - 1) + 1);
        }
        EXPECT_EQ(row[45]->text, "A" + std::to_string(p));
        EXPECT_EQ(row[45]->x0, 639);
    }
}

TEST(FreqByPosition, CountsEachPositionOverTheWindow) {
    struct Case {
        int row, item;
        std::vector<std::map<int, int>> counts; // per position A1..A7
    };
    // The window is item + 1 draws from row - 1, clipped to the table. Row 2 with item 2 reads
    // draws 1..3, so A6 counts 34, 33, 33 as 33:2 and 34:1, and row 4 with item 3 reads the oldest
    // draw alone.
    const std::vector<Case> cases = {
        // Draws 1..3.
        {2,
         2,
         {{{1, 1}, {3, 2}},
          {{9, 2}},
          {{17, 2}, {18, 1}},
          {{20, 1}, {21, 1}, {22, 1}},
          {{28, 1}, {29, 1}},
          {{33, 2}, {34, 1}},
          {{41, 1}, {44, 1}, {45, 1}}}},
        // The oldest draw alone.
        {4, 3, {{{3, 1}}, {}, {{17, 1}}, {{22, 1}}, {}, {{33, 1}}, {{44, 1}}}},
        // The whole table.
        {1,
         3,
         {{{1, 1}, {3, 3}},
          {{9, 3}},
          {{17, 3}, {18, 1}},
          {{20, 2}, {21, 1}, {22, 1}},
          {{28, 2}, {29, 1}},
          {{33, 3}, {34, 1}},
          {{41, 2}, {44, 1}, {45, 1}}}},
    };
    for (const Case &c : cases) {
        const AnalysisRun run = RunFreqByPosition(Game7x45, Fixture(), c.row, c.item);
        const std::vector<std::string> lines = Lines(run.ResultText);
        ASSERT_EQ(lines.size(), 8u);
        EXPECT_EQ(lines[0], Ruler(45));
        for (int p = 1; p <= 7; ++p)
            EXPECT_EQ(lines[p], CountLine(45, p, c.counts[p - 1]))
                << "Row " << c.row << " item " << c.item << " A" << p;
    }
}

TEST(FreqByPosition, MarksTheNextDrawsNumbersOnlyWhereTheyHaveACount) {
    // From row 2 the next draw is draw 0. The ruler marks all seven of its numbers, but a count
    // row marks a number only where it has a count, so A1 marks 3 alone, whose cell reads 02.
    const AnalysisRun run = RunFreqByPosition(Game7x45, Fixture(), 2, 2);
    const std::vector<int> next = {3, 9, 17, 20, 28, 33, 41};
    const auto inNext = [&](int n) { return std::find(next.begin(), next.end(), n) != next.end(); };

    const auto ruler = run.At(10);
    ASSERT_EQ(ruler.size(), 45u);
    for (int n = 1; n <= 45; ++n)
        EXPECT_EQ(IsMarked(*ruler[n - 1]), inNext(n)) << "ruler " << n;

    // A1 holds 1 (not next) and 3 (next); 9, 17, ... are next but have no count in A1.
    const auto a1 = run.At(25);
    ASSERT_EQ(a1.size(), 46u);
    for (int n = 1; n <= 45; ++n) {
        const bool marked = n == 3;
        EXPECT_EQ(IsMarked(*a1[n - 1]), marked) << "A1 " << n;
        EXPECT_EQ(IsPlain(*a1[n - 1]), !marked) << "A1 " << n;
    }
    EXPECT_TRUE(IsPlain(*a1[45]));
    EXPECT_EQ(a1[2]->text, "02 ");

    // Row 1: nothing at all is marked.
    const AnalysisRun newest = RunFreqByPosition(Game7x45, Fixture(), 1, 3);
    // The newest row has no draw after it to mark with.
    for (const ChartCommand &c : newest.Commands)
        EXPECT_TRUE(IsPlain(c)) << c.text << " at " << c.x0 << "," << c.y0;
}

TEST(FreqByPosition, RowsAndLabelsFollowTheNumbersPerDraw) {
    struct Case {
        const Game &game;
        int labelX;
    };
    // Each game gets one count row per number per draw, each with pool-size cells and a label at x
    // 14 × (pool − 1) + 23, which is 513 for 5x36; nothing is drawn at the row after the last.
    for (const Case &c : {Case{Game5x36, 14 * 35 + 23}, Case{Game6x54, 14 * 53 + 23}}) {
        const int k = c.game.NumbersPerDraw;
        const DrawTable none(k);
        const AnalysisRun run = RunFreqByPosition(c.game, none, 1, -1);
        EXPECT_EQ(Lines(run.ResultText).size(), static_cast<std::size_t>(k + 1));
        for (int p = 1; p <= k; ++p) {
            const auto row = run.At(15 * p + 10);
            ASSERT_EQ(static_cast<int>(row.size()), c.game.PoolSize + 1);
            EXPECT_EQ(row.back()->text, "A" + std::to_string(p));
            EXPECT_EQ(row.back()->x0, c.labelX);
        }
        EXPECT_TRUE(run.At(15 * (k + 1) + 10).empty()) << c.game.Name();
    }
}

TEST(FreqByPosition, CountsOfAHundredOrMoreKeepAllTheirDigits) {
    DrawTable draws(Game5x36.NumbersPerDraw);
    const std::vector<std::uint8_t> draw = {1, 2, 3, 4, 5};
    for (int i = 0; i < 100; ++i)
        draws.PutDraw(draw, i);
    draws.DrawCount = 100;
    // Row 1 with item 99 reads all 100 equal draws, so number 1 counts 100 at A1; the line is 36
    // three-character cells, plus one for the wider cell, plus the two-character label.
    const AnalysisRun run = RunFreqByPosition(Game5x36, draws, 1, 99);
    const std::vector<std::string> lines = Lines(run.ResultText);
    ASSERT_EQ(lines.size(), 6u);
    EXPECT_EQ(lines[1], CountLine(36, 1, {{1, 100}}));
    EXPECT_EQ(lines[1].size(), 36u * 3 + 1 + 2);
    EXPECT_EQ(lines[5], CountLine(36, 5, {{5, 100}}));
}

TEST(FreqByPosition, AnyRowAndItemGiveTheFullLayout) {
    const DrawTable draws = NoiseDraws(Game7x45, 31, 97);
    // Rows past the table and items below zero or past MaxDraws still give the ruler and seven
    // labelled lines.
    for (const int row : {1, 2, MaxDraws, MaxDraws + 1, MaxDraws + 5000})
        for (const int item : {-1, 0, MaxDraws - 1, 2 * MaxDraws}) {
            const AnalysisRun run = RunFreqByPosition(Game7x45, draws, row, item);
            const std::vector<std::string> lines = Lines(run.ResultText);
            ASSERT_EQ(lines.size(), 8u) << row << " " << item;
            EXPECT_EQ(lines[7].substr(lines[7].size() - 2), "A7");
        }
}
