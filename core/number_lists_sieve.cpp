// The Sieve dialog's rules: the default lists, a memo stored into its table only when every line
// parses, the messages, and the sieve file joined and split at its marker line.
#include "core/number_lists_sieve.h"

#include <algorithm>
#include <array>
#include <cstdint>

#include "core/draw_table.h"
#include "core/draws_file.h"

std::vector<std::string> DefaultSieveMoreLines() {
    return {"1 5 9 14 18", "4 8 13 17 21"};
}

std::vector<std::string> DefaultSieveLessLines() {
    return {"13 20 26 31 34", "19 25 30 33 36"};
}

MemoCleaning ApplySieveMemo(const std::vector<std::string> &memoLines, const Game &game,
                            SieveTables::Table &table) {
    const int k = std::min(game.NumbersPerDraw, MaxNumbersPerDraw);
    const int poolSize = std::clamp(game.PoolSize, k, MaxPoolSize);

    // Rows are worked out first and stored only when every line parsed, so a failed apply
    // leaves the table as the user last confirmed it. The parse takes PoolSize numbers a line;
    // any further ones are dropped.
    std::vector<std::pair<int, std::array<std::uint8_t, MaxNumbersPerDraw>>> rows;
    MemoCleaning cleaning = CleanMemoLines(
        memoLines, poolSize, [&](std::size_t r, std::span<const std::uint8_t> numbers) {
            // The table has K rows: a line past them stays in the memo and fills nothing.
            if (r < static_cast<std::size_t>(k)) {
                std::array<std::uint8_t, MaxNumbersPerDraw> row{};
                std::copy_n(numbers.begin(), k, row.begin());
                rows.emplace_back(static_cast<int>(r), row);
            }
        });
    if (cleaning.Ok())
        for (const auto &[index, row] : rows)
            std::copy_n(row.begin(), k, table[index].begin());
    return cleaning;
}

std::string SieveErrorMessage(std::string_view listName, const MemoCleaning &cleaning) {
    return "Line " + std::to_string(cleaning.BadLine + 1) + " of the \"" + std::string(listName) +
           "\" list: '" + cleaning.BadToken +
           "' is not a valid integer value. Correct the line, then close the dialog again.";
}

std::string JoinSieveFile(const std::vector<std::string> &more,
                          const std::vector<std::string> &less) {
    std::string bytes;
    for (const std::string &line : more)
        bytes += line + "\r\n";
    bytes += std::string(SieveMarker) + "\r\n";
    for (const std::string &line : less)
        bytes += line + "\r\n";
    return bytes;
}

SieveFileParts SplitSieveFile(std::string_view bytes) {
    std::vector<std::string> lines = SplitLines(bytes);
    const auto marker = std::find_if(lines.begin(), lines.end(), [](const std::string &line) {
        return line.find(SieveMarker) != std::string::npos;
    });
    SieveFileParts parts;
    if (marker == lines.end()) {
        parts.More = lines;
        parts.Less = std::move(lines);
        return parts;
    }
    parts.More.assign(lines.begin(), marker);
    parts.Less.assign(marker + 1, lines.end());
    return parts;
}
