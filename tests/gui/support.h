// Shared by the window tests: scripted message boxes and file dialogs, draws files written on
// the fly, and a main window made as a program start would make it.
#pragma once

#include <QString>
#include <QStringList>
#include <QTemporaryDir>
#include <deque>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "main/game.h"
#include "platform/dialogs.h"

class TForm1;

namespace WindowTest {

// Records every box and answers file dialogs from a queue; an empty queue cancels. Installed
// for its lifetime.
class RecordedDialogs : public PlatformDialogs {
public:
    RecordedDialogs();
    ~RecordedDialogs() override;

    // Every box shown, in order; errors as their box shows them.
    std::vector<std::string> Boxes;
    std::vector<std::string> Errors;
    std::deque<QString> OpenAnswers; // a null QString answers Cancel
    // The name each open dialog showed first.
    std::vector<QString> OpenPresets;

    void ShowMessage(QWidget *parent, const std::string &text) override;
    void ShowError(QWidget *parent, const std::string &text) override;
    std::optional<QString> OpenFile(QWidget *parent, const QString &presetName) override;
    std::optional<QString> SaveFile(QWidget *parent, const QString &presetName) override;
};

// Writes bytes to name inside dir and returns the path.
QString WriteFile(const QTemporaryDir &dir, const QString &name, const std::string &bytes);

// count plain lines of k numbers, newest first, CR LF ended; line i differs from its neighbours.
std::string PlainDraws(int count, int k, int poolSize);
// count dated lines of five numbers.
std::string DatedDraws(int count, int poolSize);

QString SamplePath(const Game &game);

// The main window of game started with arguments (argv[0] is added) from folder.
std::unique_ptr<TForm1> MakeForm(const Game &game, const QStringList &arguments,
                                 const QString &folder = QString());

// Shows the window and gives it the keyboard.
bool ShowActive(TForm1 &form);

} // namespace WindowTest
