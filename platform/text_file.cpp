// Files through the system calls: a read that checks kind and size first and reads to the end;
// a save written to a temporary file beside the target, synced, then renamed over it.
#include "platform/text_file.h"

#include <QDir>
#include <QFile>
#include <QRandomGenerator>
#include <cerrno>
#include <climits>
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

// Reads into data until size bytes are there or the file ends; the count read, or -1.
ssize_t ReadSome(int fd, char *data, std::size_t size) {
    for (;;) {
        const ssize_t got = ::read(fd, data, size);
        if (got >= 0 || errno != EINTR)
            return got;
    }
}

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

// The file a save rewrites: path itself, or the end of its chain of links, relative links
// read from their own folder. Error is set when the chain cannot be followed to its end.
struct SaveTarget {
    QByteArray Path;
    int Error = 0;
};

SaveTarget FollowLinks(const QByteArray &path) {
    // The system's own limit on links in one lookup: a longer chain is one it would not open.
    constexpr int MaxLinks = 40;
    SaveTarget target{path};
    for (int hops = 0; hops <= MaxLinks; ++hops) {
        struct stat info {};
        if (::lstat(target.Path.constData(), &info) != 0) {
            // Nothing there yet is a new file; anything else stops the save.
            if (errno != ENOENT)
                target.Error = errno;
            return target;
        }
        if (!S_ISLNK(info.st_mode))
            return target;
        if (hops == MaxLinks)
            break;
        QByteArray link(PATH_MAX, '\0');
        const ssize_t length = ::readlink(target.Path.constData(), link.data(), link.size());
        if (length < 0) {
            target.Error = errno;
            return target;
        }
        link.truncate(length);
        if (!link.startsWith('/')) {
            const qsizetype slash = target.Path.lastIndexOf('/');
            link.prepend(slash < 0 ? QByteArray() : target.Path.left(slash + 1));
        }
        target.Path = link;
    }
    target.Error = ELOOP;
    return target;
}

// Creates a new, empty file of a name made from pattern, whose "XXXXXX" becomes random
// letters and digits, in the folder open as dir; the name is written back into pattern.
int CreateTemporary(int dir, QByteArray &pattern) {
    static constexpr char Letters[] =
        "ABCDEFGHIJKLMNOPQRSTUVWXYZabcdefghijklmnopqrstuvwxyz0123456789";
    const qsizetype at = pattern.lastIndexOf("XXXXXX");
    for (int attempt = 0; attempt < 100; ++attempt) {
        for (qsizetype i = at; i < at + 6; ++i)
            pattern[i] = Letters[QRandomGenerator::global()->bounded(int(sizeof Letters - 1))];
        const int fd = ::openat(dir, pattern.constData(),
                                O_WRONLY | O_CREAT | O_EXCL | O_NOFOLLOW | O_CLOEXEC, 0600);
        if (fd >= 0 || errno != EEXIST)
            return fd;
    }
    errno = EEXIST;
    return -1;
}

// The temporary file's name pattern: hidden, beside the target and named after it where the
// name still fits the folder, a short one of our own where it does not.
QByteArray TemporaryPattern(int dir, const QByteArray &name) {
    const long longest = ::fpathconf(dir, _PC_NAME_MAX);
    const qsizetype fits = longest > 0 ? longest : NAME_MAX;
    const QByteArray named = '.' + name + ".XXXXXX";
    return named.size() <= fits ? named : QByteArray(".quorvel.XXXXXX");
}

// Gives the new file the old one's owner and group wherever the system lets us: root always,
// a member of the old group at least the group. Where neither is allowed the saver owns it.
void KeepOwner(int fd, const struct stat &old) {
    if (old.st_uid == ::geteuid() && old.st_gid == ::getegid())
        return;
    if (::fchown(fd, old.st_uid, old.st_gid) != 0)
        (void)::fchown(fd, static_cast<uid_t>(-1), old.st_gid);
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

    // The size seen goes straight into place; then a small probe reads on to the end, as the
    // file may have grown meanwhile. A file at the limit costs its size and no more.
    const auto failed = [&] {
        file.Error = Cannot("read", path, errno);
        return file;
    };
    std::string bytes(static_cast<std::size_t>(std::min<std::int64_t>(info.st_size, maxBytes)),
                      '\0');
    std::size_t have = 0;
    while (have < bytes.size()) {
        const ssize_t got = ReadSome(in.Get(), bytes.data() + have, bytes.size() - have);
        if (got < 0)
            return failed();
        if (got == 0)
            break;
        have += static_cast<std::size_t>(got);
    }
    bytes.resize(have);
    char probe[4096];
    for (ssize_t got; (got = ReadSome(in.Get(), probe, sizeof probe)) != 0;) {
        if (got < 0)
            return failed();
        const auto size = static_cast<std::int64_t>(bytes.size()) + got;
        if (size > maxBytes) {
            file.Error = TooLarge(path, size, maxBytes);
            return file;
        }
        bytes.append(probe, static_cast<std::size_t>(got));
    }
    file.Bytes = std::move(bytes);
    return file;
}

QString WriteTextFile(const QString &path, const std::string &bytes, std::int64_t maxBytes) {
    if (static_cast<std::int64_t>(bytes.size()) > maxBytes)
        return QStringLiteral("Cannot save file \"%1\": it would be %2 bytes, more than the %3 "
                              "it may hold, and could not be loaded again")
            .arg(Native(path))
            .arg(static_cast<qint64>(bytes.size()))
            .arg(SizeText(maxBytes));

    const SaveTarget target = FollowLinks(QFile::encodeName(path));
    if (target.Error != 0)
        return Cannot("write", path, target.Error);

    // Everything below works on names inside the target's folder, so a temporary name longer
    // than the target's path never comes up.
    const qsizetype slash = target.Path.lastIndexOf('/');
    const QByteArray folder =
        slash < 0 ? QByteArray(".") : target.Path.left(std::max<qsizetype>(slash, 1));
    const QByteArray name = target.Path.mid(slash + 1);
    const Descriptor dir(::open(folder.constData(), O_RDONLY | O_DIRECTORY | O_CLOEXEC));
    if (dir.Get() < 0)
        return Cannot("write", path, errno);

    // A new file gets what the user's umask allows; an existing one keeps its permissions but
    // never setuid or setgid, which would make our text a program run with another's rights.
    const mode_t mask = ::umask(0);
    ::umask(mask);
    mode_t mode = 0666 & ~mask;
    struct stat old {};
    const bool exists = ::fstatat(dir.Get(), name.constData(), &old, 0) == 0;
    if (!exists && errno != ENOENT)
        return Cannot("write", path, errno);
    if (exists) {
        if (!S_ISREG(old.st_mode))
            return QStringLiteral("Cannot write file \"%1\": it is not a regular file")
                .arg(Native(path));
        // A file set read-only is one its owner wants kept as it is.
        if (::faccessat(dir.Get(), name.constData(), W_OK, AT_EACCESS) != 0)
            return errno == EACCES ? QStringLiteral("Cannot write file \"%1\": it is read-only")
                                         .arg(Native(path))
                                   : Cannot("write", path, errno);
        mode = old.st_mode & 07777 & ~mode_t(S_ISUID | S_ISGID);
    }

    QByteArray temporary = TemporaryPattern(dir.Get(), name);
    Descriptor out(CreateTemporary(dir.Get(), temporary));
    if (out.Get() < 0) {
        const int error = errno;
        return QStringLiteral("Cannot create a file in folder \"%1\" to save \"%2\". %3")
            .arg(Native(QFile::decodeName(folder)), Native(path), qt_error_string(error));
    }

    if (exists)
        KeepOwner(out.Get(), old);
    // The mode after the owner: a change of owner may clear bits of it.
    const bool written =
        ::fchmod(out.Get(), mode) == 0 && WriteAll(out.Get(), bytes.data(), bytes.size()) &&
        ::fsync(out.Get()) == 0 && out.Close() &&
        ::renameat(dir.Get(), temporary.constData(), dir.Get(), name.constData()) == 0;
    if (!written) {
        const int error = errno;
        ::unlinkat(dir.Get(), temporary.constData(), 0);
        return Cannot("write", path, error);
    }
    // The rename itself reaches the disk with the folder; a failure here loses nothing.
    ::fsync(dir.Get());
    return {};
}
