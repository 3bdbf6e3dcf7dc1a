// The chart: an off-screen drawing kept as a list of drawing calls, rendered by the platform.
#pragma once

#include <cstdint>
#include <string>
#include <vector>

// A colour as 0x00BBGGRR: blue in the high byte, red in the low one.
using TColor = std::uint32_t;
constexpr TColor clBlack = 0x000000;
constexpr TColor clWhite = 0xFFFFFF;
constexpr TColor clRed = 0x0000FF;
constexpr TColor clYellow = 0x00FFFF;
constexpr TColor clBlue = 0xFF0000;
constexpr TColor clLime = 0x00FF00;
constexpr TColor clSilver = 0xC0C0C0;

constexpr int ChartHeight = 640;
constexpr int VisibleChartHeight = 410;
constexpr int SlotWidth = 14;

constexpr int RedOf(TColor c) {
    return c & 0xFF;
}
constexpr int GreenOf(TColor c) {
    return (c >> 8) & 0xFF;
}
constexpr int BlueOf(TColor c) {
    return (c >> 16) & 0xFF;
}

struct ChartCommand {
    enum class Kind { Text, Line };
    Kind kind;
    int x0, y0, x1, y1; // text at (x0, y0); line from (x0, y0) to (x1, y1), end excluded
    TColor font;        // text colour, or the pen of a line
    TColor brush;       // opaque box behind a text
    std::string text;
};

class ChartBitmap {
public:
    ChartBitmap(int width, int height) : Width(width), Height(height) {}

    const int Width;
    const int Height;

    TColor FontColor = clBlack;
    TColor BrushColor = clWhite;
    TColor PenColor = clBlue;

    void TextOut(int x, int y, std::string text);
    void MoveTo(int x, int y);
    void LineTo(int x, int y);
    // Fills the whole bitmap with the current brush; the chart starts over.
    void Clear();

    TColor Background() const { return background; }
    const std::vector<ChartCommand> &Commands() const { return commands; }

private:
    TColor background = clWhite;
    int penX = 0, penY = 0;
    std::vector<ChartCommand> commands;
};

// The grid overlay: vertical lines every `step` slots from slot `bias`, at most poolSize of
// them, and the two horizontal lines at y 409 and y 1.
void DrawGridOverlay(ChartBitmap &chart, int poolSize, int step, int bias);
