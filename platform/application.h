// Application-wide settings of the platform: the title that captions every message box, and the
// user's decimal separator.
#pragma once

#include <QString>

// "Quorvel 7x45": set once at start-up by the main window.
void SetApplicationTitle(const QString &title);
QString ApplicationTitle();

// The decimal separator of the user's regional settings, "." where it is not one byte.
char DecimalSeparator();
