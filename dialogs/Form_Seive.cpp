/*
 * Defines the Sieve dialog's global pointer, its constructor holding the game, and both handlers.
 */
#include "dialogs/Form_Seive.h"

TForm_Sieve *Form_Sieve = nullptr;

TForm_Sieve::TForm_Sieve(const Game &game, QWidget *parent) : QDialog(parent), game(game) {}

bool TForm_Sieve::LoadSieveFile(const QString &) { return false; }

void TForm_Sieve::FormClose() {}
