// The system clipboard through QGuiApplication; texts cross it as Latin-1, one byte a character.
#include "platform/clipboard.h"

#include <QClipboard>
#include <QGuiApplication>

#include "platform/single_byte.h"

void SetClipboardText(const std::string &text) {
    QGuiApplication::clipboard()->setText(Latin1(text));
}

std::string ClipboardText() {
    return Latin1Bytes(QGuiApplication::clipboard()->text());
}
