// Application-wide settings of the platform: what every program does first, the title that
// captions every message box, and the user's decimal separator.
#pragma once

#include <QString>

// What every program does before anything else, and every test of its saves: a write past the
// limit on file sizes (ulimit -f) then fails with EFBIG, and the save reports it, instead of the
// signal SIGXFSZ ending the program with all that was not saved.
void PrepareProcess();

// "Quorvel 7x45": set once at start-up by the main window.
void SetApplicationTitle(const QString &title);
QString ApplicationTitle();

// The decimal separator of the user's regional settings, "." where it is not one byte.
char DecimalSeparator();
