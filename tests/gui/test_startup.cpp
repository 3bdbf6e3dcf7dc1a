// The main window's creation: sizes, titles, headings, the draws file found at start, and the
// rules of the command line.
#include <QGuiApplication>
#include <QScreen>
#include <QTest>
#include <array>
#include <cstdint>

#include "platform/application.h"
#include "platform/memo.h"
#include "platform/std_controls.h"
#include "platform/string_grid.h"
#include "platform/xp_controls.h"
#include "platform/xp_window.h"
#include "support.h"
#include "windows/Unit_custom.h"
#include "windows/main_5x36.h"

using namespace WindowTest;

namespace {
// Row 0 of every column holds that column's heading.
QStringList GridHeadings(const TStringGrid &grid) {
    QStringList headings;
    for (int c = 0; c < grid.ColCount(); ++c)
        headings.append(grid.Cells(c, 0));
    return headings;
}
} // namespace

class TestStartup : public QObject {
    Q_OBJECT
private slots:
    void createdFromSampleFile_data();
    void createdFromSampleFile();
    void placedOnScreen();
    void controlsColouredWithBackground();
    void defaultFileInProgramFolderIsRead();
    void missingDefaultFileAsksForOneThenOpens();
    void missingDefaultFileCancelledLeavesEmptyWindow();
    void commandLineRules_data();
    void commandLineRules();
    void closingFreesChart();
    void dialogsKeepTheGameOfAnEndedCaller();
};

// Per game: the window width, the grid headings, the width of column 1, and the index the grid
// combo box starts at. Column 1 is headed Date and 65 wide in the five-number games; in the others
// it is blank and 20 wide.
void TestStartup::createdFromSampleFile_data() {
    QTest::addColumn<int>("k");
    QTest::addColumn<int>("n");
    QTest::addColumn<int>("width");
    QTest::addColumn<QStringList>("headings");
    QTest::addColumn<int>("dateWidth");
    QTest::addColumn<int>("stepIndex");
    const QString numero(QChar(0x2116));
    QTest::newRow("7x45") << 7 << 45 << 702
                          << QStringList{numero, "", "A1", "A2", "A3", "A4", "A5", "A6", "A7"} << 20
                          << 6;
    QTest::newRow("6x56") << 6 << 56 << 874
                          << QStringList{numero, "", "A1", "A2", "A3", "A4", "A5", "A6"} << 20 << 8;
    QTest::newRow("5x35") << 5 << 35 << 546
                          << QStringList{numero, "Date", "A1", "A2", "A3", "A4", "A5"} << 65 << 4;
    QTest::newRow("5x36") << 5 << 36 << 562
                          << QStringList{numero, "Date", "A1", "A2", "A3", "A4", "A5"} << 65 << 5;
}

void TestStartup::createdFromSampleFile() {
    QFETCH(int, k);
    QFETCH(int, n);
    QFETCH(int, width);
    QFETCH(QStringList, headings);
    QFETCH(int, dateWidth);
    QFETCH(int, stepIndex);
    // ScriptedDialogs records the boxes and the file dialogs' presets that the form asks for; an
    // empty Boxes means no box came up.
    ScriptedDialogs dialogs;
    const Game game{k, n};
    // The sample file's path is the command-line argument.
    const auto form = MakeForm(game, {SamplePath(game)});

    QVERIFY(dialogs.Boxes.empty());
    QCOMPARE(form->width(), width);
    // The chart is 15 pixels narrower than the window, 687 for 7x45, and 640 tall in every game.
    QCOMPARE(form->ChartBitmap->Width, width - 15);
    QCOMPARE(form->ChartBitmap->Height, 640);
    const QString title = QStringLiteral("Quorvel %1x%2").arg(k).arg(n);
    QCOMPARE(ApplicationTitle(), title);
    // The window's own title adds two blanks and a date text after the application title.
    QVERIFY(form->windowTitle().startsWith(title + "  "));
    QVERIFY(form->windowTitle().endsWith(QStringLiteral("  18 May 2010")));
    QCOMPARE(GridHeadings(*form->StringGrid1), headings);
    QCOMPARE(form->StringGrid1->ColWidths(0), 30);
    QCOMPARE(form->StringGrid1->ColWidths(1), dateWidth);
    QCOMPARE(form->StringGrid1->ColWidths(2), 20);

    // The first analysis ran inside the creation, over the whole file.
    QCOMPARE(form->DrawCount(), 300);
    QCOMPARE(form->StringGrid1->RowCount(), 301);
    QCOMPARE(form->StringGrid1->Row(), 1);
    QVERIFY(!form->ResultText.empty());
    QCOMPARE(form->RadioGroup1->ItemIndex(), 0);
    // One entry per draw, with the last one chosen.
    QCOMPARE(form->ComboBox_last_draws->count(), 300);
    QCOMPARE(form->ComboBox_last_draws->ItemIndex(), 299);

    // The grid combo box lists 1 to n and the bias combo box 0 to n - 1; for 7x45 that is 1 to 45
    // and 0 to 44.
    QCOMPARE(form->xpComboBox_grid->count(), n);
    QCOMPARE(form->xpComboBox_grid->itemText(0), QStringLiteral("1"));
    QCOMPARE(form->xpComboBox_grid->itemText(n - 1), QString::number(n));
    QCOMPARE(form->xpComboBox_grid->ItemIndex(), stepIndex);
    QCOMPARE(form->xpComboBox_grid_bias->count(), n);
    QCOMPARE(form->xpComboBox_grid_bias->itemText(0), QStringLiteral("0"));
    QCOMPARE(form->xpComboBox_grid_bias->itemText(n - 1), QString::number(n - 1));
    QCOMPARE(form->xpComboBox_grid_bias->ItemIndex(), 0);
    QVERIFY(!form->xpCheckBox_grid->Checked());
    // The open dialog's file name defaults to the game's, as 7x45.txt.
    QCOMPARE(form->OpenDialog1.FileName, QStringLiteral("%1x%2.txt").arg(k).arg(n));
}

void TestStartup::placedOnScreen() {
    ScriptedDialogs dialogs;
    const Game game{7, 45};
    const auto form = MakeForm(game, {SamplePath(game)});
    const QRect screen = QGuiApplication::primaryScreen()->geometry();
    QCOMPARE(form->y(), 0);
    // The height is the screen's less 20, capped at 780: 748 on a 768-pixel screen, 780 on a
    // 1080-pixel one.
    QCOMPARE(form->height(), std::min(screen.height() - 20, 780));
    // Centred across the screen: on a screen 1024 wide, 512 - 351 = 161.
    QCOMPARE(form->x(), screen.width() / 2 - 702 / 2);
    QCOMPARE(form->minimumSize(), QSize(112, 27));
    QCOMPARE(form->maximumSize(), QSize(1036, 780));
    // Asked for more than the maximum, the window is held to 1036 x 780.
    form->resize(2000, 2000);
    QCOMPARE(form->size(), QSize(1036, 780));
}

void TestStartup::controlsColouredWithBackground() {
    ScriptedDialogs dialogs;
    const Game game{6, 49};
    const auto form = MakeForm(game, {SamplePath(game)});
    // Every control listed below takes the window background's start colour.
    const TColor start = form->xpWindow1->WinBackground.StartColor;
    QCOMPARE(start, TColor(0xF4DFD2));
    QCOMPARE(form->RadioGroup1->Color(), start);
    QCOMPARE(form->Label1->Color(), start);
    QCOMPARE(form->ComboBox_last_draws->Color(), start);
    QCOMPARE(form->xpCheckBox_median->Color(), start);
    QCOMPARE(form->xpCheckBox_grid->Color(), start);
    QCOMPARE(form->xpComboBox_grid->Color(), start);
    QCOMPARE(form->xpComboBox_grid_bias->Color(), start);
    QCOMPARE(form->CheckBox_Cold_number_Custom->Color(), start);
}

void TestStartup::defaultFileInProgramFolderIsRead() {
    ScriptedDialogs dialogs;
    QTemporaryDir folder;
    WriteFile(folder, "7x45.txt", PlainDraws(12, 7, 45));
    // There is no argument, so the default file, named after the game, is read from the folder
    // passed as the program folder, with no box and no file dialog.
    const auto form = MakeForm(Game{7, 45}, {}, folder.path());
    QVERIFY(dialogs.Boxes.empty());
    QVERIFY(dialogs.Presets.empty());
    QCOMPARE(form->DrawCount(), 12);
}

void TestStartup::missingDefaultFileAsksForOneThenOpens() {
    ScriptedDialogs dialogs;
    QTemporaryDir folder, elsewhere;
    // Answers holds what the scripted open dialog returns: here, the path of an 8-draw file in
    // another folder.
    dialogs.Answers.push_back(WriteFile(elsewhere, "mine.txt", PlainDraws(8, 7, 45)));
    const auto form = MakeForm(Game{7, 45}, {}, folder.path());
    // The missing default file brings one error box, then an open dialog preset with the default
    // name. The chosen file is then read and analysed.
    QCOMPARE(dialogs.Boxes, std::vector<std::string>{"Error - file 7x45.txt not found!"});
    QCOMPARE(dialogs.Presets, std::vector<QString>{"7x45.txt"});
    QCOMPARE(form->DrawCount(), 8);
    QVERIFY(!form->ResultText.empty());
    // Ctrl+O later starts from the default name again.
    QCOMPARE(form->OpenDialog1.FileName, QStringLiteral("7x45.txt"));
}

void TestStartup::missingDefaultFileCancelledLeavesEmptyWindow() {
    ScriptedDialogs dialogs;
    QTemporaryDir folder;
    // With no answer queued, the open dialog that follows the box is cancelled, and the window is
    // made without draws.
    const auto form = MakeForm(Game{7, 45}, {}, folder.path());
    QCOMPARE(dialogs.Boxes, std::vector<std::string>{"Error - file 7x45.txt not found!"});
    QCOMPARE(form->DrawCount(), 0);
    // An empty window still has five grid rows, with row 1 selected, and draws no chart.
    QCOMPARE(form->StringGrid1->RowCount(), 5);
    QCOMPARE(form->StringGrid1->Row(), 1);
    QCOMPARE(form->ComboBox_last_draws->count(), 0);
    QVERIFY(form->ResultText.empty());
    QVERIFY(form->ChartBitmap->Commands().empty());
    // Nothing has been dispatched: the option controls keep their form state.
    for (QWidget *control : std::initializer_list<QWidget *>{
             form->ComboBox_last_draws, form->Button_left_right, form->Button_center,
             form->xpCheckBox_median, form->xpButton_Sieve, form->CheckBox_Cold_number_Custom,
             form->Button_Cold_Number_Custom_Setup})
        QVERIFY2(control->isEnabled(), qPrintable(control->objectName()));
    // The grid overlay still has its items.
    QCOMPARE(form->xpComboBox_grid->ItemIndex(), 6);
}

// ARG stands for the 5-draw file in another folder, DEFAULT for the 9-draw default file in the
// program folder, and anything else for a path that does not exist.
void TestStartup::commandLineRules_data() {
    QTest::addColumn<QStringList>("arguments"); // "ARG" stands for the argument file
    QTest::addColumn<int>("drawCount");
    QTest::newRow("argument file only") << QStringList{"ARG"} << 5;
    // Only the first argument counts, even where the second names the default file.
    QTest::newRow("second argument ignored") << QStringList{"ARG", "DEFAULT"} << 5;
    // A missing argument file leaves the window empty without trying the default file.
    QTest::newRow("missing argument file, default not looked for") << QStringList{"MISSING"} << 0;
    QTest::newRow("no argument, default file") << QStringList{} << 9;
}

void TestStartup::commandLineRules() {
    QFETCH(QStringList, arguments);
    QFETCH(int, drawCount);
    ScriptedDialogs dialogs;
    QTemporaryDir folder, elsewhere;
    const QString defaultFile = WriteFile(folder, "6x42.txt", PlainDraws(9, 6, 42));
    const QString argumentFile = WriteFile(elsewhere, "picked.txt", PlainDraws(5, 6, 42));
    // Replaces each placeholder with its real path.
    for (QString &argument : arguments)
        argument = argument == "ARG"       ? argumentFile
                   : argument == "DEFAULT" ? defaultFile
                                           : elsewhere.filePath("missing.txt");
    const auto form = MakeForm(Game{6, 42}, arguments, folder.path());
    // No row shows a box or a file dialog, not even the row whose argument file is missing.
    QVERIFY(dialogs.Boxes.empty());
    QVERIFY(dialogs.Presets.empty());
    QCOMPARE(form->DrawCount(), drawCount);
}

void TestStartup::closingFreesChart() {
    ScriptedDialogs dialogs;
    const Game game{7, 45};
    const auto form = MakeForm(game, {SamplePath(game)});
    // ShowActive shows the window and waits until it is active, so close acts on a shown window.
    QVERIFY(ShowActive(*form));
    form->close();
    // Closing leaves ChartBitmap null.
    QVERIFY(!form->ChartBitmap);
    // A late dispatch draws nothing and does not fail.
    form->StringGrid1Click();
    QVERIFY(dialogs.Boxes.empty());
}

void TestStartup::dialogsKeepTheGameOfAnEndedCaller() {
    ScriptedDialogs dialogs;
    // The game is a temporary, gone once the windows are made; the dialogs must not need it.
    ProgramWindows windows(Game{5, 36}, {{"quorvel", SamplePath(Game{5, 36})}, QString()});
    // The custom dialog is used after the windows are made; its only line holds seven numbers.
    Form_Custom->Memo1->SetText("1 2 3 4 5 6 7\r\n");
    // The dialog keeps one draw of the game's five numbers, and the row's last two places stay 0.
    // So the dialog still knew the game after the temporary Game was gone.
    Form_Custom->Button_OKClick();
    QVERIFY(dialogs.Boxes.empty());
    QCOMPARE(Form_Custom->Customs().CustomCount, 1);
    std::array<std::uint8_t, 7> row{};
    Form_Custom->Customs().GetCustomDraw(row, 0);
    QCOMPARE(row, (std::array<std::uint8_t, 7>{1, 2, 3, 4, 5, 0, 0}));
    // The main window's copy of the game is intact as well.
    QCOMPARE(windows.Form().game.NumbersPerDraw, 5);
}

// QTEST_MAIN makes the application that the windows need, then runs the test functions.
QTEST_MAIN(TestStartup)
#include "test_startup.moc"
