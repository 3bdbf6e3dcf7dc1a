// The renderer: each distinct text shaped once into runs of pixels and then copied, lines set
// pixel by pixel; a text whose glyphs come out blended is painted through QPainter instead.
#include "platform/chart_render.h"

#include <QFontMetrics>
#include <QPainter>
#include <algorithm>
#include <cstdint>
#include <cstdlib>
#include <string>
#include <unordered_map>
#include <vector>

#include "platform/colors.h"
#include "platform/single_byte.h"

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

// The image's pixels, looked up once per render rather than once per row written.
struct Pixels {
    explicit Pixels(QImage &image)
        : bits(reinterpret_cast<QRgb *>(image.bits())), stride(image.bytesPerLine() / 4),
          width(image.width()), height(image.height()) {}

    QRgb *bits;
    qsizetype stride;
    int width, height;

    // Sets the pixels of [x, x + w) x [y, y + h) that lie in the image. Wide integers, so that
    // no coordinate a chart can hold overflows.
    void Fill(std::int64_t x, std::int64_t y, std::int64_t w, std::int64_t h, QRgb colour) const {
        const std::int64_t left = std::max<std::int64_t>(x, 0);
        const std::int64_t right = std::min<std::int64_t>(x + w, width);
        const std::int64_t top = std::max<std::int64_t>(y, 0);
        const std::int64_t bottom = std::min<std::int64_t>(y + h, height);
        for (std::int64_t row = top; row < bottom && left < right; ++row)
            std::fill(bits + row * stride + left, bits + row * stride + right, colour);
    }

    // Every pixel from (x0, y0) towards (x1, y1), the end point itself left out; pixels outside
    // the image are skipped.
    void Line(int x0, int y0, int x1, int y1, QRgb colour) const {
        const int dx = std::abs(x1 - x0), sx = x0 < x1 ? 1 : -1;
        const int dy = -std::abs(y1 - y0), sy = y0 < y1 ? 1 : -1;
        int error = dx + dy;
        while (x0 != x1 || y0 != y1) {
            if (x0 >= 0 && y0 >= 0 && x0 < width && y0 < height)
                bits[y0 * stride + x0] = colour;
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
};

// A text as the chart font draws it, from the top-left corner of its box: the box's width and
// the runs of pixels its glyphs set, which may reach beyond the box.
struct TextShape {
    struct Run {
        int X, Y, Length;
    };
    int Width = 0;
    std::vector<Run> Runs;
    // False when the glyphs came out blended rather than in the pen's colour alone: such a text
    // is painted through QPainter every time.
    bool Solid = true;
};

// Shaping is what a chart of a thousand cells would spend its time on, and the cells repeat
// the same few hundred texts; each is shaped once and then copied as pixels.
class ShapeCache {
public:
    ShapeCache() {
        const QFontMetrics metrics(ChartFont());
        ascent = metrics.ascent();
        height = metrics.height();
    }

    int Ascent() const { return ascent; }
    int Height() const { return height; }

    const TextShape &Shape(const std::string &text) {
        if (const auto found = shapes.find(text); found != shapes.end())
            return found->second;
        // Texts of real charts number a few hundred; a flood of distinct ones starts over.
        if (shapes.size() >= MaxShapes)
            shapes.clear();
        return shapes.emplace(text, MakeShape(Latin1(text))).first->second;
    }

private:
    static constexpr std::size_t MaxShapes = 2048;

    // Plain numbers only: the cache outlives the application, and with it Qt's fonts.
    int ascent = 0;
    int height = 0;
    std::unordered_map<std::string, TextShape> shapes;

    TextShape MakeShape(const QString &text) const {
        const QFont font = ChartFont();
        const QFontMetrics metrics(font);
        TextShape shape;
        shape.Width = metrics.horizontalAdvance(text);
        if (text.isEmpty())
            return shape;
        // Room all round for whatever the glyphs reach past their box.
        const QRect ink = metrics.boundingRect(text).translated(0, ascent);
        const int margin = height;
        const int left = std::min(0, ink.left()) - margin;
        const int top = std::min(0, ink.top()) - margin;
        const int right = std::max(shape.Width, ink.right() + 1) + margin;
        const int bottom = std::max(height, ink.bottom() + 1) + margin;
        QImage canvas(right - left, bottom - top, QImage::Format_RGB32);
        const QRgb white = qRgb(255, 255, 255), black = qRgb(0, 0, 0);
        canvas.fill(white);
        {
            QPainter painter(&canvas);
            painter.setFont(font);
            painter.setPen(QColor(black));
            painter.drawText(QPoint(-left, -top + ascent), text);
        }
        for (int y = 0; y < canvas.height(); ++y) {
            const QRgb *line = reinterpret_cast<const QRgb *>(canvas.constScanLine(y));
            for (int x = 0; x < canvas.width();) {
                if (line[x] == white) {
                    ++x;
                    continue;
                }
                const int start = x;
                while (x < canvas.width() && line[x] == black)
                    ++x;
                if (x == start) {
                    shape.Solid = false;
                    return shape;
                }
                shape.Runs.push_back({start + left, y + top, x - start});
            }
        }
        return shape;
    }
};

ShapeCache &Shapes() {
    // Rendering may happen on any thread that paints images; each keeps its own shapes.
    thread_local ShapeCache cache;
    return cache;
}

void PaintText(QImage &image, const ShapeCache &shapes, const ChartCommand &command, int width) {
    QPainter painter(&image);
    painter.setFont(ChartFont());
    painter.fillRect(QRect(command.x0, command.y0, width, shapes.Height()),
                     ToQColor(command.brush));
    painter.setPen(ToQColor(command.font));
    painter.drawText(QPoint(command.x0, command.y0 + shapes.Ascent()), Latin1(command.text));
}

} // namespace

QImage RenderChart(const ChartBitmap &chart) {
    QImage image(std::max(chart.Width, 1), std::max(chart.Height, 1), QImage::Format_RGB32);
    image.fill(ToQColor(chart.Background()));
    ShapeCache &shapes = Shapes();
    const Pixels pixels(image);
    for (const ChartCommand &command : chart.Commands()) {
        if (command.kind == ChartCommand::Kind::Line) {
            const QRgb pen = ToQColor(command.font).rgb();
            const int x0 = command.x0, y0 = command.y0, x1 = command.x1, y1 = command.y1;
            if (x0 == x1 && y0 != y1)
                pixels.Fill(x0, y0 < y1 ? y0 : std::int64_t{y1} + 1, 1,
                            std::abs(std::int64_t{y1} - y0), pen);
            else if (y0 == y1 && x0 != x1)
                pixels.Fill(x0 < x1 ? x0 : std::int64_t{x1} + 1, y0,
                            std::abs(std::int64_t{x1} - x0), 1, pen);
            else
                pixels.Line(x0, y0, x1, y1, pen);
            continue;
        }
        const TextShape &shape = shapes.Shape(command.text);
        if (!shape.Solid) {
            // QPainter writes into the same pixels; nothing here holds a copy of them.
            PaintText(image, shapes, command, shape.Width);
            continue;
        }
        pixels.Fill(command.x0, command.y0, shape.Width, shapes.Height(),
                    ToQColor(command.brush).rgb());
        const QRgb ink = ToQColor(command.font).rgb();
        for (const TextShape::Run &run : shape.Runs)
            pixels.Fill(std::int64_t{command.x0} + run.X, std::int64_t{command.y0} + run.Y,
                        run.Length, 1, ink);
    }
    return image;
}
