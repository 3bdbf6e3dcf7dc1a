// The Sieve dialog: the "More" and "Less" lists and their tables.
#pragma once

#include <QDialog>

#include "dialogs/number_lists.h"
#include "main/game.h"

class TForm_Sieve : public QDialog {
    Q_OBJECT
public:
    explicit TForm_Sieve(const Game &game, QWidget *parent = nullptr);

    const SieveTables &Tables() const { return tables; }

    // The Load button's work on a file already chosen: both memos take the file's lists.
    // Returns false after telling the user when the file cannot be read.
    bool LoadSieveFile(const QString &path);
    // The close handler: applies both memos to the tables, then runs the main window's
    // dispatcher. Every way of closing the dialog ends here.
    void FormClose();

private:
    const Game &game;
    SieveTables tables;
};

extern TForm_Sieve *Form_Sieve;
