// The table's guarded reads and writes, the byte sort, and ParseNumbers: each digit run kept as
// its low byte, the parse stopping at the first run beyond 2147483647.
#include "core/draw_table.h"

#include <algorithm>

DrawTable::DrawTable(int numbersPerDraw)
    : numbersPerDraw(numbersPerDraw), Draws(static_cast<std::size_t>(MaxDraws) * numbersPerDraw) {}

void DrawTable::GetDraw(std::span<std::uint8_t> draw, int index) const {
    const std::size_t count = std::min<std::size_t>(draw.size(), numbersPerDraw);
    if (index < 0 || index >= MaxDraws) {
        std::fill_n(draw.begin(), count, std::uint8_t{0});
        return;
    }
    std::copy_n(Entry(index), count, draw.begin());
}

void DrawTable::PutDraw(std::span<const std::uint8_t> draw, int index) {
    if (index < 0 || index >= MaxDraws)
        return;
    const std::size_t count = std::min<std::size_t>(draw.size(), numbersPerDraw);
    std::copy_n(draw.begin(), count, Draws.begin() + index * numbersPerDraw);
}

bool DrawContains(int value, const std::uint8_t *draw, int count) {
    for (int i = 0; i < count; ++i)
        if (draw[i] == value)
            return true;
    return false;
}

void SortBytes(std::uint8_t *buf, int count) {
    // Equal bytes are indistinguishable, so any ascending sort gives the bubble sort's result.
    if (count > 1)
        std::sort(buf, buf + count);
}

std::string ParseResult::ErrorText() const {
    return "'" + BadToken + "' is not a valid integer value";
}

namespace {
bool IsDigit(char c) {
    return c >= '0' && c <= '9';
}
} // namespace

ParseResult ParseNumbers(std::string_view text, std::span<std::uint8_t> numbers) {
    ParseResult result;
    std::size_t i = 0;
    while (i < text.size()) {
        if (!IsDigit(text[i])) {
            ++i;
            continue;
        }
        const std::size_t start = i;
        std::int64_t value = 0;
        bool tooLarge = false;
        for (; i < text.size() && IsDigit(text[i]); ++i) {
            value = value * 10 + (text[i] - '0');
            if (value > 2147483647) {
                tooLarge = true;
                value = 2147483648; // keeps the product small while the run goes on
            }
        }
        if (tooLarge) {
            result.BadToken = std::string(text.substr(start, i - start));
            return result;
        }
        if (static_cast<std::size_t>(result.Count) < numbers.size())
            numbers[result.Count] = static_cast<std::uint8_t>(value & 0xFF);
        ++result.Count;
    }
    return result;
}
