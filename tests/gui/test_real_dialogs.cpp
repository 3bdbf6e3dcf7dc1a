// The real message boxes and file dialogs, on a screen of 1024 x 768: boxes that fit the screen
// and their caption and close by Enter, Esc or OK; file dialogs' captions and starting folders.
#include <QApplication>
#include <QDialog>
#include <QDialogButtonBox>
#include <QDir>
#include <QFile>
#include <QFileDialog>
#include <QLineEdit>
#include <QPushButton>
#include <QScopeGuard>
#include <QScreen>
#include <QScrollBar>
#include <QTemporaryDir>
#include <QTest>
#include <QTextBlock>
#include <QTextEdit>
#include <QTextLayout>
#include <QTimer>
#include <climits>
#include <functional>

#include "core/draws_file.h"
#include "platform/application.h"
#include "platform/dialogs.h"

namespace {
// The longest text a load shows: every listed line number as long as a line number gets.
std::string LongestIncorrectLinesMessage() {
    // Each of the MaxListedIncorrectLines entries counts down from INT_MAX, so every number keeps
    // ten digits (2147483647, 2147483646, and so on) and no two entries repeat.
    DrawsFileContents contents;
    for (int i = 0; i < MaxListedIncorrectLines; ++i)
        contents.IncorrectLines += std::to_string(INT_MAX - i) + " ";
    // The count is made as wide as an int gets too, so that wherever IncorrectLinesMessage shows
    // it, it adds the most characters.
    contents.IncorrectCount = INT_MAX;
    return IncorrectLinesMessage(contents);
}

// Runs show, which opens a modal dialog, and work inside that dialog once it is on the screen.
// A dialog that work leaves open is closed, and reported.
bool WithModalDialog(const std::function<void()> &show,
                     const std::function<void(QDialog &)> &work) {
    // Stays false unless the guard below finds the dialog already hidden when work returns; it is
    // read only after show() has come back.
    bool closed = false;
    // A zero-time timer fires only once an event loop runs; show() blocks in the modal dialog's
    // own loop, so the lambda runs inside that loop, with the dialog already the active modal
    // widget.
    QTimer::singleShot(0, [&] {
        // Null where show opened no modal widget, or one that is not a QDialog; closed then stays
        // false.
        auto *dialog = qobject_cast<QDialog *>(QApplication::activeModalWidget());
        // QVERIFY and QCOMPARE return from the lambda on failure, and the guard still runs then.
        // Without the reject, show() would never return and the test would hang.
        const auto closeLeftOver = qScopeGuard([&] {
            closed = dialog && !dialog->isVisible();
            if (dialog && !closed)
                dialog->reject();
        });
        QVERIFY(dialog);
        // Keys and clicks sent by work reach the dialog only once its window is active.
        QVERIFY(QTest::qWaitForWindowActive(dialog));
        work(*dialog);
    });
    show();
    return closed;
}
} // namespace

// QTest::addColumn needs a registered metatype, so that boxClosesByEnterEscOrOk_data can hold each
// way of closing as a column of std::function.
Q_DECLARE_METATYPE(std::function<void(QDialog &)>)

class TestRealDialogs : public QObject {
    Q_OBJECT
private slots:
    void initTestCase();
    void boxFitsTheScreenAndItsCaption_data();
    void boxFitsTheScreenAndItsCaption();
    void boxClosesByEnterEscOrOk_data();
    void boxClosesByEnterEscOrOk();
    void fileDialogsStartWhereEachWasLastUsed();
};

// Runs once, before the first test function. The caption set here is the one every box is compared
// with. The fit checks assume the 1024 x 768 screen that main's configuration file asks for, so
// any other screen fails here first.
void TestRealDialogs::initTestCase() {
    SetDialogs(nullptr);
    SetApplicationTitle(QStringLiteral("Quorvel 7x45"));
    QCOMPARE(QGuiApplication::primaryScreen()->availableGeometry(), QRect(0, 0, 1024, 768));
}

// Each row gives a text, whether it is shown as an error, and whether its first paragraph should
// fit on one line of the box.
void TestRealDialogs::boxFitsTheScreenAndItsCaption_data() {
    QTest::addColumn<QByteArray>("text");
    QTest::addColumn<bool>("error");
    QTest::addColumn<bool>("oneLine");
    QTest::newRow("shortest error") << QByteArray("Unknown error") << true << true;
    QTest::newRow("missing draws file")
        << QByteArray("Error - file 7x45.txt not found!") << false << true;
    // Many ten-digit numbers with blanks between them: too wide for one line, so the box must wrap
    // them at the blanks.
    QTest::newRow("longest incorrect lines")
        << QByteArray::fromStdString(LongestIncorrectLinesMessage()) << false << false;
    // Twenty thousand digits without a blank: the box can wrap this only inside the word, which
    // the idealWidth check below requires.
    QTest::newRow("one run without a blank")
        << "Line 1 of the \"Less\" list: '" + QByteArray(20000, '9') +
               "' is not a valid integer value"
        << true << false;
}

void TestRealDialogs::boxFitsTheScreenAndItsCaption() {
    QFETCH(QByteArray, text);
    QFETCH(bool, error);
    QFETCH(bool, oneLine);
    const std::string message = text.toStdString();
    const bool closed = WithModalDialog(
        [&] {
            error ? Dialogs().ShowError(nullptr, message) : Dialogs().ShowMessage(nullptr, message);
        },
        [&](QDialog &box) {
            QCOMPARE(box.windowTitle(), QStringLiteral("Quorvel 7x45"));
            // frameGeometry takes in the title bar and borders, so the whole window must lie on
            // the screen, not only its client area; on failure the box's place and size are
            // printed.
            QVERIFY2(QRect(0, 0, 1024, 768).contains(box.frameGeometry()),
                     qPrintable(QStringLiteral("box at %1,%2 size %3x%4")
                                    .arg(box.x())
                                    .arg(box.y())
                                    .arg(box.width())
                                    .arg(box.height())));
            // The caption in a bold title font, and the title bar's icon and buttons beside it.
            QFont titleFont = box.font();
            // The 100 pixels beyond the bold caption leave room for the title bar's icon and
            // buttons; a narrower box fails here.
            titleFont.setBold(true);
            QVERIFY(box.width() >=
                    QFontMetrics(titleFont).horizontalAdvance(box.windowTitle()) + 100);

            // Every line of the text can be scrolled to, and none runs past the right edge.
            auto *shown = box.findChild<QTextEdit *>();
            QVERIFY(shown);
            const QString sent = QString::fromStdString(message);
            // An error box shows the text as ErrorBoxText makes it from what was sent; a message
            // box shows it unchanged.
            QCOMPARE(shown->toPlainText(), error ? ErrorBoxText(sent) : sent);
            // These are the pixels of the document below the view. A document 900 pixels tall in a
            // 600-pixel viewport leaves 300 hidden, so the scroll bar must reach at least 300.
            const int hidden =
                qCeil(shown->document()->size().height()) - shown->viewport()->height();
            QVERIFY(hidden <= 0 || shown->verticalScrollBar()->maximum() >= hidden);
            // No laid-out line is wider than the view, so nothing needs horizontal scrolling, even
            // in the row without blanks.
            QVERIFY(shown->document()->idealWidth() <= shown->viewport()->width());
            // A short text is not wrapped.
            QCOMPARE(shown->document()->firstBlock().layout()->lineCount() == 1, oneLine);
            // Accepting hides the box, so the guard reports it closed. A failed check above
            // returns before this line and leaves the guard to reject the box, which gives false.
            box.accept();
        });
    QVERIFY(closed);
}

void TestRealDialogs::boxClosesByEnterEscOrOk_data() {
    using Close = std::function<void(QDialog &)>;
    QTest::addColumn<Close>("close");
    const auto key = [](Qt::Key k) {
        // Keys go to the box's window, so they reach whichever child has focus, as a user's key
        // would.
        return Close([k](QDialog &box) { QTest::keyClick(box.windowHandle(), k); });
    };
    QTest::newRow("Enter") << key(Qt::Key_Return);
    // Qt::Key_Enter is the keypad's Enter, a different key from Return, so both are tried.
    QTest::newRow("keypad Enter") << key(Qt::Key_Enter);
    QTest::newRow("Esc") << key(Qt::Key_Escape);
    QTest::newRow("OK") << Close([](QDialog &box) {
        QTest::mouseClick(box.findChild<QDialogButtonBox *>()->button(QDialogButtonBox::Ok),
                          Qt::LeftButton);
    });
    // With the focus in the text, Return reaches the text edit first; the box must still close on
    // it.
    QTest::newRow("Enter after a click in the text") << Close([](QDialog &box) {
        auto *shown = box.findChild<QTextEdit *>();
        QVERIFY(shown);
        // A click near the viewport's top left corner moves the focus into the text, as the next
        // line checks.
        QTest::mouseClick(shown->viewport(), Qt::LeftButton, {}, QPoint(5, 5));
        QVERIFY(shown->hasFocus());
        QTest::keyClick(box.windowHandle(), Qt::Key_Return);
    });
}

void TestRealDialogs::boxClosesByEnterEscOrOk() {
    QFETCH(std::function<void(QDialog &)>, close);
    const std::string longest = LongestIncorrectLinesMessage();
    // Tried on the box with the most text. WithModalDialog gives true only where close itself hid
    // the box; a box left open is rejected and reported as not closed.
    QVERIFY(WithModalDialog([&] { Dialogs().ShowMessage(nullptr, longest); }, close));
}

void TestRealDialogs::fileDialogsStartWhereEachWasLastUsed() {
    QTemporaryDir root;
    // Three folders: current becomes the working folder, a holds the list to open, and b is where
    // the save goes.
    for (const char *folder : {"current", "a", "b"})
        QVERIFY(QDir(root.path()).mkdir(folder));
    const QString current = root.filePath("current"), a = root.filePath("a"),
                  b = root.filePath("b");
    // Opening for writing creates an empty list.txt, so the first Load has an existing file to
    // choose; the QFile is closed when the statement ends.
    QVERIFY(QFile(a + "/list.txt").open(QIODevice::WriteOnly));
    const QString before = QDir::currentPath();
    // The working folder is put back however the test ends, even after a failed check.
    const auto restore = qScopeGuard([&] { QDir::setCurrent(before); });
    QVERIFY(QDir::setCurrent(current));

    // Three owners: the steps expect each owner, and each of Load and Save, to remember its own
    // last folder.
    QWidget mainWindow, sieve, custom;
    struct Step {
        const char *what;
        QWidget *owner;
        bool save;
        QString preset;
        QString caption;
        QString startsIn;
        QString choose; // empty: Cancel
    };
    // Order matters, since each step expects the folder that earlier steps left. Sieve's first
    // Load starts in current and picks a/list.txt, so its next Load starts in a. Its Save still
    // starts in current, and after picking b/saved.txt it starts in b. Custom's Load starts in
    // current, and cancelling it leaves it there. Meanwhile sieve's Load still starts in a. A
    // preset path starts in its own folder; a bare preset name starts in the working folder.
    const std::vector<Step> steps{
        {"first Load", &sieve, false, {}, "Open", current, a + "/list.txt"},
        {"Load again", &sieve, false, {}, "Open", a, {}},
        {"Save keeps its own folder", &sieve, true, {}, "Save As", current, b + "/saved.txt"},
        {"Save again", &sieve, true, {}, "Save As", b, {}},
        {"another dialog's Load", &custom, false, {}, "Open", current, {}},
        {"a cancel remembers nothing", &custom, false, {}, "Open", current, {}},
        {"the first Load still remembers", &sieve, false, {}, "Open", a, {}},
        {"a draws file's name", &mainWindow, false, b + "/6x49.txt", "Open", b, {}},
        {"a bare name", &mainWindow, false, "6x49.txt", "Open", current, {}},
    };
    for (const Step &step : steps) {
        // Stays unset where the dialog call gives no value; value_or below turns that into the
        // empty string that a Cancel step expects.
        std::optional<QString> chosen;
        const bool closed = WithModalDialog(
            [&] {
                chosen = step.save ? Dialogs().SaveFile(step.owner, step.preset)
                                   : Dialogs().OpenFile(step.owner, step.preset);
            },
            [&](QDialog &dialog) {
                auto *files = qobject_cast<QFileDialog *>(&dialog);
                QVERIFY2(files, step.what);
                QCOMPARE(files->windowTitle(), step.caption);
                // The folder the dialog shows when it opens, as an absolute path, compared with
                // where the step expects it to start.
                QCOMPARE(files->directory().absolutePath(), step.startsIn);
                if (step.choose.isEmpty())
                    return files->reject();
                // Typed into the name box, as a user may type a whole path.
                auto *name = files->findChild<QLineEdit *>(QStringLiteral("fileNameEdit"));
                QVERIFY(name);
                name->setText(step.choose);
                // Return in the name box accepts the dialog with the typed path, as the Open or
                // Save button would.
                QTest::keyClick(name, Qt::Key_Return);
            });
        QVERIFY2(closed, step.what);
        // A chosen path must come back exactly as it was typed.
        QCOMPARE(chosen.value_or(QString()), step.choose);
    }
}

// The variable is set before QApplication is made. It selects the offscreen platform, whose
// configuration file gives the screen its size; QUORVEL_TEST_DATA is joined into the path at
// compile time.
int main(int argc, char **argv) {
    // The smallest screen the windows are made for.
    qputenv("QT_QPA_PLATFORM",
            "offscreen:configfile=" QUORVEL_TEST_DATA "/window/screen_1024x768.json");
    QApplication app(argc, argv);
    TestRealDialogs test;
    // Runs the private slots in order, initTestCase first, and returns nonzero where any test
    // failed.
    return QTest::qExec(&test, argc, argv);
}

#include "test_real_dialogs.moc"
