// The Custom dialog: the custom list of number lines.
#pragma once

#include <QDialog>
#include <functional>
#include <memory>

#include "core/game.h"
#include "core/number_lists.h"

class TMemo;
class TxpButton;
class TxpWindow;
namespace Ui {
class CustomClient;
}

class TForm_Custom : public QDialog {
    Q_OBJECT
public:
    // dispatch is what OK runs once the list is filled: the main window's dispatcher.
    explicit TForm_Custom(const Game &game, std::function<void()> dispatch = {},
                          QWidget *parent = nullptr);
    ~TForm_Custom() override;

    const CustomList &Customs() const { return customs; }

    // The Load button's work on a file already chosen: the memo takes the file's text.
    // Returns false after telling the user when the file cannot be read.
    bool LoadCustomFile(const QString &path);
    // The Save button's work on a file already chosen. Returns false after telling the user
    // when the file cannot be written; the file then keeps what it held.
    bool SaveCustomFile(const QString &path);
    // OK: checks and cleans the memo, fills the custom list, closes, runs the dispatcher. A line
    // with a number that cannot be read changes nothing and keeps the dialog open.
    void Button_OKClick();
    // Lays out the buttons and the memo for the dialog's height.
    void FormResize();

    void xpButton_SaveClick();
    void xpButton_LoadClick();

    // What OK runs after closing. Tests put their own here.
    std::function<void()> Dispatch;

    TxpWindow *xpWindow1;
    TxpButton *xpButton_Save;
    TxpButton *xpButton_Load;
    TxpButton *Button_OK;
    TMemo *Memo1;

    // Outer size when created.
    static constexpr int StartWidth = 225;
    static constexpr int StartHeight = 458;

protected:
    void resizeEvent(QResizeEvent *event) override;
    void showEvent(QShowEvent *event) override;

private:
    const Game &game;
    CustomList customs;
    std::unique_ptr<Ui::CustomClient> ui;
};

extern TForm_Custom *Form_Custom;
