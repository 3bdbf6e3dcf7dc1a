// The program's colours ($00BBGGRR) on the Qt side, and the few system colours the
// windows use.
#pragma once

#include <QColor>

#include "core/chart.h"

// The system's window background: what an enabled edit field or combo is filled with.
constexpr TColor clWindow = 0xFFFFFF;
// The navy of the xp buttons' captions.
constexpr TColor clNavy = 0x800000;

inline QColor ToQColor(TColor c) {
    return QColor(RedOf(c), GreenOf(c), BlueOf(c));
}

inline TColor ToTColor(const QColor &c) {
    return static_cast<TColor>(c.red()) | static_cast<TColor>(c.green()) << 8 |
           static_cast<TColor>(c.blue()) << 16;
}
