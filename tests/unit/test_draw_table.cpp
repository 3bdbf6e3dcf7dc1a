// The draw table and its routines: ParseNumbers' low bytes and its stop beyond 32 bits, the byte
// sort, DrawContains, and entries kept past DrawCount with guarded ends.
#include <gtest/gtest.h>

#include <array>
#include <string>
#include <vector>

#include "core/draw_table.h"

namespace {
struct ParseCase {
    std::string text;
    std::vector<int> expected; // the array's bytes after the parse (it starts as nine 9s)
};

// Fills nine bytes with 9 first, so slots the parse leaves alone show as 9, and returns them as
// ints so failures print numbers.
std::vector<int> ParseInto9s(const std::string &text, ParseResult *result = nullptr) {
    std::array<std::uint8_t, 9> numbers;
    numbers.fill(9);
    const ParseResult r = ParseNumbers(text, numbers);
    if (result)
        *result = r;
    return {numbers.begin(), numbers.end()};
}
} // namespace

// Any non-digit ends a run, so signs, dots and high bytes only separate. Each run keeps its low
// byte: 300 gives 44, 256 gives 0, 1000 gives 232 and 2147483647 gives 255. Leading zeros do not
// count toward the 32-bit stop.
TEST(ParseNumbers, StoresEveryDigitRunAsItsLowByte) {
    const std::vector<ParseCase> cases = {
        {"", {9, 9, 9, 9, 9, 9, 9, 9, 9}},
        {" ", {9, 9, 9, 9, 9, 9, 9, 9, 9}},
        {"   ", {9, 9, 9, 9, 9, 9, 9, 9, 9}},
        {"abc", {9, 9, 9, 9, 9, 9, 9, 9, 9}},
        {"-.-", {9, 9, 9, 9, 9, 9, 9, 9, 9}},
        {" 12, 5;7 ", {12, 5, 7, 9, 9, 9, 9, 9, 9}},
        {"007 0 300 256", {7, 0, 44, 0, 9, 9, 9, 9, 9}},
        {"-3", {3, 9, 9, 9, 9, 9, 9, 9, 9}},
        {"1.5", {1, 5, 9, 9, 9, 9, 9, 9, 9}},
        {"12,5", {12, 5, 9, 9, 9, 9, 9, 9, 9}},
        {"4\t8", {4, 8, 9, 9, 9, 9, 9, 9, 9}},
        {"1000", {232, 9, 9, 9, 9, 9, 9, 9, 9}},
        {"5 2147483647", {5, 255, 9, 9, 9, 9, 9, 9, 9}},
        {"00000000000000000042", {42, 9, 9, 9, 9, 9, 9, 9, 9}},
        {"\xB9 1\xFF"
         "2",
         {1, 2, 9, 9, 9, 9, 9, 9, 9}},
    };
    for (const ParseCase &c : cases) {
        ParseResult result;
        EXPECT_EQ(ParseInto9s(c.text, &result), c.expected) << '"' << c.text << '"';
        EXPECT_TRUE(result.Ok()) << c.text;
    }
}

// 2147483648 is one past the largest int: the parse stops there, leaving its slot at 9 and the 7
// unread, with Count 1 for the number stored before it.
TEST(ParseNumbers, StopsAtANumberBeyondThirtyTwoBits) {
    ParseResult result;
    EXPECT_EQ(ParseInto9s("5 2147483648 7", &result),
              (std::vector<int>{5, 9, 9, 9, 9, 9, 9, 9, 9}));
    EXPECT_FALSE(result.Ok());
    EXPECT_EQ(result.Count, 1);
    EXPECT_EQ(result.ErrorText(), "'2147483648' is not a valid integer value");

    // BadToken keeps the whole run even past 64 bits.
    ParseInto9s("99999999999999999999999", &result);
    EXPECT_EQ(result.BadToken, "99999999999999999999999");
}

// Count counts all five numbers, though only the first three are written.
TEST(ParseNumbers, NeverWritesPastTheArray) {
    std::array<std::uint8_t, 3> numbers{};
    const ParseResult result = ParseNumbers("1 2 3 4 5", numbers);
    EXPECT_EQ(result.Count, 5);
    EXPECT_EQ(numbers, (std::array<std::uint8_t, 3>{1, 2, 3}));
}

// Only the first count bytes move, so b keeps its 0 last; 200 sorts after 100 because the bytes
// are unsigned.
TEST(SortBytes, SortsOnlyTheFirstCountBytesUnsigned) {
    std::array<std::uint8_t, 4> a{5, 3, 3, 1};
    SortBytes(a.data(), 4);
    EXPECT_EQ(a, (std::array<std::uint8_t, 4>{1, 3, 3, 5}));
    std::array<std::uint8_t, 3> b{9, 1, 0};
    SortBytes(b.data(), 2);
    EXPECT_EQ(b, (std::array<std::uint8_t, 3>{1, 9, 0}));
    std::array<std::uint8_t, 2> c{200, 100};
    SortBytes(c.data(), 2);
    EXPECT_EQ(c, (std::array<std::uint8_t, 2>{100, 200}));
}

// Only the first count bytes are searched: with 6, the 45 in the seventh byte is missed, and with
// 0 nothing is found.
TEST(DrawContains, ComparesTheFirstCountBytes) {
    const std::uint8_t draw[] = {0, 4, 9, 17, 22, 30, 45};
    EXPECT_TRUE(DrawContains(0, draw, 7));
    EXPECT_TRUE(DrawContains(45, draw, 7));
    EXPECT_FALSE(DrawContains(45, draw, 6));
    EXPECT_FALSE(DrawContains(300, draw, 7)); // 300 is not 44: no wrap on the value side
    EXPECT_FALSE(DrawContains(5, draw, 0));
}

// An unwritten slot reads as zeros, and an entry at 50 stays readable though DrawCount is 40.
TEST(DrawTable, KeepsEntriesPastTheCountAndGuardsItsEnds) {
    DrawTable table(7);
    std::array<std::uint8_t, 7> draw{};
    table.GetDraw(draw, 123);
    EXPECT_EQ(draw, (std::array<std::uint8_t, 7>{}));

    const std::array<std::uint8_t, 7> stored{1, 2, 3, 4, 5, 6, 7};
    table.PutDraw(stored, 50);
    table.DrawCount = 40;
    table.GetDraw(draw, 50);
    EXPECT_EQ(draw, stored);

    table.PutDraw(stored, MaxDraws); // outside: ignored
    table.PutDraw(stored, -1);
    // draw still holds stored here, so getting zeros shows that an outside read clears the output,
    // besides the outside writes being dropped.
    table.GetDraw(draw, MaxDraws);
    EXPECT_EQ(draw, (std::array<std::uint8_t, 7>{}));
    table.GetDraw(draw, -1);
    EXPECT_EQ(draw, (std::array<std::uint8_t, 7>{}));
}
