// The sixteen games: each one's window and chart widths, grid columns and step, file format,
// file name and title, and the look-up by name.
#include <gtest/gtest.h>

#include "core/game.h"

// Each row gives one game's expected widths, grid and file format. In every row the chart width is
// 15 less than the start width, and the grid has two more columns than the game has numbers per
// draw. Only the five-number games use the dated format.
TEST(Games, TableGivesWidthsStepsAndFormats) {
    struct Row {
        const char *name;
        int startWidth, chartWidth, gridColumns, gridStep;
        DrawsFormat format;
    };
    const Row rows[] = {
        {"7x45", 702, 687, 9, 7, DrawsFormat::Plain}, {"7x40", 624, 609, 9, 6, DrawsFormat::Plain},
        {"6x45", 702, 687, 8, 7, DrawsFormat::Plain}, {"6x56", 874, 859, 8, 9, DrawsFormat::Plain},
        {"6x52", 811, 796, 8, 8, DrawsFormat::Plain}, {"6x49", 764, 749, 8, 8, DrawsFormat::Plain},
        {"6x42", 655, 640, 8, 7, DrawsFormat::Plain}, {"6x54", 842, 827, 8, 9, DrawsFormat::Plain},
        {"5x56", 874, 859, 7, 9, DrawsFormat::Dated}, {"5x35", 546, 531, 7, 5, DrawsFormat::Dated},
        {"5x45", 702, 687, 7, 7, DrawsFormat::Dated}, {"5x39", 608, 593, 7, 6, DrawsFormat::Dated},
        {"5x36", 562, 547, 7, 6, DrawsFormat::Dated}, {"5x42", 655, 640, 7, 7, DrawsFormat::Dated},
        {"5x47", 733, 718, 7, 7, DrawsFormat::Dated}, {"5x59", 920, 905, 7, 9, DrawsFormat::Dated},
    };
    // The row count must match Games, so a game listed there without a row here fails.
    ASSERT_EQ(std::size(rows), Games.size());
    for (const Row &row : rows) {
        const Game *game = FindGame(row.name);
        ASSERT_NE(game, nullptr) << row.name;
        EXPECT_EQ(game->StartWidth(), row.startWidth) << row.name;
        EXPECT_EQ(game->ChartWidth(), row.chartWidth) << row.name;
        EXPECT_EQ(game->GridColumns(), row.gridColumns) << row.name;
        EXPECT_EQ(game->GridStep(), row.gridStep) << row.name;
        EXPECT_EQ(game->Format(), row.format) << row.name;
        // The file name is the game's name plus .txt, for example 7x45.txt.
        EXPECT_EQ(game->DrawsFileName(), std::string(row.name) + ".txt");
        EXPECT_EQ(game->ApplicationTitle(), std::string("Quorvel ") + row.name);
    }
    // FindGame returns null both for a name no game in the table carries and for an empty name.
    EXPECT_EQ(FindGame("7x46"), nullptr);
    EXPECT_EQ(FindGame(""), nullptr);
}
