// What the reader and the writer of text files share: a descriptor that closes itself, whole
// reads and writes through the system calls, and the wording of their messages.
#pragma once

#include <QString>
#include <cstdint>
#include <string>
#include <sys/types.h>
#include <utility>

namespace FileCalls {

// Closes the descriptor however the function that opened it ends.
class Descriptor {
public:
    explicit Descriptor(int fd = -1) : fd(fd) {}
    ~Descriptor();
    Descriptor(const Descriptor &) = delete;
    Descriptor &operator=(const Descriptor &) = delete;
    Descriptor(Descriptor &&other) noexcept : fd(std::exchange(other.fd, -1)) {}
    Descriptor &operator=(Descriptor &&other) noexcept {
        std::swap(fd, other.fd);
        return *this;
    }
    int Get() const { return fd; }
    // Closes now, so that an error of the close itself can be reported.
    bool Close();

private:
    int fd;
};

// How a whole read ended.
enum class Read { Whole, TooLarge, Failed };

// Reads the file open as fd from where it stands to its end into bytes: the size seen by fstat
// goes straight into place, then a small probe reads on, as the file may have grown meanwhile.
// A file at the limit costs its size and no more. Failed leaves errno set; TooLarge means more
// than maxBytes are there, and bytes holds only part of them.
Read ReadWhole(int fd, std::int64_t sizeSeen, std::int64_t maxBytes, std::string &bytes);

// Writes all of data at offset, however many calls it takes. False, with errno set, where a
// call fails; the bytes before it may be written.
bool WriteAllAt(int fd, off_t offset, const char *data, std::size_t size);

// The path as the user's system writes it.
QString Native(const QString &path);
// "Cannot open file "path". " and the system's words for error.
QString Cannot(const char *what, const QString &path, int error);
// A save refused for a reason of our own: "Cannot write file "path": reason".
QString Refused(const QString &path, const QString &reason);
QString NotRegular(const QString &path);
// "1 MiB", or "10 bytes" where the size is not a whole number of MiB.
QString SizeText(std::int64_t bytes);
// Names the file's size where it is known to be above the limit; a file whose size the system
// does not report, or one that grew while read, is only known to be larger than the limit.
QString TooLarge(const QString &path, std::int64_t size, std::int64_t maxBytes);

} // namespace FileCalls
