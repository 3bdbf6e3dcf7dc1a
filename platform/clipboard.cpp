#include "platform/clipboard.h"

#include <QClipboard>
#include <QGuiApplication>

void SetClipboardText(const std::string &text) {
    QGuiApplication::clipboard()->setText(
        QString::fromLatin1(text.data(), static_cast<qsizetype>(text.size())));
}

std::string ClipboardText() {
    return QGuiApplication::clipboard()->text().toLatin1().toStdString();
}
