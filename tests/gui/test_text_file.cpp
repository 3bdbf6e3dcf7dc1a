// The text files under the dialogs: a read takes the whole regular file up to its limit; a save
// follows the links it may follow, refuses what it must not replace, renames a temporary over
// the list where that keeps all the list was and writes in place, locked, where it does not,
// puts the old bytes back where that fails, makes a new file as the system makes any, and
// leaves no temporary file behind. The cases run as another user go through a child process
// dropped to "nobody", so this test makes no application; its only threads are those of the
// umask test and the second save of the row that saves a list twice at once.
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QScopeGuard>
#include <QTemporaryDir>
#include <QTest>
#include <acl/libacl.h>
#include <cerrno>
#include <csignal>
#include <cstdarg>
#include <cstring>
#include <dlfcn.h>
#include <fcntl.h>
#include <fstream>
#include <functional>
#include <future>
#include <grp.h>
#include <iterator>
#include <linux/capability.h>
#include <linux/fs.h>
#include <map>
#include <optional>
#include <pwd.h>
#include <sys/acl.h>
#include <sys/file.h>
#include <sys/ioctl.h>
#include <sys/mount.h>
#include <sys/resource.h>
#include <sys/stat.h>
#include <sys/wait.h>
#include <sys/xattr.h>
#include <thread>
#include <unistd.h>
#include <vector>

#include "platform/application.h"
#include "platform/text_file.h"
#include "support.h"

using namespace WindowTest;

// What a save's system calls cannot be made to do otherwise: the calls below stand in for the
// system's, for the writer too, and call on to them unless told to fail. Some also record what
// they are given, or first let another program act on the list.
namespace Calls {
// Failures to force, as a failing disk or a poor file system gives them.
struct Faults {
    // The next this many calls of fsync fail with EIO.
    int syncs = 0;
    // Every ftruncate fails with EIO.
    bool truncates = false;
    // Every fchmod fails with ENOSYS, as on a file system that keeps no modes.
    bool modes = false;
    // FS_IOC_SETFLAGS is refused with EPERM.
    bool flags = false;
    // fallocate reserves a MiB, whatever it is asked; where roomRunsOut, it then fails with
    // ENOSPC, as on a disk that ran out of room midway.
    bool reservesAMiB = false;
    bool roomRunsOut = false;
};
Faults faults;

// What another program does during a save, once, just before the save's first call of the
// function named.
struct Meanwhile {
    const char *before = nullptr;
    std::function<void()> action = {};
};
Meanwhile meanwhile;
// A save that a meanwhile action started on another thread, and descriptors it holds open.
std::future<QString> otherSave;
std::vector<int> heldOpen;

// While recording: the access ACL of each file right after an fchmod, as text, and the mode
// each file is created with.
bool recording = false;
QStringList aclsAfterChmod;
std::vector<mode_t> createdModes;

void Before(const char *call) {
    if (meanwhile.before && std::strcmp(call, meanwhile.before) == 0) {
        const std::function<void()> action = std::exchange(meanwhile, {}).action;
        action();
    }
}

// Ends what a meanwhile action started: the answer of the other save, if there was one.
QString Settle() {
    const QString answer = otherSave.valid() ? otherSave.get() : QString();
    for (const int fd : std::exchange(heldOpen, {}))
        close(fd);
    return answer;
}
} // namespace Calls

namespace {
template <typename Function> Function Next(const char *name) {
    return reinterpret_cast<Function>(dlsym(RTLD_NEXT, name));
}

// The ACL as text, ids as numbers, and freed.
QString AclText(acl_t acl) {
    if (!acl)
        return QStringLiteral("<no ACL: %1>").arg(qt_error_string(errno));
    char *text = acl_to_any_text(acl, nullptr, ',', TEXT_NUMERIC_IDS);
    const QString result = QString::fromLatin1(text);
    acl_free(text);
    acl_free(acl);
    return result;
}

int Fail(int error) {
    errno = error;
    return -1;
}
} // namespace

extern "C" int fsync(int fd) {
    if (Calls::faults.syncs > 0) {
        --Calls::faults.syncs;
        return Fail(EIO);
    }
    static const auto next = Next<int (*)(int)>("fsync");
    return next(fd);
}

extern "C" int fchmod(int fd, mode_t mode) noexcept {
    if (Calls::faults.modes)
        return Fail(ENOSYS);
    static const auto next = Next<int (*)(int, mode_t)>("fchmod");
    const int result = next(fd, mode);
    if (Calls::recording) {
        const int error = errno;
        Calls::aclsAfterChmod.append(AclText(acl_get_fd(fd)));
        errno = error;
    }
    return result;
}

extern "C" int ftruncate(int fd, off_t length) noexcept {
    Calls::Before("ftruncate");
    if (Calls::faults.truncates)
        return Fail(EIO);
    static const auto next = Next<int (*)(int, off_t)>("ftruncate");
    return next(fd, length);
}

extern "C" int fallocate(int fd, int mode, off_t offset, off_t length) {
    static const auto next = Next<int (*)(int, int, off_t, off_t)>("fallocate");
    if (!Calls::faults.reservesAMiB)
        return next(fd, mode, offset, length);
    const int result = next(fd, mode, offset, 1 << 20);
    return Calls::faults.roomRunsOut ? Fail(ENOSPC) : result;
}

extern "C" int ioctl(int fd, unsigned long request, ...) noexcept {
    va_list arguments;
    va_start(arguments, request);
    void *argument = va_arg(arguments, void *);
    va_end(arguments);
    if (Calls::faults.flags && request == FS_IOC_SETFLAGS)
        return Fail(EPERM);
    static const auto next = Next<int (*)(int, unsigned long, ...)>("ioctl");
    return next(fd, request, argument);
}

extern "C" int faccessat(int dir, const char *name, int mode, int flags) noexcept {
    Calls::Before("faccessat");
    static const auto next = Next<int (*)(int, const char *, int, int)>("faccessat");
    return next(dir, name, mode, flags);
}

extern "C" ssize_t flistxattr(int fd, char *names, size_t size) noexcept {
    Calls::Before("flistxattr");
    static const auto next = Next<ssize_t (*)(int, char *, size_t)>("flistxattr");
    return next(fd, names, size);
}

extern "C" int openat(int dir, const char *name, int flags, ...) {
    mode_t mode = 0;
    if ((flags & O_CREAT) || (flags & O_TMPFILE) == O_TMPFILE) {
        va_list arguments;
        va_start(arguments, flags);
        mode = va_arg(arguments, mode_t);
        va_end(arguments);
        if (Calls::recording)
            Calls::createdModes.push_back(mode);
    }
    static const auto next = Next<int (*)(int, const char *, int, ...)>("openat");
    return next(dir, name, flags, mode);
}

namespace {
const std::int64_t Unlimited = 1 << 20;
// What every save writes: longer than "old", shorter than some old lists.
const QByteArray NewText("new text");

struct Account {
    uid_t Uid;
    gid_t Gid;
};

// The account the user-side cases run as when the tests run as root.
Account Nobody() {
    const passwd *user = getpwnam("nobody");
    return {user ? user->pw_uid : 65534, user ? user->pw_gid : 65534};
}

// A user who is not nobody, and owns no file here unless a case gives them one.
const Account Alice{1000, 1000};

// A group that nobody is in unless a case makes them a member of it.
const gid_t Shared = 3000;

bool IsRoot() {
    return geteuid() == 0;
}

// Runs work in a child process, as account where one is given, also a member of groups, and
// returns what it returned. Nothing when the child failed to become account, or ended without
// answering: killed by a signal, say.
std::optional<QString> InChild(const std::function<QString()> &work,
                               std::optional<Account> account = std::nullopt,
                               const std::vector<gid_t> &groups = {}) {
    int channel[2];
    if (pipe(channel) != 0)
        return std::nullopt;
    const pid_t child = fork();
    if (child == 0) {
        close(channel[0]);
        if (account && (setgroups(groups.size(), groups.data()) != 0 || setgid(account->Gid) != 0 ||
                        setuid(account->Uid) != 0))
            _exit(2);
        const QByteArray answer = work().toUtf8();
        const bool sent = write(channel[1], answer.constData(), answer.size()) == answer.size();
        _exit(sent ? 0 : 3);
    }
    close(channel[1]);
    QByteArray answer;
    char buffer[4096];
    for (ssize_t got; (got = read(channel[0], buffer, sizeof buffer)) > 0;)
        answer.append(buffer, got);
    close(channel[0]);
    int status = 0;
    if (child < 0 || waitpid(child, &status, 0) != child || !WIFEXITED(status) ||
        WEXITSTATUS(status) != 0)
        return std::nullopt;
    return QString::fromUtf8(answer);
}

// Who sets a case up and who saves: this process as root, or the list's user: nobody in a
// child process when the tests run as root, else this process.
enum class By { Root, User };

// A folder the saving user owns, inside dir: theirs to create files in.
QString UserFolder(const QTemporaryDir &dir, const QString &name) {
    QDir(dir.path()).mkdir(name);
    const QString path = dir.filePath(name);
    if (IsRoot()) {
        // The temporary folder itself is root's, 0700: nobody must be let through.
        chmod(QFile::encodeName(dir.path()).constData(), 0755);
        const Account nobody = Nobody();
        chown(QFile::encodeName(path).constData(), nobody.Uid, nobody.Gid);
    }
    return path;
}

struct stat Stat(const QString &path) {
    struct stat info {};
    stat(QFile::encodeName(path).constData(), &info);
    return info;
}

void Own(const QString &path, Account account, mode_t mode) {
    const QByteArray name = QFile::encodeName(path);
    QVERIFY(chown(name.constData(), account.Uid, account.Gid) == 0);
    QVERIFY(chmod(name.constData(), mode) == 0);
}

// The ACL of path as text: its access ACL, or its folder's default.
QString AclOf(const QString &path, acl_type_t type = ACL_TYPE_ACCESS) {
    return AclText(acl_get_file(QFile::encodeName(path).constData(), type));
}

bool SetAcl(const QString &path, const QByteArray &text, acl_type_t type = ACL_TYPE_ACCESS) {
    const acl_t acl = acl_from_text(text.constData());
    const bool set = acl && acl_set_file(QFile::encodeName(path).constData(), type, acl) == 0;
    if (acl)
        acl_free(acl);
    return set;
}

// The flags (chattr's) of the file or folder at path, after setting or clearing flag where one
// is given, such as FS_APPEND_FL (chattr +a); -1 where the system refuses.
int FileFlags(const QString &path, int flag = 0, bool on = true) {
    const int fd = open(QFile::encodeName(path).constData(), O_RDONLY | O_NONBLOCK | O_CLOEXEC);
    int flags = 0;
    bool done = fd >= 0 && ioctl(fd, FS_IOC_GETFLAGS, &flags) == 0;
    if (done && flag != 0) {
        flags = on ? flags | flag : flags & ~flag;
        done = ioctl(fd, FS_IOC_SETFLAGS, &flags) == 0;
    }
    if (fd >= 0)
        close(fd);
    return done ? flags : -1;
}

bool SetFileFlag(const QString &path, int flag, bool on) {
    return FileFlags(path, flag, on) >= 0;
}

bool BindMount(const QString &from, const QString &onto) {
    return mount(QFile::encodeName(from).constData(), QFile::encodeName(onto).constData(), nullptr,
                 MS_BIND, nullptr) == 0;
}

// What a case needs of the system, besides root where it sets files up for other users: file
// flags are append-only, which takes root; own flags are those any owner may set.
enum class Needs { Nothing, Attributes, FileFlags, OwnFlags, Mounts };

// The flags any owner may set that the rows use (chattr +d +A).
constexpr int OwnFlags = FS_NODUMP_FL | FS_NOATIME_FL;

// Why this system cannot run a case that needs what, tried out in folder; empty where it can.
QString Lacks(Needs what, const QString &folder) {
    const QString file = QDir(folder).filePath("probe.txt");
    const QString other = QDir(folder).filePath("other.txt");
    WriteAll(file, "probe");
    WriteAll(other, "probe");
    const auto cleanUp = qScopeGuard([&] {
        QFile::remove(file);
        QFile::remove(other);
    });
    switch (what) {
    case Needs::Nothing:
        return {};
    case Needs::Attributes:
        if (SetAcl(file, "user::rw-,user:1000:r--,group::r--,mask::r--,other::---") &&
            setxattr(QFile::encodeName(file).constData(), "user.probe", "1", 1, 0) == 0)
            return {};
        return "the file system of the temporary folder keeps no ACLs, or no attributes of users";
    case Needs::FileFlags:
        if (SetFileFlag(file, FS_APPEND_FL, true) && SetFileFlag(file, FS_APPEND_FL, false))
            return {};
        return "the append-only flag (chattr +a) cannot be set here: it takes root, and a file "
               "system that keeps it";
    case Needs::OwnFlags:
        if (SetFileFlag(file, OwnFlags, true) && SetFileFlag(file, OwnFlags, false))
            return {};
        return "the file system of the temporary folder keeps no flags (chattr +d +A)";
    case Needs::Mounts:
        if (BindMount(file, other) && umount(QFile::encodeName(other).constData()) == 0)
            return {};
        return "this process may not bind-mount a file";
    }
    return {};
}

// Makes a chain of links named link0..link<count - 1> in folder, each to the next, the last
// to end; returns the first.
QString LinkChain(const QString &folder, int count, const QString &end) {
    for (int i = 0; i < count; ++i)
        QFile::link(i + 1 < count ? QStringLiteral("link%1").arg(i + 1) : end,
                    QDir(folder).filePath(QStringLiteral("link%1").arg(i)));
    return QDir(folder).filePath("link0");
}

// Folders of 200 bytes inside folder, down to where at most 255 bytes are left of a path of
// 4095: one name more ends the longest path the system takes.
QString DeepFolder(const QString &folder) {
    QString path = folder;
    while (QFile::encodeName(path).size() + 1 + 255 < 4095) {
        path += '/' + QString(200, 'd');
        QDir().mkdir(path);
    }
    return path;
}

using SetUp = std::function<QString(const QString &folder)>;
using Check = std::function<void(const QString &folder)>;

// One save of text. Its set-up makes the files and returns the path to save to, or nothing
// where it failed; the save's answer holds error (the save succeeds when it is empty), and
// check says what else must hold. A user who saves is also a member of groups; folderMode,
// where set, is the case folder's mode during the save.
struct SaveCase {
    By setUpBy, savedBy;
    SetUp setUp;
    QString error;
    Check check;
    std::vector<gid_t> groups = {};
    mode_t folderMode = 0;
    Needs needs = Needs::Nothing;
    // Where set, the save runs in a child process that starts as the programs start and then
    // may write files of this many bytes at most (ulimit -f).
    rlim_t fileSizeLimit = 0;
    // The failures forced on the save's calls.
    Calls::Faults faults = {};
    // Undoes what the folder's removal cannot: a mount, a file's flags.
    Check cleanUp = {};
    QByteArray text = NewText;
    // What another program does to the list at the path given during the save, once, just
    // before the save's first call of meanwhileBefore. Where it saves too, check says what the
    // list ends with.
    const char *meanwhileBefore = nullptr;
    std::function<void(const QString &path)> meanwhile = {};
    // A new list that the save could not remove, left empty.
    bool leavesAnEmptyList = false;
};

// The file name in folder, with old text.
QString Old(const QString &folder, const QString &name, const QByteArray &text = "old") {
    const QString path = QDir(folder).filePath(name);
    WriteAll(path, text);
    return path;
}

// The list list.txt with old text, of owner and mode.
SetUp OwnedList(Account owner, mode_t mode) {
    return [=](const QString &folder) {
        const QString path = Old(folder, "list.txt");
        Own(path, owner, mode);
        return path;
    };
}

Check HasText(const QStringList &names, const QByteArray &text) {
    return [=](const QString &folder) {
        for (const QString &name : names)
            QCOMPARE(ReadAll(QDir(folder).filePath(name)), text);
    };
}

Check Unchanged(const QString &name) {
    return HasText({name}, "old");
}

// Owner, group and mode of the file name in folder.
Check Owned(const QString &name, Account owner, mode_t mode) {
    return [=](const QString &folder) {
        const struct stat info = Stat(QDir(folder).filePath(name));
        QCOMPARE(info.st_uid, owner.Uid);
        QCOMPARE(info.st_gid, owner.Gid);
        QCOMPARE(info.st_mode & 07777, mode);
    };
}

// A case the list's user sets up and saves.
SaveCase Mine(SetUp setUp, const QString &error, Check check) {
    return SaveCase{By::User, By::User, std::move(setUp), error, std::move(check)};
}

// A case that root sets up and saver saves.
SaveCase RootMade(By saver, SetUp setUp, const QString &error, Check check) {
    return SaveCase{By::Root, saver, std::move(setUp), error, std::move(check)};
}

QString Linked(const QString &folder, const QString &name, const QString &to) {
    QFile::link(to, QDir(folder).filePath(name));
    return QDir(folder).filePath(name);
}

Check StillLinks(const QStringList &names) {
    return [names](const QString &folder) {
        for (const QString &name : names)
            QVERIFY2(QFileInfo(QDir(folder).filePath(name)).isSymLink(), qPrintable(name));
    };
}

// The list list.txt with old text and a second name, other.txt: one file that a rename would
// split in two.
SetUp HardLinked(const QByteArray &text = "old") {
    return [=](const QString &folder) {
        const QString path = Old(folder, "list.txt", text);
        link(QFile::encodeName(path).constData(),
             QFile::encodeName(QDir(folder).filePath("other.txt")).constData());
        return path;
    };
}

Check Joined(Check more = {}) {
    return [=](const QString &folder) {
        QCOMPARE(Stat(QDir(folder).filePath("list.txt")).st_nlink, nlink_t(2));
        if (more)
            more(folder);
    };
}
} // namespace

class TestTextFile : public QObject {
    Q_OBJECT
private slots:
    void readTakesTheWholeFileUpToItsLimit();
    void readGoesOnPastTheReportedSize();
    void saveRewritesALinksTargetAndKeepsPermissions();
    void saveRefusesWhatIsNotARegularFile();
    void saveKeepsWhatTheOldFileWas_data();
    void saveKeepsWhatTheOldFileWas();
    void saveAboveTheLimitWritesNothing();
    void newFilesFollowTheUmaskOnEveryThread();

private:
    // The rows of saveKeepsWhatTheOldFileWas, by what they are about.
    void addOwnerCases();
    void addLinkCases();
    void addFolderCases();
    void addInPlaceCases();

    QTemporaryDir dir;
    std::map<QString, SaveCase> cases;
};

void TestTextFile::readTakesTheWholeFileUpToItsLimit() {
    const QString path = dir.filePath("limit.txt");
    const QByteArray bytes("1 2\0 3\r\n4 5", 11);
    WriteAll(path, bytes);
    const TextFile whole = ReadTextFile(path, 11);
    QVERIFY(whole.Ok());
    QCOMPARE(QByteArray::fromStdString(whole.Bytes), bytes);

    const TextFile over = ReadTextFile(path, 10);
    QVERIFY(!over.Ok() && over.Bytes.empty());
    QVERIFY2(over.Error.contains(QDir::toNativeSeparators(path)) &&
                 over.Error.contains("11 bytes") && over.Error.contains("10 bytes"),
             qPrintable(over.Error));

    WriteAll(path, QByteArray());
    QVERIFY(ReadTextFile(path, 10).Ok());
}

void TestTextFile::readGoesOnPastTheReportedSize() {
    // The system reports its own files as empty; their text is made as they are read.
    const QString path = "/proc/version";
    std::ifstream in(path.toStdString(), std::ios::binary);
    const std::string text{std::istreambuf_iterator<char>(in), {}};
    QVERIFY(text.size() > 10);
    for (const std::int64_t limit : {std::int64_t(1) << 20, std::int64_t(text.size())}) {
        const TextFile whole = ReadTextFile(path, limit);
        QVERIFY2(whole.Ok(), qPrintable(whole.Error));
        QCOMPARE(whole.Bytes, text);
    }
    QVERIFY(!ReadTextFile(path, std::int64_t(text.size()) - 1).Ok());

    // Its size is not known, only that it is larger than the limit.
    const TextFile over = ReadTextFile(path, 10);
    QVERIFY(!over.Ok() && over.Bytes.empty());
    QCOMPARE(over.Error, QStringLiteral("File \"/proc/version\" is too large: more than the 10 "
                                        "bytes it may hold"));
}

void TestTextFile::saveRewritesALinksTargetAndKeepsPermissions() {
    QTemporaryDir folder;
    const QString target = folder.filePath("list.txt");
    WriteAll(target, "old");
    QVERIFY(QFile::setPermissions(target, QFile::ReadOwner | QFile::WriteOwner | QFile::ReadGroup));
    QVERIFY(QDir(folder.path()).mkdir("links"));
    // A relative link, one folder down, to a relative link: both resolved from their own folder.
    QVERIFY(QFile::link("list.txt", folder.filePath("near.txt")));
    const QString link = folder.filePath("links/far.txt");
    QVERIFY(QFile::link("../near.txt", link));

    QCOMPARE(WriteTextFile(link, "new", Unlimited), QString());
    QCOMPARE(ReadAll(target), QByteArray("new"));
    QVERIFY(QFileInfo(link).isSymLink() && QFileInfo(folder.filePath("near.txt")).isSymLink());
    QCOMPARE(Stat(target).st_mode & 07777, 0640u);
    QCOMPARE(Entries(folder.path()), (QStringList{"links", "list.txt", "near.txt"}));
}

void TestTextFile::saveRefusesWhatIsNotARegularFile() {
    QTemporaryDir folder;
    const QString fifo = folder.filePath("fifo.txt");
    QVERIFY(mkfifo(QFile::encodeName(fifo).constData(), 0600) == 0);
    const QString null = folder.filePath("null.txt");
    QVERIFY(QFile::link("/dev/null", null));
    for (const QString &path : {fifo, null, folder.path()}) {
        const QString error = WriteTextFile(path, "1 2 3\r\n", Unlimited);
        QVERIFY2(error.contains("not a regular file"), qPrintable(error));
    }
    QVERIFY(S_ISFIFO(Stat(fifo).st_mode));
    QCOMPARE(QFileInfo(null).symLinkTarget(), QString("/dev/null"));
}

void TestTextFile::saveKeepsWhatTheOldFileWas_data() {
    QTest::addColumn<QString>("name");
    cases.clear();
    addOwnerCases();
    addLinkCases();
    addFolderCases();
    addInPlaceCases();
    for (const auto &[name, saveCase] : cases)
        QTest::newRow(qPrintable(name)) << name;
}

// Owner, group, mode, ACL and attributes: what a save keeps of the old list, and gives a new one.
void TestTextFile::addOwnerCases() {
    const Account nobody = Nobody();
    // A list of owner:group and mode before, saved by saver, who is also a member of groups:
    // afterwards of owner:group kept and of mode after.
    const auto owned = [](Account owner, mode_t before, By saver, Account kept, mode_t after,
                          std::vector<gid_t> groups = {}) {
        SaveCase saveCase =
            RootMade(saver, OwnedList(owner, before), {}, Owned("list.txt", kept, after));
        saveCase.groups = std::move(groups);
        return saveCase;
    };
    cases["another user's setuid list, saved by root"] =
        owned(nobody, 04755, By::Root, nobody, 0755);
    cases["another user's setgid list, saved by root"] =
        owned(nobody, 02755, By::Root, nobody, 0755);
    cases["another user's 0640 list, saved by root"] = owned(nobody, 0640, By::Root, nobody, 0640);
    // Until it is given the list's owner and mode, the temporary is the saver's alone.
    SaveCase &madeAlone = cases["root's 0644 list, its temporary made root's alone"] =
        owned({0, 0}, 0644, By::Root, {0, 0}, 0644);
    madeAlone.check = [check = madeAlone.check](const QString &folder) {
        check(folder);
        QCOMPARE(Calls::createdModes, std::vector<mode_t>{0600});
    };
    // The member could give a temporary root's group but not root's ownership: written in place,
    // the list stays root's.
    cases["root's group-writable list, saved by a member of its group"] =
        owned({0, Shared}, 0660, By::User, {0, Shared}, 0660, {Shared});

    // A file made in a setgid folder takes the folder's group: an old list keeps its own.
    const auto inSetgidFolder = [=](Account owner, mode_t folderMode, By saver) {
        SaveCase saveCase = owned(owner, 0640, saver, owner, 0640);
        saveCase.setUp = [=, list = saveCase.setUp](const QString &folder) {
            Own(folder, {0, Shared}, folderMode);
            return list(folder);
        };
        return saveCase;
    };
    cases["root's list in a setgid folder of another group, saved by root"] =
        inSetgidFolder({0, 0}, 02775, By::Root);
    cases["the user's own list in a setgid folder of another group"] =
        inSetgidFolder(nobody, 02777, By::User);
    cases["root's read-only list, saved by root"] =
        RootMade(By::Root, OwnedList({0, 0}, 0444), "is read-only", [=](const QString &folder) {
            Unchanged("list.txt")(folder);
            QCOMPARE(Stat(QDir(folder).filePath("list.txt")).st_mode & 07777, 0444u);
        });

    // Another user's list that the saver may write only by its ACL: written in place, it stays
    // its owner's, and theirs to read.
    const QByteArray sharedByAcl =
        QStringLiteral("user::rw-,user:%1:rw-,group::---,mask::rw-,other::---")
            .arg(nobody.Uid)
            .toLatin1();
    cases["another user's list that the saver may write by its ACL"] = RootMade(
        By::User,
        [=](const QString &folder) {
            const QString path = Old(folder, "list.txt");
            Own(path, Alice, 0600);
            return SetAcl(path, sharedByAcl) ? path : QString();
        },
        {},
        [=](const QString &folder) {
            const QString path = QDir(folder).filePath("list.txt");
            // The ACL's mask stands in the mode's group bits.
            Owned("list.txt", Alice, 0660)(folder);
            QCOMPARE(AclOf(path), QString(sharedByAcl));
            const std::optional<QString> read = InChild(
                [=] { return QString::fromStdString(ReadTextFile(path, Unlimited).Bytes); }, Alice);
            QVERIFY(read);
            QCOMPARE(*read, QString(NewText));
        });

    // The named user keeps their right, the owning group gains none.
    const char *withAcl = "user::rw-,user:1000:rw-,group::r--,mask::rw-,other::---";
    cases["the user's own list with an access ACL"] = Mine(
        [=](const QString &folder) {
            const QString path = Old(folder, "list.txt");
            chmod(QFile::encodeName(path).constData(), 0640);
            return SetAcl(path, withAcl) ? path : QString();
        },
        {},
        [=](const QString &folder) {
            QCOMPARE(AclOf(QDir(folder).filePath("list.txt")), QString(withAcl));
        });
    // The temporary gets the ACL before its mode, so that it is never more open than the list:
    // with the mode first, the owning group could open it for a moment.
    const char *groupShutOut = "user::rw-,user:1000:rw-,group::---,mask::rw-,other::---";
    cases["root's list whose ACL shuts out its owning group"] = RootMade(
        By::Root,
        [=](const QString &folder) {
            const QString path = Old(folder, "list.txt");
            Own(path, {0, Shared}, 0660);
            return SetAcl(path, groupShutOut) ? path : QString();
        },
        {},
        [=](const QString &) {
            // Wherever the mode still changes, the ACL is there already.
            for (const QString &acl : Calls::aclsAfterChmod)
                QCOMPARE(acl, QString(groupShutOut));
        });
    cases["the user's own list with an attribute of its own"] = Mine(
        [=](const QString &folder) {
            const QString path = Old(folder, "list.txt");
            const bool set =
                setxattr(QFile::encodeName(path).constData(), "user.origin", "by hand", 7, 0) == 0;
            return set ? path : QString();
        },
        {},
        [=](const QString &folder) {
            char value[16] = {};
            getxattr(QFile::encodeName(QDir(folder).filePath("list.txt")).constData(),
                     "user.origin", value, sizeof value);
            QCOMPARE(QByteArray(value), QByteArray("by hand"));
        });
    // A capability would make the text a program with rights; it is left behind. Saved empty,
    // as any write drops it.
    SaveCase &capable = cases["root's list with a capability, saved empty by root"] = RootMade(
        By::Root,
        [=](const QString &folder) {
            const QString path = Old(folder, "list.txt");
            vfs_cap_data capability{};
            capability.magic_etc = VFS_CAP_REVISION_2;
            capability.data[0].permitted = 1u << CAP_NET_BIND_SERVICE;
            const bool set = setxattr(QFile::encodeName(path).constData(), "security.capability",
                                      &capability, XATTR_CAPS_SZ_2, 0) == 0;
            return set ? path : QString();
        },
        {},
        [=](const QString &folder) {
            const QByteArray path = QFile::encodeName(QDir(folder).filePath("list.txt"));
            QCOMPARE(getxattr(path.constData(), "security.capability", nullptr, 0), -1);
            QCOMPARE(errno, ENODATA);
        });
    capable.text = {};
    // Flags any owner may set: kept by the rename, and in place where the temporary cannot
    // take them.
    const auto ownFlags = [=](bool refused) {
        SaveCase saveCase = Mine(
            [=](const QString &folder) {
                const QString path = Old(folder, "list.txt");
                return SetFileFlag(path, OwnFlags, true) ? path : QString();
            },
            {},
            [=](const QString &folder) {
                QCOMPARE(FileFlags(QDir(folder).filePath("list.txt")) & OwnFlags, OwnFlags);
            });
        saveCase.needs = Needs::OwnFlags;
        saveCase.faults.flags = refused;
        return saveCase;
    };
    cases["the user's own list marked nodump and noatime"] = ownFlags(false);
    cases["the user's own list marked nodump and noatime, where no file's flags can be set"] =
        ownFlags(true);
    // On a file system that changes neither modes nor sizes: a list whose temporary needs no
    // new mode is saved by the rename, where in place it could not be.
    SaveCase &noModes = cases["a list whose mode the temporary has, on a file system that "
                              "changes neither modes nor sizes"] =
        Mine(
            [=](const QString &folder) {
                const QString path = Old(folder, "list.txt");
                chmod(QFile::encodeName(path).constData(), 0600);
                return path;
            },
            {}, {});
    noModes.faults.modes = true;
    noModes.faults.truncates = true;
    // A new list gets what any new file there gets: the folder's default, less nothing.
    const char *folderDefault = "user::rw-,group::r--,group:3000:rw-,mask::rw-,other::---";
    cases["a new list in a folder with a default ACL"] = Mine(
        [=](const QString &folder) {
            const bool set = SetAcl(folder, folderDefault, ACL_TYPE_DEFAULT);
            return set ? QDir(folder).filePath("new.txt") : QString();
        },
        {},
        [=](const QString &folder) {
            QCOMPARE(AclOf(QDir(folder).filePath("new.txt")), QString(folderDefault));
        });
    // An old list keeps exactly what it had: no ACL, its mode.
    cases["a list without an ACL in a folder with a default ACL"] = Mine(
        [=](const QString &folder) {
            const QString path = Old(folder, "list.txt");
            chmod(QFile::encodeName(path).constData(), 0640);
            return SetAcl(folder, folderDefault, ACL_TYPE_DEFAULT) ? path : QString();
        },
        {},
        [=](const QString &folder) {
            const QString path = QDir(folder).filePath("list.txt");
            QCOMPARE(AclOf(path), QString("user::rw-,group::r--,other::---"));
            QCOMPARE(acl_extended_file(QFile::encodeName(path).constData()), 0);
        });
    for (const char *name : {"another user's list that the saver may write by its ACL",
                             "the user's own list with an access ACL",
                             "root's list whose ACL shuts out its owning group",
                             "the user's own list with an attribute of its own",
                             "a new list in a folder with a default ACL",
                             "a list without an ACL in a folder with a default ACL",
                             "root's list with a capability, saved empty by root"})
        cases[name].needs = Needs::Attributes;
}

// The links a save follows, and those it must not.
void TestTextFile::addLinkCases() {
    const Account nobody = Nobody();
    // In a sticky folder of mode folderMode, root's secret and a link to it named report.txt,
    // made by owner; the folder is root's unless owner owns it.
    const auto planted = [](Account owner, bool folderIsTheirs, const QString &to,
                            mode_t folderMode = 01777) {
        return [=](const QString &folder) {
            Own(folder, folderIsTheirs ? owner : Account{0, 0}, folderMode);
            Own(Old(folder, "secret.txt"), {0, 0}, 0600);
            const QString link = Linked(folder, "report.txt", to);
            lchown(QFile::encodeName(link).constData(), owner.Uid, owner.Gid);
            return link;
        };
    };
    const auto secretIs = [](const QByteArray &text) {
        return [=](const QString &folder) {
            HasText({"secret.txt"}, text)(folder);
            StillLinks({"report.txt"})(folder);
        };
    };
    const QString plantedLink =
        "it is a link that another user made in a folder everyone may write";
    cases["a link another user planted in a sticky folder, saved by root"] =
        RootMade(By::Root, planted(nobody, false, "secret.txt"), plantedLink, secretIs("old"));
    cases["a dangling link another user planted in a sticky folder, saved by root"] =
        RootMade(By::Root, planted(nobody, false, "made.txt"), plantedLink, secretIs("old"));
    cases["root's link to a link another user planted in a sticky folder"] = RootMade(
        By::Root,
        [=](const QString &folder) {
            planted(nobody, false, "secret.txt")(folder);
            return Linked(folder, "start.txt", "report.txt");
        },
        "it leads to \"%1/report.txt\", a link that another user made", secretIs("old"));
    cases["root's own link in a sticky folder"] =
        RootMade(By::Root, planted({0, 0}, false, "secret.txt"), {}, secretIs(NewText));
    cases["a link of the sticky folder's owner"] =
        RootMade(By::Root, planted(nobody, true, "secret.txt"), {}, secretIs(NewText));
    // Not everyone may plant a link here, and the system follows it too.
    cases["another user's link in a sticky folder that not everyone may write"] =
        RootMade(By::Root, planted(nobody, false, "secret.txt", 01770), {}, secretIs(NewText));

    const QString loop = qt_error_string(ELOOP);
    cases["a link to itself"] =
        Mine([=](const QString &folder) { return Linked(folder, "self.txt", "self.txt"); }, loop,
             StillLinks({"self.txt"}));
    cases["two links to each other"] = Mine(
        [=](const QString &folder) {
            Linked(folder, "b.txt", "a.txt");
            return Linked(folder, "a.txt", "b.txt");
        },
        loop, StillLinks({"a.txt", "b.txt"}));
    cases["a chain of 41 links, one more than the system follows"] = Mine(
        [=](const QString &folder) {
            Old(folder, "list.txt");
            return LinkChain(folder, 41, "list.txt");
        },
        loop,
        [=](const QString &folder) {
            Unchanged("list.txt")(folder);
            StillLinks({"link0"})(folder);
        });
    cases["a chain of 40 links"] = Mine(
        [=](const QString &folder) {
            Old(folder, "list.txt");
            return LinkChain(folder, 40, "list.txt");
        },
        {}, StillLinks({"link0"}));
    cases["a name of 255 bytes"] = Mine(
        [=](const QString &folder) { return Old(folder, QString(251, 'n') + ".txt"); }, {}, {});
    cases["a path of 4095 bytes"] = Mine(
        [=](const QString &folder) {
            const QString path = DeepFolder(folder);
            return Old(path, QString(4095 - QFile::encodeName(path).size() - 1, 'p'));
        },
        {}, {});
    // The link and its list each fit a path; the link's folder and its target joined do not.
    cases["a relative link whose target joined onto its folder is longer than a path may be"] =
        Mine(
            [=](const QString &folder) {
                const QString path = DeepFolder(folder);
                Old(path, "list.txt");
                return Linked(path, "link.txt", QString("./").repeated(150) + "list.txt");
            },
            {}, {});
}

// Folders that forbid what a rename needs, or any save.
void TestTextFile::addFolderCases() {
    const Account nobody = Nobody();
    cases["a folder one may write and enter but not list"] =
        Mine([=](const QString &folder) { return Old(folder, "list.txt"); }, {}, {});
    cases["a folder one may write and enter but not list"].folderMode = 0333;
    // No temporary can be made beside the list; the list itself may be written.
    cases["the user's own list in a folder that forbids new files"] =
        Mine([=](const QString &folder) { return Old(folder, "list.txt"); }, {}, {});
    cases["root's 0666 list in a folder that forbids new files"] =
        RootMade(By::User, OwnedList({0, 0}, 0666), {}, Owned("list.txt", {0, 0}, 0666));
    cases["a new list in a folder that forbids new files"] =
        Mine([=](const QString &folder) { return QDir(folder).filePath("new.txt"); },
             "folder \"%1\"", {});
    for (const char *name : {"the user's own list in a folder that forbids new files",
                             "root's 0666 list in a folder that forbids new files",
                             "a new list in a folder that forbids new files"})
        cases[name].folderMode = 0555;
    // Another user may not rename over root's list in root's sticky folder.
    cases["root's 0666 list in root's sticky folder everyone may write"] = RootMade(
        By::User,
        [=](const QString &folder) {
            Own(folder, {0, 0}, 01777);
            return OwnedList({0, 0}, 0666)(folder);
        },
        {}, Owned("list.txt", {0, 0}, 0666));
    // An append-only folder takes new names and lets none go: a temporary there could be
    // neither renamed nor removed. Its mode is set first, as the flag forbids a change.
    const auto appendOnly = [=](const QString &name, mode_t folderMode = 0755) {
        SaveCase saveCase = RootMade(By::User,
                                     [=](const QString &folder) {
                                         if (name == "list.txt")
                                             OwnedList(nobody, 0644)(folder);
                                         chmod(QFile::encodeName(folder).constData(), folderMode);
                                         return SetFileFlag(folder, FS_APPEND_FL, true)
                                                    ? QDir(folder).filePath(name)
                                                    : QString();
                                     },
                                     {}, {});
        saveCase.needs = Needs::FileFlags;
        saveCase.cleanUp = [](const QString &folder) {
            SetFileFlag(folder, FS_APPEND_FL, false);
            chmod(QFile::encodeName(folder).constData(), 0755);
        };
        return saveCase;
    };
    cases["an old list in an append-only folder"] = appendOnly("list.txt");
    cases["a new list in an append-only folder"] = appendOnly("new.txt");
    cases["an old list in an append-only folder one may not list"] = appendOnly("list.txt", 0333);
    cases["a new list in an append-only folder one may not list"] = appendOnly("new.txt", 0333);
    // The new list cannot be removed; what was written of it is not left.
    SaveCase &unsynced = cases["a new list in an append-only folder, its sync failing"] =
        appendOnly("new.txt");
    unsynced.error = qt_error_string(EIO);
    unsynced.faults.syncs = 1;
    unsynced.leavesAnEmptyList = true;
    cases["a folder's path with a trailing slash"] = Mine(
        [=](const QString &folder) {
            QDir(folder).mkdir("sub");
            return QDir(folder).filePath("sub") + '/';
        },
        "not a regular file",
        [=](const QString &folder) { QCOMPARE(Entries(QDir(folder).filePath("sub")), {}); });
}

// Lists that a renamed temporary cannot replace whole, written in place, and what a failure
// there leaves: the old bytes, put back.
void TestTextFile::addInPlaceCases() {
    const Account nobody = Nobody();
    // Both names hold the new text; a shorter one than before is cut to its length.
    cases["a list with two names"] = Mine(HardLinked("old text, longer than the new"), {},
                                          Joined(HasText({"list.txt", "other.txt"}, NewText)));
    // Written in place, it loses setuid and setgid as a renamed temporary would.
    for (const auto &setId : {std::pair("setuid", 04755), std::pair("setgid", 02755)}) {
        const mode_t mode = setId.second;
        cases[QStringLiteral("another user's %1 list with two names, saved by root")
                  .arg(setId.first)] =
            RootMade(
                By::Root,
                [=](const QString &folder) {
                    const QString path = HardLinked()(folder);
                    Own(path, nobody, mode);
                    return path;
                },
                {}, Joined(Owned("list.txt", nobody, 0755)));
    }
    const Check oldOnBoth = Joined(HasText({"list.txt", "other.txt"}, "old"));
    const QString failedIo = qt_error_string(EIO);
    cases["a list with two names, its first sync failing"] =
        Mine(HardLinked(), failedIo, oldOnBoth);
    cases["a list with two names, its first sync failing"].faults.syncs = 1;
    // The old text went back, though its sync failed too: the list is whole.
    cases["a list with two names, every sync failing"] = Mine(HardLinked(), failedIo, oldOnBoth);
    cases["a list with two names, every sync failing"].faults.syncs = 2;
    // Not cut back to its old length, it holds the old text and the new one's end.
    cases["a list with two names, every truncate failing"] =
        Mine(HardLinked(), "the list may be incomplete",
             Joined(HasText({"list.txt", "other.txt"}, "old text")));
    cases["a list with two names, every truncate failing"].faults.truncates = true;
    cases["a list with two names, past the limit on file sizes"] =
        Mine(HardLinked(), qt_error_string(EFBIG), oldOnBoth);
    cases["a list with two names, past the limit on file sizes"].fileSizeLimit = 3;
    // The room that was reserved for the new text goes back with the list's old size.
    const auto roomGivenBack = [](Check more) {
        return [=](const QString &folder) {
            more(folder);
            QVERIFY(Stat(QDir(folder).filePath("list.txt")).st_blocks * 512 < (1 << 20));
        };
    };
    // Its old text failed to go back where the new one failed, past the limit; before the
    // limit it went back, and beyond it nothing changed.
    const QByteArray longOld = "old text, longer than the new";
    SaveCase &longer = cases["a list with two names, longer than the limit on file sizes"] =
        Mine(HardLinked(longOld), qt_error_string(EFBIG),
             roomGivenBack(Joined(HasText({"list.txt", "other.txt"}, longOld))));
    longer.fileSizeLimit = 3;
    longer.faults.reservesAMiB = true;
    SaveCase &noRoom = cases["a list with two names, the disk running out of room"] =
        Mine(HardLinked(), qt_error_string(ENOSPC), roomGivenBack(oldOnBoth));
    noRoom.faults.reservesAMiB = true;
    noRoom.faults.roomRunsOut = true;
    // The rename's own failures remove the temporary.
    cases["a list whose temporary fails to sync"] =
        Mine([=](const QString &folder) { return Old(folder, "list.txt"); }, failedIo,
             Unchanged("list.txt"));
    cases["a list whose temporary fails to sync"].faults.syncs = 1;

    // Another program at work on the list during the save. A second save in place, begun
    // while the first is between its write and its cut, waits for it, then saves whole.
    SaveCase &twice = cases["a list with two names, saved again while it is saved"] =
        Mine(HardLinked(), {}, Joined(HasText({"list.txt", "other.txt"}, NewText)));
    twice.text = "the text of the save that began first";
    twice.meanwhileBefore = "ftruncate";
    twice.meanwhile = [](const QString &path) {
        Calls::otherSave = std::async(std::launch::async, [=] {
            return WriteTextFile(path, NewText.toStdString(), Unlimited);
        });
        Calls::otherSave.wait_for(std::chrono::milliseconds(500));
    };
    SaveCase &held = cases["a list with two names that another program keeps locked"] =
        Mine(HardLinked(), "another program has held it locked for 5 seconds", oldOnBoth);
    held.meanwhileBefore = "flistxattr";
    held.meanwhile = [](const QString &path) {
        const int fd = open(QFile::encodeName(path).constData(), O_RDONLY | O_CLOEXEC);
        flock(fd, LOCK_EX);
        Calls::heldOpen.push_back(fd);
    };
    // Another file renamed over the list: before the list is opened, or between that and its
    // open for writing. The list's second name keeps the old text.
    const auto replaced = [=](const char *before, const char *by, Check isThere) {
        SaveCase saveCase = Mine(HardLinked(), "another file took its place during the save",
                                 [=](const QString &folder) {
                                     HasText({"other.txt"}, "old")(folder);
                                     isThere(folder);
                                 });
        saveCase.meanwhileBefore = before;
        saveCase.meanwhile = [=](const QString &path) {
            const QString swap = QFileInfo(path).dir().filePath("swap");
            if (by == QLatin1String("file"))
                WriteAll(swap, "swapped");
            else if (by == QLatin1String("link"))
                QFile::link("other.txt", swap);
            else
                mkfifo(QFile::encodeName(swap).constData(), 0600);
            rename(QFile::encodeName(swap).constData(), QFile::encodeName(path).constData());
        };
        return saveCase;
    };
    const Check swappedFile = HasText({"list.txt"}, "swapped");
    cases["a list with two names, another file put in its place before it is opened"] =
        replaced("faccessat", "file", swappedFile);
    cases["a list with two names, another file put in its place before it is written"] =
        replaced("flistxattr", "file", swappedFile);
    cases["a list with two names, a link put in its place before it is written"] =
        replaced("flistxattr", "link", StillLinks({"list.txt"}));
    cases["a list with two names, a FIFO put in its place before it is written"] =
        replaced("flistxattr", "FIFO", [](const QString &folder) {
            QVERIFY(S_ISFIFO(Stat(QDir(folder).filePath("list.txt")).st_mode));
        });

    // Lists whose old bytes could not be put back.
    cases["a write-only list with two names"] = Mine(
        [=](const QString &folder) {
            const QString path = HardLinked()(folder);
            chmod(QFile::encodeName(path).constData(), 0200);
            return path;
        },
        "its old text cannot be read",
        [=](const QString &folder) {
            chmod(QFile::encodeName(QDir(folder).filePath("list.txt")).constData(), 0600);
            oldOnBoth(folder);
        });
    cases["a list with two names, larger than a list may hold"] = Mine(
        [=](const QString &folder) {
            const QString path = HardLinked()(folder);
            QFile(path).resize(Unlimited + 1);
            return path;
        },
        "its old text is larger than the 1 MiB",
        [=](const QString &folder) {
            QCOMPARE(QFileInfo(QDir(folder).filePath("list.txt")).size(), Unlimited + 1);
        });

    // Lists the system will not let a rename replace.
    SaveCase &appendOnly = cases["a list set append-only"] = RootMade(
        By::User,
        [=](const QString &folder) {
            const QString path = OwnedList(nobody, 0644)(folder);
            return SetFileFlag(path, FS_APPEND_FL, true) ? path : QString();
        },
        qt_error_string(EPERM), Unchanged("list.txt"));
    appendOnly.needs = Needs::FileFlags;
    appendOnly.cleanUp = [](const QString &folder) {
        SetFileFlag(QDir(folder).filePath("list.txt"), FS_APPEND_FL, false);
    };
    SaveCase &mounted = cases["a bind-mounted list"] = RootMade(
        By::User,
        [=](const QString &folder) {
            const QString path = Old(folder, "list.txt");
            const QString source = Old(folder, "source.txt");
            Own(source, nobody, 0644);
            return BindMount(source, path) ? path : QString();
        },
        {}, HasText({"source.txt"}, NewText));
    mounted.needs = Needs::Mounts;
    mounted.cleanUp = [](const QString &folder) {
        umount2(QFile::encodeName(QDir(folder).filePath("list.txt")).constData(), MNT_DETACH);
    };
}

void TestTextFile::saveKeepsWhatTheOldFileWas() {
    QFETCH(QString, name);
    const SaveCase &saveCase = cases.at(name);
    if ((saveCase.setUpBy == By::Root || saveCase.savedBy == By::Root) && !IsRoot())
        QSKIP("only root can give files and folders to other users and groups, set their flags "
              "and mount them; these tests do not run as root");
    const QString folder = UserFolder(dir, QString::number(qHash(name)));
    if (const QString lacks = Lacks(saveCase.needs, folder); !lacks.isEmpty())
        QSKIP(qPrintable(lacks));
    const auto cleanUp = qScopeGuard([&] {
        if (saveCase.cleanUp)
            saveCase.cleanUp(folder);
    });

    // Runs work as by says, in a child process where asked.
    const auto run = [&](By by, const std::function<QString()> &work, bool inChild = false) {
        if (by == By::User && IsRoot())
            return InChild(work, Nobody(), saveCase.groups);
        return inChild ? InChild(work) : std::optional(work());
    };
    const std::optional<QString> path =
        run(saveCase.setUpBy, [&] { return saveCase.setUp(folder); });
    QVERIFY2(path && !path->isEmpty(), "the set-up failed");
    QStringList files = Entries(folder);
    if (saveCase.folderMode != 0)
        chmod(QFile::encodeName(folder).constData(), saveCase.folderMode);
    const auto save = [&] {
        if (saveCase.fileSizeLimit != 0) {
            // Started as any process starts, then as the programs start; then the limit.
            std::signal(SIGXFSZ, SIG_DFL);
            PrepareProcess();
            rlimit limit{};
            getrlimit(RLIMIT_FSIZE, &limit);
            limit.rlim_cur = saveCase.fileSizeLimit;
            setrlimit(RLIMIT_FSIZE, &limit);
        }
        Calls::faults = saveCase.faults;
        if (saveCase.meanwhile)
            Calls::meanwhile = {saveCase.meanwhileBefore, [&] { saveCase.meanwhile(*path); }};
        Calls::aclsAfterChmod.clear();
        Calls::createdModes.clear();
        Calls::recording = true;
        const QString answer = WriteTextFile(*path, saveCase.text.toStdString(), Unlimited);
        const QString other = Calls::Settle();
        Calls::recording = false;
        Calls::faults = {};
        Calls::meanwhile = {};
        return other.isEmpty() ? answer : answer + " The other save: " + other;
    };
    const std::optional<QString> answer = run(saveCase.savedBy, save, saveCase.fileSizeLimit != 0);
    // The folder's own mode back, for the checks and the clean-up.
    chmod(QFile::encodeName(folder).constData(), 0755);
    QVERIFY2(answer, "the save gave no answer: its process failed, or was killed");

    const QString expected = saveCase.error.contains("%1")
                                 ? saveCase.error.arg(QDir::toNativeSeparators(folder))
                                 : saveCase.error;
    if (expected.isEmpty()) {
        QVERIFY2(answer->isEmpty(), qPrintable(*answer));
        if (!saveCase.meanwhile)
            QCOMPARE(ReadAll(*path), saveCase.text);
    } else {
        QVERIFY2(answer->contains(expected) && answer->contains(QDir::toNativeSeparators(*path)),
                 qPrintable(*answer));
    }
    // A list is said to be incomplete only where it is.
    const QString incomplete = "the list may be incomplete";
    QVERIFY2(expected.contains(incomplete) || !answer->contains(incomplete), qPrintable(*answer));
    if (saveCase.leavesAnEmptyList)
        QCOMPARE(ReadAll(*path), QByteArray());
    if (saveCase.check)
        saveCase.check(folder);
    // Nothing added but a new list, nothing taken: no temporary file is left.
    const QString saved = QFileInfo(*path).fileName();
    if ((expected.isEmpty() || saveCase.leavesAnEmptyList) &&
        QFileInfo(*path).absolutePath() == folder && !files.contains(saved))
        files.append(saved);
    files.sort();
    QCOMPARE(Entries(folder), files);
}

void TestTextFile::saveAboveTheLimitWritesNothing() {
    QTemporaryDir folder;
    const QString fresh = folder.filePath("new.txt");
    const QString kept = folder.filePath("kept.txt");
    WriteAll(kept, "old");
    for (const QString &path : {fresh, kept}) {
        const QString error = WriteTextFile(path, std::string(11, '1'), 10);
        QVERIFY2(error.contains(QDir::toNativeSeparators(path)) && error.contains("11 bytes") &&
                     error.contains("10 bytes"),
                 qPrintable(error));
    }
    QCOMPARE(Entries(folder.path()), QStringList{"kept.txt"});
    QCOMPARE(ReadAll(kept), QByteArray("old"));
    // At the limit it goes through.
    QCOMPARE(WriteTextFile(fresh, std::string(10, '1'), 10), QString());
}

void TestTextFile::newFilesFollowTheUmaskOnEveryThread() {
    // Two threads each saving new lists: every one is made as the process's umask says, and the
    // umask is the same afterwards. A save that sets the umask itself, even for a moment, shows
    // here within a few thousand saves.
    QTemporaryDir folder;
    const mode_t before = umask(077);
    const auto save = [&](char thread) {
        for (int i = 0; i < 3000; ++i)
            WriteTextFile(folder.filePath(QStringLiteral("%1%2.txt").arg(thread).arg(i)), "new",
                          Unlimited);
    };
    std::thread first(save, 'a');
    std::thread second(save, 'b');
    first.join();
    second.join();
    const mode_t after = umask(before);
    QCOMPARE(after, mode_t(077));

    const QStringList files = Entries(folder.path());
    QCOMPARE(files.size(), 6000);
    QStringList open;
    for (const QString &file : files)
        if ((Stat(folder.filePath(file)).st_mode & 0777) != 0600)
            open << file;
    QCOMPARE(open, {});
}

QTEST_APPLESS_MAIN(TestTextFile)
#include "test_text_file.moc"
