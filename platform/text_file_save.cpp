// The writer of text files. A save follows the links it may follow to the list, checks what it
// may replace, then goes one of three ways:
// - by rename: a temporary file beside the list, made the old list in all but its text, written
//   whole and synced, then renamed over it; a new list is made the same way, as any new file;
// - in place: the list itself, locked, its old bytes read first and put back if the write fails,
//   wherever a renamed temporary could not be the old list whole;
// - under its own name: a new list in an append-only folder, which would keep a temporary.
#include <QFile>
#include <QRandomGenerator>
#include <algorithm>
#include <cerrno>
#include <chrono>
#include <climits>
#include <fcntl.h>
#include <linux/fs.h>
#include <sys/file.h>
#include <sys/ioctl.h>
#include <sys/stat.h>
#include <sys/xattr.h>
#include <thread>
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
    // Whether the folder can be listed: then it is open for reading, so that it can be synced.
    // A folder one may write and enter but not list is open only as a place to work in (O_PATH).
    bool Listable = false;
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
        if (const int error = OpenFolder(from, folder, place.Folder, place.Listable))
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
    // Open for reading where the saver may read it; otherwise only as a handle on it (O_PATH).
    Descriptor File;
    bool TextReadable = false;
    struct stat Info {};
    // Its extended attributes, the ACL among them; AttributesRead is false where one of them
    // could not be read, and a temporary could then not be made the same as the old file.
    std::vector<Attribute> Attributes;
    bool AttributesRead = false;
    // Its flags (chattr's), and whether they could be read, to the same end.
    int Flags = 0;
    bool FlagsRead = false;
};

constexpr char AclName[] = "system.posix_acl_access";
// Never copied: like setuid, it would make our text a program run with rights.
constexpr char CapabilityName[] = "security.capability";

// The flags a file's owner may set that a save keeps: not append-only or immutable, which take
// root and would stop the save itself.
constexpr int KeptFlags = FS_SECRM_FL | FS_UNRM_FL | FS_COMPR_FL | FS_SYNC_FL | FS_NODUMP_FL |
                          FS_NOATIME_FL | FS_NOTAIL_FL | FS_NOCOMP_FL | FS_NOCOW_FL;

// Whether an error of FS_IOC_GETFLAGS means that the file system keeps no flags.
bool KeepsNoFlags(int error) {
    return error == ENOTTY || error == EINVAL || error == EOPNOTSUPP || error == ENOSYS;
}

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
    const bool readable = old.TextReadable;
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

// The message for an open of the checked file that failed: where another file (a link, a
// FIFO...) now has its name, that is the reason, whatever the open itself said.
QString CannotOpen(const Place &place, const QString &path, const struct stat &checked, int error) {
    struct stat now {};
    if (::fstatat(place.Folder.Get(), place.Name.constData(), &now, AT_SYMLINK_NOFOLLOW) == 0 &&
        !SameFile(now, checked))
        return Refused(path, ReplacedMeanwhile);
    return Cannot("write", path, error);
}

// Opens the checked file at place for writing, and makes sure it is still that file. A message
// where it cannot be.
QString OpenForWriting(const Place &place, const QString &path, const struct stat &checked,
                       Descriptor &out) {
    out = Descriptor(::openat(place.Folder.Get(), place.Name.constData(),
                              O_WRONLY | O_NOFOLLOW | O_NONBLOCK | O_NOCTTY | O_CLOEXEC));
    struct stat info {};
    if (out.Get() < 0)
        return CannotOpen(place, path, checked, errno);
    if (::fstat(out.Get(), &info) != 0)
        return Cannot("write", path, errno);
    return SameFile(info, checked) ? QString() : Refused(path, ReplacedMeanwhile);
}

// Reads the old file's flags: through its own descriptor, or, where that is only a handle, one
// opened for writing to that end. False where they cannot be read; none are there on a file
// system that keeps none.
bool ReadFlags(const Place &place, const QString &path, OldFile &old) {
    Descriptor writable;
    if (!old.TextReadable && !OpenForWriting(place, path, old.Info, writable).isEmpty())
        return false;
    const int fd = old.TextReadable ? old.File.Get() : writable.Get();
    if (::ioctl(fd, FS_IOC_GETFLAGS, &old.Flags) == 0)
        return true;
    old.Flags = 0;
    return KeepsNoFlags(errno);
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
    old.File = OpenReadable(folder, name, O_NOFOLLOW | O_NONBLOCK | O_NOCTTY | O_CLOEXEC,
                            old.TextReadable);
    if (old.File.Get() < 0)
        return CannotOpen(place, path, place.Entry, errno);
    if (::fstat(old.File.Get(), &old.Info) != 0)
        return Cannot("write", path, errno);
    if (!SameFile(old.Info, place.Entry))
        return Refused(path, ReplacedMeanwhile);
    old.AttributesRead = ReadAttributes(old);
    old.FlagsRead = ReadFlags(place, path, old);
    return {};
}

// Whether the folder's own flags forbid what a rename needs: an append-only folder keeps every
// name in it, an immutable one takes no change. Read from the folder's handle where the system
// reports them there, which it does for a folder one may not list too.
bool FolderIsLocked(const Place &place) {
    constexpr std::uint64_t Locks = STATX_ATTR_APPEND | STATX_ATTR_IMMUTABLE;
    struct statx info {};
    if (::statx(place.Folder.Get(), "", AT_EMPTY_PATH, 0, &info) == 0 &&
        (info.stx_attributes_mask & Locks) == Locks)
        return (info.stx_attributes & Locks) != 0;
    int flags = 0;
    return place.Listable && ::ioctl(place.Folder.Get(), FS_IOC_GETFLAGS, &flags) == 0 &&
           (flags & (FS_APPEND_FL | FS_IMMUTABLE_FL)) != 0;
}

// A temporary file beside the list, of a hidden name made from the list's, removed again unless
// it took the list's name.
class Temporary {
public:
    // Made in place's folder with mode, which the umask or the folder's default ACL narrows as
    // for any new file; Made() says whether it could be, with errno set where not.
    Temporary(const Place &place, mode_t mode) : place(place), name(Pattern(place)) {
        file = Descriptor(Create(mode));
    }
    ~Temporary() {
        if (made)
            ::unlinkat(place.Folder.Get(), name.constData(), 0);
    }
    Temporary(const Temporary &) = delete;
    Temporary &operator=(const Temporary &) = delete;

    bool Made() const { return made; }
    int File() const { return file.Get(); }

    // Writes bytes whole, syncs and closes. False, with errno set, where any of it fails.
    bool Write(const std::string &bytes) {
        return WriteAllAt(file.Get(), 0, bytes.data(), bytes.size()) && ::fsync(file.Get()) == 0 &&
               file.Close();
    }

    // Renames it over the list. The system's error, or 0 where it now is the list.
    int TakeTheListsName() {
        const int dir = place.Folder.Get();
        if (::renameat(dir, name.constData(), dir, place.Name.constData()) != 0)
            return errno;
        made = false;
        // The rename itself reaches the disk with the folder; a failure here loses nothing.
        if (place.Listable)
            ::fsync(dir);
        return 0;
    }

private:
    // Named after the list where the name still fits the folder, a short one of our own where
    // it does not; "XXXXXX" becomes random letters and digits.
    static QByteArray Pattern(const Place &place) {
        const long longest = ::fpathconf(place.Folder.Get(), _PC_NAME_MAX);
        const qsizetype fits = longest > 0 ? longest : NAME_MAX;
        const QByteArray named = '.' + place.Name + ".XXXXXX";
        return named.size() <= fits ? named : QByteArray(".quorvel.XXXXXX");
    }

    int Create(mode_t mode) {
        static constexpr char Letters[] =
            "ABCDEFGHIJKLMNOPQRSTUVWXYZabcdefghijklmnopqrstuvwxyz0123456789";
        const qsizetype at = name.lastIndexOf("XXXXXX");
        for (int attempt = 0; attempt < 100; ++attempt) {
            for (qsizetype i = at; i < at + 6; ++i)
                name[i] = Letters[QRandomGenerator::global()->bounded(int(sizeof Letters - 1))];
            const int fd = ::openat(place.Folder.Get(), name.constData(),
                                    O_WRONLY | O_CREAT | O_EXCL | O_NOFOLLOW | O_CLOEXEC, mode);
            made = fd >= 0;
            if (made || errno != EEXIST)
                return fd;
        }
        errno = EEXIST;
        return -1;
    }

    const Place &place;
    QByteArray name;
    Descriptor file;
    // Whether a file of that name is ours to remove.
    bool made = false;
};

// Gives the temporary file open as fd the old file's flags that a save keeps.
bool KeepFlags(int fd, int oldFlags) {
    int flags = 0;
    if (::ioctl(fd, FS_IOC_GETFLAGS, &flags) != 0 && !KeepsNoFlags(errno))
        return false;
    const int wanted = (flags & ~KeptFlags) | (oldFlags & KeptFlags);
    return wanted == flags || ::ioctl(fd, FS_IOC_SETFLAGS, &wanted) == 0;
}

// Gives the temporary open as fd what it keeps of the old file, before a byte of text is
// written, in an order that never makes it more open than the old file. First the owner and
// group, then the flags, then the extended attributes, the ACL among them; an ACL that the
// folder's default gave the temporary goes where the old file had none. Last the mode, where it
// still differs, less setuid and setgid, which would make our text a program run with another's
// rights. True where the temporary is now the old file in all but its text: every flag and
// attribute copied, and its owner, group and mode the old file's.
bool KeepOld(int fd, const OldFile &old) {
    // Compared with the new file, not with the saver: in a setgid folder it takes the
    // folder's group.
    struct stat made {};
    if (::fstat(fd, &made) != 0)
        return false;
    if ((made.st_uid != old.Info.st_uid || made.st_gid != old.Info.st_gid) &&
        ::fchown(fd, old.Info.st_uid, old.Info.st_gid) != 0)
        return false;
    if (!KeepFlags(fd, old.Flags))
        return false;
    bool hasAcl = false;
    for (const auto &[name, value] : old.Attributes) {
        if (::fsetxattr(fd, name.constData(), value.constData(), value.size(), 0) != 0)
            return false;
        hasAcl = hasAcl || name == AclName;
    }
    if (!hasAcl && ::fremovexattr(fd, AclName) != 0 && errno != ENODATA && errno != ENOTSUP)
        return false;
    // An ACL sets the mode's permission bits with it; a file system that keeps no modes may
    // refuse even a change to the mode it has.
    const mode_t mode = old.Info.st_mode & 07777 & ~mode_t(S_ISUID | S_ISGID);
    if (::fstat(fd, &made) != 0 || ((made.st_mode & 07777) != mode && ::fchmod(fd, mode) != 0))
        return false;
    return ::fstat(fd, &made) == 0 && made.st_uid == old.Info.st_uid &&
           made.st_gid == old.Info.st_gid && (made.st_mode & 07777) == mode;
}

// Whether a refused rename means that the system will not let the list go of its name (a bind
// mount, a list set append-only), so that it can only be written in place.
bool KeepsItsName(int error) {
    return error == EPERM || error == EBUSY || error == EXDEV;
}

// A new list, by a temporary file made as any new file there is (the umask, or the folder's
// default ACL, decides who may read it), written whole and renamed to the list's name.
QString CreateByRename(const Place &place, const QString &path, const std::string &bytes) {
    Temporary temporary(place, 0666);
    if (!temporary.Made()) {
        const int error = errno;
        return QStringLiteral("Cannot create a file in folder \"%1\" to save \"%2\". %3")
            .arg(Native(SplitPath(place.Shown).first), Native(path), qt_error_string(error));
    }
    if (!temporary.Write(bytes))
        return Cannot("write", path, errno);
    if (const int error = temporary.TakeTheListsName())
        return Cannot("write", path, error);
    return {};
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

// How long a save in place waits for the list's lock: another save in place of it, or another
// program, may hold it.
constexpr std::chrono::seconds LockWait(5);

// Takes the lock that saves in place hold on the list open as fd while they write it, so that
// two never mix; readers are not locked out. Waits for whoever holds it, but not so long that
// the window seems frozen: EWOULDBLOCK where it was not let go in time, 0 where the lock is
// taken, and 0 too where the file system keeps no locks.
int LockForSaving(int fd) {
    const auto until = std::chrono::steady_clock::now() + LockWait;
    while (::flock(fd, LOCK_EX | LOCK_NB) != 0) {
        if (errno == ENOLCK || errno == EOPNOTSUPP || errno == EINVAL)
            return 0;
        if (errno != EWOULDBLOCK && errno != EINTR)
            return errno;
        if (std::chrono::steady_clock::now() >= until)
            return EWOULDBLOCK;
        std::this_thread::sleep_for(std::chrono::milliseconds(10));
    }
    return 0;
}

// Whether the file open as fd now holds text, read anew from its start.
bool Holds(int fd, const std::string &text) {
    const auto size = static_cast<std::int64_t>(text.size());
    std::string now;
    return ::lseek(fd, 0, SEEK_SET) == 0 && ReadWhole(fd, size, size, now) == Read::Whole &&
           now == text;
}

// The save in place, for a list that a renamed temporary cannot replace whole. The list is
// opened for writing and locked, then its old bytes are read; a list that cannot be read back
// is refused. Room for the new bytes is reserved, so that a full disk refuses the save before a
// byte changes, and given back where it is refused. Then the new bytes go in from the start,
// the list is cut to their length and synced. Where any of that fails, the old bytes go back
// the same way; the message says that the list may be incomplete only where it then holds
// something else.
QString SaveInPlace(const Place &place, const QString &path, const OldFile &old,
                    const std::string &bytes, std::int64_t maxBytes) {
    const QString unkept = QStringLiteral(", so it could not be put back if the save failed");
    if (!old.TextReadable)
        return Refused(path, "its old text cannot be read" + unkept);
    Descriptor out;
    if (const QString error = OpenForWriting(place, path, old.Info, out); !error.isEmpty())
        return error;
    const int fd = out.Get();
    // Held until out closes, when the save has ended.
    if (const int error = LockForSaving(fd))
        return error == EWOULDBLOCK
                   ? Refused(path,
                             QStringLiteral("another program has held it locked for %1 seconds")
                                 .arg(LockWait.count()))
                   : Cannot("write", path, error);

    // Its size taken now that the lock is held: a save that held it may have changed it.
    std::string before;
    struct stat info {};
    if (::fstat(old.File.Get(), &info) != 0)
        return Cannot("read", path, errno);
    switch (ReadWhole(old.File.Get(), info.st_size, maxBytes, before)) {
    case Read::Whole:
        break;
    case Read::TooLarge:
        return Refused(path, QStringLiteral("its old text is larger than the %1 it may hold")
                                     .arg(SizeText(maxBytes)) +
                                 unkept);
    case Read::Failed:
        return Cannot("read", path, errno);
    }

    // Cut again to its own size, the list lets go of the room reserved past its end.
    const auto giveBackRoom = [&] { (void)::ftruncate(fd, static_cast<off_t>(before.size())); };
    if (!bytes.empty() &&
        ::fallocate(fd, FALLOC_FL_KEEP_SIZE, 0, static_cast<off_t>(bytes.size())) != 0 &&
        errno != EOPNOTSUPP) {
        const int error = errno;
        giveBackRoom();
        return Cannot("write", path, error);
    }

    const auto put = [fd](const std::string &text) {
        return WriteAllAt(fd, 0, text.data(), text.size()) &&
               ::ftruncate(fd, static_cast<off_t>(text.size())) == 0 && ::fsync(fd) == 0;
    };
    if (put(bytes) && DropSetIds(fd))
        return {};
    const QString failed = Cannot("write", path, errno);
    if (put(before))
        return failed;
    // The old text is whole, though putting it back failed before its cut: where the new bytes
    // failed first, in the same place.
    if (Holds(old.File.Get(), before)) {
        giveBackRoom();
        return failed;
    }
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
    if (place.Listable)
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
        return locked ? CreateUnderItsName(place, path, bytes) : CreateByRename(place, path, bytes);

    // By rename only where the temporary can be the old list whole: one name, every flag and
    // attribute, and a folder that lets go of the old name. Made the saver's alone, it is given
    // what the old list was before a byte is written.
    if (old.Info.st_nlink == 1 && old.AttributesRead && old.FlagsRead && !locked) {
        Temporary temporary(place, 0600);
        // In place where the temporary cannot be made, or made the old list.
        if (temporary.Made() && KeepOld(temporary.File(), old)) {
            if (!temporary.Write(bytes))
                return Cannot("write", path, errno);
            const int refused = temporary.TakeTheListsName();
            if (refused == 0)
                return {};
            // In place too where the system will not let the list go of its name.
            if (!KeepsItsName(refused))
                return Cannot("write", path, refused);
        }
    }
    return SaveInPlace(place, path, old, bytes, maxBytes);
}
