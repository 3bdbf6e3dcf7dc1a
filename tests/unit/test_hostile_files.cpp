// Draws files that nobody would write on purpose: huge lines, no line ends, only NULs, lone CRs,
// twice the table's capacity, every byte value. The reader must take what is correct, name every
// incorrect line, and never fail or read past its input.
#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <vector>

#include "core/draws_file.h"

namespace {

constexpr Game Plain{7, 45};
constexpr Game Dated{5, 36};
constexpr std::size_t MB = 1024 * 1024;

std::string Repeat(const std::string &piece, std::size_t bytes) {
    std::string text;
    text.reserve(bytes + piece.size());
    while (text.size() < bytes)
        text += piece;
    return text;
}

// A correct line of the game's format whose numbers are first..first+K-1.
std::string DrawLine(const Game &game, int index) {
    std::string line;
    if (game.Format() == DrawsFormat::Dated)
        line = std::to_string(100000 - index) + " 01.02.2010 ";
    for (int j = 0; j < game.NumbersPerDraw; ++j)
        line += std::to_string(index % 30 + j + 1) + (j + 1 < game.NumbersPerDraw ? " " : "");
    return line;
}

// "n n-1 ... 1 ": every line from 1 to n incorrect.
// The listed part of the incorrect-lines text when every one of `lines` lines is incorrect.
std::string AllIncorrect(int lines) {
    std::string text;
    for (int i = lines; i >= 1 && i > lines - MaxListedIncorrectLines; --i)
        text += std::to_string(i) + " ";
    return text;
}

// The message when every one of `lines` lines is incorrect.
std::string AllIncorrectMessage(int lines) {
    std::string text = "Error - incorrect lines: " + AllIncorrect(lines);
    if (lines > MaxListedIncorrectLines)
        text += "and " + std::to_string(lines - MaxListedIncorrectLines) + " more";
    return text;
}

} // namespace

TEST(HostileDrawsFile, HugeLinesAreIncorrectLinesAndTheRestIsTaken) {
    const std::string tenMbOfNumbers = Repeat("1 2 3 ", 10 * MB);
    const std::string tenMbDigitRun = Repeat("9", 10 * MB);
    const std::string oneMbLine = Repeat("12 ", MB);
    for (const Game &game : {Plain, Dated}) {
        const std::string k1 =
            game.Format() == DrawsFormat::Dated
                ? "1 01.01.2010 1 2 3 4 "
                : std::string("1 2 3 4 5 6 ").substr(0, 2 * game.NumbersPerDraw - 2);
        const struct {
            const char *what;
            std::string bytes;
            const char *incorrect;
            std::size_t rows;
        } cases[] = {
            {"10 MB without a line end", tenMbOfNumbers, "1 ", 0},
            {"10 MB of one digit run in a draw's last place", k1 + tenMbDigitRun, "1 ", 0},
            {"a 1 MB line between two draws",
             DrawLine(game, 0) + "\r\n" + oneMbLine + "\r\n" + DrawLine(game, 1) + "\r\n", "2 ", 2},
            {"a 1 MB line of blanks", DrawLine(game, 0) + "\n" + Repeat(" ", MB), "2 ", 1},
        };
        for (const auto &c : cases) {
            SCOPED_TRACE(game.Name() + ": " + c.what);
            const DrawsFileContents contents = ReadDrawsFile(c.bytes, game);
            EXPECT_EQ(IncorrectLinesMessage(contents),
                      std::string("Error - incorrect lines: ") + c.incorrect);
            EXPECT_EQ(contents.Rows.size(), c.rows);
            EXPECT_EQ(contents.LeftOut, 0);
        }
    }
}

TEST(HostileDrawsFile, OnlyNulsIsAnEmptyFile) {
    const std::string nuls(MB, '\0');
    const std::string afterNul = DrawLine(Plain, 0) + '\0' + "\r\n" + DrawLine(Plain, 1);
    for (const Game &game : {Plain, Dated}) {
        SCOPED_TRACE(game.Name());
        const DrawsFileContents contents = ReadDrawsFile(nuls, game);
        EXPECT_EQ(contents.IncorrectLines, "");
        EXPECT_TRUE(contents.Rows.empty());
        // An empty file replaces the draws only where an empty table can be taken.
        EXPECT_EQ(contents.Taken, game.Format() == DrawsFormat::Dated);
    }
    EXPECT_EQ(ReadDrawsFile(afterNul, Plain).Rows.size(), 1u);
}

TEST(HostileDrawsFile, LoneCarriageReturnsEndLines) {
    const struct {
        const char *what;
        std::string bytes;
        std::string incorrect;
        std::size_t rows;
    } cases[] = {
        {"100000 lone CRs", std::string(100000, '\r'), AllIncorrect(100000), 0},
        {"draws with CR line ends",
         DrawLine(Plain, 0) + "\r" + DrawLine(Plain, 1) + "\r\r" + DrawLine(Plain, 2), "3 ", 3},
        {"LF CR is two line ends", DrawLine(Plain, 0) + "\n\r" + DrawLine(Plain, 1), "2 ", 2},
    };
    for (const auto &c : cases) {
        SCOPED_TRACE(c.what);
        const DrawsFileContents contents = ReadDrawsFile(c.bytes, Plain);
        EXPECT_EQ(contents.IncorrectLines, c.incorrect);
        EXPECT_EQ(contents.Rows.size(), c.rows);
    }
    // The message lists the highest-numbered lines and counts the rest.
    const DrawsFileContents crs = ReadDrawsFile(std::string(100000, '\r'), Plain);
    EXPECT_EQ(crs.IncorrectCount, 100000);
    EXPECT_EQ(IncorrectLinesMessage(crs), AllIncorrectMessage(100000));
    EXPECT_TRUE(IncorrectLinesMessage(crs).ends_with(" 99001 and 99000 more"));
}

TEST(HostileDrawsFile, TwiceTheCapacityTakesTheNewestDraws) {
    for (const Game &game : {Plain, Dated}) {
        SCOPED_TRACE(game.Name());
        std::string bytes;
        for (int i = 0; i < 2 * MaxDraws; ++i)
            bytes += DrawLine(game, i) + "\r\n";
        const DrawsFileContents contents = ReadDrawsFile(bytes, game);
        EXPECT_EQ(contents.IncorrectLines, "");
        ASSERT_EQ(contents.Rows.size(), static_cast<std::size_t>(MaxDraws));
        EXPECT_EQ(contents.LeftOut, MaxDraws);
        EXPECT_EQ(LeftOutMessage(contents),
                  "The file holds more than 10000 draws: the newest 10000 were taken, 10000 older "
                  "ones were left out.");
        // Newest first: the last row taken is line MaxDraws of the file.
        const DrawsFileRow &last = contents.Rows.back();
        EXPECT_EQ(last.Numbers[0], (MaxDraws - 1) % 30 + 1);
        EXPECT_EQ(last.Column0, game.Format() == DrawsFormat::Dated
                                    ? std::to_string(100000 - (MaxDraws - 1))
                                    : std::string("1"));
    }
}

// Each byte value stands between the last two numbers of a correct line.
TEST(HostileDrawsFile, EveryByteValueAsASeparator) {
    for (const Game &game : {Plain, Dated}) {
        const std::string line = DrawLine(game, 0);
        const std::size_t lastBlank = line.rfind(' ');
        for (int b = 0; b < 256; ++b) {
            const char c = static_cast<char>(b);
            std::string bytes = line;
            bytes[lastBlank] = c;
            const bool lineEnd = c == '\r' || c == '\n';
            // Only a blank separates in the plain format; the dated format also takes any
            // control character for a blank.
            const bool correct =
                c == ' ' || (game.Format() == DrawsFormat::Dated && b < 32 && b != 0 && !lineEnd);
            const char *incorrect = correct ? "" : lineEnd ? "2 1 " : "1 ";

            SCOPED_TRACE(game.Name() + ", byte " + std::to_string(b));
            const DrawsFileContents contents = ReadDrawsFile(bytes, game);
            EXPECT_EQ(contents.IncorrectLines, incorrect);
            EXPECT_EQ(contents.Rows.size(), correct ? 1u : 0u);
        }
    }
}

TEST(HostileDrawsFile, EveryByteValueOverAndOverIsOnlyIncorrectLines) {
    // 1..255 four thousand times, then 0..255: the NUL ends the text before that last run.
    std::string bytes;
    for (int cycle = 0; cycle < 4096; ++cycle)
        for (int b = 1; b < 256; ++b)
            bytes += static_cast<char>(b);
    for (int b = 0; b < 256; ++b)
        bytes += static_cast<char>(b);
    // Every CR and every LF ends a line (none of them forms a CR LF pair), and the bytes after
    // the last CR make one more line.
    const int lines = 2 * 4096 + 1;
    for (const Game &game : {Plain, Dated}) {
        SCOPED_TRACE(game.Name());
        const DrawsFileContents contents = ReadDrawsFile(bytes, game);
        EXPECT_EQ(IncorrectLinesMessage(contents), AllIncorrectMessage(lines));
        EXPECT_TRUE(contents.Rows.empty());
    }
}
