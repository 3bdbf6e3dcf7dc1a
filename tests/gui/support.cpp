// Draws files written on the fly, a main window made from program arguments, and a modal run of a
// dialog that closes it when the test leaves it open.
#include "support.h"

#include <QDialog>
#include <QDir>
#include <QFile>
#include <QTest>
#include <QTimer>

#include "windows/main_5x36.h"

namespace WindowTest {

// The path is returned whether or not the open succeeded. The byte count is passed explicitly, so
// zero bytes inside bytes are written too.
QString WriteFile(const QTemporaryDir &dir, const QString &name, const std::string &bytes) {
    const QString path = dir.filePath(name);
    QFile file(path);
    if (file.open(QIODevice::WriteOnly))
        file.write(bytes.data(), static_cast<qint64>(bytes.size()));
    return path;
}

namespace {
std::string DrawText(int line, int k, int poolSize) {
    std::string text;
    for (int j = 0; j < k; ++j) {
        const int number = (line * 7 + j * (poolSize / k) + j) % poolSize + 1;
        text += (j ? " " : "") + std::to_string(number);
    }
    return text;
}
} // namespace

std::string PlainDraws(int count, int k, int poolSize) {
    std::string text;
    for (int i = 0; i < count; ++i)
        text += DrawText(i, k, poolSize) + "\r\n";
    return text;
}

std::string DatedDraws(int count, int poolSize) {
    std::string text;
    for (int i = 0; i < count; ++i)
        text += std::to_string(5000 - i) + " " + std::to_string(i % 28 + 1) + ".01.2010 " +
                DrawText(i, 5, poolSize) + "\r\n";
    return text;
}

QString SamplePath(const Game &game) {
    return QStringLiteral(QUORVEL_SAMPLES "/") + QString::fromStdString(game.DrawsFileName());
}

std::unique_ptr<TForm1> MakeForm(const Game &game, const QStringList &arguments,
                                 const QString &folder) {
    // "quorvel" takes the place of argv[0], so arguments start at argv[1], as they would for a
    // real start.
    const ProgramStart start{QStringList{QStringLiteral("quorvel")} + arguments, folder};
    return std::make_unique<TForm1>(game, start);
}

bool ShowActive(TForm1 &form) {
    form.show();
    form.activateWindow();
    return QTest::qWaitForWindowActive(&form);
}

// The timer is queued before exec because exec blocks. It fires once the modal loop is running.
// QDialog::done is called by its qualified name, so any done override in the dialog class is
// skipped. The lambda captures ended by reference; this works because exec returns before this
// function does.
bool RunModal(QDialog &dialog, const std::function<void()> &action) {
    bool ended = true;
    QTimer::singleShot(0, &dialog, [&] {
        QVERIFY(QTest::qWaitForWindowExposed(&dialog));
        action();
        if (dialog.isVisible()) {
            ended = false;
            dialog.QDialog::done(QDialog::Rejected);
        }
    });
    dialog.exec();
    return ended;
}

QByteArray ReadAll(const QString &path) {
    QFile file(path);
    return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray("<unreadable>");
}

// QVERIFY in a void helper only returns from the helper. On an open failure nothing is written.
void WriteAll(const QString &path, const QByteArray &bytes) {
    QFile file(path);
    QVERIFY(file.open(QIODevice::WriteOnly));
    file.write(bytes);
}

QStringList Entries(const QString &folder) {
    return QDir(folder).entryList(QDir::AllEntries | QDir::Hidden | QDir::System |
                                  QDir::NoDotAndDotDot);
}

} // namespace WindowTest
