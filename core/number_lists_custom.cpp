// The Custom dialog's rules: memo lines into table rows (K numbers each, MaxDraws rows at most),
// its messages, and the list file's line breaks made CR LF.
#include "core/number_lists_custom.h"

#include <algorithm>
#include <array>
#include <cstdint>

#include "core/draw_table.h"

MemoCleaning CleanCustomLines(const std::vector<std::string> &memoLines, const Game &game) {
    return CleanMemoLines(memoLines, game.PoolSize);
}

int FillCustomList(const std::vector<std::string> &memoLines, CustomList &list) {
    const int k = std::min(list.NumbersPerDraw(), MaxNumbersPerDraw);
    list.CustomCount = 0;
    // The table holds MaxDraws rows; the caller tells the user about the lines left out.
    const std::size_t rows = std::min<std::size_t>(memoLines.size(), MaxDraws);
    for (std::size_t r = 0; r < rows; ++r) {
        std::array<std::uint8_t, MaxNumbersPerDraw> row{};
        // Lines were checked before the memo was rewritten; a failed parse keeps what it read.
        ParseNumbers(memoLines[r], std::span(row).first(k));
        list.PutCustomDraw(std::span(row).first(k), static_cast<int>(r));
        ++list.CustomCount;
    }
    return static_cast<int>(memoLines.size() - rows);
}

std::string CustomErrorMessage(const MemoCleaning &cleaning) {
    return "Line " + std::to_string(cleaning.BadLine + 1) + ": '" + cleaning.BadToken +
           "' is not a valid integer value. The custom list was not changed.";
}

std::string CustomLeftOutMessage(int leftOut) {
    return "The list holds more than " + std::to_string(MaxDraws) + " lines: the first " +
           std::to_string(MaxDraws) + " were taken, " + std::to_string(leftOut) +
           " further ones were left out.";
}

std::string CustomTextFromFile(std::string_view bytes) {
    bytes = bytes.substr(0, bytes.find('\0'));
    std::string text;
    text.reserve(bytes.size());
    for (std::size_t i = 0; i < bytes.size(); ++i) {
        const char c = bytes[i];
        if (c == '\r' || c == '\n') {
            text += "\r\n";
            if (c == '\r' && i + 1 < bytes.size() && bytes[i + 1] == '\n')
                ++i;
        } else {
            text += c;
        }
    }
    return text;
}

std::string CustomFileBytes(const std::vector<std::string> &textLines) {
    std::string bytes;
    for (std::size_t i = 0; i < textLines.size(); ++i) {
        if (i > 0)
            bytes += "\r\n";
        bytes += textLines[i];
    }
    return bytes;
}
