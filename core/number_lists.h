// The number tables that the two dialogs keep and three analyses read.
#pragma once

#include <array>
#include <cstddef>
#include <cstdint>
#include <functional>
#include <span>
#include <string>
#include <string_view>
#include <vector>

#include "core/game.h"

// The largest sieve or custom list file a Load reads: the lists hold at most MaxDraws short
// lines, about 0.2 MB, and a memo with megabytes of text would freeze the dialog.
constexpr std::int64_t MaxListFileBytes = 1024 * 1024;

// "More" and "Less": K rows of K numbers each (rows and columns beyond K stay zero).
struct SieveTables {
    using Table = std::array<std::array<std::uint8_t, MaxNumbersPerDraw>, MaxNumbersPerDraw>;
    Table SieveMore{};
    Table SieveLess{};
};

// The custom list: up to MaxDraws rows of K numbers; row 0 plays the newest draw.
class CustomList {
public:
    explicit CustomList(int numbersPerDraw)
        : numbersPerDraw(numbersPerDraw),
          CustomDraws(static_cast<std::size_t>(MaxDraws) * numbersPerDraw) {}

    int NumbersPerDraw() const { return numbersPerDraw; }
    // Rows filled by the last OK.
    int CustomCount = 0;

    void GetCustomDraw(std::span<std::uint8_t> draw, int index) const {
        for (int j = 0; j < numbersPerDraw && j < static_cast<int>(draw.size()); ++j)
            draw[j] = index >= 0 && index < MaxDraws ? CustomDraws[index * numbersPerDraw + j] : 0;
    }
    void PutCustomDraw(std::span<const std::uint8_t> draw, int index) {
        if (index < 0 || index >= MaxDraws)
            return;
        for (int j = 0; j < numbersPerDraw && j < static_cast<int>(draw.size()); ++j)
            CustomDraws[index * numbersPerDraw + j] = draw[j];
    }

private:
    int numbersPerDraw;
    std::vector<std::uint8_t> CustomDraws;
};

// A memo line as the dialogs keep it: every character other than a blank or a digit becomes a
// blank, runs of blanks become one, the ends are trimmed. Empty means the line holds no number.
std::string CleanMemoLine(std::string_view line);

// The outcome of cleaning a memo's lines.
struct MemoCleaning {
    // The memo's new lines: the cleaned lines that hold a number, in their order.
    std::vector<std::string> Lines;
    // The first line, as the memo reports it (0-based), holding a digit run above 2147483647,
    // and that run; BadLine is -1 when every number fits.
    int BadLine = -1;
    std::string BadToken;

    bool Ok() const { return BadLine < 0; }
};

// Cleans a memo's lines (as the memo reports them) and parses each one that holds a number into
// at most parseCount numbers (1..MaxPoolSize), which onLine gets with the line's index, the
// numbers not in the line being 0. Stops at the first line with a number above 2147483647.
MemoCleaning
CleanMemoLines(const std::vector<std::string> &memoLines, int parseCount,
               const std::function<void(std::size_t, std::span<const std::uint8_t>)> &onLine = {});
