/*
 * Defines the Custom dialog's global pointer and a constructor that sizes the custom list by the
 * game's numbers per draw.
 */
#include "dialogs/Unit_custom.h"

TForm_Custom *Form_Custom = nullptr;

TForm_Custom::TForm_Custom(const Game &game, QWidget *parent)
    : QDialog(parent), game(game), customs(game.NumbersPerDraw) {}

bool TForm_Custom::LoadCustomFile(const QString &) { return false; }

void TForm_Custom::Button_OKClick() {}
