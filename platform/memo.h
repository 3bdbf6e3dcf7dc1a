// A multi-line edit that reads and writes its lines as single-byte text, the way the dialogs
// see them: word wrap on, and each line as the memo shows it.
#pragma once

#include <QPlainTextEdit>
#include <string>
#include <vector>

class TMemo : public QPlainTextEdit {
    Q_OBJECT
public:
    explicit TMemo(QWidget *parent = nullptr);

    // The lines as shown: a line wider than the memo counts as each of its wrapped parts. A line
    // break at the very end of the text opens no further line.
    std::vector<std::string> Lines();
    // Clears the memo, then adds each line followed by a line break.
    void SetLines(const std::vector<std::string> &lines);

    // The text with CR LF between its lines; wrapping adds no break.
    std::string Text() const;
    // The lines of the text, unwrapped, as Text() separates them.
    std::vector<std::string> TextLines() const;
    // CR LF, a lone CR and a lone LF all break lines.
    void SetText(const std::string &text);

    // Vertical scroll bar always shown, or no scroll bars at all.
    void SetVerticalScrollBar(bool shown);

protected:
    void keyPressEvent(QKeyEvent *event) override;
    void changeEvent(QEvent *event) override;

private:
    void SetTabStops();
};
