// The platform stand-ins: chart painting, the controls' events, the grid widget, the xp window
// and the handler error guard.
#include <QSignalSpy>
#include <QTest>
#include <stdexcept>

#include "platform/chart_render.h"
#include "platform/colors.h"
#include "platform/event_guard.h"
#include "platform/std_controls.h"
#include "platform/string_grid.h"
#include "platform/xp_controls.h"
#include "platform/xp_window.h"
#include "support.h"

using namespace WindowTest;

class TestPlatform : public QObject {
    Q_OBJECT
private slots:
    void coloursAreBlueGreenRed();
    void textSitsInAnOpaqueBox();
    void linesStopShortOfTheirEnd_data();
    void linesStopShortOfTheirEnd();
    void linesOutsideTheChartAreClipped();
    void comboRaisesOnChangeOnlyForTheUser();
    void checkBoxRaisesOnClickOnlyForTheUser();
    void radioGroupRaisesOnClickOnlyForTheUser();
    void gridRowsAndSelection();
    void xpWindowMaximisesToItsOwnLimits();
    void handlerErrorsEndInTheErrorBox();
    void errorBoxAddsOneFullStop_data();
    void errorBoxAddsOneFullStop();
};

void TestPlatform::coloursAreBlueGreenRed() {
    // ToQColor reads the low byte as red: 0xF8DEB0 gives red 0xB0=176, green 0xDE=222 and blue
    // 0xF8=248. ToTColor packs the channels back the same way, so (210, 223, 244) gives 0xF4DFD2.
    QCOMPARE(ToQColor(0xF8DEB0), QColor(176, 222, 248));
    QCOMPARE(ToQColor(clRed), QColor(255, 0, 0));
    QCOMPARE(ToTColor(QColor(210, 223, 244)), TColor(0xF4DFD2));
}

void TestPlatform::textSitsInAnOpaqueBox() {
    ChartBitmap chart(200, 60);
    chart.BrushColor = clYellow;
    chart.FontColor = clRed;
    // The trailing blank belongs to the text, so the yellow box must also cover its advance.
    chart.TextOut(10, 20, "07 ");
    const QImage image = RenderChart(chart);
    QCOMPARE(image.size(), QSize(200, 60));
    const QFontMetrics metrics(ChartFont());
    // Width and height come from ChartFont, the font the rendered text is expected to use.
    const int width = metrics.horizontalAdvance(QStringLiteral("07 "));
    const int height = metrics.height();
    const QColor yellow(255, 255, 0), white(255, 255, 255);
    // The box's corners, the blank at its end included, and nothing beyond.
    QCOMPARE(image.pixelColor(10, 20), yellow);
    // The box runs from (10, 20) to (10 + width − 1, 20 + height − 1); one pixel past each edge
    // must stay white.
    QCOMPARE(image.pixelColor(10 + width - 1, 20 + height - 1), yellow);
    QCOMPARE(image.pixelColor(9, 20), white);
    QCOMPARE(image.pixelColor(10 + width, 20), white);
    QCOMPARE(image.pixelColor(10, 19), white);
    QCOMPARE(image.pixelColor(10, 20 + height), white);
    // Cells sit in 14-pixel slots: the digits' ink stays inside the slot and leaves a gap before
    // the next cell. Rows are 15 pixels apart, and 8 points on a 96-dpi screen are about 11.
    int inkRight = -1;
    // Scans the box for the rightmost red ink pixel.
    for (int y = 20; y < 20 + height; ++y)
        for (int x = 10; x < 10 + width; ++x)
            if (image.pixelColor(x, y) == QColor(255, 0, 0))
                inkRight = std::max(inkRight, x);
    // The limit of 10 + 13 lets ink reach slot column 12 at most, so column 13 of the 14-pixel
    // slot stays blank.
    QVERIFY2(inkRight >= 10 && inkRight < 10 + 13, qPrintable(QString::number(inkRight)));
    QVERIFY2(height >= 10 && height <= 15, qPrintable(QString::number(height)));
}

void TestPlatform::linesStopShortOfTheirEnd_data() {
    QTest::addColumn<QLine>("line");
    QTest::addColumn<QList<QPoint>>("drawn");
    QTest::addColumn<QPoint>("notDrawn");
    // LineTo paints from the start point up to the end point but never on it, in every direction:
    // (5,0)→(5,10) colours y 0 to 9 and leaves (5,10) white.
    QTest::newRow("down") << QLine(5, 0, 5, 10) << QList<QPoint>{{5, 0}, {5, 9}} << QPoint(5, 10);
    QTest::newRow("up") << QLine(5, 10, 5, 0) << QList<QPoint>{{5, 10}, {5, 1}} << QPoint(5, 0);
    QTest::newRow("right") << QLine(0, 7, 12, 7) << QList<QPoint>{{0, 7}, {11, 7}} << QPoint(12, 7);
    QTest::newRow("left") << QLine(12, 7, 0, 7) << QList<QPoint>{{12, 7}, {1, 7}} << QPoint(0, 7);
    QTest::newRow("diagonal") << QLine(0, 0, 4, 4) << QList<QPoint>{{0, 0}, {3, 3}} << QPoint(4, 4);
}

void TestPlatform::linesStopShortOfTheirEnd() {
    QFETCH(QLine, line);
    QFETCH(QList<QPoint>, drawn);
    QFETCH(QPoint, notDrawn);
    ChartBitmap chart(20, 20);
    chart.PenColor = clLime;
    chart.MoveTo(line.x1(), line.y1());
    chart.LineTo(line.x2(), line.y2());
    const QImage image = RenderChart(chart);
    for (const QPoint &p : drawn)
        QCOMPARE(image.pixelColor(p), QColor(0, 255, 0));
    // The image is white wherever nothing was drawn.
    QCOMPARE(image.pixelColor(notDrawn), QColor(255, 255, 255));
}

void TestPlatform::linesOutsideTheChartAreClipped() {
    ChartBitmap chart(30, 30);
    // Each line starts or ends outside the 30×30 chart, and its visible part must still be drawn.
    chart.MoveTo(-50, 10);
    chart.LineTo(80, 10);
    chart.MoveTo(-5, -5);
    chart.LineTo(100, 100);
    chart.MoveTo(29, 0);
    chart.LineTo(29, 640);
    const QImage image = RenderChart(chart);
    // (0,10) lies on the horizontal line, and (29,29) lies on both the diagonal and the
    // last-column line. With no PenColor set, both pixels are expected in pure blue.
    QCOMPARE(image.pixelColor(0, 10), QColor(0, 0, 255));
    QCOMPARE(image.pixelColor(29, 29), QColor(0, 0, 255));
}

void TestPlatform::comboRaisesOnChangeOnlyForTheUser() {
    TxpComboBox combo;
    QSignalSpy changes(&combo, &TxpComboBox::OnChange);
    combo.SetItems({"1", "2", "3"});
    // Right after SetItems no item is picked, so ItemIndex is −1.
    QCOMPARE(combo.ItemIndex(), -1);
    combo.SetItemIndex(1);
    QCOMPARE(changes.count(), 0);
    combo.show();
    combo.setFocus();
    // The Down key moves the selection from item 1 to item 2 as user input, which gives exactly
    // one OnChange.
    QTest::keyClick(&combo, Qt::Key_Down);
    QCOMPARE(combo.ItemIndex(), 2);
    QCOMPARE(changes.count(), 1);
    // Clearing the items resets the index to −1 without raising OnChange.
    combo.SetItems({});
    QCOMPARE(combo.ItemIndex(), -1);
    QCOMPARE(changes.count(), 1);
}

void TestPlatform::checkBoxRaisesOnClickOnlyForTheUser() {
    TxpCheckBox box;
    box.SetCaption("Grid");
    // With a width of 49, a click at x = 40 lands on the caption rather than the box, and that
    // click must toggle the check too.
    box.resize(49, 17);
    bool checkedWhenClicked = false;
    int clicks = 0;
    connect(&box, &TxpCheckBox::OnClick, [&] {
        ++clicks;
        // Reading Checked inside the handler shows that the state has already flipped when OnClick
        // fires.
        checkedWhenClicked = box.Checked();
    });
    box.SetChecked(true);
    box.SetChecked(false);
    QCOMPARE(clicks, 0);
    box.show();
    QTest::mouseClick(&box, Qt::LeftButton, {}, QPoint(40, 8)); // on the caption
    QCOMPARE(clicks, 1);
    // The box was unchecked by SetChecked(false), so the click must have checked it.
    QVERIFY(checkedWhenClicked);
}

void TestPlatform::radioGroupRaisesOnClickOnlyForTheUser() {
    TRadioGroup group;
    group.resize(185, 225);
    group.SetItems({"a", "b", "c"});
    QSignalSpy clicks(&group, &TRadioGroup::OnClick);
    group.SetItemIndex(0);
    group.SetItemIndex(2);
    QCOMPARE(clicks.count(), 0);
    group.show();
    // The point 6 pixels from the left and halfway down button 1 aims at its round indicator.
    const QPoint indicator(6, group.Button(1)->height() / 2);
    QTest::mouseClick(group.Button(1), Qt::LeftButton, {}, indicator);
    QCOMPARE(group.ItemIndex(), 1);
    QCOMPARE(clicks.count(), 1);
    // The item already picked raises nothing.
    QTest::mouseClick(group.Button(1), Qt::LeftButton, {}, indicator);
    QCOMPARE(clicks.count(), 1);
    group.SetItemIndex(-1);
    QCOMPARE(group.ItemIndex(), -1);
}

void TestPlatform::gridRowsAndSelection() {
    TStringGrid grid;
    QSignalSpy clicks(&grid, &TStringGrid::OnClick);
    QCOMPARE(grid.ColCount(), 5);
    QCOMPARE(grid.RowCount(), 5);
    QCOMPARE(grid.Row(), 1);
    // With 101 rows the indices run from 0 to 100, so cell (2, 100) exists.
    grid.SetRowCount(101);
    grid.SetCells(2, 100, "45");
    grid.SetRow(80);
    QCOMPARE(grid.Row(), 80);
    grid.SetRowCount(41);
    // Shrinking to 41 rows clamps the current row from 80 to the last row, 40, and row 100 then
    // reads as empty.
    QCOMPARE(grid.Row(), 40);
    QCOMPARE(grid.Cells(2, 100), QString());
    grid.SetRowCount(1);
    QCOMPARE(grid.Row(), 1);
    QCOMPARE(grid.CellRect(0, 1), QRect());
    // Reading a cell outside the grid gives an empty string instead of failing.
    QCOMPARE(grid.Cells(9, 9), QString());
    // None of these changes made in code raises OnClick.
    QCOMPARE(clicks.count(), 0);

    grid.SetColWidths(1, 65);
    grid.SetColCount(9);
    QCOMPARE(grid.ColWidths(1), 65);
    // A width set before the columns grow is kept, and the new columns get DefaultColWidth.
    QCOMPARE(grid.ColWidths(8), TStringGrid::DefaultColWidth);
}

void TestPlatform::xpWindowMaximisesToItsOwnLimits() {
    QWidget form;
    auto *xp = new TxpWindow(&form);
    form.setGeometry(100, 50, 400, 300);
    form.show();
    QVERIFY(QTest::qWaitForWindowExposed(&form));
    // The client area is inset by BorderWidth on the left, right and bottom and by CaptionHeight
    // at the top, so a 400×300 form has a client width of 400 − 2·BorderWidth.
    QCOMPARE(xp->Client()->geometry(),
             QRect(TxpWindow::BorderWidth, TxpWindow::CaptionHeight,
                   400 - 2 * TxpWindow::BorderWidth,
                   300 - TxpWindow::CaptionHeight - TxpWindow::BorderWidth));
    xp->ShowMaximized();
    // The maximised rectangle is compared with fixed numbers, so it must come from the window's
    // own limits and not from the screen size.
    QCOMPARE(form.geometry(), QRect(0, 0, 1032, 756));
    QVERIFY(xp->Maximized());
    xp->ShowNormal();
    // ShowNormal restores the exact geometry the form had before it was maximised.
    QCOMPARE(form.geometry(), QRect(100, 50, 400, 300));
    QCOMPARE(form.minimumSize(), QSize(112, 27));
    QCOMPARE(form.maximumSize(), QSize(1036, 780));
}

void TestPlatform::handlerErrorsEndInTheErrorBox() {
    ScriptedDialogs dialogs;
    bool after = false;
    // Guarded catches what the handler throws, so the line after the throw never runs and after
    // stays false.
    Guarded(nullptr, [&] {
        throw std::runtime_error("'2147483648' is not a valid integer value");
        after = true;
    });
    // An exception that is not a std::exception, here an int, is reported as "Unknown error."
    Guarded(nullptr, [] { throw 42; });
    QVERIFY(!after);
    // Errors holds the error box texts in the order they were raised, each ending in a full stop.
    QCOMPARE(dialogs.Errors, (std::vector<std::string>{"'2147483648' is not a valid integer value.",
                                                       "Unknown error."}));
}

void TestPlatform::errorBoxAddsOneFullStop_data() {
    QTest::addColumn<QString>("text");
    QTest::addColumn<QString>("shown");
    // A full stop is added only when the text does not already end in one, so empty text shows a
    // lone stop.
    QTest::newRow("plain") << "Disk full"
                           << "Disk full.";
    QTest::newRow("already ended") << "Disk full."
                                   << "Disk full.";
    QTest::newRow("empty") << ""
                           << ".";
}

void TestPlatform::errorBoxAddsOneFullStop() {
    QFETCH(QString, text);
    QFETCH(QString, shown);
    QCOMPARE(ErrorBoxText(text), shown);
}

QTEST_MAIN(TestPlatform)
#include "test_platform.moc"
