// The memo: every byte kept, every line end read, wrapped lines counted as lines whether shown or
// not, Shift+Enter as a plain break, and tab stops every eight average characters.
#include <QTest>
#include <QWidget>

#include "platform/memo.h"

using Lines = std::vector<std::string>;

class TestMemo : public QObject {
    Q_OBJECT
private slots:
    void textKeepsEveryByteAndBreaksLinesAtAnyLineEnd();
    void setLinesEndsEachLineWithABreakThatOpensNoLine();
    void wrappedLineCountsAsLinesWhetherShownOrNot();
    void shiftEnterBreaksALine();
    void tabStopsEveryEightAverageCharacters_data();
    void tabStopsEveryEightAverageCharacters();
};

void TestMemo::textKeepsEveryByteAndBreaksLinesAtAnyLineEnd() {
    TMemo memo;
    // The three line ends here (CRLF, a lone CR and a lone LF) must each end a line, and the
    // trailing bytes above 0x7F must come back unchanged in every reading.
    memo.SetText("a\r\nb\rc\nd\xB9\xFF");
    QCOMPARE(memo.TextLines(), (Lines{"a", "b", "c", "d\xB9\xFF"}));
    // Text() writes every line end back as CRLF, so the lone CR and LF become CRLF, while the last
    // line, which had no break, gets none.
    QCOMPARE(memo.Text(), std::string("a\r\nb\r\nc\r\nd\xB9\xFF"));
    QCOMPARE(memo.Lines(), (Lines{"a", "b", "c", "d\xB9\xFF"}));

    // Empty text gives no lines at all, not one empty line.
    memo.SetText("");
    QCOMPARE(memo.Lines(), Lines{});
    QCOMPARE(memo.Text(), std::string());
    // A trailing break opens no further line: one break gives one empty line, and "1" followed by
    // three breaks gives three lines, not four.
    memo.SetText("\r\n");
    QCOMPARE(memo.Lines(), Lines{""});
    memo.SetText("1\r\n\r\n\r\n");
    QCOMPARE(memo.Lines(), (Lines{"1", "", ""}));
}

void TestMemo::setLinesEndsEachLineWithABreakThatOpensNoLine() {
    TMemo memo;
    // SetLines ends every line with CRLF, the last one included, yet Lines() reads back the same
    // three lines because that final break opens none.
    memo.SetLines({"1 2", "", "3"});
    QCOMPARE(memo.Text(), std::string("1 2\r\n\r\n3\r\n"));
    QCOMPARE(memo.Lines(), (Lines{"1 2", "", "3"}));
    // An empty list gives empty text, not a lone break.
    memo.SetLines({});
    QCOMPARE(memo.Text(), std::string());
}

void TestMemo::wrappedLineCountsAsLinesWhetherShownOrNot() {
    // Builds "1 2 3 … 60 " with a blank after each number, far wider than the 120-pixel memo, so
    // it must wrap at blanks.
    std::string numbers;
    for (int i = 1; i <= 60; ++i)
        numbers += std::to_string(i) + " ";
    // Eighty digits with no blank make the wrap break inside a word.
    const std::string digits(80, '7');

    QWidget window;
    TMemo memo(&window);
    // The memo is sized while its window is still hidden, so the first Lines() call runs before
    // anything is painted.
    memo.setGeometry(8, 8, 120, 200);
    memo.SetText(numbers + "\r\nshort\r\n" + digits);

    const Lines hidden = memo.Lines();
    window.show();
    QVERIFY(QTest::qWaitForWindowExposed(&window));
    // The wrapped count must already be right before the window is shown, not only after layout on
    // screen.
    QCOMPARE(memo.Lines(), hidden);

    QVERIFY(hidden.size() > 4);
    // TextLines counts only the two hard breaks, giving 3, while Lines also counts each wrapped
    // piece.
    QCOMPARE(memo.TextLines().size(), std::size_t{3});
    // The wrapped parts, put together again, are the text line they came from.
    std::string joined;
    std::size_t i = 0;
    // The pieces must keep their blanks: if they were dropped, joined would stay short, the loop
    // would swallow "short" too, and the comparison would fail.
    for (; joined.size() < numbers.size(); ++i)
        joined += hidden.at(i);
    QCOMPARE(joined, numbers);
    // i now indexes "short", and every line after it belongs to the digit run.
    QCOMPARE(hidden.at(i), std::string("short"));
    QVERIFY(hidden.size() - i - 1 > 1); // the digit run wraps though it has no blank
    joined.clear();
    // The ++i steps past "short" before joining the digit pieces.
    for (++i; i < hidden.size(); ++i)
        joined += hidden[i];
    QCOMPARE(joined, digits);
}

void TestMemo::shiftEnterBreaksALine() {
    TMemo memo;
    memo.show();
    QVERIFY(QTest::qWaitForWindowExposed(&memo));
    QTest::keyClicks(&memo, "12");
    // Qt's text editors insert a line-separator character for Shift+Enter by default; here Text()
    // must show a CRLF and Lines() must split there.
    QTest::keyClick(&memo, Qt::Key_Return, Qt::ShiftModifier);
    QTest::keyClicks(&memo, "34");
    QCOMPARE(memo.Text(), std::string("12\r\n34"));
    QCOMPARE(memo.Lines(), (Lines{"12", "34"}));
}

void TestMemo::tabStopsEveryEightAverageCharacters_data() {
    QTest::addColumn<int>("pixelSize");
    // Two pixel sizes show that the tab stop follows the font rather than a fixed width.
    QTest::newRow("form font") << 11;
    QTest::newRow("larger font") << 24;
}

void TestMemo::tabStopsEveryEightAverageCharacters() {
    QFETCH(int, pixelSize);
    TMemo memo;
    memo.resize(400, 100);
    // The font set after the memo is made, as a form sets it.
    QFont font = memo.font();
    font.setPixelSize(pixelSize);
    // Because the font changes after construction, the tab stop must be worked out again when the
    // font changes, not only when the memo is made.
    memo.setFont(font);
    memo.SetText("\t1\t2");
    // For example, an average character width of 6 pixels gives a stop every 48 pixels.
    const int stop = 8 * QFontMetrics(font).averageCharWidth();
    QTextCursor cursor(memo.document());
    // xAt returns the left edge of the caret at a character position, in widget coordinates.
    const auto xAt = [&](int position) {
        cursor.setPosition(position);
        return memo.cursorRect(cursor).left();
    };
    // Measuring from position 0 cancels the document margin.
    const int lineStart = xAt(0);
    QCOMPARE(xAt(1) - lineStart, stop);
    // Position 3 follows "\t1\t": the second tab jumps to the second stop because the "1" is
    // narrower than a stop.
    QCOMPARE(xAt(3) - lineStart, 2 * stop);
}

QTEST_MAIN(TestMemo)
#include "test_memo.moc"
