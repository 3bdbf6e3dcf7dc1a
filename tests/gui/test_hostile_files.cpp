// Hostile draws files through the real window's LoadDrawsFile, after a correct file was loaded:
// the expected messages, then either everything of the earlier file kept or the new draws taken,
// and a window whose grid, combo and analysis agree with each other.
#include <QFile>
#include <QTemporaryDir>
#include <QTest>

#include "core/draws_file.h"
#include "doubles/scripted_dialogs.h"
#include "platform/string_grid.h"
#include "platform/xp_controls.h"
#include "windows/main_5x36.h"

namespace {

constexpr int MB = 1024 * 1024;

QByteArray Repeat(const QByteArray &piece, int bytes) {
    QByteArray text;
    text.reserve(bytes + piece.size());
    while (text.size() < bytes)
        text += piece;
    return text;
}

QByteArray DrawLine(const Game &game, int index) {
    QByteArray line;
    if (game.Format() == DrawsFormat::Dated)
        line = QByteArray::number(50000 - index) + " 01.02.2010 ";
    for (int j = 0; j < game.NumbersPerDraw; ++j)
        line += QByteArray::number(index % 30 + j + 1) + (j + 1 < game.NumbersPerDraw ? " " : "");
    return line;
}

// The message when every one of `lines` lines is incorrect: the highest-numbered are listed.
std::string AllIncorrect(int lines) {
    std::string text = "Error - incorrect lines: ";
    for (int i = lines; i >= 1 && i > lines - MaxListedIncorrectLines; --i)
        text += std::to_string(i) + " ";
    if (lines > MaxListedIncorrectLines)
        text += "and " + std::to_string(lines - MaxListedIncorrectLines) + " more";
    return text;
}

// What a load leaves: the draws taken, or none (-1) when the earlier file's draws stay.
struct Outcome {
    int Plain;
    int Dated;
};

} // namespace

Q_DECLARE_METATYPE(Outcome)
Q_DECLARE_METATYPE(std::vector<std::string>)

class TestHostileFiles : public QObject {
    Q_OBJECT
private slots:
    void loadKeepsTheWindowWhole_data();
    void loadKeepsTheWindowWhole();

private:
    ScriptedDialogs dialogs;
};

void TestHostileFiles::loadKeepsTheWindowWhole_data() {
    QTest::addColumn<int>("game");
    QTest::addColumn<QByteArray>("bytes");
    QTest::addColumn<std::vector<std::string>>("messages");
    QTest::addColumn<int>("drawsTaken"); // -1: nothing taken, the earlier draws stay

    const Game games[] = {{7, 45}, {5, 36}};
    for (int g = 0; g < 2; ++g) {
        const Game &game = games[g];
        const bool dated = game.Format() == DrawsFormat::Dated;
        // An empty table is taken only in the dated format.
        const int none = dated ? 0 : -1;
        const std::string name = game.Name() + ": ";

        QByteArray twiceTheCapacity;
        for (int i = 0; i < 2 * MaxDraws; ++i)
            twiceTheCapacity += DrawLine(game, i) + "\r\n";
        QByteArray everyByte;
        for (int cycle = 0; cycle < 4096; ++cycle)
            for (int b = 1; b < 256; ++b)
                everyByte += static_cast<char>(b);
        for (int b = 0; b < 256; ++b)
            everyByte += static_cast<char>(b);

        QTest::newRow((name + "10 MB without a line end").c_str())
            << g << Repeat("1 2 3 ", 10 * MB) << std::vector<std::string>{AllIncorrect(1)} << none;
        QTest::newRow((name + "a 1 MB line between two draws").c_str())
            << g << DrawLine(game, 0) + "\r\n" + Repeat("12 ", MB) + "\r\n" + DrawLine(game, 1)
            << std::vector<std::string>{"Error - incorrect lines: 2 "} << 2;
        QTest::newRow((name + "only NULs").c_str())
            << g << QByteArray(MB, '\0') << std::vector<std::string>{} << none;
        QTest::newRow((name + "lone CRs only").c_str())
            << g << QByteArray(10000, '\r') << std::vector<std::string>{AllIncorrect(10000)}
            << none;
        QTest::newRow((name + "20000 correct lines").c_str())
            << g << twiceTheCapacity
            << std::vector<std::string>{"The file holds more than 10000 draws: the newest 10000 "
                                        "were taken, 10000 older ones were left out."}
            << MaxDraws;
        QTest::newRow((name + "every byte value").c_str())
            << g << everyByte << std::vector<std::string>{AllIncorrect(2 * 4096 + 1)} << none;
    }
}

void TestHostileFiles::loadKeepsTheWindowWhole() {
    QFETCH(int, game);
    QFETCH(QByteArray, bytes);
    QFETCH(std::vector<std::string>, messages);
    QFETCH(int, drawsTaken);
    const Game games[] = {{7, 45}, {5, 36}};
    const Game &g = games[game];

    QTemporaryDir dir;
    const QString path = dir.filePath("hostile.txt");
    QFile file(path);
    QVERIFY(file.open(QIODevice::WriteOnly));
    QCOMPARE(file.write(bytes), bytes.size());
    file.close();

    const QString sample = QString(QUORVEL_SAMPLES "/%1.txt").arg(QString::fromStdString(g.Name()));
    TForm1 window(g, {{"quorvel", sample}, QUORVEL_SAMPLES});
    const int before = window.DrawCount();
    QVERIFY(before > 0);
    window.StringGrid1->SetRow(before); // the oldest draw: the row must follow a shorter table
    window.StringGrid1Click();
    const std::string resultBefore = window.ResultText;
    dialogs.Boxes.clear();

    window.LoadDrawsFile(path);

    QCOMPARE(dialogs.Boxes.size(), messages.size());
    for (std::size_t i = 0; i < messages.size(); ++i)
        QCOMPARE(dialogs.Boxes[i], messages[i]);

    const int after = drawsTaken < 0 ? before : drawsTaken;
    QCOMPARE(window.DrawCount(), after);
    QCOMPARE(window.StringGrid1->RowCount(), after + 1);
    QCOMPARE(window.ComboBox_last_draws->count(), after);
    QVERIFY(window.StringGrid1->Row() >= 1);
    QVERIFY(window.StringGrid1->Row() <= std::max(1, after));
    if (drawsTaken < 0) {
        QCOMPARE(window.ResultText, resultBefore);
    } else {
        // The load ended in a dispatch for the rows it left: running it again changes nothing.
        const std::string loaded = window.ResultText;
        window.StringGrid1Click();
        QCOMPARE(window.ResultText, loaded);
    }
}

QTEST_MAIN(TestHostileFiles)
#include "test_hostile_files.moc"
