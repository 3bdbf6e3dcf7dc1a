// The analysis window: its length and the draws it reads, clipped to the table, for ordinary
// selections and for rows and items at the int limits.
#include <gtest/gtest.h>

#include <climits>

#include "core/analyses/analysis.h"

namespace {

// One case: a table of drawCount draws, the selected row and last-draws index, then the expected
// WindowLength and First..Last; in these cases Last - First is the number of draws read, as row 2
// with index 9 on five draws gives 4 and draws 1..5.
struct WindowCase {
    const char *name;
    int drawCount;
    int row;
    int lastDrawsIndex;
    int length;
    int first, last;
};

TEST(AnalysisWindow, LengthAndReadableDraws) {
    const Game game{5, 36};
    const WindowCase cases[] = {
        {"newest draw, three draws", 5, 1, 2, 3, 0, 3},
        {"clipped at the oldest draw", 5, 2, 9, 4, 1, 5},
        {"combo empty", 5, 1, -1, 0, 0, 0},
        {"row past the table", 5, 7, 2, -1, 6, 6},
        {"row 0 reads from draw 0", 5, 0, 2, 3, 0, 2},
        {"no draws", 0, 1, 4, 0, 0, 0},
        {"largest row and item", 5, INT_MAX, INT_MAX, 5 - (INT_MAX - 1), INT_MAX - 1, INT_MAX - 1},
        {"smallest row", 5, INT_MIN + 1, INT_MAX, 5, 0, 0},
        {"count past the table", MaxDraws + 5, 1, MaxDraws + 4, MaxDraws + 5, 0, MaxDraws},
    };
    // Length and range are checked apart because they can differ: row 0 with index 2 keeps length
    // 3 while its draws clip to 0..2.
    for (const WindowCase &c : cases) {
        SCOPED_TRACE(c.name);
        DrawTable draws(game.NumbersPerDraw);
        draws.DrawCount = c.drawCount;
        AnalysisInput in{game, draws};
        in.Row = c.row;
        in.LastDrawsIndex = c.lastDrawsIndex;
        EXPECT_EQ(in.WindowLength(), c.length);
        const AnalysisInput::DrawRange window = in.WindowDraws();
        EXPECT_EQ(window.First, c.first);
        EXPECT_EQ(window.Last, c.last);
    }
}

} // namespace
