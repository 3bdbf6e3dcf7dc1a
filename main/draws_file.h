// The draws file: bytes to lines, the two line formats, and a reader that works out what a
// load takes without touching any window.
#pragma once

#include <array>
#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

#include "main/game.h"

// Lines end at CR LF, a lone CR or a lone LF; a NUL byte ends the text; a last line without
// a line end counts when it is not empty.
std::vector<std::string> SplitLines(std::string_view bytes);

// Plain format: blanks and digits only, exactly K numbers.
bool IsValidDrawLine(std::string_view line, int numbersPerDraw);

// Dated format: draw number, date of digits and dots, five numbers. Numbers is set only when
// the normalised line holds at least five blanks.
bool SplitDatedLine(std::string_view line, std::string &numbers, std::string &dateText,
                    std::string &drawNo);

struct DrawsFileRow {
    std::array<std::uint8_t, MaxNumbersPerDraw> Numbers{}; // sorted ascending, K used
    std::string Column0;                                   // "№": position or draw number
    std::string Column1;                                   // date (dated format), else empty
};

struct DrawsFileContents {
    // For each incorrect line, newest-numbered first: its 1-based number and a blank.
    std::string IncorrectLines;
    // The draws taken, newest first; never more than MaxDraws.
    std::vector<DrawsFileRow> Rows;
    // Correct lines past MaxDraws that were not taken (the oldest ones).
    int LeftOut = 0;
    // Whether the load replaces the draws: the plain format needs one correct line, the dated
    // format takes even an empty table.
    bool Taken = false;
};

DrawsFileContents ReadDrawsFile(std::string_view bytes, const Game &game);

// Message texts of a load.
std::string IncorrectLinesMessage(const DrawsFileContents &contents);
std::string LeftOutMessage(const DrawsFileContents &contents);
