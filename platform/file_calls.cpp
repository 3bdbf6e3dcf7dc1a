// Whole reads and writes through the system calls, retried where a signal cuts them short, and
// the messages that name a file and the reason.
#include "platform/file_calls.h"

#include <QDir>
#include <algorithm>
#include <cerrno>
#include <unistd.h>

namespace FileCalls {

Descriptor::~Descriptor() {
    // Only a descriptor still open is closed; Close sets fd to -1 first, so the destructor never
    // closes it twice.
    if (fd >= 0)
        ::close(fd);
}

bool Descriptor::Close() {
    const int closing = std::exchange(fd, -1);
    return ::close(closing) == 0;
}

namespace {
// Reads into data until size bytes are there or the file ends; the count read, or -1.
ssize_t ReadSome(int fd, char *data, std::size_t size) {
    for (;;) {
        // A read cut short by a signal (EINTR) is repeated. Any other result, whether a count, 0
        // at end of file or a failure, comes back after one call.
        const ssize_t got = ::read(fd, data, size);
        if (got >= 0 || errno != EINTR)
            return got;
    }
}
} // namespace

Read ReadWhole(int fd, std::int64_t sizeSeen, std::int64_t maxBytes, std::string &bytes) {
    // The buffer is sized from the size seen before reading, clamped to 0..maxBytes, so a negative
    // or huge size never allocates past the limit.
    bytes.assign(static_cast<std::size_t>(std::clamp<std::int64_t>(sizeSeen, 0, maxBytes)), '\0');
    std::size_t have = 0;
    while (have < bytes.size()) {
        const ssize_t got = ReadSome(fd, bytes.data() + have, bytes.size() - have);
        if (got < 0)
            return Read::Failed;
        if (got == 0)
            break;
        have += static_cast<std::size_t>(got);
    }
    bytes.resize(have);
    char probe[4096];
    // Reads on in 4 KiB pieces until end of file, since the file may have grown. With maxBytes 10,
    // 8 bytes held and 5 more read, 13 > 10 stops with TooLarge.
    for (ssize_t got; (got = ReadSome(fd, probe, sizeof probe)) != 0;) {
        if (got < 0)
            return Read::Failed;
        if (static_cast<std::int64_t>(bytes.size()) + got > maxBytes)
            return Read::TooLarge;
        bytes.append(probe, static_cast<std::size_t>(got));
    }
    return Read::Whole;
}

bool WriteAllAt(int fd, off_t offset, const char *data, std::size_t size) {
    while (size > 0) {
        // Writes at an explicit offset; a partial write advances data, offset and size, and the
        // rest is written on the next pass.
        const ssize_t written = ::pwrite(fd, data, size, offset);
        if (written < 0) {
            if (errno == EINTR)
                continue;
            return false;
        }
        if (written == 0) {
            // A write of zero bytes with data left would loop forever, so it fails with errno set
            // to EIO, giving the caller a reason to report.
            errno = EIO;
            return false;
        }
        data += written;
        offset += written;
        size -= static_cast<std::size_t>(written);
    }
    return true;
}

QString Native(const QString &path) {
    return QDir::toNativeSeparators(path);
}

QString Cannot(const char *what, const QString &path, int error) {
    // qt_error_string turns the error number into the system's text for it.
    return QStringLiteral("Cannot %1 file \"%2\". %3")
        .arg(QLatin1String(what), Native(path), qt_error_string(error));
}

QString Refused(const QString &path, const QString &reason) {
    return QStringLiteral("Cannot write file \"%1\": %2").arg(Native(path), reason);
}

QString NotRegular(const QString &path) {
    return QStringLiteral("\"%1\" is not a regular file").arg(Native(path));
}

QString SizeText(std::int64_t bytes) {
    constexpr std::int64_t MiB = 1024 * 1024;
    // 2097152 gives "2 MiB", 1000 gives "1000 bytes", and 0 gives "0 MiB".
    if (bytes % MiB == 0)
        return QStringLiteral("%1 MiB").arg(bytes / MiB);
    return QStringLiteral("%1 bytes").arg(bytes);
}

QString TooLarge(const QString &path, std::int64_t size, std::int64_t maxBytes) {
    // A size not over the limit would not show the excess, so the text leaves the byte count out.
    if (size <= maxBytes)
        return QStringLiteral("File \"%1\" is too large: more than the %2 it may hold")
            .arg(Native(path), SizeText(maxBytes));
    return QStringLiteral("File \"%1\" is too large: %2 bytes, more than the %3 it may hold")
        .arg(Native(path))
        .arg(size)
        .arg(SizeText(maxBytes));
}

} // namespace FileCalls
