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
#include <sys/xattr.h>
#include <unistd.h>
#include <utility>

namespace {
QString Native(const QString &path) {
    return QDir::toNativeSeparators(path);
}

// "Cannot open file "path". " and the system's words for error.
QString Cannot(const char *what, const QString &path, int error) {
    return QStringLiteral("Cannot %1 file \"%2\". %3")
        .arg(QLatin1String(what), Native(path), qt_error_string(error));
}

// A save refused for a reason of our own.
QString Refused(const QString &path, const char *reason) {
    return QStringLiteral("Cannot write file \"%1\": %2").arg(Native(path), QLatin1String(reason));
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

// Names the file's size where it is known to be above the limit; a file whose size the system
// does not report, or one that grew while read, is only known to be larger than the limit.
QString TooLarge(const QString &path, std::int64_t size, std::int64_t maxBytes) {
    if (size <= maxBytes)
        return QStringLiteral("File \"%1\" is too large: more than the %2 it may hold")
            .arg(Native(path), SizeText(maxBytes));
    return QStringLiteral("File \"%1\" is too large: %2 bytes, more than the %3 it may hold")
        .arg(Native(path))
        .arg(size)
        .arg(SizeText(maxBytes));
}

// Closes the descriptor however the function that opened it ends.
class Descriptor {
public:
    explicit Descriptor(int fd = -1) : fd(fd) {}
    ~Descriptor() {
        if (fd >= 0)
            ::close(fd);
    }
    Descriptor(const Descriptor &) = delete;
    Descriptor &operator=(const Descriptor &) = delete;
    Descriptor(Descriptor &&other) noexcept : fd(std::exchange(other.fd, -1)) {}
    Descriptor &operator=(Descriptor &&other) noexcept {
        std::swap(fd, other.fd);
        return *this;
    }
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

// Where a save goes: the folder that holds the file, open, and the file's name in it.
struct Place {
    Descriptor Folder;
    // Open for reading, so that it can be synced. A folder one may write and enter but not
    // list is open only as a place to work in, and is not synced.
    bool Syncable = false;
    QByteArray FolderPath;
    QByteArray Name;
    // Whether something is there under the name, and what, links not followed.
    bool Exists = false;
    struct stat Entry {};
};

// Opens a folder so that search permission is enough to work in it.
Descriptor OpenFolder(const QByteArray &folder, bool &syncable) {
    Descriptor dir(::open(folder.constData(), O_RDONLY | O_DIRECTORY | O_CLOEXEC));
    syncable = dir.Get() >= 0;
    if (!syncable && errno == EACCES)
        dir = Descriptor(::open(folder.constData(), O_PATH | O_DIRECTORY | O_CLOEXEC));
    return dir;
}

// The system's rule for links in a sticky folder that everyone may write, such as /tmp: a link
// is followed only for its owner, or when the folder's owner made it, so that no user can point
// another's save at a file of their choosing. Kept here whatever the system's own setting.
bool MayFollow(const struct stat &folder, const struct stat &link) {
    const bool shared = (folder.st_mode & S_ISVTX) && (folder.st_mode & S_IWOTH);
    return !shared || link.st_uid == ::geteuid() || link.st_uid == folder.st_uid;
}

// Follows path's chain of links to the name a save rewrites, relative links read from their
// own folder, and opens that name's folder into place. The chain ends at a name that is not a
// link, or at nothing yet: a new file. A message where it cannot be followed to its end.
QString FollowLinks(const QString &path, Place &place) {
    // The system's own limit on links in one lookup: a longer chain is one it would not open.
    constexpr int MaxLinks = 40;
    QByteArray current = QFile::encodeName(path);
    for (int hops = 0;; ++hops) {
        const qsizetype slash = current.lastIndexOf('/');
        place.FolderPath =
            slash < 0 ? QByteArray(".") : current.left(std::max<qsizetype>(slash, 1));
        place.Name = current.mid(slash + 1);
        // A path that ends in "/" names a folder, whatever is there.
        if (place.Name.isEmpty())
            return Refused(path, "it is not a regular file");
        place.Folder = OpenFolder(place.FolderPath, place.Syncable);
        if (place.Folder.Get() < 0)
            return Cannot("write", path, errno);
        place.Exists = ::fstatat(place.Folder.Get(), place.Name.constData(), &place.Entry,
                                 AT_SYMLINK_NOFOLLOW) == 0;
        // Nothing there yet is a new file.
        if (!place.Exists)
            return errno == ENOENT ? QString() : Cannot("write", path, errno);
        if (!S_ISLNK(place.Entry.st_mode))
            return {};
        if (hops == MaxLinks)
            return Cannot("write", path, ELOOP);
        struct stat folder {};
        if (::fstat(place.Folder.Get(), &folder) != 0)
            return Cannot("write", path, errno);
        if (!MayFollow(folder, place.Entry))
            return Cannot("write", path, EACCES);
        QByteArray target(PATH_MAX, '\0');
        const ssize_t length =
            ::readlinkat(place.Folder.Get(), place.Name.constData(), target.data(), target.size());
        if (length < 0)
            return Cannot("write", path, errno);
        target.truncate(length);
        if (!target.startsWith('/'))
            target.prepend(slash < 0 ? QByteArray() : current.left(slash + 1));
        current = target;
    }
}

// What the new file keeps of the file it replaces, where there is one.
struct OldFile {
    struct stat Info {};
    // The access ACL as the system stores it; empty where the file has none.
    QByteArray Acl;
};

constexpr char AclName[] = "system.posix_acl_access";

// The access ACL of the open file fd into acl: empty where it has none or its file system
// keeps none. False, with errno set, where it has one that cannot be read.
bool ReadAcl(int fd, QByteArray &acl) {
    for (;;) {
        acl.clear();
        const ssize_t size = ::fgetxattr(fd, AclName, nullptr, 0);
        if (size < 0)
            return errno == ENODATA || errno == ENOTSUP;
        acl.resize(size);
        const ssize_t got = ::fgetxattr(fd, AclName, acl.data(), acl.size());
        if (got >= 0) {
            acl.truncate(got);
            return true;
        }
        // ERANGE: the ACL grew between the two calls.
        if (errno != ERANGE)
            return false;
    }
}

// Whether the file at place, where there is one, may be replaced, and what of it the new file
// keeps. A file that the saver may not write is refused, and so is one that nobody may write:
// read-only even for root.
QString MayReplace(const Place &place, const QString &path, OldFile &old) {
    if (!place.Exists)
        return {};
    const int folder = place.Folder.Get();
    const char *name = place.Name.constData();
    if (!S_ISREG(place.Entry.st_mode))
        return Refused(path, "it is not a regular file");
    // A file set read-only is one its owner wants kept as it is.
    if ((place.Entry.st_mode & 0222) == 0)
        return Refused(path, "it is read-only");
    if (::faccessat(folder, name, W_OK, AT_EACCESS) != 0)
        return errno == EACCES ? Refused(path, "it is read-only") : Cannot("write", path, errno);

    // Opened, for reading where allowed and else for writing, only to read owner, mode and ACL
    // of one and the same file, whatever was swapped in since the look above.
    constexpr int Flags = O_NOFOLLOW | O_NONBLOCK | O_NOCTTY | O_CLOEXEC;
    Descriptor file(::openat(folder, name, O_RDONLY | Flags));
    if (file.Get() < 0 && errno == EACCES)
        file = Descriptor(::openat(folder, name, O_WRONLY | Flags));
    if (file.Get() < 0 || ::fstat(file.Get(), &old.Info) != 0)
        return Cannot("write", path, errno);
    if (!S_ISREG(old.Info.st_mode))
        return Refused(path, "it is not a regular file");
    if (!ReadAcl(file.Get(), old.Acl))
        return Cannot("write", path, errno);
    return {};
}

// Creates a new, empty file of a name made from pattern, whose "XXXXXX" becomes random
// letters and digits, in the folder open as dir; the name is written back into pattern.
int CreateTemporary(int dir, QByteArray &pattern, mode_t mode) {
    static constexpr char Letters[] =
        "ABCDEFGHIJKLMNOPQRSTUVWXYZabcdefghijklmnopqrstuvwxyz0123456789";
    const qsizetype at = pattern.lastIndexOf("XXXXXX");
    for (int attempt = 0; attempt < 100; ++attempt) {
        for (qsizetype i = at; i < at + 6; ++i)
            pattern[i] = Letters[QRandomGenerator::global()->bounded(int(sizeof Letters - 1))];
        const int fd = ::openat(dir, pattern.constData(),
                                O_WRONLY | O_CREAT | O_EXCL | O_NOFOLLOW | O_CLOEXEC, mode);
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

// Gives the new file open as fd what it keeps of the old one. First the owner and group,
// wherever the system lets us: root always, a member of the old group at least the group;
// otherwise the saver owns it. Then the mode, as a change of owner may clear bits of it, less
// setuid and setgid, which would make our text a program run with another's rights. Then the
// ACL, which holds the mode's group bits as its mask. False, with errno set, where the mode or
// the ACL cannot be kept.
bool KeepOld(int fd, const OldFile &old) {
    // Compared with the new file, not with the saver: in a setgid folder it takes the
    // folder's group.
    struct stat made {};
    if (::fstat(fd, &made) != 0)
        return false;
    if ((made.st_uid != old.Info.st_uid || made.st_gid != old.Info.st_gid) &&
        ::fchown(fd, old.Info.st_uid, old.Info.st_gid) != 0)
        (void)::fchown(fd, static_cast<uid_t>(-1), old.Info.st_gid);
    if (::fchmod(fd, old.Info.st_mode & 07777 & ~mode_t(S_ISUID | S_ISGID)) != 0)
        return false;
    if (!old.Acl.isEmpty())
        return ::fsetxattr(fd, AclName, old.Acl.constData(), old.Acl.size(), 0) == 0;
    // An ACL that the folder's default gave the new file goes, as the old file had none.
    return ::fremovexattr(fd, AclName) == 0 || errno == ENODATA || errno == ENOTSUP;
}

// Makes the temporary file in place's folder and writes bytes to it, synced; its name is
// written back into temporary. A new list is made as any new file there is: the umask, or
// the folder's default ACL, decides who may read it. One that replaces the old list is made
// the saver's alone, then given old's owner, mode and ACL before a byte is written.
QString WriteTemporary(const Place &place, const QString &path, const OldFile &old,
                       const std::string &bytes, QByteArray &temporary) {
    temporary = TemporaryPattern(place.Folder.Get(), place.Name);
    Descriptor out(CreateTemporary(place.Folder.Get(), temporary, place.Exists ? 0600 : 0666));
    if (out.Get() < 0) {
        const int error = errno;
        return QStringLiteral("Cannot create a file in folder \"%1\" to save \"%2\". %3")
            .arg(Native(QFile::decodeName(place.FolderPath)), Native(path), qt_error_string(error));
    }
    const bool written = (!place.Exists || KeepOld(out.Get(), old)) &&
                         WriteAll(out.Get(), bytes.data(), bytes.size()) &&
                         ::fsync(out.Get()) == 0 && out.Close();
    if (!written) {
        const int error = errno;
        ::unlinkat(place.Folder.Get(), temporary.constData(), 0);
        return Cannot("write", path, error);
    }
    return {};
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
        if (static_cast<std::int64_t>(bytes.size()) + got > maxBytes) {
            // Its size taken anew: the bytes read so far are only part of it.
            file.Error = TooLarge(path, ::fstat(in.Get(), &info) == 0 ? info.st_size : 0, maxBytes);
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

    // Everything below works on names inside the target's folder, so a temporary name longer
    // than the target's path never comes up.
    Place place;
    OldFile old;
    QByteArray temporary;
    QString error = FollowLinks(path, place);
    if (error.isEmpty())
        error = MayReplace(place, path, old);
    if (error.isEmpty())
        error = WriteTemporary(place, path, old, bytes, temporary);
    if (!error.isEmpty())
        return error;

    const int dir = place.Folder.Get();
    if (::renameat(dir, temporary.constData(), dir, place.Name.constData()) != 0) {
        const int failed = errno;
        ::unlinkat(dir, temporary.constData(), 0);
        return Cannot("write", path, failed);
    }
    // The rename itself reaches the disk with the folder; a failure here loses nothing.
    if (place.Syncable)
        ::fsync(dir);
    return {};
}
