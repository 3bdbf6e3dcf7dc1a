#include "platform/chart_render.h"

#include <QFontMetrics>
#include <QPainter>
#include <cstdlib>

#include "platform/colors.h"

QFont ChartFont() {
    QFont font(QStringLiteral("Sans Serif"));
    font.setStyleHint(QFont::SansSerif);
    font.setPixelSize(11);
    // Narrowed so that a number cell keeps a gap to the next 14-pixel slot.
    font.setStretch(85);
    // Crisp like the small screen fonts the chart was laid out for; exact colours besides.
    font.setStyleStrategy(QFont::NoAntialias);
    return font;
}

namespace {
// Every pixel from (x0, y0) towards (x1, y1), the end point itself left out; pixels outside the
// image are skipped.
void PlotLine(QImage &image, int x0, int y0, int x1, int y1, QRgb colour) {
    const int dx = std::abs(x1 - x0), sx = x0 < x1 ? 1 : -1;
    const int dy = -std::abs(y1 - y0), sy = y0 < y1 ? 1 : -1;
    int error = dx + dy;
    while (x0 != x1 || y0 != y1) {
        if (x0 >= 0 && y0 >= 0 && x0 < image.width() && y0 < image.height())
            reinterpret_cast<QRgb *>(image.scanLine(y0))[x0] = colour;
        const int twice = 2 * error;
        if (twice >= dy) {
            error += dy;
            x0 += sx;
        }
        if (twice <= dx) {
            error += dx;
            y0 += sy;
        }
    }
}
} // namespace

QImage RenderChart(const ChartBitmap &chart) {
    QImage image(std::max(chart.Width, 1), std::max(chart.Height, 1), QImage::Format_RGB32);
    image.fill(ToQColor(chart.Background()));
    QPainter painter(&image);
    const QFont font = ChartFont();
    painter.setFont(font);
    const QFontMetrics metrics(font);
    for (const ChartCommand &command : chart.Commands()) {
        if (command.kind == ChartCommand::Kind::Line) {
            const QColor pen = ToQColor(command.font);
            const int x0 = command.x0, y0 = command.y0, x1 = command.x1, y1 = command.y1;
            if (x0 == x1 && y0 != y1) {
                painter.fillRect(QRect(x0, y0 < y1 ? y0 : y1 + 1, 1, std::abs(y1 - y0)), pen);
            } else if (y0 == y1 && x0 != x1) {
                painter.fillRect(QRect(x0 < x1 ? x0 : x1 + 1, y0, std::abs(x1 - x0), 1), pen);
            } else {
                painter.end();
                PlotLine(image, x0, y0, x1, y1, pen.rgb());
                painter.begin(&image);
                painter.setFont(font);
            }
            continue;
        }
        const QString text =
            QString::fromLatin1(command.text.data(), static_cast<qsizetype>(command.text.size()));
        const QRect box(command.x0, command.y0, metrics.horizontalAdvance(text), metrics.height());
        painter.fillRect(box, ToQColor(command.brush));
        painter.setPen(ToQColor(command.font));
        painter.drawText(QPoint(command.x0, command.y0 + metrics.ascent()), text);
    }
    return image;
}
