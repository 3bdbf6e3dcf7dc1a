// TForm1: creation and the draws file's load, the dispatcher and the option controls' handlers,
// the chart's overlay and painting, the keys, the layout, Copy; and the program's windows.
#include "windows/main_5x36.h"

#include <QCloseEvent>
#include <QDir>
#include <QFileInfo>
#include <QGuiApplication>
#include <QKeyEvent>
#include <QPainter>
#include <QScreen>
#include <QWindow>
#include <utility>

#include "core/analyses/options.h"
#include "core/analyses/separation.h"
#include "core/draws_file.h"
#include "platform/application.h"
#include "platform/chart_render.h"
#include "platform/clipboard.h"
#include "platform/dialogs.h"
#include "platform/event_guard.h"
#include "platform/program_icon.h"
#include "platform/single_byte.h"
#include "platform/std_controls.h"
#include "platform/string_grid.h"
#include "platform/text_file.h"
#include "platform/xp_controls.h"
#include "platform/xp_window.h"
#include "ui_main_5x36.h"
#include "windows/Form_Seive.h"
#include "windows/Unit_custom.h"

namespace {
const char *const WebAddress = "www.quorvel.example";
const char *const ReleaseDate = "18 May 2010";

// Builds the texts of the whole numbers from `from` to `to`, both included. For example,
// Counting(1, 3) gives "1", "2", "3". When `from` is greater than `to` the list is empty, and
// reserve is held at zero rather than going negative.
QStringList Counting(int from, int to) {
    QStringList items;
    items.reserve(std::max(0, to - from + 1));
    for (int i = from; i <= to; ++i)
        items.append(QString::number(i));
    return items;
}
} // namespace

// The order matters. The controls are parented to the window's client and aliased before anything
// touches them. The hooks and handlers are in place before FormCreate runs, because FormCreate
// loads the draws file and that load ends in the dispatcher, which reads every control.
TForm1::TForm1(const Game &game, const ProgramStart &start, QWidget *parent)
    : QWidget(parent), game(game), Draws(game.NumbersPerDraw), ui(std::make_unique<Ui::TForm1>()),
      start(start) {
    setWindowIcon(ProgramIcon());
    xpWindow1 = new TxpWindow(this);
    ui->setupUi(xpWindow1->Client());
    StringGrid1 = ui->StringGrid1;
    RadioGroup1 = ui->RadioGroup1;
    Label1 = ui->Label1;
    Button_Copy = ui->Button_Copy;
    ComboBox_last_draws = ui->ComboBox_last_draws;
    Button_left_right = ui->Button_left_right;
    Button_center = ui->Button_center;
    xpCheckBox_median = ui->xpCheckBox_median;
    xpCheckBox_grid = ui->xpCheckBox_grid;
    xpComboBox_grid = ui->xpComboBox_grid;
    xpComboBox_grid_bias = ui->xpComboBox_grid_bias;
    xpButton_Sieve = ui->xpButton_Sieve;
    CheckBox_Cold_number_Custom = ui->CheckBox_Cold_number_Custom;
    Button_Cold_Number_Custom_Setup = ui->Button_Cold_Number_Custom_Setup;

    // The option items come from the option table, the one place that lists them.
    QStringList options;
    // Item i of the radio group is entry i of Options. StringGrid1Click and FormResize both rely
    // on that index to find an option's flags and its row.
    for (const OptionInfo &option : Options)
        options.append(Latin1(option.ItemText));
    RadioGroup1->SetItems(options);
    RadioGroup1->SetItemIndex(0);

    // The grid calls PrepareGridPaint once before it paints its cells, so each cell reads the
    // shared paintState instead of parsing the selected row again.
    xpWindow1->Client()->OnPaint = [this](QPainter &canvas, const QRect &) { FormPaint(canvas); };
    StringGrid1->OnBeforePaint = [this] { PrepareGridPaint(); };
    StringGrid1->OnDrawCell = [this](QPainter &canvas, int col, int row, const QRect &rect) {
        StringGrid1DrawCell(canvas, col, row, rect);
    };
    ConnectHandlers();
    // The filter is on the whole application, so eventFilter sees every event and must pick out
    // the key presses meant for this window.
    qApp->installEventFilter(this);

    FormCreate();
}

TForm1::~TForm1() = default;

void TForm1::ConnectHandlers() {
    // Each handler runs inside Guarded, as the other entries from the event loop here do. Both
    // grid combo boxes share xpComboBox_gridChange.
    const auto bind = [this](auto *sender, auto signal, void (TForm1::*handler)()) {
        connect(sender, signal, this,
                [this, handler] { Guarded(this, [&] { (this->*handler)(); }); });
    };
    bind(StringGrid1, &TStringGrid::OnClick, &TForm1::StringGrid1Click);
    bind(RadioGroup1, &TRadioGroup::OnClick, &TForm1::RadioGroup1Click);
    bind(ComboBox_last_draws, &TxpComboBox::OnChange, &TForm1::ComboBox_last_drawsChange);
    bind(xpCheckBox_grid, &TxpCheckBox::OnClick, &TForm1::xpCheckBox_gridClick);
    bind(xpComboBox_grid, &TxpComboBox::OnChange, &TForm1::xpComboBox_gridChange);
    bind(xpComboBox_grid_bias, &TxpComboBox::OnChange, &TForm1::xpComboBox_gridChange);
    bind(Button_Copy, &TxpButton::OnClick, &TForm1::Button_copyClick);
    bind(Button_left_right, &TxpButton::OnClick, &TForm1::Button_left_rightClick);
    bind(Button_center, &TxpButton::OnClick, &TForm1::Button_centerClick);
    bind(xpCheckBox_median, &TxpCheckBox::OnClick, &TForm1::xpCheckBox_medianClick);
    bind(xpButton_Sieve, &TxpButton::OnClick, &TForm1::xpButton_SieveClick);
    bind(CheckBox_Cold_number_Custom, &TxpCheckBox::OnClick,
         &TForm1::CheckBox_Cold_number_CustomClick);
    bind(Button_Cold_Number_Custom_Setup, &TxpButton::OnClick,
         &TForm1::Button_Cold_Number_Custom_SetupClick);
}

// The width is set before the chart bitmap is made, because the bitmap takes width() - 15 once and
// keeps it. The bitmap must exist before the draws file loads, since the load ends in
// StringGrid1Click, which returns early without a bitmap.
void TForm1::FormCreate() {
    DrawsFileName = game.DrawsFileName();
    resize(game.StartWidth(), height());
    ChartBitmap = std::make_unique<::ChartBitmap>(width() - 15, ChartHeight);
    ChartBitmap->PenColor = clBlue;
    chartDirty = true;
    setWindowTitle(Latin1(game.ApplicationTitle() + "  " + WebAddress + "  " + ReleaseDate));
    SetApplicationTitle(Latin1(game.ApplicationTitle()));

    const QRect screen = QGuiApplication::primaryScreen()->geometry();
    // The window then takes the screen's height less 20 and is centred across the top of the
    // screen.
    resize(width(), screen.height() - 20);
    move(screen.width() / 2 - width() / 2, 0);

    StringGrid1->FixedColor = clSilver;
    // The header row holds a number sign in column 0 and Date in column 1. Columns from 2 on are
    // A1 to Ak. For example, with 5 numbers per draw the header is A1 to A5 in columns 2 to 6.
    StringGrid1->SetColCount(game.GridColumns());
    StringGrid1->SetColWidths(1, 65);
    StringGrid1->SetCells(1, 0, QStringLiteral("Date"));
    StringGrid1->SetCells(0, 0, QString(QChar(0x2116)));
    StringGrid1->SetColWidths(0, 30);
    for (int i = 0; i < game.NumbersPerDraw; ++i)
        StringGrid1->SetCells(i + 2, 0, QStringLiteral("A%1").arg(i + 1));

    // A read that fails here is reported and the creation goes on, so the controls below are
    // still coloured and filled for the rest of the run.
    Guarded(this, [this] {
        const QStringList &arguments = start.Arguments;
        // A path given on the command line is the only one tried. If it is not a file, nothing
        // loads and no message or dialog follows.
        if (arguments.size() >= 2) {
            if (QFileInfo(arguments[1]).isFile())
                LoadDrawsFile(arguments[1]);
            return;
        }
        const QString path = QDir(start.Folder).filePath(Latin1(DrawsFileName));
        if (QFileInfo(path).isFile()) {
            LoadDrawsFile(path);
            return;
        }
        // With neither source available, the user is told and may pick a file. Cancelling leaves
        // the grid with its header only.
        Dialogs().ShowMessage(this, "Error - file " + DrawsFileName + " not found!");
        if (const std::optional<QString> chosen = Dialogs().OpenFile(this, Latin1(DrawsFileName)))
            LoadDrawsFile(*chosen);
    });

    const TColor background = xpWindow1->WinBackground.StartColor;
    RadioGroup1->SetColor(background);
    ComboBox_last_draws->SetColor(RadioGroup1->Color());
    Label1->SetColor(RadioGroup1->Color());
    xpCheckBox_median->SetColor(RadioGroup1->Color());
    xpCheckBox_grid->SetColor(background);
    xpComboBox_grid->SetColor(xpCheckBox_grid->Color());
    xpComboBox_grid_bias->SetColor(xpCheckBox_grid->Color());
    CheckBox_Cold_number_Custom->SetColor(RadioGroup1->Color());

    // The grid combo's item i reads i + 1, so selecting index GridStep() - 1 shows the step
    // itself. For example, a step of 6 selects index 5, which reads "6". The bias items start at
    // 0, so index 0 means a bias of 0.
    xpComboBox_grid->SetItems(Counting(1, game.PoolSize));
    xpComboBox_grid->SetItemIndex(game.GridStep() - 1);
    xpComboBox_grid_bias->SetItems(Counting(0, game.PoolSize - 1));
    xpComboBox_grid_bias->SetItemIndex(0);
    // Ctrl+O opens the dialog on this name until the user picks another.
    OpenDialog1.FileName = Latin1(DrawsFileName);
}

// After this, StringGrid1Click, RefreshChart and FormPaint all find no bitmap and return early.
void TForm1::FormClose() {
    ChartBitmap.reset();
}

void TForm1::closeEvent(QCloseEvent *event) {
    Guarded(this, [this] { FormClose(); });
    event->accept();
}

void TForm1::LoadDrawsFile(const QString &FileName) {
    // The read is bounded by MaxDrawsFileBytes. A failed read is reported and leaves the grid and
    // Draws as they were.
    const TextFile file = ReadTextFile(FileName, MaxDrawsFileBytes);
    if (!file.Ok()) {
        Dialogs().ShowError(this, file.Error);
        return;
    }
    const DrawsFileContents contents = ReadDrawsFile(file.Bytes, game);
    // The messages about incorrect and left-out lines come first. If the contents are not taken,
    // the load stops there and the grid is untouched.
    if (!contents.IncorrectLines.empty())
        Dialogs().ShowMessage(this, IncorrectLinesMessage(contents));
    if (contents.LeftOut > 0)
        Dialogs().ShowMessage(this, LeftOutMessage(contents));
    if (!contents.Taken)
        return;

    const bool dated = game.Format() == DrawsFormat::Dated;
    const int count = static_cast<int>(contents.Rows.size());
    const int k = game.NumbersPerDraw;
    // An undated file gets no date column. Column 1 stays in the grid but is later narrowed to 20
    // pixels and its header cleared.
    if (!dated)
        StringGrid1->SetColCount(k + 2);
    // This object lives to the end of the function, so every grid change below is made under it.
    const TStringGridUpdate batch(*StringGrid1);
    // One extra row holds the header, so draw i sits in grid row i + 1.
    StringGrid1->SetRowCount(count + 1);
    // DrawCount restarts at zero and grows by one with each PutDraw. It ends equal to the number
    // of rows put, which FillLastDrawsCombo reads.
    Draws.DrawCount = 0;
    // A number is a byte: each text is made once and shared by every cell that shows it.
    std::array<QString, 256> numberTexts;
    for (int i = 0; i < count; ++i) {
        const DrawsFileRow &row = contents.Rows[static_cast<std::size_t>(i)];
        StringGrid1->SetCells(0, i + 1, Latin1(row.Column0));
        if (dated)
            StringGrid1->SetCells(1, i + 1, Latin1(row.Column1));
        // Only the first k numbers of a row are stored and shown.
        Draws.PutDraw(std::span(row.Numbers).first(static_cast<std::size_t>(k)), i);
        ++Draws.DrawCount;
        for (int j = 0; j < k; ++j) {
            const std::uint8_t number = row.Numbers[static_cast<std::size_t>(j)];
            QString &text = numberTexts[number];
            if (text.isNull())
                text = QString::number(number);
            StringGrid1->SetCells(j + 2, i + 1, text);
        }
    }
    if (!dated) {
        const QRect screen = QGuiApplication::primaryScreen()->geometry();
        move(screen.width() / 2 - width() / 2, y());
        StringGrid1->SetColWidths(1, 20);
        StringGrid1->SetCells(1, 0, QString());
    }
    // Refilling the combo and dispatching make the chart and its controls follow the new draws at
    // once.
    FillLastDrawsCombo();
    StringGrid1Click();
}

void TForm1::FillLastDrawsCombo() {
    // There is one item per draw, and the last one is selected. For example, 100 draws give items
    // "1" to "100" with index 99 selected. With no draws, the list is empty and the index is -1.
    ComboBox_last_draws->SetItems(Counting(1, Draws.DrawCount));
    ComboBox_last_draws->SetItemIndex(Draws.DrawCount - 1);
}

void TForm1::StringGrid1Click() {
    // An analysis that fails ends this dispatch only; whoever asked for it goes on.
    Guarded(this, [this] {
        // ResultText is cleared first and set only at the end. An analysis that fails therefore
        // leaves nothing for Copy.
        ResultText.clear();
        StringGrid1->Refresh();
        if (!ChartBitmap)
            return;
        ChartBitmap->Clear();
        chartDirty = true;

        ComboBox_last_draws->SetEnabled(true);
        // All option-specific controls are disabled here, then re-enabled below from the chosen
        // option's flags. Any control the option does not name stays disabled.
        for (TxpButton *button : {Button_left_right, Button_center})
            button->SetEnabled(false);
        xpCheckBox_median->SetEnabled(false);
        xpButton_Sieve->SetEnabled(false);
        CheckBox_Cold_number_Custom->SetEnabled(false);
        Button_Cold_Number_Custom_Setup->SetEnabled(false);

        const int option = RadioGroup1->ItemIndex();
        // An index outside the option table leaves the chart cleared and every option-specific
        // control disabled.
        if (option < 0 || option >= OptionCount)
            return;
        const OptionInfo &info = Options[static_cast<std::size_t>(option)];
        if (!info.UsesWindow) {
            ComboBox_last_draws->SetEnabled(false);
            ComboBox_last_draws->SetColor(xpWindow1->WinBackground.StartColor);
        } else {
            ComboBox_last_draws->SetColor(clWindow);
        }
        if (info.Controls & SeparationButtons) {
            Button_left_right->SetEnabled(true);
            Button_center->SetEnabled(true);
        }
        if (info.Controls & CustomControls) {
            CheckBox_Cold_number_Custom->SetEnabled(true);
            Button_Cold_Number_Custom_Setup->SetEnabled(true);
        }
        if (info.Controls & MedianBox)
            xpCheckBox_median->SetEnabled(true);
        if (info.Controls & SieveButton)
            xpButton_Sieve->SetEnabled(true);

        AnalysisInput input{game, Draws};
        input.Row = StringGrid1->Row();
        input.LastDrawsIndex = ComboBox_last_draws->ItemIndex();
        input.Median = xpCheckBox_median->Checked();
        input.CustomMode = CheckBox_Cold_number_Custom->Checked();
        const SeparationCaptions captions = Captions();
        input.LeftRightCaption = captions.LeftRight;
        input.CenterCaption = captions.Center;
        // The dialogs may not exist yet. The first dispatch runs from the constructor, before
        // ProgramWindows makes them, and the analysis then gets null tables.
        input.Sieve = Form_Sieve ? &Form_Sieve->Tables() : nullptr;
        input.CustomRows = Form_Custom ? &Form_Custom->Customs() : nullptr;
        input.DecimalSeparator = DecimalSeparator();
        ChartWriter writer(*ChartBitmap, input);
        // The writer draws into the bitmap and gathers the result lines. RefreshChart then adds
        // the overlay on top and schedules the repaint.
        RunOption(option, input, writer);
        RefreshChart();
        ResultText = writer.ResultText();
    });
}

void TForm1::RadioGroup1Click() {
    StringGrid1->setFocus();
    StringGrid1Click();
}

void TForm1::ComboBox_last_drawsChange() {
    StringGrid1Click();
}

void TForm1::xpCheckBox_gridClick() {
    // When checked, the grid combos take the window colour. When unchecked, they take the
    // checkbox's own colour, and the bias combo copies whatever the grid combo has.
    xpComboBox_grid->SetColor(xpCheckBox_grid->Checked() ? clWindow : xpCheckBox_grid->Color());
    xpComboBox_grid_bias->SetColor(xpComboBox_grid->Color());
    StringGrid1->setFocus();
    StringGrid1Click();
}

void TForm1::xpComboBox_gridChange() {
    StringGrid1Click();
}

// The two buttons' captions are the only store of the separation state. The Press functions
// compute the next captions from the current ones, and the dispatcher reads them back through
// here.
SeparationCaptions TForm1::Captions() const {
    return {Latin1Bytes(Button_left_right->Caption()), Latin1Bytes(Button_center->Caption())};
}

void TForm1::ShowCaptions(const SeparationCaptions &captions) {
    Button_left_right->SetCaption(Latin1(captions.LeftRight));
    Button_center->SetCaption(Latin1(captions.Center));
}

void TForm1::Button_left_rightClick() {
    ShowCaptions(PressLeftRight(Captions()));
    StringGrid1->setFocus();
    StringGrid1Click();
}

void TForm1::Button_centerClick() {
    ShowCaptions(PressCenter(Captions()));
    StringGrid1->setFocus();
    StringGrid1Click();
}

void TForm1::xpCheckBox_medianClick() {
    StringGrid1->setFocus();
    StringGrid1Click();
}

void TForm1::xpButton_SieveClick() {
    // The dialog is modal. It runs the dispatcher itself when its list changes, so no dispatch
    // follows here.
    if (Form_Sieve)
        Form_Sieve->exec();
}

void TForm1::CheckBox_Cold_number_CustomClick() {
    StringGrid1Click();
}

void TForm1::Button_Cold_Number_Custom_SetupClick() {
    if (Form_Custom)
        Form_Custom->exec();
}

void TForm1::RefreshChart() {
    if (!ChartBitmap)
        return;
    // The overlay is drawn into the bitmap itself, so it lasts until the next Clear. The step is
    // the grid combo's index plus one, and the bias is its index. Both are clamped so that an
    // unselected combo (index -1) gives step 1 and bias 0.
    if (xpCheckBox_grid->Checked())
        DrawGridOverlay(*ChartBitmap, game.PoolSize, std::max(1, xpComboBox_grid->ItemIndex() + 1),
                        std::max(0, xpComboBox_grid_bias->ItemIndex()));
    chartDirty = true;
    // Only the chart's strip is repainted.
    xpWindow1->Client()->update(ShownChartRect());
}

QRect TForm1::ShownChartRect() const {
    // The strip runs from x = 5 to width() - 11. For example, a width of 600 gives 585 pixels, the
    // same width FormPaint draws.
    return QRect(QPoint(5, 0), QPoint(width() - 10 - 1, VisibleChartHeight - 1));
}

QImage TForm1::ChartImage() {
    // The bitmap is rendered to an image only when it has changed since the last render. Repeated
    // paints reuse the cached image.
    if (chartDirty && ChartBitmap) {
        chartImage = RenderChart(*ChartBitmap);
        chartDirty = false;
    }
    return chartImage;
}

void TForm1::FormPaint(QPainter &canvas) {
    if (!ChartBitmap)
        return;
    const QImage image = ChartImage();
    // The bitmap keeps its width at creation; a wider window shows the background beyond it.
    const int shown = std::min(width() - 15, image.width());
    if (shown <= 0)
        return;
    const QRect source(0, 0, shown, VisibleChartHeight);
    canvas.drawImage(QPoint(5, 0), image, source);
}

// Only Shift, Ctrl and Alt count, so any other modifier bit does not stop a shortcut from
// matching.
void TForm1::FormKeyDown(int Key, Qt::KeyboardModifiers Shift) {
    const Qt::KeyboardModifiers held =
        Shift & (Qt::ShiftModifier | Qt::ControlModifier | Qt::AltModifier);
    if (Key == Qt::Key_Escape && held == Qt::NoModifier) {
        xpWindow1->Maximized() ? xpWindow1->ShowNormal() : xpWindow1->ShowMaximized();
    } else if (Key == Qt::Key_O && held == Qt::ControlModifier) {
        // The chosen name is kept even if the load then fails, so the next Ctrl+O opens on it.
        if (const std::optional<QString> chosen = Dialogs().OpenFile(this, OpenDialog1.FileName)) {
            OpenDialog1.FileName = *chosen;
            LoadDrawsFile(*chosen);
        }
    } else if (Key == Qt::Key_C && held == Qt::ControlModifier) {
        // Ctrl+C copies only while the Copy button is enabled, whereas clicking the button copies
        // without that check.
        if (Button_Copy->Enabled())
            SetClipboardText(ResultText);
    }
}

bool TForm1::eventFilter(QObject *watched, QEvent *event) {
    // A key press enters the window once, through its native window, before that hands it to
    // the control with the focus and on up through its parents. Watching the controls instead
    // would meet one press several times, and a handler's modal dialog moves the focus between
    // those meetings.
    if (event->type() == QEvent::KeyPress && watched == static_cast<QObject *>(windowHandle())) {
        const auto *key = static_cast<QKeyEvent *>(event);
        Guarded(this, [&] { FormKeyDown(key->key(), key->modifiers()); });
    }
    // The event is passed on in every case, so the focused control still receives the key.
    return QWidget::eventFilter(watched, event);
}

void TForm1::resizeEvent(QResizeEvent *event) {
    QWidget::resizeEvent(event);
    Guarded(this, [this] { FormResize(); });
}

void TForm1::FormResize() {
    // This is the height of one radio item. For example, a group 300 pixels high with 10 items
    // gives 30, and an option at index 3 sits 90 pixels below the group's top. The max keeps an
    // empty group from dividing by zero.
    const auto rowH = [this] {
        return RadioGroup1->height() / std::max<qsizetype>(1, RadioGroup1->Items().size());
    };
    // The row of an option's item in the radio group, from its top.
    const auto rowOf = [&](Option option) { return Index(option) * rowH() + RadioGroup1->y(); };
    const auto setTop = [](QWidget *control, int top) { control->move(control->x(), top); };
    // The placements run in order because later ones read earlier ones. The grid sits 35 pixels
    // above the bottom, the radio group shares its top, and the combo, label and grid checkbox
    // follow below the group.
    setTop(StringGrid1, height() - StringGrid1->height() - 35);
    setTop(RadioGroup1, StringGrid1->y());
    setTop(ComboBox_last_draws, RadioGroup1->y() + RadioGroup1->height() + 10);
    setTop(Label1, ComboBox_last_draws->y() + 2);
    setTop(Button_left_right, rowOf(Option::Separation) + 5);
    setTop(Button_center, Button_left_right->y());
    setTop(Button_Copy, RadioGroup1->y() + RadioGroup1->height() + 10);
    setTop(xpCheckBox_median, rowOf(Option::SkipsForPositions));
    setTop(xpCheckBox_grid, Label1->y() + Label1->height() + 15);
    setTop(xpComboBox_grid, xpCheckBox_grid->y() - 2);
    setTop(xpComboBox_grid_bias, xpComboBox_grid->y());
    setTop(xpButton_Sieve, rowOf(Option::Sieve) + 5);
    // The custom-mode controls sit one row lower than the Cold Numbers item itself.
    setTop(CheckBox_Cold_number_Custom, rowOf(Option::ColdNumbers) + rowH() + 5);
    setTop(Button_Cold_Number_Custom_Setup, CheckBox_Cold_number_Custom->y());
    xpWindow1->Client()->update(ShownChartRect());
}

void TForm1::Button_copyClick() {
    // This copies whatever the last analysis left, which is empty when it failed.
    SetClipboardText(ResultText);
    StringGrid1->setFocus();
}

ProgramWindows::ProgramWindows(const Game &game, const ProgramStart &start)
    : form(std::make_unique<TForm1>(game, start)) {
    // The dialogs know the main window only as the dispatcher they run when their lists change.
    const auto dispatch = [form = form.get()] { form->StringGrid1Click(); };
    // The form's own game, which lives as long as the dialogs; the caller's may be a temporary.
    Form_Sieve = new TForm_Sieve(form->game, dispatch);
    Form_Custom = new TForm_Custom(form->game, dispatch);
}

ProgramWindows::~ProgramWindows() {
    // Each global is set to null before its dialog is deleted, so a dispatch running during the
    // deletion finds no dialog instead of a freed one.
    delete std::exchange(Form_Custom, nullptr);
    delete std::exchange(Form_Sieve, nullptr);
}

int RunProgram(QApplication &app, const Game &game) {
    // The windows are destroyed when exec returns, that is, after the event loop ends.
    ProgramWindows windows(game, {app.arguments(), QCoreApplication::applicationDirPath()});
    windows.Form().show();
    return app.exec();
}
