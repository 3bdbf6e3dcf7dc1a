#include <gtest/gtest.h>

#include <array>

#include "main/draw_table.h"

TEST(ParseNumbers, SeparatesAtEveryNonDigit) {
    std::array<std::uint8_t, 8> numbers{9, 9, 9, 9, 9, 9, 9, 9};
    const ParseResult result = ParseNumbers(" 12, 5;7 ", numbers);
    EXPECT_TRUE(result.Ok());
    EXPECT_EQ(result.Count, 3);
    EXPECT_EQ(numbers, (std::array<std::uint8_t, 8>{12, 5, 7, 9, 9, 9, 9, 9}));
}
