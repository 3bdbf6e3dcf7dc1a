// TForm_Custom: the memo kept at the dialog's size, OK's cleaning into the custom list and
// dispatch, the custom list file's Save and Load.
#include "windows/Unit_custom.h"

#include <algorithm>

#include "core/number_lists_custom.h"
#include "platform/dialogs.h"
#include "platform/event_guard.h"
#include "platform/list_dialog.h"
#include "platform/memo.h"
#include "platform/xp_controls.h"
#include "platform/xp_window.h"
#include "ui_Unit_custom.h"

TForm_Custom *Form_Custom = nullptr;

TForm_Custom::TForm_Custom(const Game &game, std::function<void()> dispatch, QWidget *parent)
    : QDialog(parent), Dispatch(std::move(dispatch)), game(game), customs(game.NumbersPerDraw),
      ui(std::make_unique<Ui::CustomClient>()) {
    resize(StartWidth, StartHeight);
    xpWindow1 = new TxpWindow(this);
    // Unlike the sieve dialog, this one may be resized; FormResize lays it out again for each
    // size.
    xpWindow1->SetResizable(true);
    ui->setupUi(xpWindow1->Client());
    setWindowTitle(xpWindow1->Client()->windowTitle());

    xpButton_Save = ui->xpButton_Save;
    xpButton_Load = ui->xpButton_Load;
    Button_OK = ui->Button_OK;
    Memo1 = ui->Memo1;
    Memo1->SetVerticalScrollBar(true);

    connect(Button_OK, &TxpButton::OnClick, this, [this] { Button_OKClick(); });
    connect(xpButton_Save, &TxpButton::OnClick, this, [this] { xpButton_SaveClick(); });
    connect(xpButton_Load, &TxpButton::OnClick, this, [this] { xpButton_LoadClick(); });
    // A hidden dialog gets its resize events only when shown; the memo is read before that.
    FormResize();
}

TForm_Custom::~TForm_Custom() = default;

void TForm_Custom::FormResize() {
    // Layout runs bottom up: OK sits 50 above the bottom, Save one button height plus 10 above OK,
    // and Load on Save's row.
    Button_OK->move(Button_OK->x(), height() - Button_OK->height() - 50);
    xpButton_Save->move(xpButton_Save->x(), Button_OK->y() - Button_OK->height() - 10);
    xpButton_Load->move(xpButton_Load->x(), xpButton_Save->y());
    // The memo keeps the full width of the client area; a very low dialog leaves it no height.
    Memo1->setGeometry(0, 0, std::max(0, width() - 2 * TxpWindow::BorderWidth),
                       std::max(0, xpButton_Load->y() - 30));
}

void TForm_Custom::resizeEvent(QResizeEvent *event) {
    QDialog::resizeEvent(event);
    // Runs on every size change after the base handler, so the layout follows the user's resizing.
    FormResize();
}

void TForm_Custom::showEvent(QShowEvent *event) {
    CenterOnScreen(this);
    QDialog::showEvent(event);
}

void TForm_Custom::Button_OKClick() {
    Guarded(this, [this] {
        // Cleaning reads the memo as typed; a failure shows the error and leaves the dialog open
        // with the memo unchanged.
        const MemoCleaning cleaning = CleanCustomLines(Memo1->Lines(), game);
        if (!cleaning.Ok()) {
            Dialogs().ShowError(this, CustomErrorMessage(cleaning));
            return;
        }
        Memo1->SetLines(cleaning.Lines);
        // The list is filled from the cleaned lines just written back; a positive count of lines
        // left out is reported but does not stop the close.
        if (const int leftOut = FillCustomList(Memo1->Lines(), customs); leftOut > 0)
            Dialogs().ShowMessage(this, CustomLeftOutMessage(leftOut));
        // Accept comes before Dispatch, so the dialog is already hidden when the dispatcher runs.
        accept();
        if (Dispatch)
            Dispatch();
    });
}

void TForm_Custom::xpButton_SaveClick() {
    SaveButtonClick(this, [this](const QString &path) { SaveCustomFile(path); });
}

void TForm_Custom::xpButton_LoadClick() {
    LoadButtonClick(this, [this](const QString &path) { LoadCustomFile(path); });
}

bool TForm_Custom::SaveCustomFile(const QString &path) {
    // Saves the memo as it stands; cleaning happens only on OK.
    return WriteListFile(this, path, CustomFileBytes(Memo1->TextLines()));
}

bool TForm_Custom::LoadCustomFile(const QString &path) {
    const std::optional<std::string> bytes = ReadListFile(this, path);
    if (!bytes)
        return false;
    // Loading changes only the memo; the custom list keeps its rows until OK.
    Memo1->SetText(CustomTextFromFile(*bytes));
    return true;
}
