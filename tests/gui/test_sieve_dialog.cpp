// The Sieve dialog: created hidden with its default lists, every close path applying both memos
// then dispatching once, wrapped and too-large lines, Save and Load, tabs in a line.
#include <QDir>
#include <QLabel>
#include <QSignalSpy>
#include <QTest>
#include <functional>

#include "core/analyses/options.h"
#include "core/draw_table.h"
#include "core/number_lists_sieve.h"
#include "platform/dialogs.h"
#include "platform/memo.h"
#include "platform/std_controls.h"
#include "platform/xp_controls.h"
#include "platform/xp_window.h"
#include "support.h"
#include "windows/Form_Seive.h"
#include "windows/main_5x36.h"

using namespace WindowTest;

using Lines = std::vector<std::string>;
using Row = std::vector<int>;

namespace {
// Every test starts its dialog with this game; the expected rows below have seven places each.
const Game Game7x45{7, 45};

// Copies row r into a vector, so QCOMPARE can compare it with a Row literal and print both on
// failure.
Row RowOf(const SieveTables::Table &table, int r) {
    return {table[r].begin(), table[r].end()};
}
} // namespace

// DialogTest supplies form, dispatches, scripted, dir, RunModal, StartDialog and EndDialog, all
// used below.
class TestSieveDialog : public QObject, private DialogTest<TForm_Sieve> {
    Q_OBJECT
private slots:
    void init();
    void cleanup();

    void createdHiddenWithDefaultListsApplied();
    void everyClosePathAppliesBothMemosThenDispatchesOnce();
    void closeCountsWrappedPartsOfALongLineAsLines();
    void tooLargeNumberKeepsTheDialogOpenAndAppliesNothingFromThatMemoOn();
    void saveThenLoadRestoresBothMemos();
    void loadSplitsAtTheMarkerAndParsesNothing();
    void tabSeparatedLineStaysOneLine();
    void cancelledOrFailedFileDialogsChangeNothing();
    void closingRedrawsTheMainWindowsSieveAnalysis();
};

// QTest runs init before each test function and cleanup after it, so every test gets a new dialog.
void TestSieveDialog::init() {
    StartDialog(Game7x45);
}

void TestSieveDialog::cleanup() {
    EndDialog();
}

void TestSieveDialog::createdHiddenWithDefaultListsApplied() {
    // The dialog is made but not shown; the tests open it modally themselves.
    QVERIFY(!form->isVisible());
    QCOMPARE(form->windowTitle(), QString("Sieve"));
    QCOMPARE(form->xpWindow1->Client()->size(), QSize(393, 370));
    QCOMPARE(form->Memo1->geometry(), QRect(8, 8, 185, 265));
    QCOMPARE(form->Memo2->geometry(), QRect(200, 8, 185, 265));
    QCOMPARE(form->Button_OK->geometry(), QRect(160, 336, 75, 25));
    QCOMPARE(form->xpButton_Save->geometry(), QRect(152, 288, 49, 20));
    QCOMPARE(form->xpButton_Load->geometry(), QRect(208, 288, 49, 20));
    QCOMPARE(form->Label1->pos(), QPoint(88, 280));
    QCOMPARE(form->Label2->pos(), QPoint(288, 280));
    // Each label is at least as wide as its text needs, so neither is cut.
    for (QLabel *label : {form->Label1, form->Label2})
        QVERIFY(label->width() >= label->sizeHint().width());
    QCOMPARE(form->Button_OK->Caption(), QString("OK"));
    QCOMPARE(form->xpButton_Save->Caption(), QString("Save"));
    QCOMPARE(form->xpButton_Load->Caption(), QString("Load"));
    QCOMPARE(form->Label1->text(), QString("More"));
    QCOMPARE(form->Label2->text(), QString("Less"));
    // Both labels take the window background's start colour.
    const QColor labelColour = ToQColor(form->xpWindow1->WinBackground.StartColor);
    QCOMPARE(form->Label1->palette().color(QPalette::Window), labelColour);
    QCOMPARE(form->Label2->palette().color(QPalette::Window), labelColour);

    // The memos hold the default lists from the start, and the tables already hold them parsed,
    // though nothing was dispatched. Row 0 of More has five numbers and zeros in its last two
    // places.
    QCOMPARE(form->Memo1->Lines(), DefaultSieveMoreLines());
    QCOMPARE(form->Memo2->Lines(), DefaultSieveLessLines());
    QCOMPARE(RowOf(form->Tables().SieveMore, 0), (Row{1, 5, 9, 14, 18, 0, 0}));
    QCOMPARE(RowOf(form->Tables().SieveLess, 1), (Row{19, 25, 30, 33, 36, 0, 0}));
    QCOMPARE(dispatches, 0);
}

void TestSieveDialog::everyClosePathAppliesBothMemosThenDispatchesOnce() {
    const std::vector<std::pair<const char *, std::function<void(TForm_Sieve *)>>> paths = {
        {"OK", [](TForm_Sieve *f) { QTest::mouseClick(f->Button_OK, Qt::LeftButton); }},
        {"caption close", [](TForm_Sieve *f) { f->close(); }},
        {"Esc", [](TForm_Sieve *f) { QTest::keyClick(f->Memo1, Qt::Key_Escape); }},
    };
    for (const auto &[name, closeDialog] : paths) {
        dispatches = 0;
        Lines seenByDispatch;
        // Replaced for each path, this counts itself and records Memo2 as it stands at the
        // dispatch. It also checks that Less is already in its table by then, so both memos must
        // be applied before the single dispatch.
        form->Dispatch = [&] {
            ++dispatches;
            seenByDispatch = form->Memo2->Lines();
            // A failed check returns only from this lambda; QTest still records the failure.
            QCOMPARE(RowOf(form->Tables().SieveLess, 0), (Row{2, 3, 0, 0, 0, 0, 0}));
        };
        form->Memo1->SetText(" 7,12;;x 19  \r\nletters\r\n3 4 5 6 7 8 9 10 11");
        form->Memo2->SetText("2 3");
        // The init-capture names closeDialog by reference, because a structured binding cannot be
        // captured by its own name before C++20.
        QVERIFY2(RunModal([&, &closeDialog = closeDialog] { closeDialog(form); }), name);
        QVERIFY2(!form->isVisible(), name);
        // One dispatch per close, whichever path closed the dialog.
        QCOMPARE(dispatches, 1);
        QCOMPARE(seenByDispatch, Lines{"2 3"});
        QCOMPARE(form->Memo1->Lines(), (Lines{"7 12 19", "3 4 5 6 7 8 9 10 11"}));
        QCOMPARE(RowOf(form->Tables().SieveMore, 0), (Row{7, 12, 19, 0, 0, 0, 0}));
        // Row 1's line held no number: it keeps the default list's second row.
        QCOMPARE(RowOf(form->Tables().SieveMore, 1), (Row{4, 8, 13, 17, 21, 0, 0}));
        QCOMPARE(RowOf(form->Tables().SieveMore, 2), (Row{3, 4, 5, 6, 7, 8, 9}));
        QVERIFY(scripted->Errors.empty());
    }
}

void TestSieveDialog::closeCountsWrappedPartsOfALongLineAsLines() {
    std::string line;
    // Forty numbers with blanks: one line of text, long enough to wrap into at least three lines
    // in the 185-pixel-wide memo.
    for (int i = 1; i <= 40; ++i)
        line += std::to_string(i) + " ";
    form->Memo1->SetText(line);
    // Lines() gives the wrapped parts as separate lines, which is what the size check relies on.
    const Lines shown = form->Memo1->Lines();
    QVERIFY(shown.size() >= 3);
    // FormClose is called directly, without a modal loop; true means every line parsed.
    QVERIFY(form->FormClose());
    // After the close rewrote the memo, it still shows the same number of lines.
    QCOMPARE(form->Memo1->Lines().size(), shown.size());
    // Each wrapped part filled a row of its own.
    for (int r = 0; r < 2; ++r) {
        // ParseNumbers reads each shown part on its own; that part's row must hold its first seven
        // numbers.
        std::array<std::uint8_t, 45> parsed{};
        ParseNumbers(shown[r], parsed);
        QCOMPARE(RowOf(form->Tables().SieveMore, r), Row(parsed.begin(), parsed.begin() + 7));
    }
    // Row 1 starts past 1, so it took the second wrapped part rather than the start of the text
    // line again.
    QVERIFY(form->Tables().SieveMore[1][0] > 1);
}

void TestSieveDialog::tooLargeNumberKeepsTheDialogOpenAndAppliesNothingFromThatMemoOn() {
    const SieveTables before = form->Tables();
    form->Memo1->SetText("9 9\r\n\r\n1 2147483648");
    form->Memo2->SetText("8 8");
    // RunModal gives false: the click left the dialog open.
    QVERIFY(!RunModal([&] { QTest::mouseClick(form->Button_OK, Qt::LeftButton); }));
    QCOMPARE(scripted->Errors.size(), std::size_t{1});
    QCOMPARE(scripted->Errors[0],
             "Line 3 of the \"More\" list: '2147483648' is not a valid integer "
             "value. Correct the line, then close the dialog again.");
    // Nothing is applied: not Memo1's valid first line, not Memo2 after it. Memo1 also keeps its
    // text exactly as it was typed.
    QCOMPARE(dispatches, 0);
    QCOMPARE(form->Tables().SieveMore, before.SieveMore);
    QCOMPARE(form->Tables().SieveLess, before.SieveLess);
    QCOMPARE(form->Memo1->Text(), std::string("9 9\r\n\r\n1 2147483648"));
    QCOMPARE(form->Memo2->Text(), std::string("8 8"));

    // "More" is fine now; "Less" fails: More is applied, Less and the dispatcher are not.
    form->Memo1->SetText("9 9");
    form->Memo2->SetText("99999999999");
    // The memos are applied in order, and the first failure stops the close. More, now valid, is
    // applied; then Less fails, so neither Less nor the dispatcher runs.
    QVERIFY(!form->FormClose());
    QCOMPARE(scripted->Errors.size(), std::size_t{2});
    QVERIFY(scripted->Errors[1].starts_with("Line 1 of the \"Less\" list: '99999999999'"));
    QCOMPARE(RowOf(form->Tables().SieveMore, 0), (Row{9, 9, 0, 0, 0, 0, 0}));
    QCOMPARE(form->Tables().SieveLess, before.SieveLess);
    QCOMPARE(form->Memo2->Text(), std::string("99999999999"));
    QCOMPARE(dispatches, 0);

    form->Memo2->SetText("8");
    // With Less valid, a close through the window succeeds and dispatches once; Less row 0 then
    // holds 8 and six zeros.
    QVERIFY(RunModal([&] { form->close(); }));
    QCOMPARE(dispatches, 1);
    QCOMPARE(RowOf(form->Tables().SieveLess, 0), (Row{8, 0, 0, 0, 0, 0, 0}));
}

void TestSieveDialog::saveThenLoadRestoresBothMemos() {
    const QString path = dir.filePath("lists.txt");
    form->Memo1->SetText("1 5 9\r\n\r\nfree text 7");
    form->Memo2->SetText("13 20");
    // The scripted file dialog answers with this path, for the save and then for the load.
    scripted->Path = path;
    // The file holds More's lines, then a <--> line, then Less's lines, each ended by CR LF. The
    // empty line and the free text are written as they stand, unparsed.
    form->xpButton_SaveClick();
    QCOMPARE(ReadAll(path), QByteArray("1 5 9\r\n\r\nfree text 7\r\n<-->\r\n13 20\r\n"));

    // The memos are changed first, so what the load shows can only come from the file.
    form->Memo1->SetText("other");
    form->Memo2->SetText("");
    QTest::mouseClick(form->xpButton_Load, Qt::LeftButton);
    QCOMPARE(form->Memo1->Lines(), (Lines{"1 5 9", "", "free text 7"}));
    QCOMPARE(form->Memo2->Lines(), Lines{"13 20"});
    QVERIFY(scripted->Errors.empty());
}

void TestSieveDialog::loadSplitsAtTheMarkerAndParsesNothing() {
    const SieveTables before = form->Tables();
    // Each row gives bytes, the expected More lines and the expected Less lines. Without a marker,
    // every line goes to both memos, and a lone LF ends a line too. In the second row, a line
    // holding <--> anywhere ends More, and its own text is dropped. A later <--> line stays as a
    // line of Less, and the final CR LF adds no empty line.
    const std::vector<std::tuple<QByteArray, Lines, Lines>> cases = {
        {"1\n2\n3", {"1", "2", "3"}, {"1", "2", "3"}},
        {"1\r\nx<-->y\r\n2\r\n<-->\r\n", {"1"}, {"2", "<-->"}},
    };
    for (const auto &[bytes, more, less] : cases) {
        const QString path = dir.filePath("load.txt");
        WriteAll(path, bytes);
        QVERIFY(form->LoadSieveFile(path));
        QCOMPARE(form->Memo1->Lines(), more);
        QCOMPARE(form->Memo2->Lines(), less);
    }
    // Loading only fills the memos: the tables keep their values and nothing is dispatched.
    QCOMPARE(form->Tables().SieveMore, before.SieveMore);
    QCOMPARE(dispatches, 0);
}

void TestSieveDialog::tabSeparatedLineStaysOneLine() {
    scripted->Path = dir.filePath("tabs.txt");
    // Path is optional, hence the *; the file is written before the Load click reads it.
    WriteAll(*scripted->Path, "1 2\r\n<-->\r\n\t11\t22\t33\r\n");
    QTest::mouseClick(form->xpButton_Load, Qt::LeftButton);
    // The memo keeps the tabs and keeps the text as one line, not split at them.
    QCOMPARE(form->Memo2->Lines(), Lines{"\t11\t22\t33"});
    QVERIFY(RunModal([&] { form->close(); }));
    // On close, the tabs separate numbers as blanks do. Row 1, with no line of its own, keeps the
    // default Less row seen at creation.
    QCOMPARE(RowOf(form->Tables().SieveLess, 0), (Row{11, 22, 33, 0, 0, 0, 0}));
    QCOMPARE(RowOf(form->Tables().SieveLess, 1), (Row{19, 25, 30, 33, 36, 0, 0}));
}

void TestSieveDialog::cancelledOrFailedFileDialogsChangeNothing() {
    const std::string more = form->Memo1->Text();
    const std::string less = form->Memo2->Text();
    // With no path set, both clicks still show a dialog, which FileDialogs counts, and nothing
    // else happens.
    scripted->Path.reset();
    form->xpButton_LoadClick();
    form->xpButton_SaveClick();
    QCOMPARE(scripted->FileDialogs, 2);

    const QString missing = dir.filePath("missing.txt");
    // A load from a file that is not there shows one error naming the path in the system's
    // separators.
    scripted->Path = missing;
    form->xpButton_LoadClick();
    QCOMPARE(scripted->Errors.size(), std::size_t{1});
    QVERIFY(
        QString::fromStdString(scripted->Errors[0]).contains(QDir::toNativeSeparators(missing)));

    // Its folders do not exist, so the save cannot create the file, and the error names the path.
    const QString unwritable = dir.filePath("no/such/folder/lists.txt");
    scripted->Path = unwritable;
    form->xpButton_SaveClick();
    QCOMPARE(scripted->Errors.size(), std::size_t{2});
    QVERIFY(
        QString::fromStdString(scripted->Errors[1]).contains(QDir::toNativeSeparators(unwritable)));

    // None of the four clicks touched the memos or dispatched.
    QCOMPARE(form->Memo1->Text(), more);
    QCOMPARE(form->Memo2->Text(), less);
    QCOMPARE(dispatches, 0);
}

void TestSieveDialog::closingRedrawsTheMainWindowsSieveAnalysis() {
    // A main window of the 7x45 game with a sample file; the dialog below redraws its sieve
    // analysis.
    TForm1 mainWindow(Game7x45, {{"quorvel_7x45", QUORVEL_SAMPLES "/7x45.txt"}, QUORVEL_SAMPLES});
    // The dialog's dispatch is the main window's grid click, which recomputes ResultText.
    TForm_Sieve sieve(Game7x45, [&] { mainWindow.StringGrid1Click(); });
    // Form_Sieve points at this local dialog while the test runs and is cleared before the dialog
    // is destroyed.
    Form_Sieve = &sieve;
    // Selects the Sieve option, so that the grid click shows the sieve analysis.
    mainWindow.RadioGroup1->SetItemIndex(Index(Option::Sieve));
    mainWindow.StringGrid1Click();
    const std::string before = mainWindow.ResultText;
    QVERIFY(!before.empty());

    sieve.Memo1->SetText("2 3 4 5 6 7 8\r\n1 2 3 4 5 6 7");
    sieve.Memo2->SetText("40 41 42 43 44 45 1\r\n3 3 3 3 3 3 3");
    QVERIFY(WindowTest::RunModal(sieve, [&] { sieve.close(); }));
    const std::string after = mainWindow.ResultText;
    // The close applied the new lists and dispatched, which changed the result.
    QVERIFY(after != before);
    // A second click over the same tables gives the same text, so the change came from the lists.
    mainWindow.StringGrid1Click();
    QCOMPARE(mainWindow.ResultText, after);
    Form_Sieve = nullptr;
    // No error box and no message came up during any of it.
    QVERIFY(scripted->Errors.empty() && scripted->Messages.empty());
}

// QTEST_MAIN makes the application that the widgets need, then runs the test functions.
QTEST_MAIN(TestSieveDialog)
#include "test_sieve_dialog.moc"
