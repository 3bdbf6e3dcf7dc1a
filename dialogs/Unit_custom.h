// The Custom dialog: the custom list of number lines.
#pragma once

#include <QDialog>

#include "dialogs/number_lists.h"
#include "main/game.h"

class TForm_Custom : public QDialog {
    Q_OBJECT
public:
    explicit TForm_Custom(const Game &game, QWidget *parent = nullptr);

    const CustomList &Customs() const { return customs; }

    // The Load button's work on a file already chosen: the memo takes the file's text.
    // Returns false after telling the user when the file cannot be read.
    bool LoadCustomFile(const QString &path);
    // OK: checks and cleans the memo, fills the custom list, closes, runs the dispatcher.
    void Button_OKClick();

private:
    const Game &game;
    CustomList customs;
};

extern TForm_Custom *Form_Custom;
