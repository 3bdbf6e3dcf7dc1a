// The writer of text files. A save follows the links it may follow to the list, checks what it
// may replace, then goes one of two ways: a temporary file beside the list, written whole and
// synced, renamed over it wherever that file can be the old list in all but its text; otherwise
// the list itself, written in place, its old bytes kept to put back if the write fails.
#include <QFile>
#include <QRandomGenerator>
#include <algorithm>
#include <cerrno>
#include <climits>
#include <fcntl.h>
#include <linux/fs.h>
#include <optional>
#include <sys/ioctl.h>
#include <sys/stat.h>
#include <sys/xattr.h>
#include <tuple>
#include <unistd.h>
#include <utility>
#include <vector>

#include "platform/file_calls.h"
#include "platform/text_file.h"

using namespace FileCalls;

namespace {
// Where a save goes: the folder that holds the file, open, and the file's name in it.
struct Place {
    Descriptor Folder;
    // Open for reading, so that it can be synced and its flags read. A folder one may write and
    // enter but not list is open only as a place to work in (O_PATH).
    bool Readable = false;
    QByteArray Name;
    // The name as the user would write it, for messages only: a relative link's target joined
    // onto its link's folder, however long that makes it.
    QString Shown;
    // Whether something is there under the name, and what, links not followed.
    bool Exists = false;
    struct stat Entry {};
};

// A path's folder and last name: "." for a bare name, "/" for a name at the root.
template <typename Text> std::pair<Text, Text> SplitPath(const Text &path) {
    const qsizetype slash = path.lastIndexOf('/');
    if (slash < 0)
        return {Text("."), path};
    return {path.left(std::max<qsizetype>(slash, 1)), path.mid(slash + 1)};
}

// Opens name, a relative one from the folder open as dir, for reading; where reading is
// refused, only as a handle on it (O_PATH), for which search permission on its folder is
// enough. readable says which; errno is set where neither can be opened.
Descriptor OpenReadable(int dir, const char *name, int flags, bool &readable) {
    Descriptor file(::openat(dir, name, O_RDONLY | flags));
    readable = file.Get() >= 0;
    if (!readable && errno == EACCES)
        file = Descriptor(::openat(dir, name, O_PATH | flags));
    return file;
}

// Whether two looks at a name saw one and the same file.
bool SameFile(const struct stat &one, const struct stat &other) {
    return one.st_dev == other.st_dev && one.st_ino == other.st_ino;
}

constexpr char ReplacedMeanwhile[] = "another file took its place during the save";

// Opens folder, a relative one from the folder open as from, so that search permission is
// enough to work in it. The system's error where it cannot be opened; dir then stays as it was.
int OpenFolder(int from, const QByteArray &folder, Descriptor &dir, bool &readable) {
    Descriptor opened = OpenReadable(from, folder.constData(), O_DIRECTORY | O_CLOEXEC, readable);
    if (opened.Get() < 0)
        return errno;
    dir = std::move(opened);
    return 0;
}

// The system's rule for links in a sticky folder that everyone may write, such as /tmp: a link
// is followed only for its owner, or when the folder's owner made it, so that no user can point
// another's save at a file of their choosing. Kept here whatever the system's own setting.
bool MayFollow(const struct stat &folder, const struct stat &link) {
    const bool shared = (folder.st_mode & S_ISVTX) && (folder.st_mode & S_IWOTH);
    return !shared || link.st_uid == ::geteuid() || link.st_uid == folder.st_uid;
}

// Follows path's chain of links to the name a save rewrites, and opens that name's folder into
// place. A relative link is read from its own folder's descriptor, so no path grows longer than
// the links themselves. The chain ends at a name that is not a link, or at nothing yet: a new
// file. A message where it cannot be followed to its end, or must not be.
QString FollowLinks(const QString &path, Place &place) {
    // The system's own limit on links in one lookup: a longer chain is one it would not open.
    constexpr int MaxLinks = 40;
    QByteArray current = QFile::encodeName(path);
    place.Shown = path;
    for (int hops = 0;; ++hops) {
        // The first folder is the path's own; each later one is found from its link's folder.
        const int from = hops == 0 ? AT_FDCWD : place.Folder.Get();
        QByteArray folder;
        std::tie(folder, place.Name) = SplitPath(current);
        // A path that ends in "/" names a folder, whatever is there.
        if (place.Name.isEmpty())
            return Refused(path, "it is not a regular file");
        if (const int error = OpenFolder(from, folder, place.Folder, place.Readable))
            return Cannot("write", path, error);

        const int dir = place.Folder.Get();
        place.Exists =
            ::fstatat(dir, place.Name.constData(), &place.Entry, AT_SYMLINK_NOFOLLOW) == 0;
        // Nothing there yet is a new file.
        if (!place.Exists)
            return errno == ENOENT ? QString() : Cannot("write", path, errno);
        if (!S_ISLNK(place.Entry.st_mode))
            return {};
        if (hops == MaxLinks)
            return Cannot("write", path, ELOOP);
        struct stat folderInfo {};
        if (::fstat(dir, &folderInfo) != 0)
            return Cannot("write", path, errno);
        if (!MayFollow(folderInfo, place.Entry)) {
            const QString which =
                hops == 0 ? QStringLiteral("it is")
                          : QStringLiteral("it leads to \"%1\",").arg(Native(place.Shown));
            return Refused(path, which + " a link that another user made in a folder everyone "
                                         "may write");
        }
        QByteArray target(PATH_MAX, '\0');
        const ssize_t length =
            ::readlinkat(dir, place.Name.constData(), target.data(), target.size());
        if (length < 0)
            return Cannot("write", path, errno);
        target.truncate(length);
        const QString shownTarget = QFile::decodeName(target);
        place.Shown = target.startsWith('/')
                          ? shownTarget
                          : place.Shown.left(place.Shown.lastIndexOf('/') + 1) + shownTarget;
        current = target;
    }
}

// An extended attribute: its name and its value as the system stores them.
using Attribute = std::pair<QByteArray, QByteArray>;

// What is known of the file a save replaces, where there is one.
struct OldFile {
    // Open for reading; where reading is refused, only as a handle on the file (O_PATH).
    Descriptor File;
    bool Readable = false;
    struct stat Info {};
    // Its extended attributes, the ACL among them; AttributesRead is false where one of them
    // could not be read, and a temporary could then not be made the same as the old file.
    std::vector<Attribute> Attributes;
    bool AttributesRead = false;
};

constexpr char AclName[] = "system.posix_acl_access";
// Never copied: like setuid, it would make our text a program run with rights.
constexpr char CapabilityName[] = "security.capability";

// Fills into with the answer of a system call that first tells the size it needs (when given
// none) and then writes it; asked again where the answer grew between the two calls. False,
// with errno set, where a call fails.
template <typename Call> bool Query(QByteArray &into, Call call) {
    for (;;) {
        const ssize_t size = call(nullptr, 0);
        into.clear();
        if (size <= 0)
            return size == 0;
        into.resize(size);
        const ssize_t got = call(into.data(), into.size());
        if (got >= 0) {
            into.truncate(got);
            return true;
        }
        if (errno != ERANGE)
            return false;
    }
}

// Reads the extended attributes of the old file, all but security.capability. A file open
// only as a handle is read through its name under /proc, as the f*xattr calls refuse such a
// descriptor. False where one cannot be listed or read; none is there on a file system that
// keeps none.
bool ReadAttributes(OldFile &old) {
    const int fd = old.File.Get();
    const bool readable = old.Readable;
    const QByteArray proc = "/proc/self/fd/" + QByteArray::number(fd);
    QByteArray names;
    if (!Query(names, [&](char *data, std::size_t size) {
            return readable ? ::flistxattr(fd, data, size)
                            : ::listxattr(proc.constData(), data, size);
        }))
        return errno == ENOTSUP;
    for (const QByteArray &name : names.split('\0')) {
        if (name.isEmpty() || name == CapabilityName)
            continue;
        QByteArray value;
        if (!Query(value, [&](char *data, std::size_t size) {
                return readable ? ::fgetxattr(fd, name.constData(), data, size)
                                : ::getxattr(proc.constData(), name.constData(), data, size);
            }))
            return false;
        old.Attributes.emplace_back(name, value);
    }
    return true;
}

// Whether the file at place, where there is one, may be replaced, and what is known of it. A
// file that the saver may not write is refused, and so is one that nobody may write: read-only
// even for root.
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

    // Opened to read owner, mode and attributes of one and the same file, whatever is swapped
    // in later; for writing only where it is written in place.
    old.File =
        OpenReadable(folder, name, O_NOFOLLOW | O_NONBLOCK | O_NOCTTY | O_CLOEXEC, old.Readable);
    if (old.File.Get() < 0 || ::fstat(old.File.Get(), &old.Info) != 0)
        return Cannot("write", path, errno);
    if (!SameFile(old.Info, place.Entry))
        return Refused(path, ReplacedMeanwhile);
    old.AttributesRead = ReadAttributes(old);
    return {};
}

// Whether the folder's own flags forbid what a rename needs: an append-only folder keeps every
// name in it, an immutable one takes no change. Read where the folder is open for reading.
bool FolderIsLocked(const Place &place) {
    int flags = 0;
    return place.Readable && ::ioctl(place.Folder.Get(), FS_IOC_GETFLAGS, &flags) == 0 &&
           (flags & (FS_APPEND_FL | FS_IMMUTABLE_FL)) != 0;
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

// Gives the temporary open as fd what it keeps of the old file, in an order that never makes
// it more open than the old file. First the owner and group, wherever the system lets us: root
// always, a member of the old group at least the group. Then the extended attributes, the ACL
// among them; an ACL that the folder's default gave the temporary goes where the old file had
// none. Last the mode, which must come after the ACL, less setuid and setgid, which would make
// our text a program run with another's rights. True where the temporary is now the old file
// in all but its text: every attribute copied, and its owner, group and mode the old file's.
bool KeepOld(int fd, const OldFile &old) {
    // Compared with the new file, not with the saver: in a setgid folder it takes the
    // folder's group.
    struct stat made {};
    if (::fstat(fd, &made) != 0)
        return false;
    if ((made.st_uid != old.Info.st_uid || made.st_gid != old.Info.st_gid) &&
        ::fchown(fd, old.Info.st_uid, old.Info.st_gid) != 0)
        (void)::fchown(fd, static_cast<uid_t>(-1), old.Info.st_gid);
    bool hasAcl = false;
    for (const auto &[name, value] : old.Attributes) {
        if (::fsetxattr(fd, name.constData(), value.constData(), value.size(), 0) != 0)
            return false;
        hasAcl = hasAcl || name == AclName;
    }
    if (!hasAcl && ::fremovexattr(fd, AclName) != 0 && errno != ENODATA && errno != ENOTSUP)
        return false;
    const mode_t mode = old.Info.st_mode & 07777 & ~mode_t(S_ISUID | S_ISGID);
    return ::fchmod(fd, mode) == 0 && ::fstat(fd, &made) == 0 && made.st_uid == old.Info.st_uid &&
           made.st_gid == old.Info.st_gid && (made.st_mode & 07777) == mode;
}

// The save by a temporary file in place's folder, written whole and synced, then renamed over
// the list. A new list (old is null) is made as any new file there is: the umask, or the
// folder's default ACL, decides who may read it. One that replaces old is made the saver's
// alone, then given what it keeps of old before a byte is written. Nothing where it replaces
// old and cannot become it (the temporary cannot be made, cannot be given what old was, or the
// rename is refused): the temporary is gone, nothing changed, and the save goes in place.
// Otherwise the save's answer: empty, or a message.
std::optional<QString> SaveByRename(const Place &place, const QString &path, const OldFile *old,
                                    const std::string &bytes) {
    const int dir = place.Folder.Get();
    QByteArray temporary = TemporaryPattern(dir, place.Name);
    Descriptor out(CreateTemporary(dir, temporary, old ? 0600 : 0666));
    if (out.Get() < 0) {
        if (old)
            return std::nullopt;
        const int error = errno;
        return QStringLiteral("Cannot create a file in folder \"%1\" to save \"%2\". %3")
            .arg(Native(SplitPath(place.Shown).first), Native(path), qt_error_string(error));
    }
    const auto remove = [&] { ::unlinkat(dir, temporary.constData(), 0); };
    if (old && !KeepOld(out.Get(), *old)) {
        remove();
        return std::nullopt;
    }
    if (!WriteAllAt(out.Get(), 0, bytes.data(), bytes.size()) || ::fsync(out.Get()) != 0 ||
        !out.Close()) {
        const int error = errno;
        remove();
        return Cannot("write", path, error);
    }
    if (::renameat(dir, temporary.constData(), dir, place.Name.constData()) != 0) {
        const int error = errno;
        remove();
        // A list the system will not let go of its name: a bind mount, or one set append-only.
        if (old && (error == EPERM || error == EBUSY || error == EXDEV))
            return std::nullopt;
        return Cannot("write", path, error);
    }
    // The rename itself reaches the disk with the folder; a failure here loses nothing.
    if (place.Readable)
        ::fsync(dir);
    return QString();
}

// Drops setuid and setgid from a list written in place, as a renamed temporary never has them.
// The system has dropped them already for a saver that is not root, all but a setgid without
// the group's execute bit, which makes no program and which only the owner may drop.
bool DropSetIds(int fd) {
    struct stat info {};
    if (::fstat(fd, &info) != 0)
        return false;
    const mode_t mode = info.st_mode & 07777;
    const mode_t kept = mode & ~mode_t(S_ISUID | S_ISGID);
    if (mode == kept || ::fchmod(fd, kept) == 0)
        return true;
    return errno == EPERM && (mode & (S_ISUID | S_IXGRP)) == 0;
}

// The save in place, for a list that a renamed temporary cannot replace whole. The old bytes
// are read first; a list that cannot be read back is refused. Room for the new bytes is
// reserved, so that a full disk refuses the save before a byte changes. Then the new bytes go
// in from the start, the list is cut to their length and synced. Where any of that fails, the
// old bytes go back the same way, and the message says whether they could.
QString SaveInPlace(const Place &place, const QString &path, const OldFile &old,
                    const std::string &bytes, std::int64_t maxBytes) {
    const QString unkept = QStringLiteral(", so it could not be put back if the save failed");
    if (!old.Readable)
        return Refused(path, "its old text cannot be read" + unkept);
    std::string before;
    switch (ReadWhole(old.File.Get(), old.Info.st_size, maxBytes, before)) {
    case Read::Whole:
        break;
    case Read::TooLarge:
        return Refused(path, QStringLiteral("its old text is larger than the %1 it may hold")
                                     .arg(SizeText(maxBytes)) +
                                 unkept);
    case Read::Failed:
        return Cannot("read", path, errno);
    }

    // The file that was checked, opened for writing only now.
    const Descriptor out(::openat(place.Folder.Get(), place.Name.constData(),
                                  O_WRONLY | O_NOFOLLOW | O_NONBLOCK | O_NOCTTY | O_CLOEXEC));
    const int fd = out.Get();
    struct stat info {};
    if (fd < 0 || ::fstat(fd, &info) != 0)
        return Cannot("write", path, errno);
    if (!SameFile(info, old.Info))
        return Refused(path, ReplacedMeanwhile);
    if (!bytes.empty() &&
        ::fallocate(fd, FALLOC_FL_KEEP_SIZE, 0, static_cast<off_t>(bytes.size())) != 0 &&
        errno != EOPNOTSUPP)
        return Cannot("write", path, errno);

    const auto put = [fd](const std::string &text) {
        return WriteAllAt(fd, 0, text.data(), text.size()) &&
               ::ftruncate(fd, static_cast<off_t>(text.size())) == 0 && ::fsync(fd) == 0;
    };
    if (put(bytes) && DropSetIds(fd))
        return {};
    const QString failed = Cannot("write", path, errno);
    if (put(before))
        return failed;
    return failed + ". Its old text could not be put back either, so the list may be incomplete";
}

// A new list in an append-only folder, where a temporary could be neither renamed nor removed:
// made under its own name, as any new file there is. A failed write leaves it empty, as it
// cannot be removed.
QString CreateUnderItsName(const Place &place, const QString &path, const std::string &bytes) {
    Descriptor out(::openat(place.Folder.Get(), place.Name.constData(),
                            O_WRONLY | O_CREAT | O_EXCL | O_NOFOLLOW | O_CLOEXEC, 0666));
    if (out.Get() < 0)
        return Cannot("write", path, errno);
    if (!WriteAllAt(out.Get(), 0, bytes.data(), bytes.size()) || ::fsync(out.Get()) != 0) {
        const int error = errno;
        (void)::ftruncate(out.Get(), 0);
        return Cannot("write", path, error);
    }
    if (!out.Close())
        return Cannot("write", path, errno);
    if (place.Readable)
        ::fsync(place.Folder.Get());
    return {};
}
} // namespace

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
    QString error = FollowLinks(path, place);
    if (error.isEmpty())
        error = MayReplace(place, path, old);
    if (!error.isEmpty())
        return error;

    const bool locked = FolderIsLocked(place);
    if (!place.Exists)
        return locked ? CreateUnderItsName(place, path, bytes)
                      : *SaveByRename(place, path, nullptr, bytes);
    // The rename only where the temporary can be the old file whole: one name, every
    // attribute, and a folder that lets go of the old name.
    if (old.Info.st_nlink == 1 && old.AttributesRead && !locked)
        if (const std::optional<QString> answer = SaveByRename(place, path, &old, bytes))
            return *answer;
    return SaveInPlace(place, path, old, bytes, maxBytes);
}
