// Small fixtures for the analyses' tests: a draw table from rows, and one run of an option.
#pragma once

#include <initializer_list>
#include <string>
#include <vector>

#include "analyses/analysis.h"
#include "analyses/options.h"

inline DrawTable MakeDraws(const Game &game, std::initializer_list<std::vector<int>> rows) {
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
};

inline AnalysisRun Run(int option, const AnalysisInput &in) {
    ChartBitmap chart(in.game.ChartWidth(), ChartHeight);
    ChartWriter writer(chart, in);
    RunOption(option, in, writer);
    return {chart.Commands(), writer.ResultText()};
}
