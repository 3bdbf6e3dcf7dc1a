// Reading draws files through the real window: the messages, what the grid, the table and the
// "Use Last Draws:" list show afterwards, and what a failed or empty read leaves.
#include <QTest>

#include "platform/string_grid.h"
#include "platform/xp_controls.h"
#include "support.h"
#include "windows/main_5x36.h"

using namespace WindowTest;

namespace {
// Reads every cell of one grid row, left to right, so a whole row is checked in one comparison:
// column 0 holds the draw's number, column 1 the date or nothing, and the rest the draw's numbers.
QStringList Row(const TStringGrid &grid, int row) {
    QStringList cells;
    for (int c = 0; c < grid.ColCount(); ++c)
        cells.append(grid.Cells(c, row));
    return cells;
}

// Reads draw `index` of the window's table into a buffer of NumbersPerDraw bytes and widens it to
// ints; index 0 is the file's first correct line, shown on grid row 1, so index i appears on row i
// + 1.
std::vector<int> Entry(const TForm1 &form, int index) {
    std::vector<std::uint8_t> draw(static_cast<std::size_t>(form.game.NumbersPerDraw));
    form.Draws.GetDraw(draw, index);
    return {draw.begin(), draw.end()};
}
} // namespace

class TestLoad : public QObject {
    Q_OBJECT
private slots:
    void plainFileWithIncorrectLines();
    void datedFileWithIncorrectLines();
    void incorrectLinesMessage_data();
    void incorrectLinesMessage();
    void shorterFileKeepsSelectionInRange();
    void plainFileWithoutCorrectLineChangesNothing();
    void datedEmptyFileEmptiesTheTable();
    void moreThanCapacityKeepsNewest();
    void unreadableFileChangesNothing();
};

// The blank second line is the only incorrect one; the three correct lines are numbered from the
// newest down, 3 to 1, and each row shows its numbers sorted ascending, as row 2's 14 13 ... 8
// shows. Without dates column 1 stays 20 wide with no heading.
void TestLoad::plainFileWithIncorrectLines() {
    ScriptedDialogs dialogs;
    QTemporaryDir dir;
    const QString path =
        WriteFile(dir, "d.txt", "1 2 3 4 5 6 7\r\n\r\n14 13 12 11 10 9 8\r\n 0  99 300 1 2 3 4 ");
    const auto form = MakeForm(Game{7, 45}, {path}, dir.path());
    QCOMPARE(dialogs.Boxes, std::vector<std::string>{"Error - incorrect lines: 2 "});
    QCOMPARE(form->DrawCount(), 3);
    const TStringGrid &grid = *form->StringGrid1;
    QCOMPARE(grid.RowCount(), 4);
    QCOMPARE(grid.ColWidths(1), 20);
    QCOMPARE(grid.Cells(1, 0), QString());
    QCOMPARE(Row(grid, 1), (QStringList{"3", "", "1", "2", "3", "4", "5", "6", "7"}));
    QCOMPARE(Row(grid, 2), (QStringList{"2", "", "8", "9", "10", "11", "12", "13", "14"}));
    // The last line's 300 is held as 44 (300 − 256), in the grid and in the table alike, and its
    // leading and doubled spaces are accepted.
    QCOMPARE(Row(grid, 3), (QStringList{"1", "", "0", "1", "2", "3", "4", "44", "99"}));
    QCOMPARE(Entry(*form, 2), (std::vector<int>{0, 1, 2, 3, 4, 44, 99}));
    // The "Use Last Draws:" list offers 1 up to the draw count, and its last item, all three
    // draws, is picked.
    QCOMPARE(form->ComboBox_last_draws->Items(), (QStringList{"1", "2", "3"}));
    QCOMPARE(form->ComboBox_last_draws->ItemIndex(), 2);
}

// A dated line needs a number and a date before the draw, so the second line, which lacks the
// number, is incorrect; tabs separate fields as spaces do, column 0 keeps "0007" as written, and
// ".." is shown as the date.
void TestLoad::datedFileWithIncorrectLines() {
    ScriptedDialogs dialogs;
    QTemporaryDir dir;
    const QString path = WriteFile(dir, "d.txt",
                                   "1234 05.01.2010 3 11 17 25 30\n"
                                   "05.01.2010 3 11 17 25 30\n"
                                   "1233\t29.12.2009\t30 2 11 4 5\n"
                                   "0007 .. 1 2 3 4 5");
    const auto form = MakeForm(Game{5, 36}, {path}, dir.path());
    QCOMPARE(dialogs.Boxes, std::vector<std::string>{"Error - incorrect lines: 2 "});
    const TStringGrid &grid = *form->StringGrid1;
    QCOMPARE(grid.RowCount(), 4);
    // Dated tables widen column 1 to 65 and head it "Date".
    QCOMPARE(grid.ColWidths(1), 65);
    QCOMPARE(grid.Cells(1, 0), QStringLiteral("Date"));
    QCOMPARE(Row(grid, 1), (QStringList{"1234", "05.01.2010", "3", "11", "17", "25", "30"}));
    QCOMPARE(Row(grid, 2), (QStringList{"1233", "29.12.2009", "2", "4", "5", "11", "30"}));
    QCOMPARE(Row(grid, 3), (QStringList{"0007", "..", "1", "2", "3", "4", "5"}));
}

// Each row gives the numbers per draw, the file's bytes and the one expected box; incorrect lines
// are listed from the last up, as "2 1 " shows.
void TestLoad::incorrectLinesMessage_data() {
    QTest::addColumn<int>("k");
    QTest::addColumn<QByteArray>("text");
    QTest::addColumn<QString>("message"); // empty: no box
    QTest::newRow("heading") << 7 << QByteArray("Draws\n1 2 3 4 5 6 7\n")
                             << "Error - incorrect lines: 1 ";
    QTest::newRow("commas and six numbers")
        << 7 << QByteArray("1,2,3,4,5,6,7\r1 2 3 4 5 6\r1 2 3 4 5 6 7\r")
        << "Error - incorrect lines: 2 1 ";
    QTest::newRow("number beyond 32 bits")
        << 6 << QByteArray("1 2 3 4 5 2147483648\n1 2 3 4 5 2147483647\n")
        << "Error - incorrect lines: 1 ";
    // The three bytes of a UTF-8 byte-order mark are not skipped, so they spoil the first line.
    QTest::newRow("byte-order mark") << 6
                                     << QByteArray("\xEF\xBB\xBF"
                                                   "1 2 3 4 5 6\n7 8 9 10 11 12\n")
                                     << "Error - incorrect lines: 1 ";
    QTest::newRow("two line ends at the end")
        << 6 << QByteArray("1 2 3 4 5 6\n\n") << "Error - incorrect lines: 2 ";
    QTest::newRow("NUL ends the text")
        << 6 << QByteArray("1 2 3 4 5 6\nxx\0yy\n", 17) << "Error - incorrect lines: 2 ";
    // Leading, doubled and trailing spaces are accepted, so no box appears.
    QTest::newRow("clean") << 6 << QByteArray("  1 2  3 4 5 6  \n") << QString();
    QTest::newRow("dated: date in three tokens")
        << 5 << QByteArray("1 05 01 2010 1 2 3 4 5\n2 05.01.2010 1 2 3 4 5\n")
        << "Error - incorrect lines: 1 ";
}

void TestLoad::incorrectLinesMessage() {
    QFETCH(int, k);
    QFETCH(QByteArray, text);
    QFETCH(QString, message);
    ScriptedDialogs dialogs;
    QTemporaryDir dir;
    const QString path = WriteFile(dir, "d.txt", text.toStdString());
    const auto form = MakeForm(Game{k, 45}, {path}, dir.path());
    std::vector<std::string> expected;
    // An empty message column means no box at all, so the expected list stays empty.
    if (!message.isEmpty())
        expected.push_back(message.toStdString());
    QCOMPARE(dialogs.Boxes, expected);
}

// A load of 40 draws over 100 must keep the selection and the list in range; a later load keeps a
// row that is still valid.
void TestLoad::shorterFileKeepsSelectionInRange() {
    ScriptedDialogs dialogs;
    QTemporaryDir dir;
    const QString longFile = WriteFile(dir, "long.txt", PlainDraws(100, 6, 49));
    const QString shortFile =
        WriteFile(dir, "short.txt", "1 2 3 4 5 6\r\n" + PlainDraws(39, 6, 49));
    const auto form = MakeForm(Game{6, 49}, {longFile}, dir.path());
    const std::vector<int> oldEntry70 = Entry(*form, 70);
    // Row 60 lies past the shorter file's 40 draws, so the load must move the selection to row 40,
    // the oldest draw, and the list to its last item, 39.
    form->StringGrid1->SetRow(60);

    form->LoadDrawsFile(shortFile);
    QCOMPARE(form->DrawCount(), 40);
    QCOMPARE(form->StringGrid1->RowCount(), 41);
    QCOMPARE(form->StringGrid1->Row(), 40);
    QCOMPARE(form->ComboBox_last_draws->count(), 40);
    QCOMPARE(form->ComboBox_last_draws->ItemIndex(), 39);
    QCOMPARE(form->StringGrid1->Cells(0, 1), QStringLiteral("40"));
    QCOMPARE(Entry(*form, 0), (std::vector<int>{1, 2, 3, 4, 5, 6}));
    // Entries past the new count are not draws; they keep what the longer file left.
    QCOMPARE(Entry(*form, 70), oldEntry70);

    // Row 7 exists in both files, so loading the longer one leaves it where it is.
    form->StringGrid1->SetRow(7);
    form->LoadDrawsFile(longFile);
    QCOMPARE(form->StringGrid1->Row(), 7);
}

// A plain file with no correct line, or an empty one, leaves the earlier draws, the selected row,
// the result text and the chart's drawing commands as they were.
void TestLoad::plainFileWithoutCorrectLineChangesNothing() {
    ScriptedDialogs dialogs;
    QTemporaryDir dir;
    const auto form =
        MakeForm(Game{7, 45}, {WriteFile(dir, "good.txt", PlainDraws(20, 7, 45))}, dir.path());
    form->StringGrid1->SetRow(4);
    form->StringGrid1Click();
    const std::string result = form->ResultText;
    const std::size_t drawn = form->ChartBitmap->Commands().size();

    form->LoadDrawsFile(WriteFile(dir, "bad.txt", "x\r\n1 2 3\r\n"));
    // Both lines of the bad file are incorrect, listed last first.
    QCOMPARE(dialogs.Boxes, std::vector<std::string>{"Error - incorrect lines: 2 1 "});
    // The empty plain file adds no box: the count still shows only the first one.
    form->LoadDrawsFile(WriteFile(dir, "empty.txt", ""));
    QCOMPARE(dialogs.Boxes.size(), std::size_t{1});
    QCOMPARE(form->DrawCount(), 20);
    QCOMPARE(form->StringGrid1->RowCount(), 21);
    QCOMPARE(form->StringGrid1->Row(), 4);
    QCOMPARE(form->ComboBox_last_draws->count(), 20);
    QCOMPARE(form->ResultText, result);
    QCOMPARE(form->ChartBitmap->Commands().size(), drawn);
}

// In the dated format an empty file is taken: the table empties, only the heading row remains, the
// list has nothing picked (-1), and the selection stays on row 1.
void TestLoad::datedEmptyFileEmptiesTheTable() {
    ScriptedDialogs dialogs;
    QTemporaryDir dir;
    const auto form =
        MakeForm(Game{5, 59}, {WriteFile(dir, "good.txt", DatedDraws(30, 59))}, dir.path());
    form->StringGrid1->SetRow(12);
    form->ResultText = "stale";
    form->LoadDrawsFile(WriteFile(dir, "empty.txt", ""));
    QVERIFY(dialogs.Boxes.empty());
    QCOMPARE(form->DrawCount(), 0);
    QCOMPARE(form->StringGrid1->RowCount(), 1);
    QCOMPARE(form->StringGrid1->Row(), 1);
    QCOMPARE(form->ComboBox_last_draws->count(), 0);
    QCOMPARE(form->ComboBox_last_draws->ItemIndex(), -1);
    // The dispatcher ran over the empty table.
    QVERIFY(form->ResultText != "stale");
}

// The file holds MaxDraws + 5 lines, the prepended newest one and MaxDraws + 4 more; the first
// MaxDraws are kept, so the box reports 5 older ones left out.
void TestLoad::moreThanCapacityKeepsNewest() {
    ScriptedDialogs dialogs;
    QTemporaryDir dir;
    const std::string newest = "45 44 43 42 41 40 39\r\n";
    const QString path = WriteFile(dir, "big.txt", newest + PlainDraws(MaxDraws + 4, 7, 45));
    const auto form = MakeForm(Game{7, 45}, {path}, dir.path());
    QCOMPARE(dialogs.Boxes.size(), std::size_t{1});
    QVERIFY(QString::fromStdString(dialogs.Boxes[0]).contains(QStringLiteral("5 older")));
    QCOMPARE(form->DrawCount(), MaxDraws);
    QCOMPARE(form->StringGrid1->RowCount(), MaxDraws + 1);
    // The newest line, written descending, is entry 0 sorted ascending; the last grid row,
    // MaxDraws, carries number 1.
    QCOMPARE(Entry(*form, 0), (std::vector<int>{39, 40, 41, 42, 43, 44, 45}));
    QCOMPARE(form->StringGrid1->Cells(0, MaxDraws), QStringLiteral("1"));
}

// Reading a folder fails: one error box names the folder with the platform's separators and ends
// in a full stop, while the draw count and the result text stay.
void TestLoad::unreadableFileChangesNothing() {
    ScriptedDialogs dialogs;
    QTemporaryDir dir;
    const auto form =
        MakeForm(Game{7, 45}, {WriteFile(dir, "good.txt", PlainDraws(20, 7, 45))}, dir.path());
    const std::string result = form->ResultText;
    form->LoadDrawsFile(dir.path()); // a folder cannot be read as a file
    QCOMPARE(dialogs.Errors.size(), std::size_t{1});
    const QString error = QString::fromStdString(dialogs.Errors[0]);
    QVERIFY2(error.contains(QDir::toNativeSeparators(dir.path())), qPrintable(error));
    QVERIFY(error.endsWith('.'));
    QCOMPARE(form->DrawCount(), 20);
    QCOMPARE(form->ResultText, result);
}

QTEST_MAIN(TestLoad)
#include "test_load.moc"
