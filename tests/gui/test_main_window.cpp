// The main window at work: the dispatcher's enabling and colours, the keys, Copy, the layout,
// the grid's clicks and keyboard moves, its highlighting, and the chart on the window.
#include <QDialog>
#include <QScopeGuard>
#include <QSignalSpy>
#include <QTest>
#include <QTimer>

#include "core/analyses/options.h"
#include "platform/chart_render.h"
#include "platform/clipboard.h"
#include "platform/std_controls.h"
#include "platform/string_grid.h"
#include "platform/xp_controls.h"
#include "platform/xp_window.h"
#include "support.h"
#include "windows/Form_Seive.h"
#include "windows/main_5x36.h"

using namespace WindowTest;

namespace {
// The 7-number, 45 game of every test here; its sample file, loaded by init, holds 300 draws, as
// the Ctrl+End and Ctrl+O tests count.
const Game Game7x45{7, 45};

// As the keyboard sends a key: to the window, which hands it to the control with the focus.
void PressKey(TForm1 &form, Qt::Key key, Qt::KeyboardModifiers modifiers = {}) {
    // windowHandle() exists only once the form has a native window, so every test that presses
    // keys shows the form first.
    QTest::keyClick(form.windowHandle(), key, modifiers);
}

// Grabs the whole widget as painted and reads one pixel, so colours are checked as they appear on
// screen, not as the code stores them.
QColor Pixel(QWidget *widget, QPoint at) {
    return widget->grab().toImage().pixelColor(at);
}

// Scripted file dialogs that, like a real one, take the focus while they are open.
class ModalFileDialogs : public ScriptedDialogs {
public:
    // The empty dialog runs modally to its end before the scripted answer is returned, so the
    // window has lost activation by the time a file would load; the inactive-window test depends
    // on this.
    std::optional<QString> OpenFile(QWidget *parent, const QString &presetName) override {
        QDialog dialog(parent);
        RunModal(dialog, [] {});
        return ScriptedDialogs::OpenFile(parent, presetName);
    }
};

// Where the focus is when a key is pressed.
enum class FocusOn { StartUp, Grid, OptionList, AfterCopy };

// The dialog opened and closed before a pick: the file dialog by Ctrl+O and a cancel, as Escape
// does, or the Sieve dialog by its button and a close, as its caption's close button does.
enum class Closed { FileDialog, Sieve };
// How an item of the option list is picked.
enum class PickBy { DownKey, Click, Code };

// The option controls that the dispatcher switches, besides "Use Last Draws:".
struct Switched {
    bool separation, custom, median, sieve;
};
} // namespace

// Each test gets a fresh form from init, built on the 7/45 sample, and cleanup tears it down;
// tests that need other draws replace `form` with a window over their own file.
class TestMainWindow : public QObject {
    Q_OBJECT
private slots:
    void init();
    void cleanup();

    void optionEnablesItsControls_data();
    void optionEnablesItsControls();
    void switchingOptionsKeepsCaptionsAndChecks();
    void separationButtonsCycleCaptions();
    void gridOverlayFollowsItsControls();
    void gridClickAndArrowKeysDispatch();
    void gridIgnoresCopyAndTypedSearch();
    void gridHighlightsSelectionAndMatches();
    void columnEightColoursRowText();
    void chartShownBelowCaptionWithMargin();
    void escapeMaximisesAndRestores();
    void modifiedKeysDoNothing_data();
    void modifiedKeysDoNothing();
    void ctrlOOpensAFile();
    void oneCtrlOOneDialog_data();
    void oneCtrlOOneDialog();
    void ctrlCAndCopyPutResultOnClipboard();
    void layoutFollowsHeight();
    void tabFollowsDeclarationOrder();
    void keyPickInOptionsGivesTheGridTheFocus_data();
    void keyPickInOptionsGivesTheGridTheFocus();
    void tabEntersOptionsOnThePickInAnInactiveWindow_data();
    void tabEntersOptionsOnThePickInAnInactiveWindow();

private:
    // Built before the form in init and destroyed after it in cleanup, so it exists for the form's
    // whole life, its start-up load included.
    std::unique_ptr<ScriptedDialogs> dialogs;
    std::unique_ptr<TForm1> form;
    // Lives as long as the test object, so files written by a test and the folder passed to
    // MakeForm stay while any form uses them.
    QTemporaryDir dir;
};

// Qt Test calls init before each test function and each of its data rows, so no test sees what an
// earlier one left in the window.
void TestMainWindow::init() {
    dialogs = std::make_unique<ScriptedDialogs>();
    form = MakeForm(Game7x45, {SamplePath(Game7x45)}, dir.path());
}

// The form goes first, so no window outlives the dialogs it was built alongside.
void TestMainWindow::cleanup() {
    form.reset();
    dialogs.reset();
}

// Each row's tag is the option's item text, which the test checks; the columns say whether "Use
// Last Draws:" and each of the four switched groups is enabled for that option.
void TestMainWindow::optionEnablesItsControls_data() {
    QTest::addColumn<int>("option");
    QTest::addColumn<bool>("window");
    QTest::addColumn<bool>("separation");
    QTest::addColumn<bool>("custom");
    QTest::addColumn<bool>("median");
    QTest::addColumn<bool>("sieve");
    const bool yes = true, no = false;
    QTest::newRow("Skips") << Index(Option::Skips) << no << no << no << no << no;
    QTest::newRow("Frequency") << Index(Option::Frequency) << yes << no << no << no << no;
    QTest::newRow("Cold Numbers") << Index(Option::ColdNumbers) << no << no << yes << no << no;
    QTest::newRow("Freq A1..A5") << Index(Option::FreqByPosition) << yes << no << no << no << no;
    QTest::newRow("Statistics") << Index(Option::Statistics) << yes << no << no << no << no;
    QTest::newRow("Numerical Range") << Index(Option::NumericalRange) << no << no << no << no << no;
    QTest::newRow("Separation") << Index(Option::Separation) << no << yes << no << no << no;
    QTest::newRow("Position") << Index(Option::Position) << yes << no << no << no << no;
    QTest::newRow("Skips for positions")
        << Index(Option::SkipsForPositions) << no << no << no << yes << no;
    QTest::newRow("Frequency Analyse")
        << Index(Option::FrequencyAnalyse) << yes << no << no << no << no;
    QTest::newRow("Sieve") << Index(Option::Sieve) << no << no << no << no << yes;
    QTest::newRow("Odd-Even and Zones")
        << Index(Option::OddEvenZones) << no << no << no << no << no;
    QTest::newRow("Unmatched Numbers")
        << Index(Option::UnmatchedNumbers) << yes << no << yes << no << no;
    QTest::newRow("Sync") << Index(Option::Sync) << no << no << no << no << no;
}

// The following option is first picked in code and dispatched, and the focus moved to Copy, so the
// click below is a real change of pick that must also hand the focus back to the grid.
void TestMainWindow::optionEnablesItsControls() {
    QFETCH(int, option);
    QFETCH(bool, window);
    QFETCH(bool, separation);
    QFETCH(bool, custom);
    QFETCH(bool, median);
    QFETCH(bool, sieve);
    QVERIFY(ShowActive(*form));
    // The row's name is the item's text as the user reads it.
    QCOMPARE(form->RadioGroup1->Items().size(), 14);
    QCOMPARE(form->RadioGroup1->Items().at(option), QString::fromLatin1(QTest::currentDataTag()));
    form->RadioGroup1->SetItemIndex((option + 1) % OptionCount);
    form->StringGrid1Click();
    form->Button_Copy->setFocus();
    // Picked by the user: a click on the item's button.
    QTest::mouseClick(form->RadioGroup1->Button(option), Qt::LeftButton, {}, QPoint(6, 6));
    QCOMPARE(form->RadioGroup1->ItemIndex(), option);
    QVERIFY(form->StringGrid1->hasFocus());

    QCOMPARE(form->ComboBox_last_draws->isEnabled(), window);
    // A disabled list takes the window background's start colour instead of the control colour
    // clWindow.
    QCOMPARE(form->ComboBox_last_draws->Color(),
             window ? clWindow : form->xpWindow1->WinBackground.StartColor);
    QCOMPARE(form->Button_left_right->isEnabled(), separation);
    QCOMPARE(form->Button_center->isEnabled(), separation);
    QCOMPARE(form->CheckBox_Cold_number_Custom->isEnabled(), custom);
    QCOMPARE(form->Button_Cold_Number_Custom_Setup->isEnabled(), custom);
    QCOMPARE(form->xpCheckBox_median->isEnabled(), median);
    QCOMPARE(form->xpButton_Sieve->isEnabled(), sieve);
    // Copy and the Grid box stay enabled whatever the option.
    QVERIFY(form->Button_Copy->isEnabled());
    QVERIFY(form->xpCheckBox_grid->isEnabled());
}

// Drives the handlers directly, without showing the window: two direction clicks reach "--->", and
// leaving Separation or Cold Numbers disables their controls without resetting captions or the
// Custom check; Unmatched Numbers enables Custom again with its check kept.
void TestMainWindow::switchingOptionsKeepsCaptionsAndChecks() {
    form->RadioGroup1->SetItemIndex(Index(Option::Separation));
    form->Button_left_rightClick();
    form->Button_left_rightClick();
    QCOMPARE(form->Button_left_right->Caption(), QStringLiteral("--->"));
    form->RadioGroup1->SetItemIndex(Index(Option::Skips));
    form->RadioGroup1Click();
    QVERIFY(!form->Button_left_right->isEnabled());
    QCOMPARE(form->Button_left_right->Caption(), QStringLiteral("--->"));
    QCOMPARE(form->Button_center->Caption(), QStringLiteral("<-->"));

    form->RadioGroup1->SetItemIndex(Index(Option::ColdNumbers));
    form->RadioGroup1Click();
    form->CheckBox_Cold_number_Custom->SetChecked(true);
    form->CheckBox_Cold_number_CustomClick();
    form->RadioGroup1->SetItemIndex(Index(Option::Frequency));
    form->RadioGroup1Click();
    QVERIFY(!form->CheckBox_Cold_number_Custom->isEnabled());
    QVERIFY(form->CheckBox_Cold_number_Custom->Checked());
    form->RadioGroup1->SetItemIndex(Index(Option::UnmatchedNumbers));
    form->RadioGroup1Click();
    QVERIFY(form->CheckBox_Cold_number_Custom->isEnabled());
    QVERIFY(form->CheckBox_Cold_number_Custom->Checked());
}

// Traced: start {"<---", "X"}; a direction click while the centre shows "X" only turns it to
// "<-->"; the next flips the arrow to "--->"; the centre click returns to "X", and the text equals
// the first, so with "X" the direction does not change the result.
void TestMainWindow::separationButtonsCycleCaptions() {
    QVERIFY(ShowActive(*form));
    form->RadioGroup1->SetItemIndex(Index(Option::Separation));
    form->StringGrid1Click();
    const auto captions = [&] {
        return QStringList{form->Button_left_right->Caption(), form->Button_center->Caption()};
    };
    QCOMPARE(captions(), (QStringList{"<---", "X"}));
    const std::string columns = form->ResultText;
    QTest::mouseClick(form->Button_left_right, Qt::LeftButton);
    QCOMPARE(captions(), (QStringList{"<---", "<-->"}));
    QVERIFY(form->ResultText != columns);
    QVERIFY(form->StringGrid1->hasFocus());
    QTest::mouseClick(form->Button_left_right, Qt::LeftButton);
    QCOMPARE(captions(), (QStringList{"--->", "<-->"}));
    QTest::mouseClick(form->Button_center, Qt::LeftButton);
    QCOMPARE(captions(), (QStringList{"--->", "X"}));
    QCOMPARE(form->ResultText, columns);
    QTest::mouseClick(form->Button_left_right, Qt::LeftButton);
    QCOMPARE(captions(), (QStringList{"--->", "<-->"}));
}

// Counts the chart's Line commands; the step list's index i gives step i + 1, so the start index 6
// draws 42 / 7 + 1 = 7 slot lines and Up to index 5 draws 42 / 6 + 1 = 8, plus the two rules each
// time.
void TestMainWindow::gridOverlayFollowsItsControls() {
    QVERIFY(ShowActive(*form));
    const auto lines = [&] {
        int count = 0;
        for (const ChartCommand &c : form->ChartBitmap->Commands())
            count += c.kind == ChartCommand::Kind::Line;
        return count;
    };
    QCOMPARE(lines(), 0);
    QTest::mouseClick(form->xpCheckBox_grid, Qt::LeftButton);
    QVERIFY(form->xpCheckBox_grid->Checked());
    QCOMPARE(form->xpComboBox_grid->Color(), clWindow);
    QCOMPARE(form->xpComboBox_grid_bias->Color(), clWindow);
    QVERIFY(form->StringGrid1->hasFocus());
    QCOMPARE(lines(), 7 + 2); // slots 0, 7, ..., 42 and the two rules

    // A step picked by the user re-runs the analysis with it.
    form->xpComboBox_grid->setFocus();
    QTest::keyClick(form->xpComboBox_grid, Qt::Key_Up); // step 6
    QCOMPARE(form->xpComboBox_grid->ItemIndex(), 5);
    QCOMPARE(lines(), 8 + 2);

    // Unchecking erases the lines and gives both lists the box's colour; the bias list still
    // changes and the step list stays enabled, but nothing is drawn.
    QTest::mouseClick(form->xpCheckBox_grid, Qt::LeftButton);
    QCOMPARE(form->xpComboBox_grid->Color(), form->xpCheckBox_grid->Color());
    QCOMPARE(form->xpComboBox_grid_bias->Color(), form->xpCheckBox_grid->Color());
    QCOMPARE(lines(), 0);
    form->xpComboBox_grid_bias->setFocus();
    QTest::keyClick(form->xpComboBox_grid_bias, Qt::Key_Down);
    QCOMPARE(form->xpComboBox_grid_bias->ItemIndex(), 1);
    QCOMPARE(lines(), 0);
    QVERIFY(form->xpComboBox_grid->isEnabled());
}

// Every click on a cell and every arrow move emits OnClick once, even on the row already picked;
// Ctrl+End, one more, reaches row 300, the sample's oldest draw, so the count is 6 before SetRow.
void TestMainWindow::gridClickAndArrowKeysDispatch() {
    QVERIFY(ShowActive(*form));
    TStringGrid *grid = form->StringGrid1;
    QSignalSpy clicks(grid, &TStringGrid::OnClick);
    const std::string row1 = form->ResultText;

    QTest::mouseClick(grid->viewport(), Qt::LeftButton, {}, grid->CellRect(3, 4).center());
    QCOMPARE(grid->Row(), 4);
    QCOMPARE(clicks.count(), 1);
    const std::string row4 = form->ResultText;
    QVERIFY(row4 != row1);
    // The selected cell again: the same analysis once more.
    QTest::mouseClick(grid->viewport(), Qt::LeftButton, {}, grid->CellRect(3, 4).center());
    QCOMPARE(clicks.count(), 2);
    QCOMPARE(form->ResultText, row4);

    grid->setFocus();
    QTest::keyClick(grid, Qt::Key_Down);
    QCOMPARE(grid->Row(), 5);
    QCOMPARE(clicks.count(), 3);
    QTest::keyClick(grid, Qt::Key_Up);
    QTest::keyClick(grid, Qt::Key_Up);
    QCOMPARE(grid->Row(), 3);
    QCOMPARE(clicks.count(), 5);
    QTest::keyClick(grid, Qt::Key_End, Qt::ControlModifier);
    QCOMPARE(grid->Row(), 300);

    // Selecting in code dispatches nothing.
    grid->SetRow(1);
    QCOMPARE(clicks.count(), 6);
    form->StringGrid1Click();
    // Dispatching on row 1 in code gives the start-up text, so start-up ran the analysis on row 1.
    QCOMPARE(form->ResultText, row1);
}

// Ctrl+C in the grid copies the result text, not cells, and typing "29" does not jump to a row:
// the selection stays on row 1.
void TestMainWindow::gridIgnoresCopyAndTypedSearch() {
    QVERIFY(ShowActive(*form));
    TStringGrid *grid = form->StringGrid1;
    grid->setFocus();
    PressKey(*form, Qt::Key_C, Qt::ControlModifier);
    QCOMPARE(ClipboardText(), form->ResultText);
    QTest::keyClicks(grid, "29");
    QCOMPARE(grid->Row(), 1);
}

// Row 2 is selected and all its cells take the selection colour. Elsewhere, draw 4 sorts to 9 19
// ... 24, so its column 2 holds the selection's 9 and is marked, while the 1 of row 1, a newer
// draw, stays white. Cells are sampled one pixel inside their top-left corner.
void TestMainWindow::gridHighlightsSelectionAndMatches() {
    const QString path = WriteFile(dir, "m.txt",
                                   "1 2 3 4 5 6 7\n"      // newer than the selection
                                   "1 8 9 10 11 12 13\n"  // selected
                                   "2 3 14 15 16 17 18\n" // no match
                                   "19 20 21 22 23 24 9\n");
    form = MakeForm(Game7x45, {path}, dir.path());
    QVERIFY(ShowActive(*form));
    TStringGrid *grid = form->StringGrid1;
    grid->SetRow(2);
    form->StringGrid1Click();
    QWidget *view = grid->viewport();
    const auto at = [&](int col, int row) {
        return Pixel(view, grid->CellRect(col, row).topLeft() + QPoint(1, 1));
    };
    const QColor selected = ToQColor(SelectedRowColor), match = ToQColor(MatchCellColor);
    for (int col = 0; col < 9; ++col)
        QCOMPARE(at(col, 2), selected);
    QCOMPARE(at(2, 1), QColor(Qt::white)); // 1 in a newer draw
    QCOMPARE(at(2, 3), QColor(Qt::white));
    QCOMPARE(at(2, 4), match); // 9, the smallest number of that draw
    QCOMPARE(at(8, 4), QColor(Qt::white));
    QCOMPARE(at(0, 4), QColor(Qt::white));

    // The oldest draw selected: its row only.
    QTest::mouseClick(view, Qt::LeftButton, {}, grid->CellRect(4, 4).center());
    QCOMPARE(at(4, 4), selected);
    QCOMPARE(at(8, 4), selected);
    QCOMPARE(at(2, 2), QColor(Qt::white));
}

// The first line's largest number, 104, sorts into column 8 of row 1; that row's number cell must
// show lime text somewhere, so every pixel of the cell is scanned, and row 2's cell must show
// none.
void TestMainWindow::columnEightColoursRowText() {
    const QString path = WriteFile(dir, "c.txt", "1 2 3 4 5 6 104\n1 2 3 4 5 6 7\n");
    form = MakeForm(Game7x45, {path}, dir.path());
    QVERIFY(ShowActive(*form));
    TStringGrid *grid = form->StringGrid1;
    grid->SetRow(2);
    form->StringGrid1Click();
    const QImage image = grid->viewport()->grab().toImage();
    const auto hasColour = [&](int col, int row, QColor colour) {
        const QRect cell = grid->CellRect(col, row);
        for (int y = cell.top(); y <= cell.bottom(); ++y)
            for (int x = cell.left(); x <= cell.right(); ++x)
                if (image.pixelColor(x, y) == colour)
                    return true;
        return false;
    };
    QVERIFY(hasColour(0, 1, QColor(0, 255, 0))); // the row holding 104: lime text
    QVERIFY(!hasColour(0, 2, QColor(0, 255, 0)));
}

// With Sync on row 2 and the window at 702 × 748, the chart is 687 × 640; the client shows it
// pixel for pixel, 5 pixels in from the left and from the top down to at least row 409, while a
// red pixel at chart row 416 does not reach the client.
void TestMainWindow::chartShownBelowCaptionWithMargin() {
    form->RadioGroup1->SetItemIndex(Index(Option::Sync));
    form->StringGrid1->SetRow(2);
    form->StringGrid1Click();
    form->resize(702, 748);
    QVERIFY(ShowActive(*form));
    const QImage chart = form->ChartImage();
    QCOMPARE(chart.size(), QSize(687, 640));
    const QImage shown = form->xpWindow1->Client()->grab().toImage();
    // Every shown pixel comes from the chart, one to one, 5 pixels in.
    for (int y : {0, 5, 37, 200, 409})
        for (int x : {0, 17, 300, 686})
            QCOMPARE(shown.pixelColor(x + 5, y), chart.pixelColor(x, y));
    // Text written low enough stays in the bitmap only.
    form->ChartBitmap->BrushColor = clRed;
    form->ChartBitmap->TextOut(2, 415, "44");
    form->RefreshChart();
    QCOMPARE(form->ChartImage().pixelColor(3, 416), QColor(255, 0, 0));
    QVERIFY(form->xpWindow1->Client()->grab().toImage().pixelColor(8, 416) != QColor(255, 0, 0));
}

// Esc maximises to 1032 × 756 at the origin and moves the grid down to 756 − 296 − 35 = 425 at the
// same x; a second Esc restores the earlier geometry and grid position.
void TestMainWindow::escapeMaximisesAndRestores() {
    QVERIFY(ShowActive(*form));
    const QRect normal = form->geometry();
    const QPoint gridAt = form->StringGrid1->pos();
    form->StringGrid1->setFocus();
    PressKey(*form, Qt::Key_Escape);
    QVERIFY(form->xpWindow1->Maximized());
    QCOMPARE(form->geometry(), QRect(0, 0, 1032, 756));
    QCOMPARE(form->StringGrid1->x(), gridAt.x());
    QCOMPARE(form->StringGrid1->y(), 756 - 296 - 35);
    PressKey(*form, Qt::Key_Escape);
    QVERIFY(!form->xpWindow1->Maximized());
    QCOMPARE(form->geometry(), normal);
    QCOMPARE(form->StringGrid1->pos(), gridAt);
}

// Each row is a key that must not act: Esc with a modifier, and O or C without Ctrl or with Shift
// or Alt added.
void TestMainWindow::modifiedKeysDoNothing_data() {
    QTest::addColumn<int>("key");
    QTest::addColumn<int>("modifiers");
    QTest::newRow("Shift+Esc") << int(Qt::Key_Escape) << int(Qt::ShiftModifier);
    QTest::newRow("Ctrl+Esc") << int(Qt::Key_Escape) << int(Qt::ControlModifier);
    QTest::newRow("Alt+Esc") << int(Qt::Key_Escape) << int(Qt::AltModifier);
    QTest::newRow("O") << int(Qt::Key_O) << int(Qt::NoModifier);
    QTest::newRow("Ctrl+Shift+O") << int(Qt::Key_O) << int(Qt::ControlModifier | Qt::ShiftModifier);
    QTest::newRow("Ctrl+Alt+O") << int(Qt::Key_O) << int(Qt::ControlModifier | Qt::AltModifier);
    QTest::newRow("Ctrl+Shift+C") << int(Qt::Key_C) << int(Qt::ControlModifier | Qt::ShiftModifier);
    QTest::newRow("C") << int(Qt::Key_C) << int(Qt::NoModifier);
}

// The window's geometry, the list of presets each file dialog records, and the clipboard must all
// stay as they were.
void TestMainWindow::modifiedKeysDoNothing() {
    QFETCH(int, key);
    QFETCH(int, modifiers);
    QVERIFY(ShowActive(*form));
    SetClipboardText("before");
    const QRect geometry = form->geometry();
    form->StringGrid1->setFocus();
    PressKey(*form, Qt::Key(key), Qt::KeyboardModifiers(modifiers));
    QCOMPARE(form->geometry(), geometry);
    QVERIFY(dialogs->Presets.empty());
    QCOMPARE(ClipboardText(), std::string("before"));
}

// With no scripted answer the dialog is cancelled: its preset is the sample's file name, and the
// draws, row 9 and the result stay. A 6-draw file then moves row 9 to 6, the last row, and the
// next dialog is preset to that file's full path.
void TestMainWindow::ctrlOOpensAFile() {
    QVERIFY(ShowActive(*form));
    form->StringGrid1->SetRow(9);
    form->StringGrid1Click();
    const std::string result = form->ResultText;
    // Pressed while the option list holds the focus.
    form->RadioGroup1->Button(0)->setFocus();
    PressKey(*form, Qt::Key_O, Qt::ControlModifier);
    QCOMPARE(dialogs->Presets, std::vector<QString>{"7x45.txt"});
    QCOMPARE(form->DrawCount(), 300);
    QCOMPARE(form->StringGrid1->Row(), 9);
    QCOMPARE(form->ResultText, result);

    const QString other = WriteFile(dir, "other.txt", PlainDraws(6, 7, 45));
    dialogs->Answers.push_back(other);
    PressKey(*form, Qt::Key_O, Qt::ControlModifier);
    QCOMPARE(form->DrawCount(), 6);
    QCOMPARE(form->StringGrid1->Row(), 6);
    PressKey(*form, Qt::Key_O, Qt::ControlModifier);
    QCOMPARE(dialogs->Presets.back(), other);
}

// From each focus set below, one Ctrl+O must open exactly one file dialog.
void TestMainWindow::oneCtrlOOneDialog_data() {
    QTest::addColumn<FocusOn>("focus");
    QTest::newRow("right after start-up") << FocusOn::StartUp;
    QTest::newRow("grid") << FocusOn::Grid;
    QTest::newRow("option list") << FocusOn::OptionList;
    QTest::newRow("after Copy") << FocusOn::AfterCopy;
}

void TestMainWindow::oneCtrlOOneDialog() {
    QFETCH(FocusOn, focus);
    // The modal double takes the focus while open, as a real file dialog does; its FileDialogs
    // count must come to 1.
    ModalFileDialogs scripted;
    QVERIFY(ShowActive(*form));
    TStringGrid *grid = form->StringGrid1;
    switch (focus) {
    case FocusOn::StartUp:
        break;
    case FocusOn::Grid:
        QTest::mouseClick(grid->viewport(), Qt::LeftButton, {}, grid->CellRect(3, 4).center());
        break;
    case FocusOn::OptionList:
        form->RadioGroup1->Button(0)->setFocus();
        break;
    case FocusOn::AfterCopy:
        QTest::mouseClick(form->Button_Copy, Qt::LeftButton);
        break;
    }
    PressKey(*form, Qt::Key_O, Qt::ControlModifier);
    QCOMPARE(scripted.FileDialogs, 1);
}

// The Sync result ends in CR LF; Ctrl+C copies it and leaves the focus in the step list, while the
// Copy button copies it and hands the focus to the grid.
void TestMainWindow::ctrlCAndCopyPutResultOnClipboard() {
    QVERIFY(ShowActive(*form));
    form->RadioGroup1->SetItemIndex(Index(Option::Sync));
    form->StringGrid1Click();
    QVERIFY(form->ResultText.size() > 2);
    QVERIFY(form->ResultText.ends_with("\r\n"));

    form->xpComboBox_grid->setFocus();
    PressKey(*form, Qt::Key_C, Qt::ControlModifier);
    QCOMPARE(ClipboardText(), form->ResultText);
    QVERIFY(form->xpComboBox_grid->hasFocus());

    SetClipboardText("");
    QTest::mouseClick(form->Button_Copy, Qt::LeftButton);
    QCOMPARE(ClipboardText(), form->ResultText);
    QVERIFY(form->StringGrid1->hasFocus());

    // Before any analysis the text is empty, and so is what is copied.
    QTemporaryDir empty;
    // No file and an empty folder: nothing is loaded, and the copy must replace "before" with the
    // empty text.
    form = MakeForm(Game7x45, {}, empty.path());
    QVERIFY(ShowActive(*form));
    SetClipboardText("before");
    form->StringGrid1->setFocus();
    PressKey(*form, Qt::Key_C, Qt::ControlModifier);
    QCOMPARE(ClipboardText(), std::string());
}

// At height 748 each control's top is fixed; Label1 at 654 with the Grid box at 682 means Label1
// is 13 high: 654 + 13 + 15 = 682.
void TestMainWindow::layoutFollowsHeight() {
    QVERIFY(ShowActive(*form));
    form->resize(form->width(), 748);
    const std::vector<std::pair<QWidget *, int>> tops{
        {form->StringGrid1, 417},
        {form->RadioGroup1, 417},
        {form->CheckBox_Cold_number_Custom, 470},
        {form->Button_Cold_Number_Custom_Setup, 470},
        {form->Button_left_right, 518},
        {form->Button_center, 518},
        {form->xpCheckBox_median, 545},
        {form->xpButton_Sieve, 582},
        {form->ComboBox_last_draws, 652},
        {form->Button_Copy, 652},
        {form->xpComboBox_grid, 680},
        {form->xpComboBox_grid_bias, 680},
        {form->xpCheckBox_grid, 682},
    };
    for (const auto &[control, top] : tops)
        QVERIFY2(control->y() == top, qPrintable(QStringLiteral("%1 at %2, not %3")
                                                     .arg(control->objectName())
                                                     .arg(control->y())
                                                     .arg(top)));
    QCOMPARE(form->Label1->y(), 654);
    // Label1's own height decides where the Grid box goes.
    QCOMPARE(form->xpCheckBox_grid->y(), form->Label1->y() + form->Label1->height() + 15);
    QCOMPARE(form->StringGrid1->x(), 8);
    QCOMPARE(form->Button_Cold_Number_Custom_Setup->x(), 496);
}

// With every control enabled, Tab walks the list from the grid and wraps back to it after the
// Custom Setup button; Shift+Tab from the grid goes to that last control.
void TestMainWindow::tabFollowsDeclarationOrder() {
    QVERIFY(ShowActive(*form));
    const std::vector<QWidget *> order{form->StringGrid1,
                                       form->RadioGroup1,
                                       form->Button_Copy,
                                       form->ComboBox_last_draws,
                                       form->Button_left_right,
                                       form->Button_center,
                                       form->xpCheckBox_median,
                                       form->xpCheckBox_grid,
                                       form->xpComboBox_grid,
                                       form->xpComboBox_grid_bias,
                                       form->xpButton_Sieve,
                                       form->CheckBox_Cold_number_Custom,
                                       form->Button_Cold_Number_Custom_Setup};
    // Disabled controls are passed over; here every control takes its turn.
    for (QWidget *control : order)
        control->setEnabled(true);
    // A control counts as focused when the focus is on it or inside it, as with the option list,
    // whose focus sits on one of its buttons.
    const auto focused = [&]() -> QWidget * {
        for (QWidget *control : order)
            if (control == QApplication::focusWidget() ||
                control->isAncestorOf(QApplication::focusWidget()))
                return control;
        return nullptr;
    };
    const auto name = [](QWidget *control) {
        return control ? control->objectName() : QStringLiteral("<none>");
    };
    form->StringGrid1->setFocus();
    for (std::size_t i = 1; i <= order.size(); ++i) {
        PressKey(*form, Qt::Key_Tab);
        QCOMPARE(name(focused()), name(order[i % order.size()]));
    }
    // Backtab is sent with Shift, as a keyboard produces it.
    PressKey(*form, Qt::Key_Backtab, Qt::ShiftModifier);
    QCOMPARE(name(focused()), name(order.back()));
    // The option list is one stop, at its picked option.
    QTest::mouseClick(form->RadioGroup1->Button(5), Qt::LeftButton, {}, QPoint(6, 6));
    // Picking option 5 by mouse hands the focus to the grid, and Tab then lands on button 5, not
    // on the first button.
    QVERIFY(form->StringGrid1->hasFocus());
    PressKey(*form, Qt::Key_Tab);
    QCOMPARE(QApplication::focusWidget(), form->RadioGroup1->Button(5));
}

// Each row starts at option `from`, presses `key` in the list and expects `picked`; Home and End
// jump to the ends.
void TestMainWindow::keyPickInOptionsGivesTheGridTheFocus_data() {
    QTest::addColumn<int>("from");
    QTest::addColumn<int>("key");
    QTest::addColumn<int>("picked");
    const int last = OptionCount - 1;
    QTest::newRow("Down") << 0 << int(Qt::Key_Down) << 1;
    QTest::newRow("Right") << 0 << int(Qt::Key_Right) << 1;
    QTest::newRow("Up") << 5 << int(Qt::Key_Up) << 4;
    QTest::newRow("Left") << 5 << int(Qt::Key_Left) << 4;
    QTest::newRow("Home") << 5 << int(Qt::Key_Home) << 0;
    QTest::newRow("End") << 5 << int(Qt::Key_End) << last;
    // Nothing further to pick: no dispatch, the focus stays in the list.
    QTest::newRow("Up on the first item") << 0 << int(Qt::Key_Up) << 0;
    QTest::newRow("Down on the last item") << last << int(Qt::Key_Down) << last;
}

// Clicking row 4 and pressing Ctrl+Home returns to row 1 with the grid focused, so Tab enters the
// list at `from`.
void TestMainWindow::keyPickInOptionsGivesTheGridTheFocus() {
    QFETCH(int, from);
    QFETCH(int, key);
    QFETCH(int, picked);
    QVERIFY(ShowActive(*form));
    form->RadioGroup1->SetItemIndex(from);
    TStringGrid *grid = form->StringGrid1;
    QTest::mouseClick(grid->viewport(), Qt::LeftButton, {}, grid->CellRect(3, 4).center());
    PressKey(*form, Qt::Key_Home, Qt::ControlModifier);
    QCOMPARE(grid->Row(), 1);
    PressKey(*form, Qt::Key_Tab);
    QCOMPARE(QApplication::focusWidget(), form->RadioGroup1->Button(from));

    // The spy counts dispatches from the list: none when the key cannot move the pick, one
    // otherwise, after which the grid has the focus.
    QSignalSpy picks(form->RadioGroup1, &TRadioGroup::OnClick);
    PressKey(*form, Qt::Key(key));
    QCOMPARE(form->RadioGroup1->ItemIndex(), picked);
    if (picked == from) {
        QCOMPARE(picks.count(), 0);
        QCOMPARE(QApplication::focusWidget(), form->RadioGroup1->Button(from));
        return;
    }
    QCOMPARE(picks.count(), 1);
    QVERIFY(grid->hasFocus());

    // The next key moves the grid, and the picked option runs on the new draw.
    PressKey(*form, Qt::Key_Down);
    PressKey(*form, Qt::Key_C, Qt::ControlModifier);
    QCOMPARE(grid->Row(), 2);
    QCOMPARE(form->RadioGroup1->ItemIndex(), picked);
    // The copied text must match a fresh dispatch on row 2 with the picked option and differ from
    // the starting option's, so the pick really ran.
    const std::string shown = ClipboardText();
    form->StringGrid1Click();
    QCOMPARE(shown, form->ResultText);
    form->RadioGroup1->SetItemIndex(from);
    form->StringGrid1Click();
    QVERIFY(shown != form->ResultText);
}

// Each row names the dialog that takes activation away, how the next option is picked, and the
// starting option.
void TestMainWindow::tabEntersOptionsOnThePickInAnInactiveWindow_data() {
    QTest::addColumn<Closed>("closed");
    QTest::addColumn<PickBy>("pick");
    QTest::addColumn<int>("from");
    const int skips = Index(Option::Skips);
    // The Sieve button works only while Sieve is picked, and takes the focus when clicked.
    const int sieve = Index(Option::Sieve);
    QTest::newRow("Ctrl+O, Down") << Closed::FileDialog << PickBy::DownKey << skips;
    QTest::newRow("Ctrl+O, click") << Closed::FileDialog << PickBy::Click << skips;
    QTest::newRow("Ctrl+O, picked in code") << Closed::FileDialog << PickBy::Code << skips;
    QTest::newRow("Sieve dialog, click") << Closed::Sieve << PickBy::Click << sieve;
}

// The Sieve window re-dispatches through its callback; the scope guard clears the global pointer
// on every exit, failed checks included, so nothing later finds it pointing at this destroyed
// window.
void TestMainWindow::tabEntersOptionsOnThePickInAnInactiveWindow() {
    QFETCH(Closed, closed);
    QFETCH(PickBy, pick);
    QFETCH(int, from);
    TForm_Sieve sieve(Game7x45, [this] { form->StringGrid1Click(); });
    Form_Sieve = &sieve;
    const auto forgetSieve = qScopeGuard([] { Form_Sieve = nullptr; });
    TRadioGroup *options = form->RadioGroup1;
    TStringGrid *grid = form->StringGrid1;
    QVERIFY(ShowActive(*form));
    // Start on `from`, then select row 1 and Tab into the list so the focus is on its button.
    options->SetItemIndex(from);
    form->StringGrid1Click();
    QTest::mouseClick(grid->viewport(), Qt::LeftButton, {}, grid->CellRect(3, 4).center());
    PressKey(*form, Qt::Key_Home, Qt::ControlModifier);
    PressKey(*form, Qt::Key_Tab);
    QCOMPARE(QApplication::focusWidget(), options->Button(from));

    if (closed == Closed::FileDialog) {
        ModalFileDialogs modal;
        PressKey(*form, Qt::Key_O, Qt::ControlModifier);
        QCOMPARE(modal.FileDialogs, 1);
    } else {
        bool shown = false;
        // Queued before the click, the timer waits until the Sieve window is exposed, records
        // that, and closes it, as its caption's close button would.
        QTimer::singleShot(0, &sieve, [&] {
            shown = QTest::qWaitForWindowExposed(&sieve);
            sieve.close();
        });
        QTest::mouseClick(form->xpButton_Sieve, Qt::LeftButton);
        QVERIFY(shown && sieve.isHidden());
    }
    // Nothing gives the window the keyboard back, as on a desktop with no window manager; the
    // keys still come to it, and go to the control that had the focus.
    QVERIFY2(!QApplication::activeWindow(), "the window was activated again");

    // The option right after the start, picked in one of three ways while the window is inactive.
    const int picked = from + 1;
    switch (pick) {
    case PickBy::DownKey:
        PressKey(*form, Qt::Key_Down);
        break;
    case PickBy::Click:
        QTest::mouseClick(options->Button(picked), Qt::LeftButton, {}, QPoint(6, 6));
        break;
    // As the program does after a pick: the grid gets the focus and the analysis runs.
    case PickBy::Code:
        options->SetItemIndex(picked);
        grid->setFocus();
        form->StringGrid1Click();
        break;
    }
    QCOMPARE(options->ItemIndex(), picked);
    // Reads the window's own focus widget, which the window keeps while it is inactive.
    QCOMPARE(form->focusWidget(), grid);

    // Tab enters the list on the pick, so Down picks the item after it, and the next Down runs
    // that on the second draw.
    PressKey(*form, Qt::Key_Tab);
    PressKey(*form, Qt::Key_Down);
    PressKey(*form, Qt::Key_Down);
    PressKey(*form, Qt::Key_C, Qt::ControlModifier);
    QCOMPARE(options->ItemIndex(), picked + 1);
    QCOMPARE(grid->Row(), 2);
    const std::string copied = ClipboardText();
    form->StringGrid1Click();
    QCOMPARE(copied, form->ResultText);
    // The stop moved with that pick too.
    PressKey(*form, Qt::Key_Tab);
    QCOMPARE(form->focusWidget(), options->Button(picked + 1));
}

QTEST_MAIN(TestMainWindow)
#include "test_main_window.moc"
