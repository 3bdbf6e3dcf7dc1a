// Reading and writing the program's text files as bytes: no decoding, so every byte (a
// byte-order mark included) reaches the readers as it stands.
#pragma once

#include <QString>
#include <string>

struct TextFile {
    std::string Bytes;
    // Empty when the file was read; otherwise a message naming the file and the reason.
    QString Error;
    bool Ok() const { return Error.isEmpty(); }
};

TextFile ReadTextFile(const QString &path);

// Writes the whole file through a temporary file beside it that replaces the old one only
// when everything was written, so a failed save never destroys what was there. Returns an
// empty string, or a message naming the file and the reason.
QString WriteTextFile(const QString &path, const std::string &bytes);
