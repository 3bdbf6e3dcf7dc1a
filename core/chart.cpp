// Each text and line is recorded with the colours set when it was drawn; Clear starts the list
// over in the brush colour. The grid overlay draws its lime lines the same way.
#include "core/chart.h"

void ChartBitmap::TextOut(int x, int y, std::string text) {
    commands.push_back(
        {ChartCommand::Kind::Text, x, y, x, y, FontColor, BrushColor, std::move(text)});
}

void ChartBitmap::MoveTo(int x, int y) {
    penX = x;
    penY = y;
}

void ChartBitmap::LineTo(int x, int y) {
    commands.push_back({ChartCommand::Kind::Line, penX, penY, x, y, PenColor, BrushColor, {}});
    penX = x;
    penY = y;
}

void ChartBitmap::Clear() {
    commands.clear();
    background = BrushColor;
}

void DrawGridOverlay(ChartBitmap &chart, int poolSize, int step, int bias) {
    chart.PenColor = clLime;
    int slot = bias;
    int count = 0;
    do {
        chart.MoveTo(SlotWidth * slot + 1, 0);
        chart.LineTo(SlotWidth * slot + 1, chart.Height);
        slot += step;
        ++count;
    } while (slot <= poolSize && count < poolSize);
    const int right = SlotWidth * poolSize + 1;
    chart.MoveTo(0, VisibleChartHeight - 1);
    chart.LineTo(right, VisibleChartHeight - 1);
    chart.MoveTo(0, 1);
    chart.LineTo(right, 1);
    chart.PenColor = clBlack;
}
