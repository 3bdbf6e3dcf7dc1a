// The memo cleaning both list dialogs use: each line cut down to digit runs and single blanks,
// then parsed, the whole stopping at the first number beyond 2147483647.
#include "core/number_lists.h"

#include <algorithm>
#include <array>

#include "core/draw_table.h"

std::string CleanMemoLine(std::string_view line) {
    std::string cleaned;
    cleaned.reserve(line.size());
    // A non-digit becomes a blank only right after a digit, so leading and repeated separators
    // vanish: "a12,,3;" gives "12 3" once the trailing blank is dropped.
    for (char c : line) {
        const bool digit = c >= '0' && c <= '9';
        if (!digit && (cleaned.empty() || cleaned.back() == ' '))
            continue;
        cleaned += digit ? c : ' ';
    }
    if (!cleaned.empty() && cleaned.back() == ' ')
        cleaned.pop_back();
    return cleaned;
}

MemoCleaning
CleanMemoLines(const std::vector<std::string> &memoLines, int parseCount,
               const std::function<void(std::size_t, std::span<const std::uint8_t>)> &onLine) {
    // Clamped so the span never exceeds the MaxPoolSize buffer; a parseCount of 0 still parses one
    // number.
    const std::size_t count = static_cast<std::size_t>(std::clamp(parseCount, 1, MaxPoolSize));
    MemoCleaning cleaning;
    for (std::size_t r = 0; r < memoLines.size(); ++r) {
        std::string line = CleanMemoLine(memoLines[r]);
        if (line.empty())
            continue;
        // Zeroed for each line, so the numbers a line lacks reach onLine as 0.
        std::array<std::uint8_t, MaxPoolSize> buffer{};
        const std::span<std::uint8_t> numbers = std::span(buffer).first(count);
        const ParseResult parsed = ParseNumbers(line, numbers);
        if (!parsed.Ok()) {
            // On a bad line no lines are returned at all; BadLine is the index in memoLines, empty
            // lines counted.
            cleaning.Lines.clear();
            cleaning.BadLine = static_cast<int>(r);
            cleaning.BadToken = parsed.BadToken;
            return cleaning;
        }
        if (onLine)
            onLine(r, numbers);
        cleaning.Lines.push_back(std::move(line));
    }
    return cleaning;
}
