// The text files under the dialogs: a read takes the whole regular file up to its limit; a save
// follows links it can resolve, refuses what it must not replace, keeps the old file's owner and
// permissions (never setuid), fits its temporary name wherever the target's name fits, and
// leaves no temporary file behind. The cases run as another user go through a child process
// dropped to "nobody", so this test makes no application and starts no thread.
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QTemporaryDir>
#include <QTest>
#include <cerrno>
#include <functional>
#include <grp.h>
#include <map>
#include <optional>
#include <pwd.h>
#include <sys/stat.h>
#include <sys/wait.h>
#include <unistd.h>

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

bool IsRoot() {
    return geteuid() == 0;
}

// Runs work as nobody in a child process when the tests run as root, else in this process, and
// returns what it returned; nothing when the child failed to drop to nobody or to answer.
std::optional<QString> AsUser(const std::function<QString()> &work) {
    if (!IsRoot())
        return work();
    int channel[2];
    if (pipe(channel) != 0)
        return std::nullopt;
    const pid_t child = fork();
    if (child == 0) {
        close(channel[0]);
        const Account nobody = Nobody();
        if (setgroups(0, nullptr) != 0 || setgid(nobody.Gid) != 0 || setuid(nobody.Uid) != 0)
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
// holds error (the save succeeds when it is empty), and check says what else must hold.
struct SaveCase {
    By setUpBy, savedBy;
    std::function<QString(const QString &folder)> setUp;
    QString error;
    std::function<void(const QString &folder)> check;
};
} // namespace

class TestTextFile : public QObject {
    Q_OBJECT
private slots:
    void readTakesTheWholeFileUpToItsLimit();
    void saveRewritesALinksTargetAndKeepsPermissions();
    void saveRefusesWhatIsNotARegularFile();
    void saveKeepsWhatTheOldFileWas_data();
    void saveKeepsWhatTheOldFileWas();
    void saveAboveTheLimitWritesNothing();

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

    // A list of owner:group and mode before, saved by saver: afterwards nobody's, of mode after.
    const auto owned = [=](Account owner, mode_t before, By saver, mode_t after) {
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
                            QCOMPARE(info.st_uid, nobody.Uid);
                            QCOMPARE(info.st_gid, nobody.Gid);
                            QCOMPARE(info.st_mode & 07777, after);
                        }};
    };
    cases.clear();
    cases["another user's setuid list, saved by root"] = owned(nobody, 04755, By::Root, 0755);
    cases["another user's 0640 list, saved by root"] = owned(nobody, 0640, By::Root, 0640);
    // The group is kept; the owner cannot be, so the member saves it as their own.
    cases["root's group-writable list, saved by a member of its group"] =
        owned({0, nobody.Gid}, 0664, By::User, 0664);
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

    for (const auto &[name, saveCase] : cases)
        QTest::newRow(qPrintable(name)) << name;
}

void TestTextFile::saveKeepsWhatTheOldFileWas() {
    QFETCH(QString, name);
    const SaveCase &saveCase = cases.at(name);
    if ((saveCase.setUpBy == By::Root || saveCase.savedBy == By::Root) && !IsRoot())
        QSKIP("only root can give a file to another user; these tests do not run as root");

    const QString folder = UserFolder(dir, QString::number(qHash(name)));
    const auto run = [](By by, const std::function<QString()> &work) {
        return by == By::Root ? std::optional(work()) : AsUser(work);
    };
    const std::optional<QString> path =
        run(saveCase.setUpBy, [&] { return saveCase.setUp(folder); });
    QVERIFY2(path, "the set-up as the list's user gave no answer");
    const QString files = Entries(folder).join(' ');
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
    // Nothing added, nothing taken: no temporary file is left.
    QCOMPARE(Entries(folder).join(' '), files);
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

QTEST_APPLESS_MAIN(TestTextFile)
#include "test_text_file.moc"
