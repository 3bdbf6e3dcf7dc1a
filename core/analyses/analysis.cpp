// The analysis window worked out in wide integers, so that any row and item stay inside the
// table; the writer's number cells, next-draw marking, ruler, union rows and CR LF result text.
#include "core/analyses/analysis.h"

#include "core/analyses/helpers.h"

#include <algorithm>
#include <climits>

// Example: LastDrawsIndex 49 asks for 50 draws; with DrawCount 100 and Row 80 (sel 79), L is 100 -
// 79 = 21.
int AnalysisInput::WindowLength() const {
    // Wide arithmetic: a row or index near the int limits must not overflow.
    long long length = static_cast<long long>(LastDrawsIndex) + 1;
    const long long sel = static_cast<long long>(Row) - 1;
    if (length > draws.DrawCount)
        length = draws.DrawCount;
    if (sel + length > draws.DrawCount)
        length = draws.DrawCount - sel;
    // Length never exceeds DrawCount here, so only the floor needs guarding against a very
    // negative value.
    return static_cast<int>(std::max<long long>(length, INT_MIN));
}

AnalysisInput::DrawRange AnalysisInput::WindowDraws() const {
    const long long sel = static_cast<long long>(Row) - 1;
    const long long first = std::max(sel, 0LL);
    // Example: Row 0 gives sel -1, First 0 and, with L 5, Last 4.
    const long long last = std::min({sel + WindowLength(), static_cast<long long>(draws.DrawCount),
                                     static_cast<long long>(MaxDraws)});
    // Raising Last to First turns a negative L into an empty range, never a reversed one.
    return {static_cast<int>(first), static_cast<int>(std::max(last, first))};
}

ChartWriter::ChartWriter(ChartBitmap &chart, const AnalysisInput &input)
    : chart(chart), input(input) {
    // Index Row - 2 holds the draw that followed the selected one; for Row 1 nextDraw keeps its
    // zeros.
    if (input.Row >= 2)
        input.draws.GetDraw(nextDraw, input.Row - 2);
}

bool ChartWriter::IsMarked(int number) const {
    return input.Row >= 2 && DrawContains(number, nextDraw.data(), input.game.NumbersPerDraw);
}

void ChartWriter::Mark(int number) {
    if (!IsMarked(number))
        return;
    chart.FontColor = clRed;
    chart.BrushColor = clYellow;
}

void ChartWriter::ResetColours() {
    chart.FontColor = clBlack;
    chart.BrushColor = clWhite;
}

void ChartWriter::Text(int x, int y, const std::string &text) {
    chart.TextOut(x, y, text);
}

void ChartWriter::Title(int y, const std::string &text) {
    chart.TextOut(2, y, text);
    AddLine(text);
}

void ChartWriter::Cell(int x, int y, int value, std::string &row) {
    // The same text goes to the chart and to row: 7 in a pool of 49 gives "07 ".
    std::string cell = PadNumber(value, input.game.PoolSize) + " ";
    row += cell;
    chart.TextOut(x, y, std::move(cell));
}

void ChartWriter::MarkedCell(int x, int y, int number, std::string &row) {
    Mark(number);
    Cell(x, y, number, row);
    ResetColours();
}

std::string ChartWriter::Ruler(int y) {
    std::string row;
    for (int n = 1; n <= input.game.PoolSize; ++n)
        MarkedCell(SlotWidth * n - 12, y, n, row);
    return row;
}

std::string ChartWriter::UnionRow(int y, std::span<const std::uint8_t> values) {
    std::string row;
    int count = 0;
    for (const std::uint8_t value : values) {
        if (value == 0)
            continue;
        MarkedCell(SlotWidth * count + 2, y, value, row);
        ++count;
    }
    const std::string countCell = "   (" + PadNumber(count, input.game.PoolSize) + ")";
    // The count cell takes the slot after the last value, in the black on white left by
    // MarkedCell: values 5, 0, 12 put it in slot 2.
    chart.TextOut(SlotWidth * count + 2, y, countCell);
    return row + countCell;
}

std::string ChartWriter::ResultText() const {
    std::string text;
    for (const std::string &line : lines) {
        text += line;
        // Every line, the last and the empty ones included, ends with CR LF.
        text += "\r\n";
    }
    return text;
}
