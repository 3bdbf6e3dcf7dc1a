// Files through the system calls: a read that checks kind and size first and reads to the end;
// a save written to a temporary file, synced, then renamed over the target, links followed.
#include "platform/text_file.h"

#include <QDir>
#include <QFile>
#include <cerrno>
#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

namespace {
QString Native(const QString &path) {
    return QDir::toNativeSeparators(path);
}

// "Cannot open file "path". " and the system's words for error.
QString Cannot(const char *what, const QString &path, int error) {
    return QStringLiteral("Cannot %1 file \"%2\". %3")
        .arg(QLatin1String(what), Native(path), qt_error_string(error));
}

QString NotRegular(const QString &path) {
    return QStringLiteral("\"%1\" is not a regular file").arg(Native(path));
}

QString SizeText(std::int64_t bytes) {
    constexpr std::int64_t MiB = 1024 * 1024;
    if (bytes % MiB == 0)
        return QStringLiteral("%1 MiB").arg(bytes / MiB);
    return QStringLiteral("%1 bytes").arg(bytes);
}

QString TooLarge(const QString &path, std::int64_t size, std::int64_t maxBytes) {
    return QStringLiteral("File \"%1\" is too large: %2 bytes, more than the %3 it may hold")
        .arg(Native(path))
        .arg(size)
        .arg(SizeText(maxBytes));
}

// Closes the descriptor however the function that opened it ends.
class Descriptor {
public:
    explicit Descriptor(int fd) : fd(fd) {}
    ~Descriptor() {
        if (fd >= 0)
            ::close(fd);
    }
    Descriptor(const Descriptor &) = delete;
    Descriptor &operator=(const Descriptor &) = delete;
    int Get() const { return fd; }
    // Closes now, so that an error of the close itself can be reported.
    bool Close() {
        const int closing = fd;
        fd = -1;
        return ::close(closing) == 0;
    }

private:
    int fd;
};

bool WriteAll(int fd, const char *data, std::size_t size) {
    while (size > 0) {
        const ssize_t written = ::write(fd, data, size);
        if (written < 0) {
            if (errno == EINTR)
                continue;
            return false;
        }
        if (written == 0) {
            errno = EIO;
            return false;
        }
        data += written;
        size -= static_cast<std::size_t>(written);
    }
    return true;
}

// The file a save rewrites: path itself, or the end of its chain of links.
QByteArray SaveTarget(const QByteArray &path) {
    QByteArray target = path;
    // The system gives up on longer chains too (ELOOP); the save then fails on the link itself.
    for (int hops = 0; hops < 40; ++hops) {
        struct stat info {};
        if (::lstat(target.constData(), &info) != 0 || !S_ISLNK(info.st_mode))
            return target;
        QByteArray link(static_cast<qsizetype>(info.st_size > 0 ? info.st_size : 4096), '\0');
        const ssize_t length = ::readlink(target.constData(), link.data(), link.size());
        if (length < 0)
            return target;
        link.truncate(length);
        if (!link.startsWith('/')) {
            const qsizetype slash = target.lastIndexOf('/');
            link.prepend(slash < 0 ? QByteArray() : target.left(slash + 1));
        }
        target = link;
    }
    return target;
}
} // namespace

TextFile ReadTextFile(const QString &path, std::int64_t maxBytes) {
    TextFile file;
    const QByteArray name = QFile::encodeName(path);
    struct stat info {};
    if (::stat(name.constData(), &info) != 0) {
        file.Error = Cannot("open", path, errno);
        return file;
    }
    if (!S_ISREG(info.st_mode)) {
        file.Error = NotRegular(path);
        return file;
    }
    if (info.st_size > maxBytes) {
        file.Error = TooLarge(path, info.st_size, maxBytes);
        return file;
    }

    // Non-blocking, in case the name was swapped for a FIFO since the check above.
    const Descriptor in(::open(name.constData(), O_RDONLY | O_NONBLOCK | O_NOCTTY | O_CLOEXEC));
    if (in.Get() < 0 || ::fstat(in.Get(), &info) != 0) {
        file.Error = Cannot("open", path, errno);
        return file;
    }
    if (!S_ISREG(info.st_mode)) {
        file.Error = NotRegular(path);
        return file;
    }

    // Read to the end, not to the size seen: the file may grow or shrink meanwhile.
    std::string bytes(static_cast<std::size_t>(std::min(info.st_size, maxBytes)), '\0');
    std::size_t have = 0;
    const auto limit = static_cast<std::size_t>(maxBytes);
    for (;;) {
        if (have == bytes.size()) {
            if (have > limit) {
                file.Error = TooLarge(path, static_cast<std::int64_t>(have), maxBytes);
                return file;
            }
            bytes.resize(std::min(std::max<std::size_t>(2 * have, 64 * 1024), limit + 1));
        }
        const ssize_t got = ::read(in.Get(), bytes.data() + have, bytes.size() - have);
        if (got < 0) {
            if (errno == EINTR)
                continue;
            file.Error = Cannot("read", path, errno);
            return file;
        }
        if (got == 0)
            break;
        have += static_cast<std::size_t>(got);
    }
    bytes.resize(have);
    file.Bytes = std::move(bytes);
    return file;
}

QString WriteTextFile(const QString &path, const std::string &bytes) {
    const QByteArray target = SaveTarget(QFile::encodeName(path));

    // A new file gets what the user's umask allows; an existing one keeps its permissions.
    const mode_t mask = ::umask(0);
    ::umask(mask);
    mode_t mode = 0666 & ~mask;
    struct stat info {};
    if (::stat(target.constData(), &info) == 0) {
        if (!S_ISREG(info.st_mode))
            return QStringLiteral("Cannot write file \"%1\": it is not a regular file")
                .arg(Native(path));
        mode = info.st_mode & 07777;
    }

    const qsizetype slash = target.lastIndexOf('/');
    QByteArray temporary = (slash < 0 ? QByteArray() : target.left(slash + 1)) + '.' +
                           target.mid(slash + 1) + ".XXXXXX";
    Descriptor out(::mkostemp(temporary.data(), O_CLOEXEC));
    if (out.Get() < 0)
        return Cannot("create", path, errno);

    const bool written = ::fchmod(out.Get(), mode) == 0 &&
                         WriteAll(out.Get(), bytes.data(), bytes.size()) &&
                         ::fsync(out.Get()) == 0 && out.Close() &&
                         ::rename(temporary.constData(), target.constData()) == 0;
    if (!written) {
        const int error = errno;
        ::unlink(temporary.constData());
        return Cannot("write", path, error);
    }

    // The rename itself reaches the disk with the folder; a failure here loses nothing.
    const QByteArray folder =
        slash < 0 ? QByteArray(".") : target.left(std::max<qsizetype>(slash, 1));
    if (const int dir = ::open(folder.constData(), O_RDONLY | O_DIRECTORY | O_CLOEXEC); dir >= 0) {
        ::fsync(dir);
        ::close(dir);
    }
    return {};
}
