// Skips: the skip median rule, the skip list against a plain model on random hits, the walk from
// the oldest to the selected draw, and the chart and text of the two blocks.
#include <gtest/gtest.h>

#include <algorithm>
#include <random>
#include <string>
#include <vector>

#include "analysis_fixture.h"
#include "core/analyses/skip_list.h"
#include "row_text.h"

using rowtext::Cells;
using rowtext::Concat;
using rowtext::Lines;
using rowtext::Range;
using rowtext::Repeat;

namespace {

// Every table in this file has five numbers per draw, and each chart row holds 35 cells.
const Game &Game535 = *FindGame("5x35");

// A new SkipList is built for each call, so no case sees state left by an earlier one. The hits
// are copied into WalkIndex values in the order given, which is ascending in every caller.
SkipSummary SummaryOf(int walked, const std::vector<int> &hits) {
    const std::vector<WalkIndex> list(hits.begin(), hits.end());
    return SkipList().Summarise(list, walked);
}

struct SkipCase {
    const char *name;
    int walked;
    std::vector<int> hits; // walk indexes, oldest draw 0, selected draw walked - 1
    // lastSkip is the open gap, walked - 1 - last hit, and is 0 when nothing hit. Every case pairs
    // NoMedian with hasMedian false.
    int lastSkip;
    int median;
    bool hasMedian;
};

TEST(SkipsList, SkipMedianRule) {
    // Traces: "only the oldest draw" has walked 10 and hit 0, so its open gap is 9 and the
    // one-entry list gives 9. "Selected draw and the one before" has skip 0 and open gap 0; with
    // two hits that gives 0 - 1 = -1, so there is no median.
    const SkipCase cases[] = {
        // skips 3, 0, open gap 2; sorted 0 2 3
        {"worked example, odd", 10, {2, 6, 7}, 2, 2, true},
        // skip 1, open gap 2; upper middle 2, minus 1
        {"worked example, even", 6, {1, 3}, 2, 1, true},
        {"no hit", 10, {}, 0, NoMedian, false},
        {"nothing walked", 0, {}, 0, NoMedian, false},
        {"only the selected draw", 10, {9}, 0, 0, true},
        {"selected draw and the one before", 10, {8, 9}, 0, NoMedian, false},
        {"only the oldest draw", 10, {0}, 9, 9, true},
        // skips 88, 88, open gap 0: a true 88, told apart from none
        {"true median of 88", 179, {0, 89, 178}, 0, 88, true},
        // full width: the closed skip 300 is not cut to 44
        {"closed skip of 300", 303, {0, 301}, 1, 299, true},
        {"open gap of 300", 301, {0}, 300, 300, true},
        // nine skips of 0, one of 19, open gap 0
        {"long gap among many hits", 30, {0, 1, 2, 3, 4, 5, 6, 7, 8, 9, 29}, 0, 0, true},
        // nine skips of 2, open gap 0; upper middle 2, minus 1
        {"regular hits, even", 30, {2, 5, 8, 11, 14, 17, 20, 23, 26, 29}, 0, 1, true},
    };
    for (const SkipCase &c : cases) {
        SCOPED_TRACE(c.name);
        const SkipSummary summary = SummaryOf(c.walked, c.hits);
        EXPECT_EQ(summary.LastSkip, c.lastSkip);
        EXPECT_EQ(summary.Median, c.median);
        EXPECT_EQ(summary.HasMedian, c.hasMedian);
    }
}

// The rule as written: every skip in a list, the list sorted, the middle taken by the hit count.
SkipSummary PlainRule(int walked, const std::vector<int> &hits) {
    // The list holds h - 1 closed skips plus the open gap, which is h entries. With no hits it
    // holds only the gap 0, so index h / 2 always stays in range.
    std::vector<int> list;
    for (std::size_t i = 1; i < hits.size(); ++i)
        list.push_back(hits[i] - hits[i - 1] - 1);
    const int lastSkip = hits.empty() ? 0 : walked - 1 - hits.back();
    list.push_back(lastSkip);
    std::sort(list.begin(), list.end());
    const int h = static_cast<int>(hits.size());
    // With an even hit count the upper middle is lowered by one, and a result of -1 stands for no
    // median. For example, hits 1 and 3 with walked 6 give skip 1 and open gap 2; sorted this is 1
    // 2, and 2 - 1 = 1.
    const int median = h % 2 == 1 ? list[h / 2] : list[h / 2] - 1;
    return median < 0 ? SkipSummary{lastSkip, NoMedian, false}
                      : SkipSummary{lastSkip, median, true};
}

TEST(SkipsList, MatchesThePlainRuleOnRandomHits) {
    // The fixed seed makes any failing round repeat. Each round walks 1 to 700 draws, and the hits
    // come out ascending by construction.
    std::mt19937 random(7);
    // Hit densities from a number drawn in nearly every draw to one drawn once in a while.
    for (const int percent : {95, 50, 15, 3, 1}) {
        for (int round = 0; round < 40; ++round) {
            const int walked = 1 + static_cast<int>(random() % 700);
            std::vector<int> hits;
            for (int w = 0; w < walked; ++w)
                if (static_cast<int>(random() % 100) < percent)
                    hits.push_back(w);
            SCOPED_TRACE(testing::Message() << percent << "% of " << walked);
            const SkipSummary expected = PlainRule(walked, hits);
            const SkipSummary summary = SummaryOf(walked, hits);
            EXPECT_EQ(summary.LastSkip, expected.LastSkip);
            EXPECT_EQ(summary.Median, expected.Median);
            EXPECT_EQ(summary.HasMedian, expected.HasMedian);
        }
    }
}

// Alternating the two inputs on one list shows that each result depends only on its arguments.
// "often" gives eight skips of 0 and an open gap of 1, whose middle of nine is 0. "once" gives the
// open gap 9.
TEST(SkipsList, ReusedListForgetsTheEarlierNumber) {
    SkipList list;
    const std::vector<WalkIndex> often = {0, 1, 2, 3, 4, 5, 6, 7, 8};
    const std::vector<WalkIndex> once = {0};
    EXPECT_EQ(list.Summarise(often, 10).Median, 0);
    EXPECT_EQ(list.Summarise(once, 10).Median, 9);
    EXPECT_EQ(list.Summarise(often, 10).Median, 0);
    EXPECT_EQ(list.Summarise(once, 10).Median, 9);
}

struct WalkCase {
    const char *name;
    int row;
    int position;
    int number;
    std::vector<WalkIndex> hits;
};

// Walk index 0 is the oldest draw. Position -1 counts a number at any position. A position index
// counts only that column: position 1 is the second number, so 5 in the oldest draw and 2 in the
// newest. Row 2 selects the older draw, so the newest is not walked. Row 3 lies beyond the two
// loaded draws.
TEST(SkipsList, WalkFromTheOldestToTheSelectedDraw) {
    // Newest first; the oldest holds 5 twice and numbers outside the pool.
    const DrawTable draws = MakeDraws(Game535, {{1, 2, 3, 4, 5}, {5, 5, 0, 36, 255}});
    const WalkCase cases[] = {
        {"twice in a draw is one hit", 1, -1, 5, {0, 1}},
        {"newest draw walked last", 1, -1, 1, {1}},
        {"beyond the pool", 1, -1, 36, {}},
        {"zero", 1, -1, 0, {}},
        {"at a position", 1, 1, 5, {0}},
        {"at another position", 1, 1, 2, {1}},
        {"newer draws not walked", 2, -1, 5, {0}},
        {"selected draw not loaded", 3, -1, 5, {}},
    };
    for (const WalkCase &c : cases) {
        SCOPED_TRACE(c.name);
        const AnalysisInput in{.game = Game535, .draws = draws, .Row = c.row};
        const HitLists lists = WalkHits(in, c.position);
        const std::span<const WalkIndex> hits = lists.Hits(c.number);
        EXPECT_EQ(std::vector<WalkIndex>(hits.begin(), hits.end()), c.hits);
    }
}

// Newest first: index 0, 1, 2.
DrawTable SmallTable() {
    return MakeDraws(Game535, {{1, 2, 3, 4, 5}, {1, 6, 7, 8, 9}, {2, 6, 10, 11, 12}});
}

TEST(Skips, ResultTextOfASmallTable) {
    const DrawTable draws = SmallTable();
    const AnalysisInput in{.game = Game535, .draws = draws, .Row = 1};
    // Row 1 selects the newest draw, so all three draws are walked: the oldest is index 0 and the
    // newest is index 2.
    const AnalysisRun run = RunAnalysis(Option::Skips, in);

    // Last skips: 10-12 walked after two draws, 6-9 after one, the rest 0. Medians: 1 has hits
    // in the last two draws only (none, 88); 2 skips 1 then 0 (0); 6 skips 0 then 1 (0).
    const std::vector<int> byLastSkip =
        Concat({{10, 11, 12, 6, 7, 8, 9}, Range(1, 5), Range(13, 35)});
    // The second block reorders the first block by median, highest first, and keeps the first
    // block's order among ties. That is why 6 precedes 2 to 5: its last skip of 1 had put it ahead
    // of them. No median sorts as 88.
    const std::vector<int> byMedian =
        Concat({{1}, Range(13, 35), {10, 11, 12, 7, 8, 9, 6, 2, 3, 4, 5}});
    const std::vector<std::string> expected = {
        "Number/Last Skip/Skip Median:",
        "",
        Cells(byLastSkip, 35),
        Cells(Concat({Repeat(2, 3), Repeat(1, 4), Repeat(0, 28)}), 35),
        Cells(Concat({{2, 2, 2, 0, 1, 1, 1, 88, 0, 0, 0, 0}, Repeat(88, 23)}), 35),
        "",
        "",
        "Number/Skip Median:",
        "",
        Cells(byMedian, 35),
        Cells(Concat({Repeat(88, 24), {2, 2, 2, 1, 1, 1, 0, 0, 0, 0, 0}}), 35),
    };
    EXPECT_EQ(Lines(run.ResultText), expected);
    // The last line is terminated with CRLF as well, not only separated from the one before.
    EXPECT_EQ(run.ResultText.substr(run.ResultText.size() - 2), "\r\n");
}

TEST(Skips, ChartRowsMatchTheText) {
    const DrawTable draws = SmallTable();
    const AnalysisInput in{.game = Game535, .draws = draws, .Row = 1};
    const AnalysisRun run = RunAnalysis(Option::Skips, in);
    const std::vector<std::string> lines = Lines(run.ResultText);

    // Layout: the titles sit at y 5 and 90. The first block's numbers, last skips and medians sit
    // at 25, 40 and 55, and the second block's numbers and medians at 115 and 130.
    ASSERT_EQ(run.At(5).size(), 1u);
    EXPECT_EQ(run.At(5)[0]->text, lines[0]);
    EXPECT_EQ(run.At(90)[0]->text, lines[7]);
    const std::pair<int, std::size_t> rows[] = {{25, 2}, {40, 3}, {55, 4}, {115, 9}, {130, 10}};
    for (const auto &[y, line] : rows) {
        SCOPED_TRACE(y);
        const auto cells = run.At(y);
        ASSERT_EQ(cells.size(), 35u);
        std::string joined;
        for (std::size_t c = 0; c < cells.size(); ++c) {
            EXPECT_EQ(cells[c]->x0, SlotX(static_cast<int>(c)));
            joined += cells[c]->text;
        }
        EXPECT_EQ(joined, lines[line]);
    }
    // The ruler at y 175 lists 1 to 35 in plain order and matches no line of the text.
    std::string ruler;
    for (const ChartCommand *cell : run.At(175))
        ruler += cell->text;
    EXPECT_EQ(ruler, Cells(Range(1, 35), 35));
}

TEST(Skips, NoDrawsAnyRow) {
    // The table is sized only by numbers per draw and holds no draws. For any row, every last skip
    // reads 0 and every median reads 88, so both blocks list 1 to 35 in ascending order.
    const DrawTable draws(Game535.NumbersPerDraw);
    for (const int row : {1, 2, 50}) {
        SCOPED_TRACE(row);
        const AnalysisInput in{.game = Game535, .draws = draws, .Row = row};
        const std::vector<std::string> lines = Lines(RunAnalysis(Option::Skips, in).ResultText);
        ASSERT_EQ(lines.size(), 11u);
        EXPECT_EQ(lines[2], Cells(Range(1, 35), 35));
        EXPECT_EQ(lines[3], Cells(Repeat(0, 35), 35));
        EXPECT_EQ(lines[4], Cells(Repeat(88, 35), 35));
        EXPECT_EQ(lines[9], Cells(Range(1, 35), 35));
    }
}

TEST(Skips, OldestDrawSelectedWalksOnlyIt) {
    const DrawTable draws = SmallTable();
    // Row 3 selects the oldest draw, so walked is 1. Its numbers 2, 6 and 10 to 12 get an open gap
    // of 0 and a median of 0; all others have no median.
    const AnalysisInput in{.game = Game535, .draws = draws, .Row = 3};
    const std::vector<std::string> lines = Lines(RunAnalysis(Option::Skips, in).ResultText);
    EXPECT_EQ(lines[2], Cells(Range(1, 35), 35));
    EXPECT_EQ(lines[3], Cells(Repeat(0, 35), 35));
    EXPECT_EQ(
        lines[4],
        Cells(Concat({{88, 0}, Repeat(88, 3), {0}, Repeat(88, 3), {0, 0, 0}, Repeat(88, 23)}), 35));
}

TEST(Skips, LongGapsKeepAllTheirDigits) {
    // 1 only in the oldest of 301 draws; 2 in the oldest, then 300 draws later in the newest.
    std::vector<std::vector<int>> rows(301, std::vector<int>{10, 11, 12, 13, 0});
    rows.front() = {2, 10, 11, 12, 13};
    rows.back() = {1, 2, 10, 11, 12};
    DrawTable draws(Game535.NumbersPerDraw);
    // Row i is put at index i, and index 0 is the newest draw. So rows.back() becomes walk index 0
    // and rows.front() becomes walk index 300.
    for (std::size_t i = 0; i < rows.size(); ++i) {
        const std::vector<std::uint8_t> draw(rows[i].begin(), rows[i].end());
        draws.PutDraw(draw, static_cast<int>(i));
    }
    draws.DrawCount = 301;
    const AnalysisInput in{.game = Game535, .draws = draws, .Row = 1};
    const std::vector<std::string> lines = Lines(RunAnalysis(Option::Skips, in).ResultText);
    // 1: open gap 300; 2: closed skip 299 and open gap 0, upper middle 299 minus 1.
    EXPECT_EQ(lines[2].substr(0, 6), "01 02 ");
    // The value 300 takes a four-character cell instead of being cut, so the expected prefixes
    // grow from six to eight characters.
    EXPECT_EQ(lines[3].substr(0, 7), "300 00 ");
    EXPECT_EQ(lines[4].substr(0, 8), "300 298 ");
    EXPECT_EQ(lines[9].substr(0, 6), "01 02 ");
    EXPECT_EQ(lines[10].substr(0, 8), "300 298 ");
}

TEST(Skips, NextDrawIsMarkedInEveryRow) {
    const DrawTable draws = SmallTable();
    // Row 2 selects the middle draw, so the newer draw 1 2 3 4 5 is the next draw. Its numbers are
    // red on yellow in the number cell, in the value cells under it in both blocks, and in the
    // ruler, but not in the titles.
    const AnalysisInput in{.game = Game535, .draws = draws, .Row = 2};
    const AnalysisRun run = RunAnalysis(Option::Skips, in);
    const std::vector<int> nextDraw = {1, 2, 3, 4, 5};
    // Each column's number is its first cell; the value cells follow its colours.
    for (const auto &[numberRow, valueRows] :
         std::vector<std::pair<int, std::vector<int>>>{{25, {40, 55}}, {115, {130}}, {175, {}}}) {
        SCOPED_TRACE(numberRow);
        const auto numbers = run.At(numberRow);
        ASSERT_EQ(numbers.size(), 35u);
        for (std::size_t c = 0; c < numbers.size(); ++c) {
            const int number = std::stoi(numbers[c]->text);
            const bool marked = number <= 5;
            const TColor font = marked ? clRed : clBlack;
            const TColor brush = marked ? clYellow : clWhite;
            EXPECT_EQ(numbers[c]->font, font) << number;
            EXPECT_EQ(numbers[c]->brush, brush) << number;
            for (const int y : valueRows) {
                EXPECT_EQ(run.At(y)[c]->font, font) << number;
                EXPECT_EQ(run.At(y)[c]->brush, brush) << number;
            }
        }
    }
    EXPECT_EQ(run.At(5)[0]->brush, clWhite);
    EXPECT_EQ(run.At(90)[0]->font, clBlack);
}

TEST(Skips, FirstRowMarksNothing) {
    const DrawTable draws = SmallTable();
    // Row 1 selects the newest draw, which has no newer draw to mark, so no command gets the
    // yellow brush.
    const AnalysisInput in{.game = Game535, .draws = draws, .Row = 1};
    for (const ChartCommand &command : RunAnalysis(Option::Skips, in).Commands)
        EXPECT_EQ(command.brush, clWhite) << command.text;
}

} // namespace
