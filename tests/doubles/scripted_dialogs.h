// The one stand-in for the message boxes and file dialogs, used by the window tests, the dump
// tool and the benchmarks: every box is kept as it would read, every file dialog is answered
// from a script, and nothing waits for a person.
#pragma once

#include <QString>
#include <deque>
#include <optional>
#include <string>
#include <vector>

#include "platform/dialogs.h"

class ScriptedDialogs : public PlatformDialogs {
public:
    // Installed from construction to destruction; the dialogs in use before come back after.
    ScriptedDialogs();
    ~ScriptedDialogs() override;
    ScriptedDialogs(const ScriptedDialogs &) = delete;
    ScriptedDialogs &operator=(const ScriptedDialogs &) = delete;

    // Every box in order, as its text reads (an error with the full stop its box adds), and
    // the two kinds apart. UTF-8, so that file names come through whole.
    std::vector<std::string> Boxes;
    std::vector<std::string> Messages;
    std::vector<std::string> Errors;

    // A file dialog answers the next of Answers, a null QString being Cancel; once they are
    // used up, it answers Path, nothing being Cancel.
    std::deque<QString> Answers;
    std::optional<QString> Path;
    // The name each file dialog showed first, and how many were opened.
    std::vector<QString> Presets;
    int FileDialogs = 0;

    // Also shows every box for real, for a test that reads what the real box holds.
    bool RealBoxes = false;

    void ShowMessage(QWidget *parent, const QString &text) override;
    void ShowError(QWidget *parent, const QString &text) override;
    std::optional<QString> OpenFile(QWidget *parent, const QString &presetName) override;
    std::optional<QString> SaveFile(QWidget *parent, const QString &presetName) override;

private:
    PlatformDialogs *previous;

    std::optional<QString> Answer(const QString &presetName);
};
