#include "platform/dialogs.h"

#include <QFileDialog>
#include <QFileInfo>
#include <QMessageBox>

#include "platform/application.h"

QString ErrorBoxText(const QString &text) {
    if (text.endsWith(QLatin1Char('.')))
        return text;
    return text + QLatin1Char('.');
}

namespace {
// A box owned by a window that is not shown yet would wait unseen behind it.
QWidget *Owner(QWidget *parent) {
    return parent && parent->isVisible() ? parent : nullptr;
}

void ShowBox(QWidget *parent, QMessageBox::Icon icon, const QString &text) {
    QMessageBox box(icon, ApplicationTitle(), text, QMessageBox::Ok, Owner(parent));
    box.exec();
}

// "*.*" must also match names without a dot, as it does where every name has an extension.
const QString Filters = QStringLiteral("*.txt (*.txt);;*.* (*)");

std::optional<QString> RunFileDialog(QWidget *parent, const QString &presetName, bool save) {
    QFileDialog dialog(Owner(parent), ApplicationTitle());
    dialog.setNameFilter(QString());
    dialog.setNameFilters(Filters.split(QStringLiteral(";;")));
    dialog.setDefaultSuffix(QStringLiteral("txt"));
    dialog.setAcceptMode(save ? QFileDialog::AcceptSave : QFileDialog::AcceptOpen);
    dialog.setFileMode(save ? QFileDialog::AnyFile : QFileDialog::ExistingFile);
    dialog.setOption(QFileDialog::DontConfirmOverwrite, !save);
    const QFileInfo preset(presetName);
    if (preset.isAbsolute() || presetName.contains(QLatin1Char('/')))
        dialog.setDirectory(preset.absolutePath());
    dialog.selectFile(preset.fileName());
    if (dialog.exec() != QDialog::Accepted || dialog.selectedFiles().isEmpty())
        return std::nullopt;
    return dialog.selectedFiles().first();
}

class RealDialogs : public PlatformDialogs {
public:
    void ShowMessage(QWidget *parent, const QString &text) override {
        ShowBox(parent, QMessageBox::NoIcon, text);
    }
    void ShowError(QWidget *parent, const QString &text) override {
        ShowBox(parent, QMessageBox::Critical, ErrorBoxText(text));
    }
    std::optional<QString> OpenFile(QWidget *parent, const QString &presetName) override {
        return RunFileDialog(parent, presetName, false);
    }
    std::optional<QString> SaveFile(QWidget *parent, const QString &presetName) override {
        return RunFileDialog(parent, presetName, true);
    }
};

RealDialogs realDialogs;
PlatformDialogs *installed = nullptr;
} // namespace

PlatformDialogs &Dialogs() {
    return installed ? *installed : realDialogs;
}

PlatformDialogs &SystemDialogs() {
    return realDialogs;
}

void SetDialogs(PlatformDialogs *dialogs) {
    installed = dialogs;
}
