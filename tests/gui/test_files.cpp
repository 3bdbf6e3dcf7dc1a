// Files that cannot hurt: every load refuses at once what is not a regular file or is too large,
// a save that fails keeps the old file byte for byte, and file names reach the boxes intact.
#include <QDialog>
#include <QDir>
#include <QFile>
#include <QTemporaryDir>
#include <QTest>
#include <QTextEdit>
#include <QTimer>
#include <cerrno>
#include <sys/resource.h>
#include <sys/stat.h>

#include "core/draws_file.h"
#include "core/number_lists.h"
#include "core/number_lists_custom.h"
#include "core/number_lists_sieve.h"
#include "platform/application.h"
#include "platform/memo.h"
#include "platform/text_file.h"
#include "support.h"
#include "windows/Form_Seive.h"
#include "windows/Unit_custom.h"
#include "windows/main_5x36.h"

using namespace WindowTest;

namespace {
const Game Game7x45{7, 45};

// The ways a file reaches the program, each through its real button or key.
enum class Via { CtrlO, SieveLoad, CustomLoad, SieveSave, CustomSave };

// The one box a refused load or failed save shows, and whether it names the path and says why.
bool OneBoxSays(const ScriptedDialogs &dialogs, const QString &path, const QString &why) {
    if (dialogs.Boxes.size() != 1) {
        qWarning("%zu boxes", dialogs.Boxes.size());
        return false;
    }
    const QString box = QString::fromStdString(dialogs.Boxes[0]);
    if (box.contains(QDir::toNativeSeparators(path)) && box.contains(why))
        return true;
    qWarning("%s", qPrintable(box));
    return false;
}

// Runs one load or save of path and tells whether the window or dialog kept what it showed.
bool Run(Via via, const std::string &listText = "1 2 3 4 5 6 7\r\n") {
    switch (via) {
    case Via::CtrlO: {
        const auto form = MakeForm(Game7x45, {SamplePath(Game7x45)});
        const std::string result = form->ResultText;
        const int draws = form->DrawCount();
        form->FormKeyDown(Qt::Key_O, Qt::ControlModifier);
        return form->ResultText == result && form->DrawCount() == draws;
    }
    case Via::SieveLoad:
    case Via::SieveSave: {
        TForm_Sieve sieve(Game7x45);
        sieve.Memo1->SetText(listText);
        const std::string more = sieve.Memo1->Text(), less = sieve.Memo2->Text();
        via == Via::SieveLoad ? sieve.xpButton_LoadClick() : sieve.xpButton_SaveClick();
        return sieve.Memo1->Text() == more && sieve.Memo2->Text() == less;
    }
    case Via::CustomLoad:
    case Via::CustomSave: {
        TForm_Custom custom(Game7x45);
        custom.Memo1->SetText(listText);
        const std::string text = custom.Memo1->Text();
        via == Via::CustomLoad ? custom.xpButton_LoadClick() : custom.xpButton_SaveClick();
        return custom.Memo1->Text() == text;
    }
    }
    return false;
}

// Closes each message box as it comes up, keeping its text.
class BoxReader : public QObject {
public:
    QStringList Texts;
    BoxReader() {
        timer.setInterval(10);
        connect(&timer, &QTimer::timeout, this, [this] {
            auto *box = qobject_cast<QDialog *>(QApplication::activeModalWidget());
            if (const auto *text = box ? box->findChild<QTextEdit *>() : nullptr) {
                Texts.append(text->toPlainText());
                box->accept();
            }
        });
        timer.start();
    }

private:
    QTimer timer;
};

// Lowers the limit on the size of files this process writes (ulimit -f); it comes back on
// destruction. A write past it fails with EFBIG only because the process started as the
// programs start.
class FileSizeLimit {
public:
    explicit FileSizeLimit(rlim_t bytes) {
        getrlimit(RLIMIT_FSIZE, &saved);
        rlimit lowered = saved;
        lowered.rlim_cur = bytes;
        setrlimit(RLIMIT_FSIZE, &lowered);
    }
    ~FileSizeLimit() { setrlimit(RLIMIT_FSIZE, &saved); }
    FileSizeLimit(const FileSizeLimit &) = delete;
    FileSizeLimit &operator=(const FileSizeLimit &) = delete;

private:
    rlimit saved{};
};

// Lines of seven numbers up to at least `bytes` bytes.
std::string ListText(int bytes) {
    std::string text;
    while (static_cast<int>(text.size()) < bytes)
        text += "1 2 3 4 5 6 7\r\n";
    return text;
}

bool MakeFifo(const QString &path) {
    return mkfifo(QFile::encodeName(path).constData(), 0600) == 0;
}
} // namespace

Q_DECLARE_METATYPE(Via)

class TestFiles : public QObject {
    Q_OBJECT
private slots:
    void initTestCase() { PrepareProcess(); }
    void hostileFilesAreRefusedAtOnce_data();
    void hostileFilesAreRefusedAtOnce();
    void failedSaveKeepsTheOldFile_data();
    void failedSaveKeepsTheOldFile();
    void saveAboveTheLoadLimitIsRefused_data();
    void saveAboveTheLoadLimitIsRefused();
    void fileNamesReachTheBoxIntact_data();
    void fileNamesReachTheBoxIntact();

private:
    QTemporaryDir dir;
};

void TestFiles::hostileFilesAreRefusedAtOnce_data() {
    QTest::addColumn<Via>("via");
    QTest::addColumn<QString>("kind");
    QTest::addColumn<QString>("expected");
    const std::pair<Via, const char *> loads[] = {
        {Via::CtrlO, "Ctrl+O"}, {Via::SieveLoad, "Sieve Load"}, {Via::CustomLoad, "Custom Load"}};
    for (const auto &[via, name] : loads) {
        QTest::addRow("%s, FIFO", name) << via << "fifo"
                                        << "is not a regular file";
        QTest::addRow("%s, link to /dev/zero", name) << via << "zero"
                                                     << "is not a regular file";
        QTest::addRow("%s, folder", name) << via << "folder"
                                          << "is not a regular file";
        QTest::addRow("%s, sparse file above the limit", name) << via << "sparse"
                                                               << "is too large";
    }
}

void TestFiles::hostileFilesAreRefusedAtOnce() {
    QFETCH(Via, via);
    QFETCH(QString, kind);
    QFETCH(QString, expected);
    const QString path = dir.filePath(kind + ".txt");
    QFile::remove(path);
    if (kind == "fifo") {
        QVERIFY(MakeFifo(path));
    } else if (kind == "zero") {
        QVERIFY(QFile::link("/dev/zero", path));
    } else if (kind == "folder") {
        QVERIFY(QDir(dir.path()).mkpath(kind + ".txt"));
    } else {
        // One byte above the limit, without the disk space: the size alone must refuse it.
        const std::int64_t limit = via == Via::CtrlO ? MaxDrawsFileBytes : MaxListFileBytes;
        QFile sparse(path);
        QVERIFY(sparse.open(QIODevice::WriteOnly) && sparse.resize(limit + 1));
    }

    ScriptedDialogs dialogs;
    dialogs.Path = path;
    QVERIFY(Run(via));
    QVERIFY(OneBoxSays(dialogs, path, expected));
}

void TestFiles::failedSaveKeepsTheOldFile_data() {
    QTest::addColumn<Via>("via");
    QTest::addColumn<int>("bytes");
    // Below any write buffer, about one, and well above.
    for (const int bytes : {65, 5000, 200000}) {
        QTest::addRow("Sieve Save, %d bytes", bytes) << Via::SieveSave << bytes;
        QTest::addRow("Custom Save, %d bytes", bytes) << Via::CustomSave << bytes;
    }
}

void TestFiles::failedSaveKeepsTheOldFile() {
    QFETCH(Via, via);
    QFETCH(int, bytes);
    QTemporaryDir folder;
    const QString path = folder.filePath("list.txt");
    const QByteArray old("1 2 3 4 5\n");
    WriteAll(path, old);

    ScriptedDialogs dialogs;
    dialogs.Path = path;
    {
        const FileSizeLimit limit(static_cast<rlim_t>(old.size()));
        QVERIFY(Run(via, ListText(bytes)));
    }
    QVERIFY(OneBoxSays(dialogs, path, qt_error_string(EFBIG)));
    QCOMPARE(ReadAll(path), old);
    QCOMPARE(Entries(folder.path()), QStringList{"list.txt"});

    // Without the limit the same save goes through.
    QVERIFY(Run(via, ListText(bytes)));
    QCOMPARE(dialogs.Boxes.size(), 1);
    QVERIFY(ReadAll(path).size() >= bytes);
}

void TestFiles::saveAboveTheLoadLimitIsRefused_data() {
    QTest::addColumn<Via>("via");
    QTest::addColumn<QByteArray>("list");
    QTest::addColumn<bool>("over");
    const auto atTheLimit = [](const QByteArray &head, const QByteArray &line) {
        QByteArray bytes = head;
        while (bytes.size() < MaxListFileBytes)
            bytes += line;
        bytes.truncate(MaxListFileBytes);
        return bytes;
    };
    // A list that loads, at the limit, grows when the dialog writes its own line ends.
    const QByteArray lfLines = atTheLimit({}, "1 2 3 4 5 6 7\n");
    const QByteArray noLastEnd = atTheLimit("1 5 9\r\n<-->\r\n", "13 20 26 31 34\r\n");
    QVERIFY(!noLastEnd.endsWith('\n'));
    for (const bool over : {false, true}) {
        const char *where = over ? "over an old list" : "as a new file";
        QTest::addRow("Custom Save of LF lines, %s", where) << Via::CustomSave << lfLines << over;
        QTest::addRow("Sieve Save of a list without a last line end, %s", where)
            << Via::SieveSave << noLastEnd << over;
    }
}

void TestFiles::saveAboveTheLoadLimitIsRefused() {
    QFETCH(Via, via);
    QFETCH(QByteArray, list);
    QFETCH(bool, over);
    QTemporaryDir folder;
    const QString loaded = folder.filePath("loaded.txt");
    WriteAll(loaded, list);
    const QString saved = folder.filePath("saved.txt");
    if (over)
        WriteAll(saved, "1 2 3 4 5 6 7\r\n");
    const QStringList files = Entries(folder.path());

    ScriptedDialogs dialogs;
    dialogs.Answers = {loaded, saved};
    std::size_t size = 0;
    if (via == Via::SieveSave) {
        TForm_Sieve sieve(Game7x45);
        sieve.xpButton_LoadClick();
        size = JoinSieveFile(sieve.Memo1->Lines(), sieve.Memo2->Lines()).size();
        sieve.xpButton_SaveClick();
    } else {
        TForm_Custom custom(Game7x45);
        custom.xpButton_LoadClick();
        size = CustomFileBytes(custom.Memo1->TextLines()).size();
        custom.xpButton_SaveClick();
    }
    QCOMPARE(dialogs.FileDialogs, 2);
    QVERIFY(size > static_cast<std::size_t>(MaxListFileBytes));
    // The load went through; the save is refused with its size and the limit.
    QVERIFY(OneBoxSays(dialogs, saved, QStringLiteral("%1 bytes").arg(size)));
    QVERIFY(QString::fromStdString(dialogs.Boxes[0]).contains("1 MiB"));
    QCOMPARE(Entries(folder.path()), files);
    if (over)
        QCOMPARE(ReadAll(saved), QByteArray("1 2 3 4 5 6 7\r\n"));
}

void TestFiles::fileNamesReachTheBoxIntact_data() {
    QTest::addColumn<Via>("via");
    QTest::addColumn<QString>("name");
    const std::pair<Via, const char *> ways[] = {
        {Via::CtrlO, "Ctrl+O"}, {Via::SieveLoad, "Sieve Load"}, {Via::CustomSave, "Custom Save"}};
    for (const auto &[via, way] : ways) {
        QTest::addRow("%s, Latin", way) << via << QString::fromUtf8("Müller");
        QTest::addRow("%s, Cyrillic", way) << via << QString::fromUtf8("Тираж");
    }
}

void TestFiles::fileNamesReachTheBoxIntact() {
    QFETCH(Via, via);
    QFETCH(QString, name);
    // A folder where a file is expected: refused by a load, unwritable below for a save.
    QVERIFY(QDir(dir.path()).mkpath(name));
    const QString path =
        via == Via::CustomSave ? dir.filePath(name + "/missing/list.txt") : dir.filePath(name);

    ScriptedDialogs dialogs;
    dialogs.Path = path;
    dialogs.RealBoxes = true;
    BoxReader reader;
    QVERIFY(Run(via));
    QCOMPARE(reader.Texts.size(), 1);
    QVERIFY2(reader.Texts[0].contains(QDir::toNativeSeparators(path)), qPrintable(reader.Texts[0]));
}

QTEST_MAIN(TestFiles)
#include "test_files.moc"
