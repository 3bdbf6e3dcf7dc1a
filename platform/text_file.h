// Reading and writing the program's text files as bytes: no decoding, so every byte (a
// byte-order mark included) reaches the readers as it stands. Every file the program loads or
// saves goes through these two.
#pragma once

#include <QString>
#include <cstdint>
#include <string>

struct TextFile {
    std::string Bytes;
    // Empty when the file was read; otherwise a message naming the file and the reason.
    QString Error;
    bool Ok() const { return Error.isEmpty(); }
};

// Reads the whole regular file at path. Refuses, without opening it, anything that is not a
// regular file after following links (a FIFO would block, a device never end), and a file
// larger than maxBytes. An error at any point of the read gives the message and no bytes.
TextFile ReadTextFile(const QString &path, std::int64_t maxBytes);

// Writes the whole file through a temporary file beside it that replaces the old one only when
// every byte was written and synced, so a failed save never changes what was there. Refuses,
// before anything is written, bytes above maxBytes (a file ReadTextFile would not take back), a
// chain of links the system cannot follow, a link that another user planted in a sticky folder
// everyone may write, a target that is not a regular file, one the user may not write, and one
// that nobody may write. A link is followed and its target rewritten. A new file is made as
// the system makes any there (the umask or the folder's default ACL decides); an existing one
// keeps its permissions, less setuid and setgid, its ACL, and its owner and group wherever the
// system allows. Returns an empty string, or a message naming the file (or the folder at
// fault) and the reason.
QString WriteTextFile(const QString &path, const std::string &bytes, std::int64_t maxBytes);
