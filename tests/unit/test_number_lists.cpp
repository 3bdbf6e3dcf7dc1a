// The dialogs' lists: memo lines cleaned, the sieve tables filled and left alone on a bad number,
// the sieve file joined and split, the custom list filled, and the custom file's bytes.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "core/number_lists.h"
#include "core/number_lists_custom.h"
#include "core/number_lists_sieve.h"

namespace {
using Lines = std::vector<std::string>;
using Row = std::vector<int>;

// Games are written as {numbers per draw, pool size}. 6x49 lets a test see column 6 of a table
// left alone.
const Game Game7x45{7, 45};
const Game Game5x36{5, 36};
const Game Game6x49{6, 49};

// Copies one table row into ints. Rows are seven entries wide whatever the game, as the Row(7,
// ...) checks show.
Row RowOf(const SieveTables::Table &table, int r) {
    return {table[r].begin(), table[r].end()};
}

// Reads row r back through GetCustomDraw into a buffer sized to the list's numbers per draw.
Row CustomRow(const CustomList &list, int r) {
    std::vector<std::uint8_t> draw(list.NumbersPerDraw());
    list.GetCustomDraw(draw, r);
    return {draw.begin(), draw.end()};
}

// Sets every cell to one value, so a test can tell the cells a call wrote from those it left
// untouched.
SieveTables::Table Filled(std::uint8_t value) {
    SieveTables::Table table;
    for (auto &row : table)
        row.fill(value);
    return table;
}
} // namespace

// Each run of digits is kept, and runs are joined by one blank. Any other byte, letters and high
// bytes included, only separates. Leading zeros stay, as in 04, and a line without digits becomes
// empty.
TEST(CleanMemoLine, KeepsDigitsAndSingleBlanks) {
    const std::vector<std::pair<std::string, std::string>> cases = {
        {"", ""},
        {"   ", ""},
        {"abc", ""},
        {"  7,12;;x 19  ", "7 12 19"},
        {"1-2-3", "1 2 3"},
        {"\t5\t\t6 ", "5 6"},
        {"5 6 7", "5 6 7"},
        {"\xB9 1\xFF"
         "2",
         "1 2"},
        {"x<-->y 04", "04"},
    };
    for (const auto &[line, cleaned] : cases)
        EXPECT_EQ(CleanMemoLine(line), cleaned) << '"' << line << '"';
}

// Both games get the same rows. The default lines hold five numbers, so columns 5 and 6 stay zero
// even for 7x45, and rows 2 and up stay empty.
TEST(SieveMemo, DefaultListsFillTwoRowsOfEveryTable) {
    for (const Game &game : {Game7x45, Game5x36}) {
        SieveTables tables;
        EXPECT_EQ(ApplySieveMemo(DefaultSieveMoreLines(), game, tables.SieveMore).Lines,
                  DefaultSieveMoreLines());
        EXPECT_EQ(ApplySieveMemo(DefaultSieveLessLines(), game, tables.SieveLess).Lines,
                  DefaultSieveLessLines());
        EXPECT_EQ(RowOf(tables.SieveMore, 0), (Row{1, 5, 9, 14, 18, 0, 0}));
        EXPECT_EQ(RowOf(tables.SieveMore, 1), (Row{4, 8, 13, 17, 21, 0, 0}));
        EXPECT_EQ(RowOf(tables.SieveLess, 0), (Row{13, 20, 26, 31, 34, 0, 0}));
        EXPECT_EQ(RowOf(tables.SieveLess, 1), (Row{19, 25, 30, 33, 36, 0, 0}));
        for (int r = 2; r < MaxNumbersPerDraw; ++r) {
            EXPECT_EQ(RowOf(tables.SieveMore, r), Row(7, 0)) << r;
            EXPECT_EQ(RowOf(tables.SieveLess, r), Row(7, 0)) << r;
        }
    }
}

TEST(SieveMemo, CleansLinesAndStoresFirstKNumbersAsLowBytes) {
    SieveTables::Table table = Filled(9);
    // 6x49 stores six numbers per row, so column 6 keeps its 9s. Each number is kept as its low
    // byte, so 300 becomes 44 and 256 becomes 0, and a row with fewer than six numbers is
    // zero-filled.
    const MemoCleaning cleaning = ApplySieveMemo(
        {"  7,12;;x 19  ", "letters only", "300 256 1 2 3 4 5 6 7 8", "2"}, Game6x49, table);
    ASSERT_TRUE(cleaning.Ok());
    EXPECT_EQ(cleaning.Lines, (Lines{"7 12 19", "300 256 1 2 3 4 5 6 7 8", "2"}));
    EXPECT_EQ(RowOf(table, 0), (Row{7, 12, 19, 0, 0, 0, 9}));
    EXPECT_EQ(RowOf(table, 1), Row(7, 9)) << "a line without a number writes no row";
    // Rows follow the memo's own line indexes, not the cleaned list: the third memo line fills row
    // 2, although it is the second cleaned line.
    EXPECT_EQ(RowOf(table, 2), (Row{44, 0, 1, 2, 3, 4, 9}));
    EXPECT_EQ(RowOf(table, 3), (Row{2, 0, 0, 0, 0, 0, 9}));
    EXPECT_EQ(RowOf(table, 4), Row(7, 9));
}

TEST(SieveMemo, BlankLineShiftsRowsOnlyUntilTheRewrite) {
    SieveTables tables;
    ApplySieveMemo(DefaultSieveMoreLines(), Game7x45, tables.SieveMore);

    // The blank first line writes no row, so row 0 keeps its default while "3 4 5" overwrites row
    // 1 in full. The cleaned Lines lose the blank, so applying them again moves "3 4 5" into row
    // 0.
    const MemoCleaning first = ApplySieveMemo({"", "3 4 5"}, Game7x45, tables.SieveMore);
    EXPECT_EQ(first.Lines, (Lines{"3 4 5"}));
    EXPECT_EQ(RowOf(tables.SieveMore, 0), (Row{1, 5, 9, 14, 18, 0, 0}));
    EXPECT_EQ(RowOf(tables.SieveMore, 1), (Row{3, 4, 5, 0, 0, 0, 0}));

    const MemoCleaning second = ApplySieveMemo(first.Lines, Game7x45, tables.SieveMore);
    EXPECT_EQ(second.Lines, (Lines{"3 4 5"}));
    EXPECT_EQ(RowOf(tables.SieveMore, 0), (Row{3, 4, 5, 0, 0, 0, 0}));
    EXPECT_EQ(RowOf(tables.SieveMore, 1), (Row{3, 4, 5, 0, 0, 0, 0}));
}

TEST(SieveMemo, LinesAndNumbersBeyondTheTableAreKeptButStoreNothing) {
    // Rows and columns past K exist in the table type; they must stay untouched.
    SieveTables::Table table{};
    Lines memo;
    for (int r = 0; r < 9; ++r)
        memo.push_back(std::to_string(r + 1) + " 1 2 3 4 5 6 7 8");
    std::string longLine;
    for (int i = 0; i < 200; ++i)
        longLine += std::to_string(i % 90 + 1) + " ";
    memo[4] = longLine;

    // Nine lines for a five-number game. Rows 0..4 get the first five numbers of their line, the
    // lines past row 4 write nothing, and columns 5 and 6 stay zero. The 200-number line is kept
    // whole, losing only its final blank.
    const MemoCleaning cleaning = ApplySieveMemo(memo, Game5x36, table);
    ASSERT_TRUE(cleaning.Ok());
    EXPECT_EQ(cleaning.Lines.size(), 9u);
    EXPECT_EQ(cleaning.Lines[4].size(), longLine.size() - 1);
    EXPECT_EQ(RowOf(table, 0), (Row{1, 1, 2, 3, 4, 0, 0}));
    EXPECT_EQ(RowOf(table, 4), (Row{1, 2, 3, 4, 5, 0, 0}));
    EXPECT_EQ(RowOf(table, 5), Row(7, 0));
    EXPECT_EQ(RowOf(table, 6), Row(7, 0));
}

TEST(SieveMemo, NumberBeyondThirtyTwoBitsLeavesTableAndMemoAlone) {
    SieveTables::Table table = Filled(9);
    const MemoCleaning cleaning =
        ApplySieveMemo({"1 2 3", "", "4 2147483648 5", "6"}, Game7x45, table);
    EXPECT_FALSE(cleaning.Ok());
    EXPECT_EQ(cleaning.BadLine, 2);
    EXPECT_EQ(cleaning.BadToken, "2147483648");
    EXPECT_TRUE(cleaning.Lines.empty());
    for (int r = 0; r < MaxNumbersPerDraw; ++r)
        EXPECT_EQ(RowOf(table, r), Row(7, 9)) << r;
    EXPECT_EQ(SieveErrorMessage("More", cleaning),
              "Line 3 of the \"More\" list: '2147483648' is not a valid integer value. Correct "
              "the line, then close the dialog again.");

    // The largest accepted value is stored as its low byte, 255.
    EXPECT_TRUE(ApplySieveMemo({"2147483647"}, Game7x45, table).Ok());
    EXPECT_EQ(RowOf(table, 0), (Row{255, 0, 0, 0, 0, 0, 0}));
}

TEST(SieveFile, JoinWritesBothListsAroundTheMarker) {
    // Every line, the marker line included, ends in CR LF.
    EXPECT_EQ(JoinSieveFile({"1 2", "x"}, {"3"}), "1 2\r\nx\r\n<-->\r\n3\r\n");
    EXPECT_EQ(JoinSieveFile({}, {}), "<-->\r\n");
}

TEST(SieveFile, SplitsAtTheFirstMarkerLine) {
    struct Case {
        std::string bytes;
        Lines more;
        Lines less;
    };
    // Without a marker, both lists get every line. Any line containing <-->, such as x<-->y,
    // counts as the marker, and only the first one splits. LF and a lone CR end lines too, blank
    // lines are kept, a NUL ends the input, and a final line needs no line end.
    const std::vector<Case> cases = {
        {"a\r\nb\r\nc\r\n", {"a", "b", "c"}, {"a", "b", "c"}},
        {"a\r\nb\r\nc", {"a", "b", "c"}, {"a", "b", "c"}},
        {"1\r\nx<-->y\r\n2\r\n3", {"1"}, {"2", "3"}},
        {"1\n<-->\r2\r\n<-->\n3\n", {"1"}, {"2", "<-->", "3"}},
        {"<-->\r\n", {}, {}},
        {"1\r\n\r\n<-->\r\n\r\n2\r\n", {"1", ""}, {"", "2"}},
        {std::string("1\r\n<-->\r\n2\0003\r\n", 15), {"1"}, {"2"}},
        {"", {}, {}},
    };
    for (const Case &c : cases) {
        const SieveFileParts parts = SplitSieveFile(c.bytes);
        EXPECT_EQ(parts.More, c.more) << c.bytes;
        EXPECT_EQ(parts.Less, c.less) << c.bytes;
    }
}

TEST(SieveFile, SaveThenLoadGivesBackBothLists) {
    const Lines more{"1 5 9", "", "free text 7"};
    const Lines less{"", "13 20"};
    // A save followed by a load must return both lists unchanged, blank lines and number-less text
    // included.
    const SieveFileParts parts = SplitSieveFile(JoinSieveFile(more, less));
    EXPECT_EQ(parts.More, more);
    EXPECT_EQ(parts.Less, less);
}

TEST(CustomList, OkCleansDropsBlankLinesAndFillsRows) {
    CustomList list(7);
    // Unlike the sieve memo, the custom list drops blank and number-less lines, so the cleaned
    // lines fill consecutive rows.
    const MemoCleaning cleaning =
        CleanCustomLines({"5 6 7", "", "1-2-3", "abc", "1 2 3 4 5 6 7 8 9", "300"}, Game7x45);
    ASSERT_TRUE(cleaning.Ok());
    EXPECT_EQ(cleaning.Lines, (Lines{"5 6 7", "1 2 3", "1 2 3 4 5 6 7 8 9", "300"}));

    // FillCustomList returns how many lines it left out. Each row takes the first seven numbers of
    // its line as low bytes, zero-filled, so 300 is stored as 44.
    EXPECT_EQ(FillCustomList(cleaning.Lines, list), 0);
    EXPECT_EQ(list.CustomCount, 4);
    EXPECT_EQ(CustomRow(list, 0), (Row{5, 6, 7, 0, 0, 0, 0}));
    EXPECT_EQ(CustomRow(list, 1), (Row{1, 2, 3, 0, 0, 0, 0}));
    EXPECT_EQ(CustomRow(list, 2), (Row{1, 2, 3, 4, 5, 6, 7}));
    EXPECT_EQ(CustomRow(list, 3), (Row{44, 0, 0, 0, 0, 0, 0}));

    // A shorter list later: rows hold only their own line's numbers.
    EXPECT_EQ(FillCustomList({"9"}, list), 0);
    EXPECT_EQ(list.CustomCount, 1);
    EXPECT_EQ(CustomRow(list, 0), (Row{9, 0, 0, 0, 0, 0, 0}));

    // An empty list sets the count to zero.
    EXPECT_EQ(FillCustomList({}, list), 0);
    EXPECT_EQ(list.CustomCount, 0);
}

TEST(CustomList, NumberBeyondThirtyTwoBitsNamesTheLine) {
    const MemoCleaning cleaning =
        CleanCustomLines({"1 2", "", "x", "3 99999999999 4", "5"}, Game5x36);
    EXPECT_FALSE(cleaning.Ok());
    EXPECT_EQ(cleaning.BadLine, 3);
    EXPECT_TRUE(cleaning.Lines.empty());
    EXPECT_EQ(CustomErrorMessage(cleaning), "Line 4: '99999999999' is not a valid integer value. "
                                            "The custom list was not changed.");
}

TEST(CustomList, LinesPastMaxDrawsAreLeftOut) {
    CustomList list(5);
    Lines lines;
    // Values cycle through 1..250, so each fits in a byte.
    for (int i = 0; i < MaxDraws + 3; ++i)
        lines.push_back(std::to_string(i % 250 + 1));
    // Only the first MaxDraws lines are kept, and the return value is the three lines left over.
    EXPECT_EQ(FillCustomList(lines, list), 3);
    EXPECT_EQ(list.CustomCount, MaxDraws);
    EXPECT_EQ(CustomRow(list, MaxDraws - 1), (Row{(MaxDraws - 1) % 250 + 1, 0, 0, 0, 0}));
    EXPECT_EQ(CustomLeftOutMessage(3), "The list holds more than 10000 lines: the first 10000 "
                                       "were taken, 3 further ones were left out.");
}

TEST(CustomFile, LoadMakesEveryLineBreakCrLfAndStopsAtNul) {
    // LF, a lone CR and CR LF each become CR LF, so CR CR LF and LF CR each give two breaks. A
    // trailing break stays, and the text stops at the first NUL.
    const std::vector<std::pair<std::string, std::string>> cases = {
        {"", ""},
        {"1 2", "1 2"},
        {"1\r\n2\r\n", "1\r\n2\r\n"},
        {"1\n2\r3", "1\r\n2\r\n3"},
        {"1\r\r\n2\n\r3", "1\r\n\r\n2\r\n\r\n3"},
        {std::string("1\n2\0003\n", 6), "1\r\n2"},
    };
    for (const auto &[bytes, text] : cases)
        EXPECT_EQ(CustomTextFromFile(bytes), text) << bytes;
}

TEST(CustomFile, SaveJoinsTextLinesWithoutAFinalBreak) {
    // Lines are joined with CR LF and no break follows the last one, so only a final empty line
    // leaves a trailing CR LF.
    EXPECT_EQ(CustomFileBytes({}), "");
    EXPECT_EQ(CustomFileBytes({"1 2"}), "1 2");
    EXPECT_EQ(CustomFileBytes({"1 2", "x", ""}), "1 2\r\nx\r\n");
}
