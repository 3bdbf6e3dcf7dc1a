// Small fixtures for the analyses' tests: tables of draws and custom rows, one run of an option,
// and what the run wrote.
#pragma once

#include <initializer_list>
#include <string>
#include <vector>

#include "core/analyses/analysis.h"
#include "core/analyses/options.h"

// Row i becomes draw i (newest first), cut or padded with zeros to K numbers.
inline DrawTable MakeDraws(const Game &game, const std::vector<std::vector<int>> &rows) {
    DrawTable table(game.NumbersPerDraw);
    int index = 0;
    for (const std::vector<int> &row : rows) {
        std::vector<std::uint8_t> draw(static_cast<std::size_t>(game.NumbersPerDraw), 0);
        for (std::size_t j = 0; j < row.size() && j < draw.size(); ++j)
            draw[j] = static_cast<std::uint8_t>(row[j]);
        table.PutDraw(draw, index++);
    }
    table.DrawCount = index;
    return table;
}

// A full table of byte noise: entry j of draw i is (i x rowStep + j x positionStep) mod 256, so
// every byte value turns up, numbers outside 1..N among them.
inline DrawTable NoiseDraws(const Game &game, int rowStep, int positionStep) {
    DrawTable table(game.NumbersPerDraw);
    std::vector<std::uint8_t> draw(static_cast<std::size_t>(game.NumbersPerDraw));
    for (int i = 0; i < MaxDraws; ++i) {
        for (std::size_t j = 0; j < draw.size(); ++j)
            draw[j] =
                static_cast<std::uint8_t>((i * rowStep + static_cast<int>(j) * positionStep) % 256);
        table.PutDraw(draw, i);
    }
    table.DrawCount = MaxDraws;
    return table;
}

// A confirmed custom list of the rows, each cut or padded with zeros to K numbers.
inline CustomList MakeCustom(const Game &game, const std::vector<std::vector<int>> &rows) {
    CustomList list(game.NumbersPerDraw);
    for (std::size_t i = 0; i < rows.size(); ++i) {
        std::vector<std::uint8_t> row(static_cast<std::size_t>(game.NumbersPerDraw), 0);
        for (std::size_t j = 0; j < rows[i].size() && j < row.size(); ++j)
            row[j] = static_cast<std::uint8_t>(rows[i][j]);
        list.PutCustomDraw(row, static_cast<int>(i));
    }
    list.CustomCount = static_cast<int>(rows.size());
    return list;
}

// Chart slots are 14 pixels wide, a cell's text starting 2 pixels in: the x of slot j (from 0).
constexpr int SlotX(int slot) {
    return 14 * slot + 2;
}
// The ruler and the number-ordered rows put number n in slot n - 1.
constexpr int NumberX(int number) {
    return SlotX(number - 1);
}

// Red on yellow: a number of the next draw.
inline bool IsMarked(const ChartCommand &c) {
    return c.font == clRed && c.brush == clYellow;
}
// Black on white.
inline bool IsPlain(const ChartCommand &c) {
    return c.font == clBlack && c.brush == clWhite;
}

struct AnalysisRun {
    std::vector<ChartCommand> Commands;
    std::string ResultText;

    // The texts written at row y, in the order written.
    std::vector<const ChartCommand *> At(int y) const {
        std::vector<const ChartCommand *> found;
        for (const ChartCommand &c : Commands)
            if (c.kind == ChartCommand::Kind::Text && c.y0 == y)
                found.push_back(&c);
        return found;
    }

    // The texts written at row y, joined in the order written.
    std::string Joined(int y) const {
        std::string text;
        for (const ChartCommand *c : At(y))
            text += c->text;
        return text;
    }
};

inline AnalysisRun RunAnalysis(Option option, const AnalysisInput &in) {
    ChartBitmap chart(in.game.ChartWidth(), ChartHeight);
    ChartWriter writer(chart, in);
    RunOption(option, in, writer);
    return {chart.Commands(), writer.ResultText()};
}

// The option with the selected row and the "Use Last Draws:" index; every other control as the
// window starts.
inline AnalysisRun RunAnalysis(Option option, const Game &game, const DrawTable &draws, int row,
                               int lastDrawsIndex = -1) {
    AnalysisInput in{game, draws};
    in.Row = row;
    in.LastDrawsIndex = lastDrawsIndex;
    return RunAnalysis(option, in);
}
