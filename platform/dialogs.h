// Message boxes and file dialogs behind one interface, so that tests and tools can script them.
#pragma once

#include <QString>
#include <optional>
#include <string>

#include "platform/single_byte.h"

class QWidget;

class PlatformDialogs {
public:
    virtual ~PlatformDialogs() = default;

    // The program's own message: plain box, application title as caption, one OK button.
    virtual void ShowMessage(QWidget *parent, const QString &text) = 0;
    // A platform error: error icon, a full stop added when the text has none.
    virtual void ShowError(QWidget *parent, const QString &text) = 0;
    // The program's own texts are single-byte; they become QString here and nowhere else, while
    // the platform's texts (file names among them) stay QString all the way to the box.
    void ShowMessage(QWidget *parent, const std::string &text) {
        ShowMessage(parent, Latin1(text));
    }
    void ShowError(QWidget *parent, const std::string &text) { ShowError(parent, Latin1(text)); }
    // Open and save dialogs with the filter "*.txt|*.txt|*.*|*.*" and default extension txt.
    // The result is the chosen path, or nothing when the user cancels. Save asks before
    // overwriting an existing file.
    virtual std::optional<QString> OpenFile(QWidget *parent, const QString &presetName) = 0;
    virtual std::optional<QString> SaveFile(QWidget *parent, const QString &presetName) = 0;
};

// The text an error box shows: a full stop added when the text does not end with one.
QString ErrorBoxText(const QString &text);

// The dialogs in use: the real ones unless a test or tool has installed its own.
PlatformDialogs &Dialogs();
// The real ones, whatever is installed: for a test that scripts the file dialogs but looks at
// the real boxes.
PlatformDialogs &SystemDialogs();
// Installs scripted dialogs (nullptr restores the real ones) and returns those installed before,
// nullptr for the real ones. The caller keeps ownership.
PlatformDialogs *SetDialogs(PlatformDialogs *dialogs);
