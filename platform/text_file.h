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

// Writes the whole file. Refuses, before anything is written, bytes above maxBytes (a file
// ReadTextFile would not take back), a chain of links the system cannot follow, a link that
// another user made in a sticky folder everyone may write, a target that is not a regular file,
// one the user may not write, and one that nobody may write. The links it checks and follows
// are the last part of the path and each link that leads on from it, each target rewritten;
// links among the folders on the way follow the system's own rule (fs.protected_symlinks).
//
// A list is saved one of three ways:
// - By rename: a temporary file beside it, written whole and synced, then renamed over it, so
//   that a failed save never changes what was there. Wherever that file can be the old list in
//   all but its text: the list has one name, the temporary takes its owner, group, flags (those
//   its owner may set, such as nodump, noatime, sync or no copy-on-write), extended attributes
//   and mode, and the folder is neither append-only nor immutable.
// - In place, anywhere else (another user's list, a hard link, a folder the saver may not
//   write, a bind mount...), and where the temporary cannot be made, cannot take all of that,
//   or the rename is refused. The list is locked, so that saves in place follow one another (a
//   save waits 5 seconds at most for another, then is refused); readers are not locked out.
//   The old bytes are read first, so a list that cannot be read back is refused; room is
//   reserved, so a full disk refuses it before a byte changes, and what was reserved is given
//   back; the new bytes are written, the list cut to their length and synced. Where that fails
//   the old bytes are put back, and where the list then holds anything else the message says
//   that it may be incomplete. On a copy-on-write file system (btrfs) a nearly full disk can
//   fail the write midway, with that message. A save in place that is killed midway, or a read
//   while it writes, can show a mix of old and new text.
// - Under its own name: a new list in an append-only folder, which would keep a temporary. A
//   failed write leaves it there, empty.
// Either way an old list keeps its owner, group, permissions (less setuid and setgid), ACL and
// the extended attributes the saver may read: the system shows trusted.* to root alone, so a
// save by rename by any other user drops those. A setgid bit without the group's execute bit,
// which makes no program, stays where a user other than the owner saves in place, as only the
// owner may drop it. A new file is made as the system makes any there (the umask or the
// folder's default ACL decides).
// Returns an empty string, or a message naming the file (or the folder at fault) and the reason.
QString WriteTextFile(const QString &path, const std::string &bytes, std::int64_t maxBytes);
