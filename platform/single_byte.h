// The program's texts are single-byte (std::string); Qt's are QString. Every crossing between
// the two goes through these, so the Latin-1 rule lives in one place.
#pragma once

#include <QByteArray>
#include <QString>
#include <string>
#include <string_view>

inline QString Latin1(std::string_view text) {
    return QString::fromLatin1(text.data(), static_cast<qsizetype>(text.size()));
}

// Characters beyond Latin-1 become "?".
inline std::string Latin1Bytes(const QString &text) {
    const QByteArray bytes = text.toLatin1();
    return {bytes.constData(), static_cast<std::size_t>(bytes.size())};
}
