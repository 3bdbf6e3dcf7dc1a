// The Sieve dialog: the "More" and "Less" lists and their tables.
#pragma once

#include <QDialog>
#include <functional>
#include <memory>

#include "core/game.h"
#include "core/number_lists.h"

class QLabel;
class TMemo;
class TxpButton;
class TxpWindow;
namespace Ui {
class SieveClient;
}

class TForm_Sieve : public QDialog {
    Q_OBJECT
public:
    // dispatch is what a close runs once the tables are applied: the main window's dispatcher.
    explicit TForm_Sieve(const Game &game, std::function<void()> dispatch = {},
                         QWidget *parent = nullptr);
    ~TForm_Sieve() override;

    const SieveTables &Tables() const { return tables; }

    // The Load button's work on a file already chosen: both memos take the file's lists.
    // Returns false after telling the user when the file cannot be read.
    bool LoadSieveFile(const QString &path);
    // The Save button's work on a file already chosen. Returns false after telling the user
    // when the file cannot be written; the file then keeps what it held.
    bool SaveSieveFile(const QString &path);
    // The close handler: applies both memos to the tables, then runs the main window's
    // dispatcher. Every way of closing the dialog ends here. Returns false, with the dialog
    // kept open, when a memo holds a number that cannot be read.
    bool FormClose();

    // Cleans Memo into its table and rewrites it with the cleaned lines.
    bool ApplyMemo(TMemo *memo);

    void Button_OKClick();
    void xpButton_SaveClick();
    void xpButton_LoadClick();

    // What a successful close runs. Tests put their own here.
    std::function<void()> Dispatch;

    TxpWindow *xpWindow1;
    TMemo *Memo1;
    TMemo *Memo2;
    TxpButton *Button_OK;
    QLabel *Label1;
    QLabel *Label2;
    TxpButton *xpButton_Save;
    TxpButton *xpButton_Load;

    // Client area of the dialog, inside the xp window's caption and border.
    static constexpr int ClientWidth = 393;
    static constexpr int ClientHeight = 370;

public slots:
    // Every close (OK, the caption's close button, Esc) comes through here.
    void done(int result) override;

protected:
    void showEvent(QShowEvent *event) override;

private:
    const Game &game;
    SieveTables tables;
    std::unique_ptr<Ui::SieveClient> ui;

    void FormCreate();
};

extern TForm_Sieve *Form_Sieve;
