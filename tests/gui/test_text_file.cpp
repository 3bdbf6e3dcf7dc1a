// The text files under the dialogs: a read takes the whole regular file up to its limit; a save
// follows links it can resolve and may follow, refuses what it must not replace, keeps the old
// file's owner, permissions and ACL (never setuid), makes a new file as the system makes any,
// fits its temporary name wherever the target's name fits, and leaves no temporary file behind.
// The cases run as another user go through a child process dropped to "nobody", so this test
// makes no application; its only threads are those of the umask test.
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QTemporaryDir>
#include <QTest>
#include <acl/libacl.h>
#include <cerrno>
#include <fstream>
#include <functional>
#include <grp.h>
#include <iterator>
#include <map>
#include <optional>
#include <pwd.h>
#include <sys/acl.h>
#include <sys/stat.h>
#include <sys/wait.h>
#include <thread>
#include <unistd.h>
#include <vector>

#include "platform/text_file.h"
#include "support.h"

using namespace WindowTest;

namespace {
const std::int64_t Unlimited = 1 << 20;

struct Account {
    uid_t Uid;
    gid_t Gid;
};

// The account the user-side cases run as when the tests run as root.
Account Nobody() {
    const passwd *user = getpwnam("nobody");
    return {user ? user->pw_uid : 65534, user ? user->pw_gid : 65534};
}

// A group that nobody is in unless a case makes them a member of it.
const gid_t Shared = 3000;

bool IsRoot() {
    return geteuid() == 0;
}

// Runs work as nobody in a child process when the tests run as root, else in this process, and
// returns what it returned; nothing when the child failed to drop to nobody or to answer. As
// root, the child is also a member of groups, besides its own.
std::optional<QString> AsUser(const std::function<QString()> &work,
                              const std::vector<gid_t> &groups = {}) {
    if (!IsRoot())
        return work();
    int channel[2];
    if (pipe(channel) != 0)
        return std::nullopt;
    const pid_t child = fork();
    if (child == 0) {
        close(channel[0]);
        const Account nobody = Nobody();
        if (setgroups(groups.size(), groups.data()) != 0 || setgid(nobody.Gid) != 0 ||
            setuid(nobody.Uid) != 0)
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

// The ACL of path as text, ids as numbers: its access ACL, or its folder's default.
QString AclText(const QString &path, acl_type_t type = ACL_TYPE_ACCESS) {
    const acl_t acl = acl_get_file(QFile::encodeName(path).constData(), type);
    if (!acl)
        return QStringLiteral("<no ACL: %1>").arg(qt_error_string(errno));
    char *text = acl_to_any_text(acl, nullptr, ',', TEXT_NUMERIC_IDS);
    const QString result = QString::fromLatin1(text);
    acl_free(text);
    acl_free(acl);
    return result;
}

bool SetAcl(const QString &path, const char *text, acl_type_t type = ACL_TYPE_ACCESS) {
    const acl_t acl = acl_from_text(text);
    const bool set = acl && acl_set_file(QFile::encodeName(path).constData(), type, acl) == 0;
    if (acl)
        acl_free(acl);
    return set;
}

// Whether the file system under path keeps ACLs.
bool KeepsAcls(const QString &path) {
    const acl_t acl = acl_get_file(QFile::encodeName(path).constData(), ACL_TYPE_ACCESS);
    if (!acl)
        return errno != ENOTSUP;
    acl_free(acl);
    return true;
}

// Makes a chain of links named link0..link<count - 1> in folder, each to the next, the last
// to end; returns the first.
QString LinkChain(const QString &folder, int count, const QString &end) {
    for (int i = 0; i < count; ++i)
        QFile::link(i + 1 < count ? QStringLiteral("link%1").arg(i + 1) : end,
                    QDir(folder).filePath(QStringLiteral("link%1").arg(i)));
    return QDir(folder).filePath("link0");
}

// Who sets a case up and who saves: this process as root, or the list's user.
enum class By { Root, User };

// One save: its set-up makes the files and returns the path to save to; the save's answer
// holds error (the save succeeds when it is empty), and check says what else must hold. A
// user who saves is also a member of groups; folderMode, where set, is the case folder's mode
// during the save; acls marks a case that needs a file system that keeps ACLs.
struct SaveCase {
    By setUpBy, savedBy;
    std::function<QString(const QString &folder)> setUp;
    QString error;
    std::function<void(const QString &folder)> check;
    std::vector<gid_t> groups = {};
    mode_t folderMode = 0;
    bool acls = false;
};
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
    const TextFile whole = ReadTextFile(path, 1 << 20);
    QVERIFY2(whole.Ok(), qPrintable(whole.Error));
    QCOMPARE(whole.Bytes, text);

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
    const Account nobody = Nobody();
    const auto old = [](const QString &folder, const QString &name) {
        const QString path = QDir(folder).filePath(name);
        WriteAll(path, "old");
        return path;
    };
    const auto unchanged = [](const QString &name) {
        return [name](const QString &folder) {
            QCOMPARE(ReadAll(QDir(folder).filePath(name)), QByteArray("old"));
        };
    };
    const QString loop = qt_error_string(ELOOP);

    // A list of owner:group and mode before, saved by saver, who is also a member of groups:
    // afterwards of owner:group kept and of mode after.
    const auto owned = [=](Account owner, mode_t before, By saver, Account kept, mode_t after,
                           std::vector<gid_t> groups = {}) {
        return SaveCase{By::Root,
                        saver,
                        [=](const QString &folder) {
                            const QString path = old(folder, "list.txt");
                            Own(path, owner, before);
                            return path;
                        },
                        {},
                        [=](const QString &folder) {
                            const struct stat info = Stat(QDir(folder).filePath("list.txt"));
                            QCOMPARE(info.st_uid, kept.Uid);
                            QCOMPARE(info.st_gid, kept.Gid);
                            QCOMPARE(info.st_mode & 07777, after);
                        },
                        std::move(groups)};
    };
    cases.clear();
    cases["another user's setuid list, saved by root"] =
        owned(nobody, 04755, By::Root, nobody, 0755);
    cases["another user's 0640 list, saved by root"] = owned(nobody, 0640, By::Root, nobody, 0640);
    // The group is kept; the owner cannot be, so the member saves it as their own.
    cases["root's group-writable list, saved by a member of its group"] =
        owned({0, Shared}, 0660, By::User, {nobody.Uid, Shared}, 0660, {Shared});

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
        SaveCase{By::Root, By::Root,
                 [=](const QString &folder) {
                     const QString path = old(folder, "list.txt");
                     Own(path, {0, 0}, 0444);
                     return path;
                 },
                 "is read-only",
                 [=](const QString &folder) {
                     unchanged("list.txt")(folder);
                     QCOMPARE(Stat(QDir(folder).filePath("list.txt")).st_mode & 07777, 0444u);
                 }};

    // In a sticky folder that everyone may write, root's secret and a link to it named
    // report.txt, made by owner; the folder is root's unless owner owns it.
    const auto planted = [=](Account owner, bool folderIsTheirs, const QString &to) {
        return [=](const QString &folder) {
            Own(folder, folderIsTheirs ? owner : Account{0, 0}, 01777);
            Own(old(folder, "secret.txt"), {0, 0}, 0600);
            const QString link = QDir(folder).filePath("report.txt");
            QFile::link(to, link);
            lchown(QFile::encodeName(link).constData(), owner.Uid, owner.Gid);
            return link;
        };
    };
    const auto secretIs = [=](const QByteArray &text) {
        return [=](const QString &folder) {
            QCOMPARE(ReadAll(QDir(folder).filePath("secret.txt")), text);
            QVERIFY(QFileInfo(QDir(folder).filePath("report.txt")).isSymLink());
        };
    };
    const QString denied = qt_error_string(EACCES);
    cases["a link another user planted in a sticky folder, saved by root"] =
        SaveCase{By::Root, By::Root, planted(nobody, false, "secret.txt"), denied, secretIs("old")};
    cases["a dangling link another user planted in a sticky folder, saved by root"] =
        SaveCase{By::Root, By::Root, planted(nobody, false, "made.txt"), denied, secretIs("old")};
    cases["root's own link in a sticky folder"] =
        SaveCase{By::Root, By::Root, planted({0, 0}, false, "secret.txt"), {}, secretIs("new")};
    cases["a link of the sticky folder's owner"] =
        SaveCase{By::Root, By::Root, planted(nobody, true, "secret.txt"), {}, secretIs("new")};

    // A case the list's user sets up and saves.
    using SetUp = std::function<QString(const QString &)>;
    using Check = std::function<void(const QString &)>;
    const auto mine = [](SetUp setUp, const QString &error, Check check) {
        return SaveCase{By::User, By::User, std::move(setUp), error, std::move(check)};
    };
    const auto linked = [](const QString &folder, const QString &name, const QString &to) {
        QFile::link(to, QDir(folder).filePath(name));
        return QDir(folder).filePath(name);
    };
    const auto stillLinks = [](const QStringList &names) {
        return [names](const QString &folder) {
            for (const QString &name : names)
                QVERIFY2(QFileInfo(QDir(folder).filePath(name)).isSymLink(), qPrintable(name));
        };
    };

    cases["the user's own read-only list"] = mine(
        [=](const QString &folder) {
            const QString path = old(folder, "list.txt");
            chmod(QFile::encodeName(path).constData(), 0444);
            return path;
        },
        "is read-only",
        [=](const QString &folder) {
            unchanged("list.txt")(folder);
            QCOMPARE(Stat(QDir(folder).filePath("list.txt")).st_mode & 07777, 0444u);
        });
    cases["a folder that forbids new files"] = mine(
        [=](const QString &folder) {
            const QString path = old(folder, "list.txt");
            chmod(QFile::encodeName(folder).constData(), 0555);
            return path;
        },
        "folder \"%1\"", unchanged("list.txt"));
    cases["a link to itself"] =
        mine([=](const QString &folder) { return linked(folder, "self.txt", "self.txt"); }, loop,
             stillLinks({"self.txt"}));
    cases["two links to each other"] = mine(
        [=](const QString &folder) {
            linked(folder, "b.txt", "a.txt");
            return linked(folder, "a.txt", "b.txt");
        },
        loop, stillLinks({"a.txt", "b.txt"}));
    cases["a chain of 41 links, one more than the system follows"] = mine(
        [=](const QString &folder) {
            old(folder, "list.txt");
            return LinkChain(folder, 41, "list.txt");
        },
        loop,
        [=](const QString &folder) {
            unchanged("list.txt")(folder);
            stillLinks({"link0"})(folder);
        });
    cases["a chain of 40 links"] = mine(
        [=](const QString &folder) {
            old(folder, "list.txt");
            return LinkChain(folder, 40, "list.txt");
        },
        {}, stillLinks({"link0"}));
    cases["a name of 255 bytes"] = mine(
        [=](const QString &folder) { return old(folder, QString(251, 'n') + ".txt"); }, {}, {});
    cases["a path of 4095 bytes"] = mine(
        [=](const QString &folder) {
            // Folders of 200 bytes down to where one name of at most 255 bytes ends the path.
            QString path = folder;
            while (QFile::encodeName(path).size() + 1 + 255 < 4095) {
                path += '/' + QString(200, 'd');
                QDir().mkdir(path);
            }
            return old(path, QString(4095 - QFile::encodeName(path).size() - 1, 'p'));
        },
        {}, {});

    cases["a folder one may write and enter but not list"] =
        mine([=](const QString &folder) { return old(folder, "list.txt"); }, {}, {});
    cases["a folder one may write and enter but not list"].folderMode = 0333;
    cases["a folder's path with a trailing slash"] = mine(
        [=](const QString &folder) {
            QDir(folder).mkdir("sub");
            return QDir(folder).filePath("sub") + '/';
        },
        "not a regular file",
        [=](const QString &folder) { QCOMPARE(Entries(QDir(folder).filePath("sub")), {}); });

    // The named user keeps their right, the owning group gains none.
    const char *withAcl = "user::rw-,user:1000:rw-,group::r--,mask::rw-,other::---";
    cases["the user's own list with an access ACL"] = mine(
        [=](const QString &folder) {
            const QString path = old(folder, "list.txt");
            chmod(QFile::encodeName(path).constData(), 0640);
            SetAcl(path, withAcl);
            return path;
        },
        {},
        [=](const QString &folder) {
            QCOMPARE(AclText(QDir(folder).filePath("list.txt")), QString(withAcl));
        });
    // A new list gets what any new file there gets: the folder's default, less nothing.
    const char *folderDefault = "user::rw-,group::r--,group:3000:rw-,mask::rw-,other::---";
    cases["a new list in a folder with a default ACL"] = mine(
        [=](const QString &folder) {
            SetAcl(folder, folderDefault, ACL_TYPE_DEFAULT);
            return QDir(folder).filePath("new.txt");
        },
        {},
        [=](const QString &folder) {
            QCOMPARE(AclText(QDir(folder).filePath("new.txt")), QString(folderDefault));
        });
    // An old list keeps exactly what it had: no ACL, its mode.
    cases["a list without an ACL in a folder with a default ACL"] = mine(
        [=](const QString &folder) {
            const QString path = old(folder, "list.txt");
            chmod(QFile::encodeName(path).constData(), 0640);
            SetAcl(folder, folderDefault, ACL_TYPE_DEFAULT);
            return path;
        },
        {},
        [=](const QString &folder) {
            const QString path = QDir(folder).filePath("list.txt");
            QCOMPARE(AclText(path), QString("user::rw-,group::r--,other::---"));
            QCOMPARE(acl_extended_file(QFile::encodeName(path).constData()), 0);
        });
    for (const char *name :
         {"the user's own list with an access ACL", "a new list in a folder with a default ACL",
          "a list without an ACL in a folder with a default ACL"})
        cases[name].acls = true;

    for (const auto &[name, saveCase] : cases)
        QTest::newRow(qPrintable(name)) << name;
}

void TestTextFile::saveKeepsWhatTheOldFileWas() {
    QFETCH(QString, name);
    const SaveCase &saveCase = cases.at(name);
    if ((saveCase.setUpBy == By::Root || saveCase.savedBy == By::Root) && !IsRoot())
        QSKIP("only root can give files and folders to other users and groups; these tests do "
              "not run as root");

    if (saveCase.acls && !KeepsAcls(dir.path()))
        QSKIP("the file system of the temporary folder keeps no ACLs");

    const QString folder = UserFolder(dir, QString::number(qHash(name)));
    const auto run = [&](By by, const std::function<QString()> &work) {
        return by == By::Root ? std::optional(work()) : AsUser(work, saveCase.groups);
    };
    const std::optional<QString> path =
        run(saveCase.setUpBy, [&] { return saveCase.setUp(folder); });
    QVERIFY2(path, "the set-up as the list's user gave no answer");
    QStringList files = Entries(folder);
    if (saveCase.folderMode != 0)
        chmod(QFile::encodeName(folder).constData(), saveCase.folderMode);
    const std::optional<QString> answer =
        run(saveCase.savedBy, [&] { return WriteTextFile(*path, "new", Unlimited); });
    // The folder's own mode back, for the checks and the clean-up.
    chmod(QFile::encodeName(folder).constData(), 0755);
    QVERIFY2(answer, "the save as the list's user gave no answer");

    const QString expected = saveCase.error.contains("%1")
                                 ? saveCase.error.arg(QDir::toNativeSeparators(folder))
                                 : saveCase.error;
    if (expected.isEmpty()) {
        QVERIFY2(answer->isEmpty(), qPrintable(*answer));
        QCOMPARE(ReadAll(*path), QByteArray("new"));
    } else {
        QVERIFY2(answer->contains(expected) && answer->contains(QDir::toNativeSeparators(*path)),
                 qPrintable(*answer));
    }
    if (saveCase.check)
        saveCase.check(folder);
    // Nothing added but a new list, nothing taken: no temporary file is left.
    const QString saved = QFileInfo(*path).fileName();
    if (expected.isEmpty() && QFileInfo(*path).absolutePath() == folder && !files.contains(saved))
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
