// The chart renderer against plain QPainter painting of the same display list: every option's
// chart on real draws, the image's edges, and more distinct texts than the renderer keeps shaped;
// sloped lines against their exact pixels.
#include <QFontMetrics>
#include <QPainter>
#include <QTest>
#include <cstdlib>

#include "core/analyses/options.h"
#include "core/draws_file.h"
#include "platform/chart_render.h"
#include "platform/colors.h"
#include "platform/single_byte.h"
#include "platform/text_file.h"

namespace {

// Each text as a filled box and drawText, each line as a one-pixel-wide rectangle: slow and
// plainly right. The program draws only level and upright lines; sloped ones are checked
// against their pixels in slopedLinesSetExactlyTheirPixels.
QImage PaintedChart(const ChartBitmap &chart) {
    // max(…, 1) turns a chart of zero width or height into a 1x1 image, so there is still an image
    // to compare.
    QImage image(std::max(chart.Width, 1), std::max(chart.Height, 1), QImage::Format_RGB32);
    image.fill(ToQColor(chart.Background()));
    QPainter painter(&image);
    const QFont font = ChartFont();
    painter.setFont(font);
    const QFontMetrics metrics(font);
    // Commands are replayed in their stored order, so a later text or line covers an earlier one
    // where they overlap.
    for (const ChartCommand &command : chart.Commands()) {
        if (command.kind == ChartCommand::Kind::Line) {
            if (command.x0 != command.x1 && command.y0 != command.y1)
                qFatal("PaintedChart draws level and upright lines only");
            // From the start towards the end, the end point left out.
            const int stepX = command.x1 > command.x0 ? 1 : command.x1 < command.x0 ? -1 : 0;
            // For (60,49)->(60,10): stepX is 0 and stepY is -1, so lastY is 11, and the span
            // covers the rows 11..49 of column 60. The end point is never filled.
            const int stepY = command.y1 > command.y0 ? 1 : command.y1 < command.y0 ? -1 : 0;
            const int lastX = command.x1 - stepX, lastY = command.y1 - stepY;
            // A QRect built from two points includes both corners, so a one-pixel-wide span needs
            // no size correction.
            const QRect span(QPoint(std::min(command.x0, lastX), std::min(command.y0, lastY)),
                             QPoint(std::max(command.x0, lastX), std::max(command.y0, lastY)));
            // A zero-length line such as (70,30)->(70,30) has both steps 0 and fills nothing.
            if (stepX != 0 || stepY != 0)
                painter.fillRect(span, ToQColor(command.font));
            continue;
        }
        const QString text = Latin1(command.text);
        // The box is one advance wide and one full font height tall, so it also covers the
        // descenders below the baseline.
        painter.fillRect(
            QRect(command.x0, command.y0, metrics.horizontalAdvance(text), metrics.height()),
            ToQColor(command.brush));
        painter.setPen(ToQColor(command.font));
        // drawText takes a baseline point; y0 is the top of the text, so the ascent is added.
        painter.drawText(QPoint(command.x0, command.y0 + metrics.ascent()), text);
    }
    return image;
}

// Empty when both images are the same; otherwise where they first differ.
QString FirstDifference(const QImage &rendered, const QImage &painted) {
    // A size mismatch is reported before any pixels are compared, since pixel(x, y) would read
    // past the smaller image.
    if (rendered.size() != painted.size())
        return QStringLiteral("size %1x%2, painted %3x%4")
            .arg(rendered.width())
            .arg(rendered.height())
            .arg(painted.width())
            .arg(painted.height());
    // The whole-image comparison gives a quick answer; the loops below only locate the first
    // differing pixel, scanning row by row.
    if (rendered == painted)
        return {};
    for (int y = 0; y < rendered.height(); ++y)
        for (int x = 0; x < rendered.width(); ++x)
            if (rendered.pixel(x, y) != painted.pixel(x, y))
                return QStringLiteral("pixel (%1, %2): %3, painted %4")
                    .arg(x)
                    .arg(y)
                    .arg(rendered.pixel(x, y), 8, 16)
                    .arg(painted.pixel(x, y), 8, 16);
    return {};
}

void CompareWithPainting(const ChartBitmap &chart) {
    const QString difference = FirstDifference(RenderChart(chart), PaintedChart(chart));
    QVERIFY2(difference.isEmpty(), qPrintable(difference));
}

// The made-up draws file of the game from samples/.
DrawTable SampleDraws(const Game &game) {
    // The file name is the game's name plus ".txt" in the samples folder. Files above
    // MaxDrawsFileBytes are read under that cap.
    const TextFile file =
        ReadTextFile(QStringLiteral(QUORVEL_SAMPLES "/") + QString::fromStdString(game.Name()) +
                         QStringLiteral(".txt"),
                     MaxDrawsFileBytes);
    DrawTable draws(game.NumbersPerDraw);
    // An unreadable file gives an empty table, and everyOptionMatchesPainting's DrawCount > row
    // check then fails.
    if (!file.Ok())
        return draws;
    const DrawsFileContents contents = ReadDrawsFile(file.Bytes, game);
    for (const DrawsFileRow &row : contents.Rows)
        draws.PutDraw(row.Numbers, draws.DrawCount++);
    return draws;
}

} // namespace

class TestChartRender : public QObject {
    Q_OBJECT
private slots:
    void everyOptionMatchesPainting_data();
    void everyOptionMatchesPainting();
    void edgesColoursAndLinesMatchPainting();
    void slopedLinesSetExactlyTheirPixels_data();
    void slopedLinesSetExactlyTheirPixels();
    void manyDistinctTextsMatchPainting();
};

void TestChartRender::everyOptionMatchesPainting_data() {
    QTest::addColumn<int>("game");
    QTest::addColumn<int>("row");
    QTest::addColumn<bool>("modes");
    // Plain and dated draws, the narrowest and the widest pool; a row with a next draw marks.
    for (const auto &[game, name] : {std::pair{0, "7x45"}, {9, "5x35"}, {15, "5x59"}})
        for (const int row : {1, 2, 40})
            for (const bool modes : {false, true})
                QTest::addRow("%s row %d%s", name, row, modes ? " median custom" : "")
                    << game << row << modes;
}

void TestChartRender::everyOptionMatchesPainting() {
    QFETCH(int, game);
    QFETCH(int, row);
    QFETCH(bool, modes);
    const Game &g = Games[static_cast<std::size_t>(game)];
    const DrawTable draws = SampleDraws(g);
    QVERIFY(draws.DrawCount > row);
    CustomList custom(g.NumbersPerDraw);
    // The custom list takes draws 3 to 32 of the table, 30 rows, so custom mode has real rows to
    // work on.
    for (int i = 0; i < 30; ++i) {
        std::array<std::uint8_t, MaxNumbersPerDraw> numbers{};
        draws.GetDraw(numbers, i + 3);
        custom.PutCustomDraw(numbers, custom.CustomCount++);
    }
    SieveTables sieve;
    // Only the cells j <= i of each row are filled. For i 2, SieveMore holds 1 2 3 and SieveLess
    // holds 3 3 3.
    for (int i = 0; i < g.NumbersPerDraw; ++i)
        for (int j = 0; j <= i; ++j) {
            sieve.SieveMore[i][j] = static_cast<std::uint8_t>(j + 1);
            sieve.SieveLess[i][j] = static_cast<std::uint8_t>(i + 1);
        }
    AnalysisInput in{g, draws};
    in.Row = row;
    // Index 60 lies past the 40 used as the highest row in the data.
    in.LastDrawsIndex = 60;
    in.Median = modes;
    in.CustomMode = modes;
    in.Sieve = &sieve;
    in.CustomRows = &custom;
    in.DecimalSeparator = ',';
    for (const OptionInfo &option : Options) {
        ChartBitmap chart(g.ChartWidth(), ChartHeight);
        ChartWriter writer(chart, in);
        RunOption(option.Id, in, writer);
        // Index(option.Id) % 3 cycles the last argument through 0, 1 and 2 across the options, so
        // each value is drawn with many charts.
        DrawGridOverlay(chart, g.PoolSize, g.GridStep(), Index(option.Id) % 3);
        QVERIFY2(!chart.Commands().empty(), option.ItemText);
        CompareWithPainting(chart);
        // The QVERIFY2 inside CompareWithPainting only returns from that helper. This check stops
        // the loop at the first failing option and names it.
        if (QTest::currentTestFailed())
            QFAIL(option.ItemText);
        // Drawn again from what the first run kept.
        CompareWithPainting(chart);
    }
}

void TestChartRender::edgesColoursAndLinesMatchPainting() {
    ChartBitmap chart(90, 50);
    chart.BrushColor = clSilver;
    chart.Clear();
    const struct {
        int x, y;
        TColor font, brush;
        const char *text;
    } texts[] = {
        {-7, 3, clRed, clYellow, "07 "},    // cut by the left edge
        {80, 10, clBlack, clWhite, "59 "},  // by the right edge
        {20, -6, clBlue, clLime, "(12)"},   // by the top
        {30, 44, clWhite, clBlack, "gjpq"}, // by the bottom, descenders
        {85, 46, clRed, clBlue, "88"},      // by two edges
        {-500, 20, clRed, clBlue, "gone"},  // wholly outside
        {10, 25, clRed, clYellow, ""},      // nothing to draw
        {2, 20, clBlack, clWhite, "Seive: Occurence 1.05 <-->"},
        {12, 22, clLime, clRed, "07 "}, // over the text before it
    };
    for (const auto &t : texts) {
        chart.FontColor = t.font;
        chart.BrushColor = t.brush;
        chart.TextOut(t.x, t.y, t.text);
    }
    const QLine lines[] = {
        {-10, 5, 100, 5}, {45, -3, 45, 60}, {60, 49, 60, 10}, {88, 20, 2, 20}, {70, 30, 70, 30}};
    for (const QLine &line : lines) {
        // Upright lines are drawn red and all others blue, so a line drawn in the wrong place
        // shows up as a colour difference too.
        chart.PenColor = line.x1() == line.x2() ? clRed : clBlue;
        chart.MoveTo(line.x1(), line.y1());
        chart.LineTo(line.x2(), line.y2());
    }
    CompareWithPainting(chart);
}

void TestChartRender::slopedLinesSetExactlyTheirPixels_data() {
    QTest::addColumn<QLine>("line");
    QTest::addColumn<QList<QPoint>>("pixels");
    // Seven pixels for a run of 7 in x: the end point (7, 2) is left out, as PaintedChart leaves
    // it out.
    QTest::newRow("shallow") << QLine(0, 0, 7, 2) << QList<QPoint>{{0, 0}, {1, 0}, {2, 1}, {3, 1},
                                                                   {4, 1}, {5, 1}, {6, 2}};
    QTest::newRow("steep, upwards")
        << QLine(3, 6, 1, 1) << QList<QPoint>{{3, 6}, {3, 5}, {2, 4}, {2, 3}, {1, 2}};
    QTest::newRow("diagonal") << QLine(5, 0, 1, 4) << QList<QPoint>{{5, 0}, {4, 1}, {3, 2}, {2, 3}};
    // The line starts outside the 9x8 chart, so only its pixels inside the chart remain; the start
    // is clipped, not moved.
    QTest::newRow("cut by the edges")
        << QLine(-2, -1, 4, 2) << QList<QPoint>{{0, 0}, {1, 1}, {2, 1}, {3, 2}};
}

void TestChartRender::slopedLinesSetExactlyTheirPixels() {
    QFETCH(QLine, line);
    QFETCH(QList<QPoint>, pixels);
    ChartBitmap chart(9, 8);
    chart.PenColor = clBlue;
    chart.MoveTo(line.x1(), line.y1());
    chart.LineTo(line.x2(), line.y2());
    const QImage image = RenderChart(chart);
    QList<QPoint> set;
    // Every pixel that is not white counts as set, so the test relies on the chart's background
    // being white.
    for (int y = 0; y < image.height(); ++y)
        for (int x = 0; x < image.width(); ++x)
            if (image.pixelColor(x, y) != Qt::white)
                set.append(QPoint(x, y));
    // The expected pixels are sorted by row, then by column, which is the order the scan above
    // collects them in.
    std::sort(pixels.begin(), pixels.end(), [](const QPoint &a, const QPoint &b) {
        return std::pair(a.y(), a.x()) < std::pair(b.y(), b.x());
    });
    QCOMPARE(set, pixels);
    for (const QPoint &p : set)
        QCOMPARE(image.pixelColor(p), QColor(Qt::blue));
}

void TestChartRender::manyDistinctTextsMatchPainting() {
    // Far more texts than any chart shows, so whatever the renderer keeps must be let go.
    for (int round = 0; round < 3; ++round) {
        ChartBitmap chart(700, 640);
        // Each round starts 3000 values further on, so its texts differ from those of the rounds
        // before it.
        int value = round * 3000;
        for (int y = 0; y < 640; y += 13)
            for (int x = 0; x < 700; x += 14 + (value % 40)) {
                chart.FontColor = value % 2 != 0 ? clRed : clBlack;
                chart.BrushColor = value % 3 != 0 ? clWhite : clYellow;
                chart.TextOut(x, y, std::to_string(value++));
            }
        CompareWithPainting(chart);
    }
}

QTEST_MAIN(TestChartRender)
#include "test_chart_render.moc"
