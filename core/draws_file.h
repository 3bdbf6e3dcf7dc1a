// The draws file: bytes to lines, the two line formats, and a reader that works out what a
// load takes without touching any window.
#pragma once

#include <array>
#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

#include "core/game.h"

// Lines end at CR LF, a lone CR or a lone LF; a NUL byte ends the text; a last line without
// a line end counts when it is not empty.
std::vector<std::string> SplitLines(std::string_view bytes);

// The same lines, handed one at a time to `line` as views into bytes, without copying them.
template <class LineHandler> void ForEachLine(std::string_view bytes, LineHandler line) {
    const std::size_t nul = bytes.find('\0');
    if (nul != std::string_view::npos)
        bytes = bytes.substr(0, nul);
    std::size_t start = 0;
    for (std::size_t i = 0; i < bytes.size(); ++i) {
        if (bytes[i] != '\r' && bytes[i] != '\n')
            continue;
        line(bytes.substr(start, i - start));
        if (bytes[i] == '\r' && i + 1 < bytes.size() && bytes[i + 1] == '\n')
            ++i;
        start = i + 1;
    }
    if (start < bytes.size())
        line(bytes.substr(start));
}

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

// The largest draws file a load reads: 10000 draws take under 0.5 MB, so longer histories still
// load (the newest MaxDraws taken) while a stray huge file is refused at once.
constexpr std::int64_t MaxDrawsFileBytes = 64 * 1024 * 1024;

// A message box lists at most this many incorrect lines: a file of millions of empty lines must
// not freeze the window behind a message of megabytes.
constexpr int MaxListedIncorrectLines = 1000;

// Line counts are 64-bit: the reader takes text of any length, and a file of 2^31 empty lines
// must not wrap a count.
struct DrawsFileContents {
    // For each incorrect line, highest number first: its 1-based number and a blank. Only the
    // last MaxListedIncorrectLines of the file are listed; IncorrectCount counts them all.
    std::string IncorrectLines;
    std::int64_t IncorrectCount = 0;
    // The draws taken, newest first; never more than MaxDraws.
    std::vector<DrawsFileRow> Rows;
    // Correct lines past MaxDraws that were not taken (the oldest ones).
    std::int64_t LeftOut = 0;
    // Whether the load replaces the draws: the plain format needs one correct line, the dated
    // format takes even an empty table.
    bool Taken = false;
};

DrawsFileContents ReadDrawsFile(std::string_view bytes, const Game &game);

// Message texts of a load.
std::string IncorrectLinesMessage(const DrawsFileContents &contents);
std::string LeftOutMessage(const DrawsFileContents &contents);
