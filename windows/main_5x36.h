// The main window TForm1 and the program's start.
#pragma once

#include <QApplication>
#include <QImage>
#include <QStringList>
#include <QWidget>
#include <array>
#include <cstdint>
#include <memory>
#include <string>

#include "core/analyses/separation.h"
#include "core/chart.h"
#include "core/draw_table.h"
#include "core/game.h"

class TLabel;
class TRadioGroup;
class TStringGrid;
class TxpButton;
class TxpCheckBox;
class TxpComboBox;
class TxpWindow;
namespace Ui {
class TForm1;
}

// How the program was started: its command-line arguments, argv[0] first, and its own folder.
struct ProgramStart {
    QStringList Arguments;
    QString Folder;
};

// The grid's highlight of the selected draw and of its numbers in older draws.
constexpr TColor SelectedRowColor = 0xF8DEB0;
constexpr TColor MatchCellColor = 0xF8DE6D;

class TForm1 : public QWidget {
    Q_OBJECT
public:
    // Runs FormCreate: the window is complete, its draws file read, when the constructor
    // returns.
    TForm1(const Game &game, const ProgramStart &start, QWidget *parent = nullptr);
    ~TForm1() override;

    const Game game;

    // Controls, in tab order.
    TStringGrid *StringGrid1;
    TRadioGroup *RadioGroup1;
    TLabel *Label1;
    TxpWindow *xpWindow1;
    TxpButton *Button_Copy;
    TxpComboBox *ComboBox_last_draws;
    TxpButton *Button_left_right;
    TxpButton *Button_center;
    TxpCheckBox *xpCheckBox_median;
    TxpCheckBox *xpCheckBox_grid;
    TxpComboBox *xpComboBox_grid;
    TxpComboBox *xpComboBox_grid_bias;
    TxpButton *xpButton_Sieve;
    TxpCheckBox *CheckBox_Cold_number_Custom;
    TxpButton *Button_Cold_Number_Custom_Setup;

    // The open dialog keeps the last name chosen; it opens with it.
    struct {
        QString FileName;
    } OpenDialog1;

    DrawTable Draws;
    // Created by FormCreate, freed by FormClose.
    std::unique_ptr<::ChartBitmap> ChartBitmap;
    std::string DrawsFileName;
    // The last analysis's lines, each followed by CR LF.
    std::string ResultText;

    int DrawCount() const { return Draws.DrawCount; }

    void FormCreate();
    void FormClose();
    void LoadDrawsFile(const QString &FileName);
    void FillLastDrawsCombo();

    // The dispatcher: every change of what the chart shows ends here.
    void StringGrid1Click();
    void RadioGroup1Click();
    void ComboBox_last_drawsChange();
    void xpCheckBox_gridClick();
    void xpComboBox_gridChange();
    void Button_left_rightClick();
    void Button_centerClick();
    void xpCheckBox_medianClick();
    void xpButton_SieveClick();
    void CheckBox_Cold_number_CustomClick();
    void Button_Cold_Number_Custom_SetupClick();

    void StringGrid1DrawCell(QPainter &canvas, int ACol, int ARow, const QRect &Rect);
    // The numbers of Grid's selected row joined by single blanks.
    std::string SelectedRowText(const TStringGrid &Grid) const;

    void RefreshChart();
    void FormPaint(QPainter &canvas);
    // Key is a Qt key code; Shift the modifiers held.
    void FormKeyDown(int Key, Qt::KeyboardModifiers Shift);
    void FormResize();
    void Button_copyClick();

    // The chart's pixels as the window shows them from.
    QImage ChartImage();

protected:
    void closeEvent(QCloseEvent *event) override;
    void resizeEvent(QResizeEvent *event) override;
    bool eventFilter(QObject *watched, QEvent *event) override;

private:
    std::unique_ptr<Ui::TForm1> ui;
    ProgramStart start;
    QImage chartImage;
    bool chartDirty = true;

    // Worked out once per repaint of the grid, read by every cell.
    struct {
        int Row = 0;
        std::array<bool, 256> Selected{};
    } paintState;

    void ConnectHandlers();
    SeparationCaptions Captions() const;
    void ShowCaptions(const SeparationCaptions &captions);
    void PrepareGridPaint();
    QRect ShownChartRect() const;
};

// The three windows of a run, made in the program's order: the main window (which reads its
// draws file as it is made), then the Sieve dialog, then the Custom dialog, each dialog handed
// the main window's dispatcher. Form_Sieve and Form_Custom point at the dialogs while they live.
class ProgramWindows {
public:
    ProgramWindows(const Game &game, const ProgramStart &start);
    ~ProgramWindows();
    ProgramWindows(const ProgramWindows &) = delete;
    ProgramWindows &operator=(const ProgramWindows &) = delete;

    TForm1 &Form() { return *form; }

private:
    std::unique_ptr<TForm1> form;
};

// Makes the program's windows, shows the main one, and runs the event loop until it closes.
int RunProgram(QApplication &app, const Game &game);
