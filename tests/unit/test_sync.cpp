// Sync: labels by gap with ties in label order, marking, the diagonals' wrap, long gaps, the start
// label, no draws, and the single pass against a walk per diagonal on random tables.
#include <gtest/gtest.h>

#include <map>
#include <random>
#include <string>
#include <vector>

#include "analysis_fixture.h"
#include "core/analyses/helpers.h"
#include "row_text.h"

using rowtext::Cells;
using rowtext::Concat;
using rowtext::Range;

namespace {
const Game Game7x45{7, 45};
const Game Game5x35{5, 35};

// A table of `count` draws with nothing in 1..N, except the given numbers placed in single
// draws: {draw index, number}.
DrawTable SparseDraws(const Game &game, int count, const std::map<int, std::vector<int>> &hits) {
    DrawTable table(game.NumbersPerDraw);
    for (const auto &[index, numbers] : hits) {
        std::vector<std::uint8_t> draw(static_cast<std::size_t>(game.NumbersPerDraw), 0);
        for (std::size_t j = 0; j < numbers.size(); ++j)
            draw[j] = static_cast<std::uint8_t>(numbers[j]);
        table.PutDraw(draw, index);
    }
    table.DrawCount = count;
    return table;
}

AnalysisRun RunSync(const Game &game, const DrawTable &draws, int row) {
    return RunAnalysis(Option::Sync, game, draws, row);
}
} // namespace

// Three draws, newest selected: each draw meets five diagonals; equal gaps keep the label order
// that starts at (DrawCount - sel) mod N, so 3 4 5 come before 1 2.
TEST(Sync, OrdersByGapAndKeepsLabelOrderAmongEqualGaps) {
    const DrawTable draws =
        MakeDraws(Game5x35, {{1, 2, 3, 4, 5}, {10, 11, 12, 13, 14}, {20, 21, 22, 23, 24}});
    const AnalysisRun run = RunSync(Game5x35, draws, 1);

    const std::string labels = Cells(Concat({Range(22, 26),
                                             Range(11, 15),
                                             Range(3, 5),
                                             {1, 2},
                                             Range(6, 10),
                                             Range(16, 21),
                                             Range(27, 35)}),
                                     35);
    const std::string gaps = "02 02 02 02 02 01 01 01 01 01 00 00 00 00 00 ";
    EXPECT_EQ(run.ResultText, labels + "\r\n" + gaps + "\r\n");
    EXPECT_EQ(run.Joined(25), labels);
    EXPECT_EQ(run.Joined(40), gaps);
    EXPECT_EQ(run.Joined(100), Cells(Range(1, 35), 35));

    // Gap cells stand under their labels; the ruler puts n in slot n - 1.
    const auto labelCells = run.At(25);
    const auto gapCells = run.At(40);
    const auto rulerCells = run.At(100);
    ASSERT_EQ(labelCells.size(), 35u);
    ASSERT_EQ(gapCells.size(), 15u);
    for (int c = 1; c <= 35; ++c) {
        EXPECT_EQ(labelCells[c - 1]->x0, NumberX(c));
        EXPECT_EQ(rulerCells[c - 1]->x0, NumberX(c));
    }
    for (std::size_t i = 0; i < gapCells.size(); ++i)
        EXPECT_EQ(gapCells[i]->x0, labelCells[i]->x0);
    // Nothing is marked with the newest draw selected.
    for (const ChartCommand &c : run.Commands)
        EXPECT_EQ(c.font, clBlack);
}

// Column of a label in the next draw: label and gap red on yellow together; the ruler marks by
// its own number, and so marks other columns than the labels do.
TEST(Sync, MarksLabelColumnsAndRulerByTheNextDraw) {
    const DrawTable draws =
        MakeDraws(Game5x35, {{1, 2, 3, 4, 5}, {3, 11, 12, 13, 14}, {20, 21, 22, 23, 24}});
    const AnalysisRun run = RunSync(Game5x35, draws, 2);

    // sel 1: labels start at 2; the selected draw meets 3 and 11..14, the oldest 21..25.
    const std::vector<int> labels = Concat(
        {Range(21, 25), {3}, Range(11, 14), {2}, Range(4, 10), Range(15, 20), Range(26, 35), {1}});
    EXPECT_EQ(run.ResultText, Cells(labels, 35) + "\r\n" + "01 01 01 01 01 00 00 00 00 00 \r\n");

    const auto labelCells = run.At(25);
    const auto gapCells = run.At(40);
    const auto rulerCells = run.At(100);
    ASSERT_EQ(labelCells.size(), 35u);
    ASSERT_EQ(gapCells.size(), 10u);
    for (int c = 1; c <= 35; ++c) {
        const bool labelMarked = labels[c - 1] <= 5;
        EXPECT_EQ(labelCells[c - 1]->font, labelMarked ? clRed : clBlack) << c;
        EXPECT_EQ(labelCells[c - 1]->brush, labelMarked ? clYellow : clWhite) << c;
        if (c <= 10) {
            EXPECT_EQ(gapCells[c - 1]->brush, labelMarked ? clYellow : clWhite) << c;
        }
        EXPECT_EQ(rulerCells[c - 1]->font, c <= 5 ? clRed : clBlack) << c;
    }
}

// Diagonals fall by one per draw back and wrap from 1 to N; gaps of 100 or more get three
// digits.
TEST(Sync, DiagonalsWrapAndLongGapsWidenTheCell) {
    struct Case {
        const char *name;
        int count;
        std::map<int, std::vector<int>> hits;
        std::string labels;
        std::string gaps;
    };
    const std::vector<Case> cases = {
        // s = 100 mod 45 = 10. Label 10 reads 1 at draw 9 and 45 at draw 10; label 11 reads 2
        // at the oldest draw.
        {"wrap",
         100,
         {{10, {45}}, {99, {2}}},
         Cells(Concat({{11, 10}, Range(12, 45), Range(1, 9)}), 45),
         "99 10 "},
        // s = 150 mod 45 = 15. Label 16 reads 16 - 120 + 135 = 31 at draw 120.
        {"three digits",
         150,
         {{15, {45}}, {120, {31}}},
         Cells(Concat({{16, 15}, Range(17, 45), Range(1, 14)}), 45),
         "120 15 "},
        // Numbers outside the pool meet no diagonal.
        {"outside pool",
         100,
         {{0, {0, 46, 200, 255}}},
         Cells(Concat({Range(10, 45), Range(1, 9)}), 45),
         ""},
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(c.name);
        const DrawTable draws = SparseDraws(Game7x45, c.count, c.hits);
        const AnalysisRun run = RunSync(Game7x45, draws, 1);
        EXPECT_EQ(run.ResultText, c.labels + "\r\n" + c.gaps + "\r\n");
    }
}

TEST(Sync, StartValueZeroPutsThePoolSizeFirst) {
    // 100 draws, draw 10 selected: (100 - 10) mod 45 = 0, so the labels are 45, 1, ..., 44. The
    // next draw holds 45 but lies after the selected one, so it is marked and not walked.
    const DrawTable draws = SparseDraws(Game7x45, 100, {{9, {45}}});
    const AnalysisRun run = RunSync(Game7x45, draws, 11);
    EXPECT_EQ(run.ResultText, Cells(Concat({{45}, Range(1, 44)}), 45) + "\r\n\r\n");
    const auto labelCells = run.At(25);
    ASSERT_EQ(labelCells.size(), 45u);
    EXPECT_EQ(labelCells[0]->font, clRed);
    EXPECT_EQ(labelCells[0]->brush, clYellow);
    EXPECT_EQ(labelCells[1]->font, clBlack);
    EXPECT_EQ(run.At(100)[44]->font, clRed);
}

TEST(Sync, OldestDrawSelectedPutsItsNumbersFirst) {
    const DrawTable draws =
        MakeDraws(Game5x35, {{1, 2, 3, 4, 5}, {6, 7, 8, 9, 10}, {4, 9, 17, 30, 35}});
    const AnalysisRun run = RunSync(Game5x35, draws, 3);
    const std::vector<int> labels = Concat({{4, 9, 17, 30, 35},
                                            Range(1, 3),
                                            Range(5, 8),
                                            Range(10, 16),
                                            Range(18, 29),
                                            Range(31, 34)});
    EXPECT_EQ(run.ResultText, Cells(labels, 35) + "\r\n" + "00 00 00 00 00 \r\n");
}

// Without draws nothing is walked, whatever row is selected and whatever an earlier, longer
// file left in the table.
TEST(Sync, NoDrawsLoaded) {
    DrawTable draws = MakeDraws(Game7x45, {{1, 2, 3, 4, 5, 6, 7}, {8, 9, 10, 11, 12, 13, 14}});
    draws.DrawCount = 0;
    struct Case {
        int row;
        std::vector<int> labels;
    };
    for (const Case &c :
         {Case{1, Concat({{45}, Range(1, 44)})}, Case{5, Concat({Range(41, 45), Range(1, 40)})}}) {
        SCOPED_TRACE(c.row);
        const AnalysisRun run = RunSync(Game7x45, draws, c.row);
        EXPECT_EQ(run.ResultText, Cells(c.labels, 45) + "\r\n\r\n");
        EXPECT_TRUE(run.At(40).empty());
        EXPECT_EQ(run.At(100).size(), 45u);
    }
}

namespace {
// The walk per diagonal exactly as stated, one DrawContains per draw, for comparison with the
// analysis's single pass over the draws.
std::string ReferenceSyncText(const Game &game, const DrawTable &draws, int row) {
    const int n = game.PoolSize;
    const int sel = row - 1;
    std::vector<int> labels(static_cast<std::size_t>(n));
    std::vector<int> gaps(static_cast<std::size_t>(n), -1);
    for (int i = 0; i < n; ++i)
        labels[i] = (((draws.DrawCount - sel + i - 1) % n) + n) % n + 1;
    for (int i = 0; i < n; ++i) {
        for (int k = sel; k < draws.DrawCount; ++k) {
            int value = labels[i] - (k - sel);
            while (value <= 0)
                value += n;
            if (DrawContains(value, draws.Entry(k), game.NumbersPerDraw)) {
                gaps[i] = k - sel;
                break;
            }
        }
    }
    // Bubble sort that never swaps equal neighbours.
    for (bool swapped = true; swapped;) {
        swapped = false;
        for (int i = 0; i + 1 < n; ++i)
            if (gaps[i] < gaps[i + 1]) {
                std::swap(gaps[i], gaps[i + 1]);
                std::swap(labels[i], labels[i + 1]);
                swapped = true;
            }
    }
    std::string labelLine;
    std::string gapLine;
    for (int i = 0; i < n; ++i) {
        labelLine += PadNumber(labels[i], n) + " ";
        if (gaps[i] != -1)
            gapLine += PadNumber(gaps[i], n) + " ";
    }
    return labelLine + "\r\n" + gapLine + "\r\n";
}
} // namespace

TEST(Sync, MatchesTheWalkPerDiagonalOnRandomTables) {
    std::mt19937 random(20240511);
    for (const Game &game : {Game7x45, Game5x35, Game{6, 56}, Game{5, 59}}) {
        for (int trial = 0; trial < 20; ++trial) {
            const int count = std::uniform_int_distribution<int>(0, 400)(random);
            // Small ranges give repeats and numbers outside the pool; sparse tables give long
            // and missing gaps.
            const int top = std::uniform_int_distribution<int>(1, 3)(random) * game.PoolSize;
            const bool sparse = trial % 3 == 0;
            DrawTable draws(game.NumbersPerDraw);
            std::vector<std::uint8_t> draw(static_cast<std::size_t>(game.NumbersPerDraw));
            for (int d = 0; d < count; ++d) {
                for (auto &v : draw)
                    v = static_cast<std::uint8_t>(
                        sparse && random() % 8 != 0
                            ? 0
                            : std::uniform_int_distribution<int>(0, top)(random));
                draws.PutDraw(draw, d);
            }
            draws.DrawCount = count;
            for (int row : {1, 2, count / 2 + 1, count, count + 3}) {
                if (row < 1)
                    continue;
                SCOPED_TRACE(game.Name() + " draws " + std::to_string(count) + " row " +
                             std::to_string(row));
                EXPECT_EQ(RunSync(game, draws, row).ResultText,
                          ReferenceSyncText(game, draws, row));
            }
        }
    }
}
