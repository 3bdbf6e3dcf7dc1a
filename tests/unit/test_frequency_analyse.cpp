// Frequency Analyse: what followed each number of the selected draw, the blocks' places and
// marking, seven blocks down to the visible edge, and no draw read beyond the loaded ones.
#include <gtest/gtest.h>

#include <algorithm>
#include <map>
#include <string>
#include <vector>

#include "analysis_fixture.h"
#include "core/analyses/helpers.h"
#include "row_text.h"

using rowtext::Lines;

namespace {
const Game Game5x36{5, 36};
const Game Game7x45{7, 45};

// The four lines of the block of `number` with the given follow counts {number, count}: the
// numbers by count, ties and zeros in ascending order.
std::vector<std::string> Block(int number, int poolSize, const std::map<int, int> &counts) {
    std::vector<std::pair<int, int>> columns; // {count, number}
    for (int n = 1; n <= poolSize; ++n) {
        const auto it = counts.find(n);
        columns.push_back({it == counts.end() ? 0 : it->second, n});
    }
    std::stable_sort(columns.begin(), columns.end(),
                     [](const auto &a, const auto &b) { return a.first > b.first; });
    std::string numbers;
    std::string values;
    for (const auto &[count, n] : columns) {
        numbers += PadNumber(n, poolSize) + " ";
        values += PadNumber(count, poolSize) + " ";
    }
    return {"Number " + PadNumber(number, poolSize) + ":", numbers, values, ""};
}

std::vector<std::string> Blocks(int poolSize,
                                const std::vector<std::pair<int, std::map<int, int>>> &blocks) {
    std::vector<std::string> lines;
    for (const auto &[number, counts] : blocks) {
        const std::vector<std::string> block = Block(number, poolSize, counts);
        lines.insert(lines.end(), block.begin(), block.end());
    }
    return lines;
}

AnalysisRun RunFrequencyAnalyse(const Game &game, const DrawTable &draws, int row, int item) {
    return RunAnalysis(Option::FrequencyAnalyse, game, draws, row, item);
}

// Draw 1 holds 2 twice and 40 (outside 1..36); draw 2 holds 9 twice. Entry 6 lies past DrawCount
// and holds 2: it must never count as the earlier draw of a pair.
DrawTable Fixture() {
    DrawTable draws = MakeDraws(Game5x36, {
                                              {1, 2, 3, 4, 5},
                                              {2, 2, 6, 7, 40},
                                              {1, 2, 9, 9, 11},
                                              {2, 6, 13, 14, 0},
                                              {7, 16, 17, 18, 19},
                                              {2, 20, 21, 22, 23},
                                              {2, 6, 7, 8, 9},
                                          });
    draws.DrawCount = 6;
    return draws;
}
} // namespace

TEST(FrequencyAnalyse, CountsWhatFollowedEachNumberOfTheSelectedDraw) {
    const DrawTable draws = Fixture();
    struct Case {
        int row, item;
        std::vector<std::pair<int, std::map<int, int>>> blocks;
    };
    const std::vector<Case> cases = {
        // Draws 1 and 2: the last pair reads draw 3, one past the window.
        {2,
         1,
         {{2, {{2, 3}, {9, 2}, {1, 1}, {6, 1}, {7, 1}, {11, 1}}},
          {6, {{9, 2}, {1, 1}, {2, 1}, {11, 1}}},
          {7, {}}}},
        // Draws 1..5: the oldest loaded draw has no pair of its own.
        {2,
         4,
         {{2,
           {{2, 3}, {9, 2}, {7, 2}, {1, 1}, {6, 1}, {11, 1}, {16, 1}, {17, 1}, {18, 1}, {19, 1}}},
          {6, {{9, 2}, {1, 1}, {2, 1}, {11, 1}}},
          {7, {{2, 1}, {6, 1}, {13, 1}, {14, 1}}}}},
        // The oldest draw alone: no pair at all.
        {6, 5, {{2, {}}, {20, {}}, {21, {}}, {22, {}}, {23, {}}}},
        // No window: blocks still stand, with zero counts.
        {2, -1, {{2, {}}, {6, {}}, {7, {}}}},
    };
    for (const Case &c : cases) {
        const AnalysisRun run = RunFrequencyAnalyse(Game5x36, draws, c.row, c.item);
        EXPECT_EQ(Lines(run.ResultText), Blocks(36, c.blocks))
            << "Row " << c.row << " item " << c.item;
    }
}

TEST(FrequencyAnalyse, BlocksStandSixtyPixelsApartAndMarkTheNextDraw) {
    const DrawTable draws = Fixture();
    const AnalysisRun run = RunFrequencyAnalyse(Game5x36, draws, 2, 1);
    const std::vector<std::string> lines = Lines(run.ResultText);
    ASSERT_EQ(lines.size(), 12u);
    for (int b = 0; b < 3; ++b) {
        const auto title = run.At(60 * b + 5);
        ASSERT_EQ(title.size(), 1u);
        EXPECT_EQ(title[0]->x0, 2);
        EXPECT_EQ(title[0]->text, lines[4 * b]);
        EXPECT_TRUE(IsPlain(*title[0]));

        const auto numbers = run.At(60 * b + 20);
        const auto counts = run.At(60 * b + 35);
        ASSERT_EQ(numbers.size(), 36u);
        ASSERT_EQ(counts.size(), 36u);
        for (int c = 1; c <= 36; ++c) {
            const int number = std::stoi(numbers[c - 1]->text);
            const bool next = number <= 5; // draw 0 holds 1..5
            EXPECT_EQ(numbers[c - 1]->x0, NumberX(c));
            EXPECT_EQ(counts[c - 1]->x0, NumberX(c));
            EXPECT_EQ(IsMarked(*numbers[c - 1]), next) << "block " << b << " column " << c;
            EXPECT_EQ(IsMarked(*counts[c - 1]), next) << "block " << b << " column " << c;
            EXPECT_EQ(IsPlain(*counts[c - 1]), !next) << "block " << b << " column " << c;
        }
    }
    EXPECT_TRUE(run.At(185).empty());

    const AnalysisRun newest = RunFrequencyAnalyse(Game5x36, draws, 1, 5);
    ASSERT_FALSE(newest.Commands.empty());
    for (const ChartCommand &c : newest.Commands)
        EXPECT_TRUE(IsPlain(c)) << c.text << " at " << c.x0 << "," << c.y0;
}

TEST(FrequencyAnalyse, SevenNumbersFillSevenBlocksDownToTheVisibleEdge) {
    const DrawTable draws = MakeDraws(Game7x45, {{1, 2, 3, 4, 5, 6, 7}, {1, 8, 9, 10, 11, 12, 13}});
    const AnalysisRun run = RunFrequencyAnalyse(Game7x45, draws, 1, 1);
    const std::vector<std::string> lines = Lines(run.ResultText);
    ASSERT_EQ(lines.size(), 28u);
    // Only 1 is in the earlier draw: its block counts the selected draw, the others stay 0.
    EXPECT_EQ(lines[2], Block(1, 45, {{1, 1}, {2, 1}, {3, 1}, {4, 1}, {5, 1}, {6, 1}, {7, 1}})[2]);
    EXPECT_EQ(lines[24], "Number 07:");
    EXPECT_EQ(run.At(365).size(), 1u);
    EXPECT_EQ(run.At(380).size(), 45u);
    EXPECT_EQ(run.At(395).size(), 45u);
}

TEST(FrequencyAnalyse, NoLoadedSelectedDrawWritesNothing) {
    const DrawTable never(Game5x36.NumbersPerDraw);
    // An earlier, longer file left draws in the table; none of them is loaded now.
    DrawTable emptied = Fixture();
    emptied.DrawCount = 0;
    for (const DrawTable *draws : {&never, static_cast<const DrawTable *>(&emptied)})
        for (const int row : {1, 2, 7}) {
            const AnalysisRun run = RunFrequencyAnalyse(Game5x36, *draws, row, -1);
            EXPECT_EQ(run.ResultText, "") << "Row " << row;
            EXPECT_TRUE(run.Commands.empty()) << "Row " << row;
        }
}

TEST(FrequencyAnalyse, AnyRowAndItemStayInsideTheTable) {
    const DrawTable draws = NoiseDraws(Game7x45, 17, 37);
    for (const int row : {1, 2, MaxDraws - 1, MaxDraws, MaxDraws + 1, MaxDraws + 5000})
        for (const int item : {-1, 0, MaxDraws - 1, 2 * MaxDraws}) {
            const AnalysisRun run = RunFrequencyAnalyse(Game7x45, draws, row, item);
            EXPECT_EQ(Lines(run.ResultText).size() % 4, 0u) << row << " " << item;
        }
}
