// Shared by the window tests: the scripted dialogs, draws files written on the fly, a main window
// made as a program start would make it, and the set-up of the two list dialogs' tests.
#pragma once

#include <QByteArray>
#include <QString>
#include <QStringList>
#include <QTemporaryDir>
#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "core/game.h"
#include "doubles/scripted_dialogs.h"

class QDialog;
class TForm1;

namespace WindowTest {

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

// Shows dialog modally, does action inside it, and reports whether the modal run ended. A
// dialog still open afterwards is left without its close handler.
bool RunModal(QDialog &dialog, const std::function<void()> &action);

// The whole file, or "<unreadable>".
QByteArray ReadAll(const QString &path);
void WriteAll(const QString &path, const QByteArray &bytes);
// The names in folder, hidden ones, links and special files included.
QStringList Entries(const QString &folder);

// The set-up of a list dialog's tests: scripted dialogs, a new dialog for each test function
// whose dispatcher only counts, and a folder for list files. A test class derives from it after
// QObject and calls StartDialog from init() and EndDialog from cleanup().
template <typename Dialog> class DialogTest {
protected:
    std::optional<ScriptedDialogs> scripted;
    Dialog *form = nullptr;
    int dispatches = 0;
    QTemporaryDir dir;

    void StartDialog(const Game &game) {
        scripted.emplace();
        form = new Dialog(game);
        dispatches = 0;
        form->Dispatch = [this] { ++dispatches; };
    }
    void EndDialog() {
        delete form;
        form = nullptr;
        scripted.reset();
    }
    bool RunModal(const std::function<void()> &action) {
        return WindowTest::RunModal(*form, action);
    }
};

} // namespace WindowTest
