// The Custom dialog: created hidden, OK's cleaning, filling and dispatch, the close paths that
// change nothing, numbers too large, lines past the table, Save and Load, tabs in a line.
#include <QDir>
#include <QTest>
#include <functional>

#include "core/analyses/options.h"
#include "platform/dialogs.h"
#include "platform/memo.h"
#include "platform/std_controls.h"
#include "platform/xp_controls.h"
#include "platform/xp_window.h"
#include "support.h"
#include "windows/Unit_custom.h"
#include "windows/main_5x36.h"

using namespace WindowTest;

using Lines = std::vector<std::string>;
using Row = std::vector<int>;

namespace {
const Game Game7x45{7, 45};

// The row is copied into ints so that QCOMPARE prints numbers rather than uint8_t characters. The
// buffer is sized to NumbersPerDraw, as GetCustomDraw fills it.
Row CustomRow(const CustomList &list, int r) {
    std::vector<std::uint8_t> draw(list.NumbersPerDraw());
    list.GetCustomDraw(draw, r);
    return {draw.begin(), draw.end()};
}
} // namespace

class TestCustomDialog : public QObject, private DialogTest<TForm_Custom> {
    Q_OBJECT
private slots:
    void init();
    void cleanup();

    void createdHiddenEmptyAndLaidOutForItsHeight();
    void okCleansTheMemoFillsTheListClosesThenDispatches();
    void okOnAnEmptyMemoEmptiesTheListAndStillDispatches();
    void otherClosePathsChangeNothing();
    void tooLargeNumberNamesTheLineAndChangesNothing();
    void linesPastTheTableAreLeftOutAndTheUserIsTold();
    void saveWritesTheMemoTextAndLoadReplacesIt();
    void tabSeparatedLineStaysOneLine();
    void cancelledOrFailedFileDialogsChangeNothing();
    void okRedrawsTheMainWindowsCustomMode();
};

// This replaces StartDialog's counting dispatcher with one that also checks that the dialog is
// hidden. It therefore checks that the dialog closes first and dispatches second.
void TestCustomDialog::init() {
    StartDialog(Game7x45);
    form->Dispatch = [this] {
        ++dispatches;
        QVERIFY2(!form->isVisible(), "the dialog closes before the dispatcher runs");
    };
}

void TestCustomDialog::cleanup() {
    EndDialog();
}

void TestCustomDialog::createdHiddenEmptyAndLaidOutForItsHeight() {
    QVERIFY(!form->isVisible());
    QCOMPARE(form->windowTitle(), QString("Custom"));
    QCOMPARE(form->size(), QSize(225, 458));
    QCOMPARE(form->Memo1->Text(), std::string());
    QCOMPARE(form->Customs().CustomCount, 0);
    QCOMPARE(form->Button_OK->Caption(), QString("OK"));
    QCOMPARE(form->xpButton_Save->Caption(), QString("Save"));
    QCOMPARE(form->xpButton_Load->Caption(), QString("Load"));

    struct Layout {
        int height, ok, saveLoad, memo;
    };
    // Each height change moves OK, Save/Load and the memo's bottom by the same amount: 458 to 600
    // adds 142, so 383 becomes 525, 348 becomes 490 and 318 becomes 460.
    const std::vector<Layout> layouts = {{458, 383, 348, 318}, {600, 525, 490, 460}};
    form->show();
    QVERIFY(QTest::qWaitForWindowExposed(form));
    for (const Layout &l : layouts) {
        form->resize(225, l.height);
        QCOMPARE(form->Button_OK->geometry(), QRect(72, l.ok, 75, 25));
        QCOMPARE(form->xpButton_Save->geometry(), QRect(56, l.saveLoad, 49, 20));
        QCOMPARE(form->xpButton_Load->geometry(), QRect(112, l.saveLoad, 49, 20));
        QCOMPARE(form->Memo1->geometry(), QRect(0, 0, 217, l.memo));
        QCOMPARE(form->Memo1->width(), form->xpWindow1->Client()->width());
    }
    // Below the height the bottom controls need, the memo's height stops at 0 and does not go
    // negative.
    form->resize(300, 60); // too low for the layout: the memo gets no height
    QCOMPARE(form->Memo1->height(), 0);
    form->hide();
}

void TestCustomDialog::okCleansTheMemoFillsTheListClosesThenDispatches() {
    // Expected cleaning: the blank line and "letters" go, "1-2-3" becomes "1 2 3", and each line
    // ends in CR LF. The nine-number line stays whole in the memo, yet its list row keeps only the
    // first seven numbers.
    form->Memo1->SetText("5 6 7\r\n\r\n1-2-3\r\nletters\r\n1 2 3 4 5 6 7 8 9\r\n4");
    // RunModal returns true because OK closes the dialog itself.
    QVERIFY(RunModal([&] { QTest::mouseClick(form->Button_OK, Qt::LeftButton); }));
    QCOMPARE(dispatches, 1);
    QCOMPARE(form->Memo1->Text(), std::string("5 6 7\r\n1 2 3\r\n1 2 3 4 5 6 7 8 9\r\n4\r\n"));
    const CustomList &list = form->Customs();
    QCOMPARE(list.CustomCount, 4);
    QCOMPARE(CustomRow(list, 0), (Row{5, 6, 7, 0, 0, 0, 0}));
    QCOMPARE(CustomRow(list, 1), (Row{1, 2, 3, 0, 0, 0, 0}));
    QCOMPARE(CustomRow(list, 2), (Row{1, 2, 3, 4, 5, 6, 7}));
    QCOMPARE(CustomRow(list, 3), (Row{4, 0, 0, 0, 0, 0, 0}));
    QVERIFY(scripted->Errors.empty() && scripted->Messages.empty());
}

void TestCustomDialog::okOnAnEmptyMemoEmptiesTheListAndStillDispatches() {
    form->Memo1->SetText("1 2 3");
    // Calling the click handler directly needs no modal run; the dispatcher still sees a hidden
    // dialog.
    form->Button_OKClick();
    QCOMPARE(form->Customs().CustomCount, 1);
    // When no line holds a number, the list and the memo are emptied, yet the dispatch still
    // happens.
    form->Memo1->SetText(" \r\nno numbers\r\n");
    form->Button_OKClick();
    QCOMPARE(form->Customs().CustomCount, 0);
    QCOMPARE(form->Memo1->Text(), std::string());
    QCOMPARE(dispatches, 2);
}

void TestCustomDialog::otherClosePathsChangeNothing() {
    form->Memo1->SetText("1 2 3");
    form->Button_OKClick();
    QCOMPARE(dispatches, 1);

    const std::vector<std::pair<const char *, std::function<void()>>> paths = {
        {"caption close", [&] { form->close(); }},
        {"Esc", [&] { QTest::keyClick(form->Memo1, Qt::Key_Escape); }},
    };
    for (const auto &[name, closeDialog] : paths) {
        form->Memo1->SetText("typed 9 8\r\n7");
        // Both paths close the dialog, so RunModal reports that the modal run ended.
        QVERIFY2(RunModal(closeDialog), name);
        QCOMPARE(form->Memo1->Text(), std::string("typed 9 8\r\n7"));
        QCOMPARE(form->Customs().CustomCount, 1);
        QCOMPARE(CustomRow(form->Customs(), 0), (Row{1, 2, 3, 0, 0, 0, 0}));
        QCOMPARE(dispatches, 1);
    }
}

void TestCustomDialog::tooLargeNumberNamesTheLineAndChangesNothing() {
    form->Memo1->SetText("4 5");
    form->Button_OKClick();
    const std::string text = "1 2\r\n\r\nx\r\n3 99999999999 4\r\n5";
    form->Memo1->SetText(text);
    // After the error the dialog stays open, so RunModal has to close it and returns false.
    QVERIFY(!RunModal([&] { QTest::mouseClick(form->Button_OK, Qt::LeftButton); }));
    QCOMPARE(scripted->Errors, Lines{"Line 4: '99999999999' is not a valid integer value. The "
                                     "custom list was not changed."});
    QCOMPARE(form->Memo1->Text(), text);
    QCOMPARE(form->Customs().CustomCount, 1);
    QCOMPARE(CustomRow(form->Customs(), 0), (Row{4, 5, 0, 0, 0, 0, 0}));
    QCOMPARE(dispatches, 1);
}

void TestCustomDialog::linesPastTheTableAreLeftOutAndTheUserIsTold() {
    std::string text;
    // MaxDraws + 2 lines of one number each, from 1 to 45, so exactly two lines are past the
    // table.
    for (int i = 0; i < MaxDraws + 2; ++i)
        text += std::to_string(i % 45 + 1) + "\r\n";
    form->Memo1->SetText(text);
    form->Button_OKClick();
    QCOMPARE(form->Customs().CustomCount, MaxDraws);
    // The expected message fixes MaxDraws at 10000 for this build.
    QCOMPARE(scripted->Messages, Lines{"The list holds more than 10000 lines: the first 10000 were "
                                       "taken, 2 further ones were left out."});
    // The memo keeps every line; only the list is capped.
    QCOMPARE(form->Memo1->Lines().size(), std::size_t(MaxDraws + 2));
    QCOMPARE(dispatches, 1);
}

void TestCustomDialog::saveWritesTheMemoTextAndLoadReplacesIt() {
    const QString path = dir.filePath("custom.txt");
    // The scripted file dialog answers with this path for both Save and Load.
    scripted->Path = path;

    form->Memo1->SetText("typed 1\r\n2");
    QTest::mouseClick(form->xpButton_Save, Qt::LeftButton);
    // Save writes the memo exactly as typed: no cleaning and no added last line end.
    QCOMPARE(ReadAll(path), QByteArray("typed 1\r\n2"));

    form->Button_OKClick();
    form->xpButton_SaveClick();
    // After OK the memo is the cleaned "1\r\n2\r\n", so this save differs from the first.
    QCOMPARE(ReadAll(path), QByteArray("1\r\n2\r\n"));

    // An LF alone, a CR alone, then a zero byte with text after it. The explicit sizes keep the
    // zero byte, and the expected memo shows that loading stops at it and makes every line end CR
    // LF.
    WriteAll(path, QByteArray("7 8\n9\r10\r\n", 10) + QByteArray("\0ignored", 8));
    form->xpButton_LoadClick();
    QCOMPARE(form->Memo1->Text(), std::string("7 8\r\n9\r\n10\r\n"));
    // Loading applies nothing: the list is still the last OK's.
    QCOMPARE(form->Customs().CustomCount, 2);
    QCOMPARE(CustomRow(form->Customs(), 0), (Row{1, 0, 0, 0, 0, 0, 0}));
    QCOMPARE(dispatches, 1);
    QVERIFY(scripted->Errors.empty());
}

void TestCustomDialog::tabSeparatedLineStaysOneLine() {
    scripted->Path = dir.filePath("tabs.txt");
    WriteAll(*scripted->Path, "\t11\t22\t33\r\n");
    QTest::mouseClick(form->xpButton_Load, Qt::LeftButton);
    // Tabs do not split the loaded line, yet OK reads them as separators between numbers.
    QCOMPARE(form->Memo1->Lines(), Lines{"\t11\t22\t33"});
    form->Button_OKClick();
    QCOMPARE(form->Customs().CustomCount, 1);
    QCOMPARE(CustomRow(form->Customs(), 0), (Row{11, 22, 33, 0, 0, 0, 0}));
}

void TestCustomDialog::cancelledOrFailedFileDialogsChangeNothing() {
    form->Memo1->SetText("kept");
    // With no path, the scripted file dialog acts as cancelled; both dialogs are still counted.
    scripted->Path.reset();
    form->xpButton_LoadClick();
    form->xpButton_SaveClick();
    QCOMPARE(scripted->FileDialogs, 2);

    const QString missing = dir.filePath("missing.txt");
    scripted->Path = missing;
    form->xpButton_LoadClick();
    // The folders do not exist, so the save cannot create the file.
    const QString unwritable = dir.filePath("no/such/folder/custom.txt");
    scripted->Path = unwritable;
    form->xpButton_SaveClick();

    QCOMPARE(scripted->Errors.size(), std::size_t{2});
    QVERIFY(
        QString::fromStdString(scripted->Errors[0]).contains(QDir::toNativeSeparators(missing)));
    QVERIFY(
        QString::fromStdString(scripted->Errors[1]).contains(QDir::toNativeSeparators(unwritable)));
    QCOMPARE(form->Memo1->Text(), std::string("kept"));
    QCOMPARE(dispatches, 0);
}

void TestCustomDialog::okRedrawsTheMainWindowsCustomMode() {
    // argv[0] and the sample draws file as the program arguments, with the samples folder as the
    // start folder.
    TForm1 mainWindow(Game7x45, {{"quorvel_7x45", QUORVEL_SAMPLES "/7x45.txt"}, QUORVEL_SAMPLES});
    // OK's dispatcher recomputes the main window, as a grid click does.
    TForm_Custom custom(Game7x45, [&] { mainWindow.StringGrid1Click(); });
    // The global points at this local dialog only until it is reset below, before the dialog goes
    // out of scope.
    Form_Custom = &custom;
    mainWindow.RadioGroup1->SetItemIndex(Index(Option::ColdNumbers));
    mainWindow.CheckBox_Cold_number_Custom->SetChecked(true);
    mainWindow.StringGrid1Click();
    const std::string before = mainWindow.ResultText;

    custom.Memo1->SetText("1 2 3 4 5 6 7\r\n8 9 10 11 12 13 14");
    // Closing without OK leaves the main window's result unchanged.
    custom.close();
    QCOMPARE(mainWindow.ResultText, before);
    custom.Button_OKClick();
    const std::string after = mainWindow.ResultText;
    QVERIFY(after != before);
    // A fresh click gives the same result, showing that the list set by OK is the one kept.
    mainWindow.StringGrid1Click();
    QCOMPARE(mainWindow.ResultText, after);
    Form_Custom = nullptr;
    QVERIFY(scripted->Errors.empty() && scripted->Messages.empty());
}

QTEST_MAIN(TestCustomDialog)
#include "test_custom_dialog.moc"
