// The memo's lines read from its text layout, wrapped parts counted as lines; tab stops every
// eight average characters; every crossing of its text through Latin-1.
#include "platform/memo.h"

#include <QCoreApplication>
#include <QKeyEvent>
#include <QResizeEvent>
#include <QTextBlock>
#include <QTextLayout>
#include <QTextOption>

#include "platform/single_byte.h"

namespace {
std::string ToBytes(QString text) {
    text.remove(QChar::LineSeparator);
    return Latin1Bytes(text);
}
} // namespace

TMemo::TMemo(QWidget *parent) : QPlainTextEdit(parent) {
    setLineWrapMode(QPlainTextEdit::WidgetWidth);
    // Long runs without a blank still break at the memo's edge.
    setWordWrapMode(QTextOption::WrapAtWordBoundaryOrAnywhere);
    setTabChangesFocus(true);
    setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    SetVerticalScrollBar(false);
    SetTabStops();
}

void TMemo::SetTabStops() {
    // Every eight average characters: with Qt's fixed 80 pixels, a short line of tab-separated
    // numbers would wrap in a narrow memo, and each wrapped part counts as a line.
    setTabStopDistance(8 * QFontMetrics(font()).averageCharWidth());
}

void TMemo::changeEvent(QEvent *event) {
    if (event->type() == QEvent::FontChange)
        SetTabStops();
    QPlainTextEdit::changeEvent(event);
}

void TMemo::SetVerticalScrollBar(bool shown) {
    setVerticalScrollBarPolicy(shown ? Qt::ScrollBarAlwaysOn : Qt::ScrollBarAlwaysOff);
}

std::vector<std::string> TMemo::Lines() {
    // A memo that was never shown has not yet been laid out at its own width; the dialogs read
    // their memos while hidden.
    // The frame places the viewport, and the viewport's width is what the text wraps at.
    for (QWidget *widget : {static_cast<QWidget *>(this), viewport()}) {
        if (!widget->testAttribute(Qt::WA_PendingResizeEvent))
            continue;
        QResizeEvent resize(widget->size(), QSize());
        QCoreApplication::sendEvent(widget, &resize);
        widget->setAttribute(Qt::WA_PendingResizeEvent, false);
    }
    QAbstractTextDocumentLayout *layout = document()->documentLayout();
    std::vector<std::string> lines;
    for (QTextBlock block = document()->begin(); block.isValid(); block = block.next()) {
        layout->blockBoundingRect(block); // lays the block out when it is not yet
        const QString text = block.text();
        const QTextLayout *blockLayout = block.layout();
        const int count = blockLayout ? blockLayout->lineCount() : 0;
        if (count == 0) {
            lines.push_back(ToBytes(text));
            continue;
        }
        for (int i = 0; i < count; ++i) {
            const QTextLine line = blockLayout->lineAt(i);
            lines.push_back(ToBytes(text.mid(line.textStart(), line.textLength())));
        }
    }
    if (!lines.empty() && lines.back().empty())
        lines.pop_back();
    return lines;
}

void TMemo::SetLines(const std::vector<std::string> &lines) {
    std::string text;
    for (const std::string &line : lines)
        text += line + "\r\n";
    SetText(text);
}

std::string TMemo::Text() const {
    std::string text;
    for (QTextBlock block = document()->begin(); block.isValid(); block = block.next()) {
        if (block != document()->begin())
            text += "\r\n";
        QString blockText = block.text();
        blockText.replace(QChar::LineSeparator, QStringLiteral("\r\n"));
        text += Latin1Bytes(blockText);
    }
    return text;
}

std::vector<std::string> TMemo::TextLines() const {
    std::vector<std::string> lines;
    const std::string text = Text();
    std::size_t start = 0;
    for (std::size_t end; (end = text.find("\r\n", start)) != std::string::npos; start = end + 2)
        lines.push_back(text.substr(start, end - start));
    lines.push_back(text.substr(start));
    return lines;
}

void TMemo::SetText(const std::string &text) {
    QString value = Latin1(text);
    value.replace(QStringLiteral("\r\n"), QStringLiteral("\n"));
    value.replace(QChar('\r'), QChar('\n'));
    setPlainText(value);
}

void TMemo::keyPressEvent(QKeyEvent *event) {
    // Shift+Enter would start a line inside a paragraph; a memo line break is always a plain one.
    if ((event->key() == Qt::Key_Return || event->key() == Qt::Key_Enter) &&
        event->modifiers().testFlag(Qt::ShiftModifier)) {
        QKeyEvent plain(event->type(), event->key(),
                        event->modifiers() & ~Qt::KeyboardModifiers(Qt::ShiftModifier),
                        event->text(), event->isAutoRepeat(), event->count());
        QPlainTextEdit::keyPressEvent(&plain);
        event->setAccepted(plain.isAccepted());
        return;
    }
    QPlainTextEdit::keyPressEvent(event);
}
