// The draws grid's painting: the selected draw's row, and its numbers wherever they occur in
// older draws.
#include <QPainter>

#include "platform/colors.h"
#include "platform/single_byte.h"
#include "platform/string_grid.h"
#include "windows/main_5x36.h"

namespace {
constexpr int TextOffset = 2;

void WriteCell(QPainter &canvas, const QRect &rect, TColor brush, TColor font,
               const QString &text) {
    canvas.fillRect(rect, ToQColor(brush));
    canvas.setPen(ToQColor(font));
    canvas.drawText(rect.adjusted(TextOffset, TextOffset, 0, 0), Qt::AlignLeft | Qt::AlignTop,
                    text);
}
} // namespace

std::string TForm1::SelectedRowText(const TStringGrid &Grid) const {
    std::string text;
    for (int i = 0; i < game.NumbersPerDraw; ++i) {
        text += Latin1Bytes(Grid.Cells(i + 2, Grid.Row()));
        if (i + 1 < game.NumbersPerDraw)
            text += ' ';
    }
    return text;
}

// The matches depend only on the selected row, so one pass per repaint serves every cell: a
// cell is marked when its draw is older than the selected one and its number is selected.
void TForm1::PrepareGridPaint() {
    std::array<std::uint8_t, MaxNumbersPerDraw> numbers{};
    const ParseResult parsed =
        ParseNumbers(SelectedRowText(*StringGrid1), std::span(numbers).first(game.NumbersPerDraw));
    paintState.Row = StringGrid1->Row();
    paintState.Selected.fill(false);
    const int stored = std::min(parsed.Count, game.NumbersPerDraw);
    for (int i = 0; i < stored; ++i)
        paintState.Selected[numbers[static_cast<std::size_t>(i)]] = true;
}

void TForm1::StringGrid1DrawCell(QPainter &canvas, int ACol, int ARow, const QRect &Rect) {
    const bool selectedRow = ARow == paintState.Row;
    TColor font = clBlue;

    // Rows whose largest number reads 103..105 or 203..205 are coloured by it.
    bool tested = false;
    const QString column8 = StringGrid1->Cells(8, ARow);
    if (column8.contains(QLatin1String("03"))) {
        font = clBlue;
        tested = true;
    }
    if (column8.contains(QLatin1String("04"))) {
        font = clLime;
        tested = true;
    }
    if (column8.contains(QLatin1String("05"))) {
        font = clRed;
        tested = true;
    }
    if (selectedRow || tested)
        WriteCell(canvas, Rect, selectedRow ? SelectedRowColor : clWhite, font,
                  StringGrid1->Cells(ACol, ARow));

    const int index = ARow - 1;
    const int position = ACol - 2;
    if (index < paintState.Row || index >= Draws.DrawCount || position < 0 ||
        position >= game.NumbersPerDraw)
        return;
    const std::uint8_t value = Draws.Entry(index)[position];
    if (paintState.Selected[value])
        WriteCell(canvas, Rect, MatchCellColor, clBlue, QString::number(value));
}
