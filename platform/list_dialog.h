// What the two list dialogs share: their place on the screen and the flows of their Save and
// Load buttons.
#pragma once

#include <QString>
#include <functional>
#include <optional>
#include <string>

class QWidget;

// Centres dialog on its screen, or on the primary screen before it has one.
void CenterOnScreen(QWidget *dialog);

// The Save and Load buttons: the file dialog, then work on the chosen name. A cancel does
// nothing; an error raised on the way ends the handler in the error box.
void SaveButtonClick(QWidget *dialog, const std::function<void(const QString &)> &work);
void LoadButtonClick(QWidget *dialog, const std::function<void(const QString &)> &work);

// Writes the whole list file; false, after the error box, when it cannot be written.
bool WriteListFile(QWidget *dialog, const QString &path, const std::string &bytes);
// The list file's bytes; nothing, after the error box, when it cannot be read.
std::optional<std::string> ReadListFile(QWidget *dialog, const QString &path);
