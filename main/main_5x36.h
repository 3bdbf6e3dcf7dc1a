// The main window TForm1 and the program's start.
#pragma once

#include <QApplication>

#include "main/game.h"

// Creates the main window, then the Sieve dialog, then the Custom dialog, and runs the event
// loop until the main window closes.
int RunProgram(QApplication &app, const Game &game);
