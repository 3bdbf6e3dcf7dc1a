// Keeps the boxes and answers the file dialogs; RealBoxes passes each box on to the real ones.
#include "scripted_dialogs.h"

// SetDialogs installs this object and hands back the dialogs it replaces, restored by the
// destructor.
ScriptedDialogs::ScriptedDialogs() : previous(SetDialogs(this)) {}

ScriptedDialogs::~ScriptedDialogs() {
    SetDialogs(previous);
}

void ScriptedDialogs::ShowMessage(QWidget *parent, const QString &text) {
    Boxes.push_back(text.toStdString());
    Messages.push_back(Boxes.back());
    if (RealBoxes)
        SystemDialogs().ShowMessage(parent, text);
}

void ScriptedDialogs::ShowError(QWidget *parent, const QString &text) {
    // Stores the text as the error box shows it, via ErrorBoxText, while a real box is passed the
    // raw text.
    Boxes.push_back(ErrorBoxText(text).toStdString());
    Errors.push_back(Boxes.back());
    if (RealBoxes)
        SystemDialogs().ShowError(parent, text);
}

std::optional<QString> ScriptedDialogs::OpenFile(QWidget *, const QString &presetName) {
    return Answer(presetName);
}

std::optional<QString> ScriptedDialogs::SaveFile(QWidget *, const QString &presetName) {
    return Answer(presetName);
}

std::optional<QString> ScriptedDialogs::Answer(const QString &presetName) {
    // The preset and count are recorded before answering, so a cancelled dialog is still counted.
    Presets.push_back(presetName);
    ++FileDialogs;
    if (Answers.empty())
        return Path;
    const QString answer = Answers.front();
    Answers.pop_front();
    // A null entry in Answers answers Cancel.
    if (answer.isNull())
        return std::nullopt;
    return answer;
}
