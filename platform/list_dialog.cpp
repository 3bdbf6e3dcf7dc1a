// The list dialogs' shared flows: centring, Save and Load through the dialogs seam, and list
// files read and written through the text-file layer, any error shown in the error box.
#include "platform/list_dialog.h"

#include <QGuiApplication>
#include <QScreen>
#include <QWidget>

#include "core/number_lists.h"
#include "platform/dialogs.h"
#include "platform/event_guard.h"
#include "platform/text_file.h"

void CenterOnScreen(QWidget *dialog) {
    if (const QScreen *screen =
            dialog->screen() ? dialog->screen() : QGuiApplication::primaryScreen())
        dialog->move(screen->availableGeometry().center() - dialog->rect().center());
}

void SaveButtonClick(QWidget *dialog, const std::function<void(const QString &)> &work) {
    Guarded(dialog, [&] {
        if (const std::optional<QString> path = Dialogs().SaveFile(dialog, QString()))
            work(*path);
    });
}

void LoadButtonClick(QWidget *dialog, const std::function<void(const QString &)> &work) {
    Guarded(dialog, [&] {
        if (const std::optional<QString> path = Dialogs().OpenFile(dialog, QString()))
            work(*path);
    });
}

bool WriteListFile(QWidget *dialog, const QString &path, const std::string &bytes) {
    const QString error = WriteTextFile(path, bytes, MaxListFileBytes);
    if (error.isEmpty())
        return true;
    Dialogs().ShowError(dialog, error);
    return false;
}

std::optional<std::string> ReadListFile(QWidget *dialog, const QString &path) {
    TextFile file = ReadTextFile(path, MaxListFileBytes);
    if (!file.Ok()) {
        Dialogs().ShowError(dialog, file.Error);
        return std::nullopt;
    }
    return std::move(file.Bytes);
}
