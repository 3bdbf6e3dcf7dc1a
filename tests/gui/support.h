// Shared by the window tests: scripted message boxes and file dialogs, draws files written on
// the fly, a main window made as a program start would make it, and the set-up of the two list
// dialogs' tests.
#pragma once

#include <QByteArray>
#include <QString>
#include <QStringList>
#include <QTemporaryDir>
#include <deque>
#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "core/game.h"
#include "platform/dialogs.h"

class QDialog;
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

    void ShowMessage(QWidget *parent, const QString &text) override;
    void ShowError(QWidget *parent, const QString &text) override;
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

// Keeps every message and error as raised and answers every file dialog with Path (nothing is
// a cancel), counting them. Installed with SetDialogs by its user.
class ScriptedDialogs : public PlatformDialogs {
public:
    std::vector<std::string> Messages;
    std::vector<std::string> Errors;
    std::optional<QString> Path;
    int FileDialogs = 0;

    void ShowMessage(QWidget *parent, const QString &text) override;
    void ShowError(QWidget *parent, const QString &text) override;
    std::optional<QString> OpenFile(QWidget *parent, const QString &presetName) override;
    std::optional<QString> SaveFile(QWidget *parent, const QString &presetName) override;
};

// Shows dialog modally, does action inside it, and reports whether the modal run ended. A
// dialog still open afterwards is left without its close handler.
bool RunModal(QDialog &dialog, const std::function<void()> &action);

// The whole file, or "<unreadable>".
QByteArray ReadAll(const QString &path);
void WriteAll(const QString &path, const QByteArray &bytes);

// The set-up of a list dialog's tests: scripted dialogs, a new dialog for each test function
// whose dispatcher only counts, and a folder for list files. A test class derives from it after
// QObject and calls StartDialog from init() and EndDialog from cleanup().
template <typename Dialog> class DialogTest {
protected:
    ScriptedDialogs scripted;
    Dialog *form = nullptr;
    int dispatches = 0;
    QTemporaryDir dir;

    void StartDialog(const Game &game) {
        scripted = ScriptedDialogs();
        SetDialogs(&scripted);
        form = new Dialog(game);
        dispatches = 0;
        form->Dispatch = [this] { ++dispatches; };
    }
    void EndDialog() {
        delete form;
        form = nullptr;
        SetDialogs(nullptr);
    }
    bool RunModal(const std::function<void()> &action) {
        return WindowTest::RunModal(*form, action);
    }
};

} // namespace WindowTest
