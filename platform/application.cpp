// The start of every process, the title kept for the message boxes, and the decimal separator
// read from the system locale, "." when it is not a single byte.
#include "platform/application.h"

#include <QLocale>
#include <csignal>

namespace {
QString &Title() {
    static QString title;
    return title;
}
} // namespace

void PrepareProcess() {
    std::signal(SIGXFSZ, SIG_IGN);
}

void SetApplicationTitle(const QString &title) {
    Title() = title;
}

QString ApplicationTitle() {
    return Title();
}

char DecimalSeparator() {
    const QString point = QLocale::system().decimalPoint();
    if (point.size() != 1 || point.at(0).unicode() == 0 || point.at(0).unicode() > 0xFF)
        return '.';
    return static_cast<char>(point.at(0).unicode());
}
