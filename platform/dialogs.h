// Message boxes and file dialogs behind one interface, so that tests and tools can script them.
#pragma once

#include <QString>
#include <optional>
#include <string>

class QWidget;

class PlatformDialogs {
public:
    virtual ~PlatformDialogs() = default;

    // The program's own message: plain box, application title as caption, one OK button.
    virtual void ShowMessage(QWidget *parent, const std::string &text) = 0;
    // A platform error: error icon, a full stop added when the text has none.
    virtual void ShowError(QWidget *parent, const std::string &text) = 0;
    // Open and save dialogs with the filter "*.txt|*.txt|*.*|*.*" and default extension txt.
    // The result is the chosen path, or nothing when the user cancels. Save asks before
    // overwriting an existing file.
    virtual std::optional<QString> OpenFile(QWidget *parent, const QString &presetName) = 0;
    virtual std::optional<QString> SaveFile(QWidget *parent, const QString &presetName) = 0;
};

// The text an error box shows: a full stop added when the text does not end with one.
std::string ErrorBoxText(const std::string &text);

// The dialogs in use: the real ones unless a test or tool has installed its own.
PlatformDialogs &Dialogs();
// Installs scripted dialogs (nullptr restores the real ones). The caller keeps ownership.
void SetDialogs(PlatformDialogs *dialogs);
