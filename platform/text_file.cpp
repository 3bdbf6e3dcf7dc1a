#include "platform/text_file.h"

#include <QDir>
#include <QFile>
#include <QSaveFile>

namespace {
QString Describe(const QString &path, const QString &reason) {
    return QStringLiteral("Cannot open file \"%1\". %2").arg(QDir::toNativeSeparators(path), reason);
}
} // namespace

TextFile ReadTextFile(const QString &path) {
    TextFile file;
    QFile in(path);
    if (!in.open(QIODevice::ReadOnly)) {
        file.Error = Describe(path, in.errorString());
        return file;
    }
    const QByteArray bytes = in.readAll();
    if (in.error() != QFileDevice::NoError) {
        file.Error = Describe(path, in.errorString());
        return file;
    }
    file.Bytes.assign(bytes.constData(), static_cast<std::size_t>(bytes.size()));
    return file;
}

QString WriteTextFile(const QString &path, const std::string &bytes) {
    QSaveFile out(path);
    if (!out.open(QIODevice::WriteOnly))
        return QStringLiteral("Cannot create file \"%1\". %2")
            .arg(QDir::toNativeSeparators(path), out.errorString());
    if (out.write(bytes.data(), static_cast<qint64>(bytes.size())) !=
            static_cast<qint64>(bytes.size()) ||
        !out.commit())
        return QStringLiteral("Cannot write file \"%1\". %2")
            .arg(QDir::toNativeSeparators(path), out.errorString());
    return {};
}
