// TForm_Sieve: both memos cleaned into their tables when the dialog is made and at every close,
// then the dispatcher; the sieve file's Save and Load.
#include "windows/Form_Seive.h"

#include <QLabel>
#include <algorithm>

#include "core/number_lists_sieve.h"
#include "platform/dialogs.h"
#include "platform/event_guard.h"
#include "platform/list_dialog.h"
#include "platform/memo.h"
#include "platform/xp_controls.h"
#include "platform/xp_window.h"
#include "ui_Form_Seive.h"

TForm_Sieve *Form_Sieve = nullptr;

TForm_Sieve::TForm_Sieve(const Game &game, std::function<void()> dispatch, QWidget *parent)
    : QDialog(parent), Dispatch(std::move(dispatch)), game(game),
      ui(std::make_unique<Ui::SieveClient>()) {
    const QPoint origin = TxpWindow::ClientOrigin();
    // The dialog's size is the client area plus the xp window's frame: the origin's x on both
    // sides, the origin's y above and one border below.
    resize(ClientWidth + 2 * origin.x(), ClientHeight + origin.y() + TxpWindow::BorderWidth);
    xpWindow1 = new TxpWindow(this);
    ui->setupUi(xpWindow1->Client());
    setWindowTitle(xpWindow1->Client()->windowTitle());
    // Fixed only after the resize, so from then on the dialog keeps this size.
    setFixedSize(size());

    Memo1 = ui->Memo1;
    Memo2 = ui->Memo2;
    Button_OK = ui->Button_OK;
    Label1 = ui->Label1;
    Label2 = ui->Label2;
    xpButton_Save = ui->xpButton_Save;
    xpButton_Load = ui->xpButton_Load;

    connect(Button_OK, &TxpButton::OnClick, this, [this] { Button_OKClick(); });
    connect(xpButton_Save, &TxpButton::OnClick, this, [this] { xpButton_SaveClick(); });
    connect(xpButton_Load, &TxpButton::OnClick, this, [this] { xpButton_LoadClick(); });
    // Run last, once the memo pointers are set, so the tables hold the memos' lists from the
    // moment the dialog exists.
    FormCreate();
}

TForm_Sieve::~TForm_Sieve() = default;

void TForm_Sieve::FormCreate() {
    for (QLabel *label : {Label1, Label2}) {
        QPalette palette = label->palette();
        // AutoFill is needed for the label to paint its Window colour, here the start colour of
        // the xp window's background.
        palette.setColor(QPalette::Window, ToQColor(xpWindow1->WinBackground.StartColor));
        label->setPalette(palette);
        label->setAutoFillBackground(true);
        // Labels size to their text; our font may be wider than the one the form was drawn in.
        const QSize text = label->sizeHint();
        label->resize(std::max(label->width(), text.width()),
                      std::max(label->height(), text.height()));
    }
    ApplyMemo(Memo1);
    ApplyMemo(Memo2);
}

bool TForm_Sieve::ApplyMemo(TMemo *memo) {
    // Memo1 fills SieveMore; any other memo fills SieveLess.
    const bool more = memo == Memo1;
    const MemoCleaning cleaning =
        ApplySieveMemo(memo->Lines(), game, more ? tables.SieveMore : tables.SieveLess);
    // On failure the error names the list, and the memo keeps its text as typed.
    if (!cleaning.Ok()) {
        Dialogs().ShowError(this, SieveErrorMessage(more ? "More" : "Less", cleaning));
        return false;
    }
    memo->SetLines(cleaning.Lines);
    return true;
}

bool TForm_Sieve::FormClose() {
    // Short-circuit: when Memo1 fails, Memo2 is not applied and the dispatcher does not run.
    if (!ApplyMemo(Memo1) || !ApplyMemo(Memo2))
        return false;
    if (Dispatch)
        Dispatch();
    return true;
}

void TForm_Sieve::done(int result) {
    bool closed = false;
    // closed stays false unless FormClose returns true, so a memo that cannot be read keeps the
    // dialog open.
    Guarded(this, [&] { closed = FormClose(); });
    if (closed)
        QDialog::done(result);
}

void TForm_Sieve::showEvent(QShowEvent *event) {
    CenterOnScreen(this);
    QDialog::showEvent(event);
}

void TForm_Sieve::Button_OKClick() {
    // close() reaches done through the dialog's reject, where the memos are applied.
    close();
}

void TForm_Sieve::xpButton_SaveClick() {
    SaveButtonClick(this, [this](const QString &path) { SaveSieveFile(path); });
}

void TForm_Sieve::xpButton_LoadClick() {
    LoadButtonClick(this, [this](const QString &path) { LoadSieveFile(path); });
}

bool TForm_Sieve::SaveSieveFile(const QString &path) {
    // Writes the memos' text as it stands; the text is cleaned only at a close.
    return WriteListFile(this, path, JoinSieveFile(Memo1->Lines(), Memo2->Lines()));
}

bool TForm_Sieve::LoadSieveFile(const QString &path) {
    const std::optional<std::string> bytes = ReadListFile(this, path);
    if (!bytes)
        return false;
    const SieveFileParts parts = SplitSieveFile(*bytes);
    // Only the memos change here; the tables take the loaded lists at the next close.
    Memo1->SetLines(parts.More);
    Memo2->SetLines(parts.Less);
    return true;
}
