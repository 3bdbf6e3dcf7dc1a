// The draws file reader: line ends, the checks of both line formats, incorrect lines listed, low
// bytes sorted, an empty table taken only when dated, and the newest MaxDraws kept.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "core/draws_file.h"

using Lines = std::vector<std::string>;

// Each CR LF, lone CR or lone LF ends a line, so LF followed by CR is two ends; a final end adds
// no empty line. A NUL ends the text, and the explicit length keeps the NUL of x\0y in the string.
TEST(SplitLines, EndsLinesAtCrLfCrOrLfAndTextAtNul) {
    const struct {
        std::string bytes;
        Lines lines;
    } cases[] = {
        {"", {}},
        {"a\r\nb\r\n", {"a", "b"}},
        {"a\nb", {"a", "b"}},
        {"a\rb\r", {"a", "b"}},
        {"a\r\n\r\n", {"a", ""}},
        {"a\n\rb", {"a", "", "b"}},
        {"a\r\nb\0c\r\nd", {"a", "b"}},
        {std::string("x\0y", 3), {"x"}},
        {"\r\n", {""}},
    };
    for (const auto &c : cases)
        EXPECT_EQ(SplitLines(c.bytes), c.lines) << c.bytes;
}

// A line may hold only blanks and digits, with exactly k runs; any values pass, 300 and repeats
// included, while a tab, comma, minus or byte-order mark fails.
TEST(IsValidDrawLine, NeedsBlanksAndDigitsOnlyAndExactlyKNumbers) {
    const struct {
        const char *line;
        bool valid;
    } cases[] = {
        {"1 2 3 4 5 6 7", true},
        {" 3 11 17  25 30 41 44", true},
        {"1 1 1 1 1 1 1", true},
        {"0 99 300 1 2 3 4", true},
        {"007 2 3 4 5 6 7   ", true},
        {"3,11,17,25,30,41,44", false},
        {"3 11 17 25 30 41", false},
        {"1 2 3 4 5 6 7 8", false},
        {"1 2 3\t4 5 6 7", false},
        {"", false},
        {"   ", false},
        {"\t", false},
        {"\x1A", false},
        {"\xEF\xBB\xBF"
         "1 2 3 4 5 6 7",
         false},
        {"Draw A1 A2 A3 A4 A5 A6 A7", false},
        {"-1 2 3 4 5 6 7", false},
    };
    for (const auto &c : cases)
        EXPECT_EQ(IsValidDrawLine(c.line, 7), c.valid) << '"' << c.line << '"';
}

// A line needs seven tokens: a digit draw number, a date of digits and two dots (.. alone passes)
// and five digit numbers. Blanks and tabs both separate, and the numbers come back joined by
// single blanks.
TEST(SplitDatedLine, NeedsSevenTokensWithADottedDate) {
    const struct {
        const char *line;
        bool valid;
        const char *drawNo, *date, *numbers;
    } cases[] = {
        {"1234 05.01.2010 3 11 17 25 30", true, "1234", "05.01.2010", "3 11 17 25 30"},
        {"  1234\t05.01.2010  3\t11 17 25 30 \t", true, "1234", "05.01.2010", "3 11 17 25 30"},
        {"0007 .. 1 2 3 4 5", true, "0007", "..", "1 2 3 4 5"},
        {"05.01.2010 3 11 17 25 30", false, "", "", ""},
        {"1234 05 01 2010 3 11 17 25 30", false, "", "", ""},
        {"1234 05/01/2010 3 11 17 25 30", false, "", "", ""},
        {"1234 05.01.2010 3 11 17 25", false, "", "", ""},
        {"12a4 05.01.2010 3 11 17 25 30", false, "", "", ""},
        {"1234 05.01.2010 3 11 17 25 3x", false, "", "", ""},
        {"", false, "", "", ""},
        {"\xEF\xBB\xBF"
         "1234 05.01.2010 3 11 17 25 30",
         false, "", "", ""},
    };
    for (const auto &c : cases) {
        std::string numbers, date, drawNo;
        // The out parameters come in the order numbers, date, draw number, the reverse of the case
        // fields.
        EXPECT_EQ(SplitDatedLine(c.line, numbers, date, drawNo), c.valid) << '"' << c.line << '"';
        if (c.valid) {
            EXPECT_EQ(drawNo, c.drawNo);
            EXPECT_EQ(date, c.date);
            EXPECT_EQ(numbers, c.numbers);
        }
    }
}

TEST(ReadDrawsFile, PlainFileListsIncorrectLinesNewestNumberFirst) {
    const DrawsFileContents contents =
        ReadDrawsFile("1 2 3 4 5 6 7\r\n\r\n14 13 12 11 10 9 8\r\n", Game{7, 45});
    EXPECT_EQ(contents.IncorrectLines, "2 ");
    EXPECT_EQ(IncorrectLinesMessage(contents), "Error - incorrect lines: 2 ");
    EXPECT_TRUE(contents.Taken);
    ASSERT_EQ(contents.Rows.size(), 2u);
    EXPECT_EQ(contents.Rows[0].Column0, "2");
    EXPECT_EQ(contents.Rows[1].Column0, "1");
    EXPECT_EQ(contents.Rows[1].Column1, "");
    EXPECT_EQ(std::vector<int>(contents.Rows[1].Numbers.begin(), contents.Rows[1].Numbers.end()),
              (std::vector<int>{8, 9, 10, 11, 12, 13, 14}));
}

// 300 is kept as its low byte 44, and the row is sorted as bytes.
TEST(ReadDrawsFile, StoresValuesAsTheirLowByteSorted) {
    const DrawsFileContents contents = ReadDrawsFile("0 99 300 1 2 3 4", Game{7, 45});
    ASSERT_EQ(contents.Rows.size(), 1u);
    EXPECT_EQ(std::vector<int>(contents.Rows[0].Numbers.begin(), contents.Rows[0].Numbers.end()),
              (std::vector<int>{0, 1, 2, 3, 4, 44, 99}));
}

// A line that passes the blank-and-digit check still fails on a value beyond 32 bits, in both
// formats.
TEST(ReadDrawsFile, ALineWithANumberBeyondThirtyTwoBitsIsIncorrect) {
    const DrawsFileContents contents =
        ReadDrawsFile("1 2 3 4 5 6 7\n1 2 3 4 5 6 2147483648\n3 4 5 6 7 8 9\n", Game{7, 45});
    EXPECT_EQ(contents.IncorrectLines, "2 ");
    EXPECT_EQ(contents.Rows.size(), 2u);

    const DrawsFileContents dated =
        ReadDrawsFile("1 01.01.2010 1 2 3 4 99999999999\n", Game{5, 36});
    EXPECT_EQ(dated.IncorrectLines, "1 ");
    EXPECT_TRUE(dated.Rows.empty());
}

// As in the other tests, 5x36 reads the dated format and 7x45 the plain one. Only the dated format
// takes a table with no rows, and incorrect lines are listed last line first.
TEST(ReadDrawsFile, TakesAnEmptyTableOnlyInTheDatedFormat) {
    const struct {
        Game game;
        const char *bytes;
        bool taken;
        const char *incorrect;
    } cases[] = {
        {Game{7, 45}, "", false, ""},
        {Game{7, 45}, "heading\r\nnothing", false, "2 1 "},
        {Game{5, 36}, "", true, ""},
        {Game{5, 36}, "heading\r\nnothing", true, "2 1 "},
    };
    for (const auto &c : cases) {
        const DrawsFileContents contents = ReadDrawsFile(c.bytes, c.game);
        EXPECT_EQ(contents.Taken, c.taken) << c.game.Name() << " " << c.bytes;
        EXPECT_EQ(contents.IncorrectLines, c.incorrect);
        EXPECT_TRUE(contents.Rows.empty());
    }
}

// The heading line is incorrect. Dated rows keep file order and keep their number and date as
// text, leading zeros included, with the five numbers sorted.
TEST(ReadDrawsFile, DatedRowsKeepTheirNumberAndDateText) {
    const DrawsFileContents contents = ReadDrawsFile(
        "Nr Date Numbers\n1234 05.01.2010 30 11 17 25 3\n0007 .. 1 2 3 4 5\n", Game{5, 36});
    EXPECT_EQ(contents.IncorrectLines, "1 ");
    ASSERT_EQ(contents.Rows.size(), 2u);
    EXPECT_EQ(contents.Rows[0].Column0, "1234");
    EXPECT_EQ(contents.Rows[0].Column1, "05.01.2010");
    EXPECT_EQ(
        std::vector<int>(contents.Rows[0].Numbers.begin(), contents.Rows[0].Numbers.begin() + 5),
        (std::vector<int>{3, 11, 17, 25, 30}));
    EXPECT_EQ(contents.Rows[1].Column0, "0007");
}

// Each line starts with i % 40 + 1, so its values stay in 1..45. Of MaxDraws + 25 draws, MaxDraws
// are kept and numbered down to 1, and the message counts the 25 left out as older.
TEST(ReadDrawsFile, TakesTheNewestMaxDrawsAndCountsTheRest) {
    std::string bytes;
    for (int i = 0; i < MaxDraws + 25; ++i)
        bytes += std::to_string(i % 40 + 1) + " 2 3 4 5 6 7\n";
    const DrawsFileContents contents = ReadDrawsFile(bytes, Game{7, 45});
    EXPECT_EQ(contents.Rows.size(), static_cast<std::size_t>(MaxDraws));
    EXPECT_EQ(contents.LeftOut, 25);
    EXPECT_EQ(contents.Rows.front().Column0, std::to_string(MaxDraws));
    EXPECT_EQ(contents.Rows.back().Column0, "1");
    EXPECT_NE(LeftOutMessage(contents).find(" 25 older"), std::string::npos);
}
