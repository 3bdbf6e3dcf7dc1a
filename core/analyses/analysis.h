// What every analysis reads and how it writes: the input taken from the main window's
// controls, and the writer that puts cells on the chart and lines into the result text.
#pragma once

#include <array>
#include <cstdint>
#include <span>
#include <string>
#include <vector>

#include "core/chart.h"
#include "core/draw_table.h"
#include "core/game.h"
#include "core/number_lists.h"

// The state of the main window that an analysis may read. An analysis never reads a widget.
struct AnalysisInput {
    const Game &game;
    const DrawTable &draws;
    int Row = 1;             // StringGrid1.Row: the selected draw is index Row - 1
    int LastDrawsIndex = -1; // ComboBox_last_draws.ItemIndex, -1 while the combo is empty
    bool Median = false;     // xpCheckBox_median
    bool CustomMode = false; // CheckBox_Cold_number_Custom
    std::string LeftRightCaption = "<---";  // Button_left_right
    std::string CenterCaption = "X";        // Button_center
    const SieveTables *Sieve = nullptr;     // Form_Sieve's tables; null reads as all zeros
    const CustomList *CustomRows = nullptr; // Form_Custom's list; null reads as empty
    char DecimalSeparator = '.';            // from the user's regional settings

    int Selected() const { return Row - 1; }
    // L of the analysis window: the "Use Last Draws:" count clipped to the table and to the
    // draws from the selected one back to the oldest. The window is empty when L <= 0.
    int WindowLength() const;

    // Table indexes First..Last-1; First <= Last.
    struct DrawRange {
        int First, Last;
    };
    // The window's draws that can be read: from the selected draw (0 at the least) for L draws,
    // none past DrawCount or MaxDraws.
    DrawRange WindowDraws() const;
};

// Writes one analysis's chart cells and collects its result-text lines, with the next-draw
// marking of the selected draw's successor.
class ChartWriter {
public:
    ChartWriter(ChartBitmap &chart, const AnalysisInput &input);

    // True when the draw after the selected one exists (Row >= 2) and holds number.
    bool IsMarked(int number) const;
    // Switches to red on yellow when number is marked; leaves the colours alone otherwise.
    void Mark(int number);
    // Black on white: after every cell or group of cells.
    void ResetColours();

    // Text in the colours in force.
    void Text(int x, int y, const std::string &text);
    // A title: text at x 2, and the same text as the next line.
    void Title(int y, const std::string &text);
    // A number cell "07 " in the colours in force, appended to row.
    void Cell(int x, int y, int value, std::string &row);
    // The cell of number, marked by itself, then black on white again.
    void MarkedCell(int x, int y, int number, std::string &row);
    // The ruler: the number cell of n in slot n - 1 for n = 1..PoolSize, each marked by itself.
    // Returns its text.
    std::string Ruler(int y);
    // A union row: the non-zero values in their order from slot 0, each marked by itself, then
    // the count cell "   (07)", never marked. Returns its text.
    std::string UnionRow(int y, std::span<const std::uint8_t> values);

    void AddLine(std::string line) { lines.push_back(std::move(line)); }
    const std::vector<std::string> &Lines() const { return lines; }
    // Each line followed by CR LF.
    std::string ResultText() const;

private:
    ChartBitmap &chart;
    const AnalysisInput &input;
    std::array<std::uint8_t, MaxNumbersPerDraw> nextDraw{};
    std::vector<std::string> lines;
};

using AnalysisRoutine = void (*)(const AnalysisInput &, ChartWriter &);
