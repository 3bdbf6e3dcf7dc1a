// The real message boxes, sized to the screen and their caption with a text that scrolls when
// long, and the real file dialogs, captioned "Open" and "Save As", each remembering its folder.
#include "platform/dialogs.h"

#include <QDialog>
#include <QDialogButtonBox>
#include <QDir>
#include <QFileDialog>
#include <QFileInfo>
#include <QGridLayout>
#include <QGuiApplication>
#include <QLabel>
#include <QMessageBox>
#include <QPushButton>
#include <QScreen>
#include <QScrollBar>
#include <QStyle>
#include <QTextDocument>
#include <QTextEdit>
#include <QtMath>
#include <algorithm>
#include <utility>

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

// The window manager draws a box's caption with its icon and buttons beside it, in a title
// font that is often bold: room for all of it, so the caption is never cut short.
int CaptionWidth(const QWidget &box) {
    QFont font = box.font();
    font.setBold(true);
    constexpr int iconAndButtons = 120;
    return QFontMetrics(font).horizontalAdvance(box.windowTitle()) + iconAndButtons;
}

// The box's frame and title bar, which the box's own size leaves out.
constexpr int FrameRoom = 40;
// A long text is wrapped at this width, as a message box's text usually is.
constexpr int WrapWidth = 500;

// A read-only text rather than a label: it wraps inside a run without blanks (a long path) and
// scrolls a text too long for the screen.
QTextEdit *MessageText(QWidget *box, const QString &text) {
    auto *message = new QTextEdit(box);
    message->setReadOnly(true);
    message->setFrameShape(QFrame::NoFrame);
    message->setWordWrapMode(QTextOption::WrapAtWordBoundaryOrAnywhere);
    message->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    message->viewport()->setAutoFillBackground(false);
    message->setPlainText(text);
    return message;
}

// The text as wide as its longest line up to the wrap width and as high as it needs, unless the
// box would then outgrow room: the text scrolls instead. The box is at least as wide as its
// caption.
void FitBox(QDialog &box, QTextEdit &message, const QRect &room) {
    // Measured on a copy: the edit's own document is laid out at the edit's present width.
    QTextDocument document;
    document.setDefaultFont(message.font());
    document.setDefaultTextOption(message.document()->defaultTextOption());
    document.setDocumentMargin(message.document()->documentMargin());
    document.setPlainText(message.toPlainText());
    const int textWidth =
        std::min(qCeil(document.idealWidth()), std::min(WrapWidth, room.width() / 2));
    document.setTextWidth(textWidth);
    const int textHeight = qCeil(document.size().height());
    const int frame = 2 * message.frameWidth();
    message.setFixedSize(textWidth + frame, textHeight + frame);
    if (const int over = box.sizeHint().height() - room.height(); over > 0) {
        message.setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOn);
        message.setFixedSize(textWidth + frame + message.verticalScrollBar()->sizeHint().width(),
                             std::max(1, textHeight + frame - over));
    }
    const int captionWidth = std::min(CaptionWidth(box), room.width());
    box.setFixedSize(box.sizeHint().expandedTo(QSize(captionWidth, 0)));
}

void ShowBox(QWidget *parent, QMessageBox::Icon icon, const QString &text) {
    QDialog box(Owner(parent));
    box.setWindowTitle(ApplicationTitle());
    auto *layout = new QGridLayout(&box);
    if (icon == QMessageBox::Critical) {
        auto *iconLabel = new QLabel(&box);
        const int size = box.style()->pixelMetric(QStyle::PM_MessageBoxIconSize, nullptr, &box);
        iconLabel->setPixmap(
            box.style()->standardIcon(QStyle::SP_MessageBoxCritical, nullptr, &box).pixmap(size));
        layout->addWidget(iconLabel, 0, 0, Qt::AlignTop);
    }
    QTextEdit *message = MessageText(&box, text);
    layout->addWidget(message, 0, 1);
    auto *buttons = new QDialogButtonBox(QDialogButtonBox::Ok, &box);
    buttons->setCenterButtons(true);
    QObject::connect(buttons, &QDialogButtonBox::accepted, &box, &QDialog::accept);
    layout->addWidget(buttons, 1, 0, 1, 2);

    const QScreen *screen = parent ? parent->screen() : QGuiApplication::primaryScreen();
    FitBox(box, *message, screen->availableGeometry().adjusted(0, 0, -FrameRoom, -FrameRoom));
    QPushButton *ok = buttons->button(QDialogButtonBox::Ok);
    ok->setDefault(true);
    ok->setFocus();
    box.exec();
}

// "*.*" must also match names without a dot, as it does where every name has an extension.
const QString Filters = QStringLiteral("*.txt (*.txt);;*.* (*)");

// Each owner's open and save dialogs remember, for this run, the folder of the last file chosen
// with them.
const char *FolderMemory(bool save) {
    return save ? "lastSaveFolder" : "lastOpenFolder";
}

// A preset name with a folder starts there; any other starts in the folder last chosen with
// the same dialog, at first in the current folder.
QString StartFolder(const QWidget *owner, const QString &presetName, bool save) {
    const QFileInfo preset(presetName);
    if (preset.isAbsolute() || presetName.contains(QLatin1Char('/')))
        return preset.absolutePath();
    const QString last = owner ? owner->property(FolderMemory(save)).toString() : QString();
    return last.isEmpty() ? QDir::currentPath() : last;
}

std::optional<QString> RunFileDialog(QWidget *parent, const QString &presetName, bool save) {
    QFileDialog dialog(Owner(parent), save ? QStringLiteral("Save As") : QStringLiteral("Open"));
    dialog.setNameFilter(QString());
    dialog.setNameFilters(Filters.split(QStringLiteral(";;")));
    dialog.setDefaultSuffix(QStringLiteral("txt"));
    dialog.setAcceptMode(save ? QFileDialog::AcceptSave : QFileDialog::AcceptOpen);
    dialog.setFileMode(save ? QFileDialog::AnyFile : QFileDialog::ExistingFile);
    dialog.setOption(QFileDialog::DontConfirmOverwrite, !save);
    dialog.setDirectory(StartFolder(parent, presetName, save));
    dialog.selectFile(QFileInfo(presetName).fileName());
    if (dialog.exec() != QDialog::Accepted || dialog.selectedFiles().isEmpty())
        return std::nullopt;
    const QString chosen = dialog.selectedFiles().first();
    if (parent)
        parent->setProperty(FolderMemory(save), QFileInfo(chosen).absolutePath());
    return chosen;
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

PlatformDialogs *SetDialogs(PlatformDialogs *dialogs) {
    return std::exchange(installed, dialogs);
}
