// The draw table: up to MaxDraws draws of K one-byte numbers, newest first, and the one
// routine that turns text into numbers.
#pragma once

#include <cstdint>
#include <span>
#include <string>
#include <string_view>
#include <vector>

#include "core/game.h"

class DrawTable {
public:
    explicit DrawTable(int numbersPerDraw);

    int NumbersPerDraw() const { return numbersPerDraw; }

    // Copies K bytes of entry Index into Draw. An index outside the table reads as zeros.
    void GetDraw(std::span<std::uint8_t> draw, int index) const;
    // Stores Draw[0..K-1] as entry Index; an index outside the table is ignored.
    void PutDraw(std::span<const std::uint8_t> draw, int index);
    // Entry Index in place (K bytes); Index must lie in 0..MaxDraws-1.
    const std::uint8_t *Entry(int index) const { return Draws.data() + index * numbersPerDraw; }

    // Draws held: entries 0..DrawCount-1. Entries from DrawCount on are not draws and keep
    // whatever an earlier, longer file left there.
    int DrawCount = 0;

private:
    int numbersPerDraw;
    std::vector<std::uint8_t> Draws;
};

// True when one of Draw[0..Count-1] equals Value.
bool DrawContains(int value, const std::uint8_t *draw, int count);

// Ascending sort of Buf[0..Count-1]; bytes from Count on are left alone.
void SortBytes(std::uint8_t *buf, int count);

struct ParseResult {
    // Numbers found before the end of the text or before the first token that is too large;
    // only the first numbers.size() of them are stored.
    int Count = 0;
    // The digit run above 2147483647 that stopped the parse; empty when the parse completed.
    std::string BadToken;

    bool Ok() const { return BadToken.empty(); }
    // "'2147483648' is not a valid integer value"
    std::string ErrorText() const;
};

// Every non-digit separates numbers; each number is stored as the low 8 bits of its value.
// Bytes of Numbers after the last number stored are left as they were.
ParseResult ParseNumbers(std::string_view text, std::span<std::uint8_t> numbers);
