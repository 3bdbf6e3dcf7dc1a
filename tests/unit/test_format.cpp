// FormatTwoDecimals: 18 digits then half up, the given separator, a word for a non-finite value,
// and Frequency's extended-precision average landing on the exact rounding for every total.
#include <gtest/gtest.h>

#include <algorithm>
#include <limits>
#include <string>
#include <vector>

#include "core/analyses/helpers.h"
#include "core/game.h"

namespace {
struct FormatCase {
    long double value;
    std::string expected;
};
} // namespace

TEST(FormatTwoDecimals, RoundsHalfUpAfterTakingEighteenDigits) {
    const std::vector<FormatCase> cases = {
        {0.0L, "0.00"},
        {0.175L, "0.18"},
        {0.125L, "0.13"}, // an exact binary half goes up, not to even
        {0.135L, "0.14"},
        {0.005L, "0.01"},
        {0.0049L, "0.00"},
        {0.1749L, "0.17"},
        {23.125L, "23.13"},
        {2.675L, "2.68"},
        // The nearest double to 2.675 lies below it by more than the 18th digit can hide.
        {static_cast<long double>(2.675), "2.67"},
        {0.15L, "0.15"},
        {7.0L, "7.00"},
        {1.0L / 3.0L, "0.33"},
        {2.0L / 3.0L, "0.67"},
        // Nineteen nines vanish in the 18-digit step and the value goes up; sixteen stay.
        {0.1249999999999999999L, "0.13"},
        {0.1249999999999999L, "0.12"},
        {0.995L, "1.00"},
        {9.995L, "10.00"},
        {99.999L, "100.00"},
        {2000.0L, "2000.00"}, // no thousands separator
        {1234567.125L, "1234567.13"},
        {-0.175L, "-0.18"},
        {-1.5L, "-1.50"},
    };
    for (const FormatCase &c : cases)
        EXPECT_EQ(FormatTwoDecimals(c.value, '.'), c.expected) << static_cast<double>(c.value);
}

TEST(FormatTwoDecimals, UsesTheGivenSeparator) {
    EXPECT_EQ(FormatTwoDecimals(0.175L, ','), "0,18");
    EXPECT_EQ(FormatTwoDecimals(1234.5L, ','), "1234,50");
}

TEST(FormatTwoDecimals, NonFiniteValuesGiveAWordNotAnError) {
    EXPECT_EQ(FormatTwoDecimals(std::numeric_limits<long double>::infinity(), '.'), "INF");
    EXPECT_EQ(FormatTwoDecimals(-std::numeric_limits<long double>::infinity(), '.'), "-INF");
    EXPECT_EQ(FormatTwoDecimals(std::numeric_limits<long double>::quiet_NaN(), '.'), "NAN");
}

// Frequency's average is a total times the extended value nearest 1/N. Whatever the total
// (at most K x MaxDraws), that product lands on total / N rounded half up at the second decimal.
// Only N = 40 has exact halves, so it gets every total; the other pools depend on the remainder
// and the magnitude, which the low and the high totals cover.
TEST(FormatTwoDecimals, ExtendedProductOfATotalGivesTheExactRounding) {
    if (std::numeric_limits<long double>::digits < 64)
        GTEST_SKIP() << "long double has no 64-bit significand here";
    constexpr int maxTotal = MaxNumbersPerDraw * MaxDraws;
    std::vector<int> pools;
    for (const Game &game : Games)
        if (std::find(pools.begin(), pools.end(), game.PoolSize) == pools.end())
            pools.push_back(game.PoolSize);
    for (const int n : pools) {
        const long double reciprocal = 1.0L / n;
        for (int total = 0; total <= maxTotal; ++total) {
            if (n != 40 && total == 2000)
                total = maxTotal - 2000;
            const long long hundredths = (200LL * total + n) / (2LL * n);
            const std::string fraction = std::to_string(100 + hundredths % 100).substr(1);
            const std::string expected = std::to_string(hundredths / 100) + "." + fraction;
            const std::string text = FormatTwoDecimals(total * reciprocal, '.');
            if (text != expected) {
                ADD_FAILURE() << total << " / " << n << ": " << text << ", not " << expected;
                return;
            }
        }
    }
}
