// The line checks of both formats and the reader's one pass over a file: correct lines taken
// sorted up to MaxDraws, the last incorrect line numbers kept, and the texts of the load messages.
#include "core/draws_file.h"

#include <algorithm>

#include "core/draw_table.h"

// Delegates to ForEachLine, so both agree on line ends and the NUL cut. Each view points into
// bytes and is copied into its own string.
std::vector<std::string> SplitLines(std::string_view bytes) {
    std::vector<std::string> lines;
    ForEachLine(bytes, [&lines](std::string_view line) { lines.emplace_back(line); });
    return lines;
}

namespace {
bool IsDigit(char c) {
    return c >= '0' && c <= '9';
}
// The cast makes bytes 128..255 count as text; without it they would be negative chars and pass
// the test.
bool IsControlOrBlank(char c) {
    return static_cast<unsigned char>(c) <= 32;
}

bool AllOf(std::string_view text, bool (*test)(char)) {
    return std::all_of(text.begin(), text.end(), test);
}
} // namespace

// Counts digit runs: "1 2  3" gives 3. Any other character, a tab or CR included, rejects the
// line, and leading or trailing blanks are allowed.
bool IsValidDrawLine(std::string_view line, int numbersPerDraw) {
    int numbers = 0;
    bool inNumber = false;
    for (char c : line) {
        if (IsDigit(c)) {
            if (!inNumber)
                ++numbers;
            inNumber = true;
        } else if (c == ' ') {
            inNumber = false;
        } else {
            return false;
        }
    }
    return numbers == numbersPerDraw;
}

bool SplitDatedLine(std::string_view line, std::string &numbers, std::string &dateText,
                    std::string &drawNo) {
    std::size_t first = 0, last = line.size();
    while (first < last && IsControlOrBlank(line[first]))
        ++first;
    while (last > first && IsControlOrBlank(line[last - 1]))
        --last;

    // One blank in front, control characters as blanks, runs of blanks collapsed.
    std::string text = " ";
    for (char c : line.substr(first, last - first)) {
        if (static_cast<unsigned char>(c) < 32)
            c = ' ';
        if (c == ' ' && text.back() == ' ')
            continue;
        text += c;
    }

    int blanks = 0;
    // Walks from the end, counting blanks; at the fifth one everything after it becomes the
    // numbers. For " 123 4.5.6 1 2 3 4 5" the blank before "1" is the fifth, leaving "123 4.5.6"
    // as the head.
    for (std::size_t i = text.size(); i-- > 0;) {
        if (text[i] != ' ' || ++blanks < 5)
            continue;
        numbers = text.substr(i + 1);
        // When the fifth blank is the leading one, i is 0 and the head is empty, so drawNo and
        // dateText come out empty and the line fails.
        text = text.substr(1, i > 0 ? i - 1 : 0);
        break;
    }

    // The first blank separates the draw number from the date; with no blank, drawNo stays empty
    // and the check below fails.
    const std::size_t blank = text.find(' ');
    if (blank == std::string::npos) {
        drawNo.clear();
        dateText = text;
    } else {
        drawNo = text.substr(0, blank);
        dateText = text.substr(blank + 1);
    }
    while (!dateText.empty() && dateText.front() == ' ')
        dateText.erase(0, 1);
    while (!dateText.empty() && dateText.back() == ' ')
        dateText.pop_back();

    // With blanks collapsed and the ends trimmed, the part after the fifth blank from the end
    // holds exactly five tokens, so the digit check here leaves five numbers to parse.
    return !drawNo.empty() && !dateText.empty() && !numbers.empty() && AllOf(drawNo, IsDigit) &&
           AllOf(dateText, [](char c) { return IsDigit(c) || c == '.'; }) &&
           AllOf(numbers, [](char c) { return IsDigit(c) || c == ' '; });
}

DrawsFileContents ReadDrawsFile(std::string_view bytes, const Game &game) {
    const int k = game.NumbersPerDraw;
    const bool dated = game.Format() == DrawsFormat::Dated;

    DrawsFileContents contents;
    std::vector<DrawsFileRow> rows;
    // The numbers of the last incorrect lines, oldest overwritten first.
    std::vector<std::int64_t> listed(MaxListedIncorrectLines);
    std::int64_t lineNumber = 0;
    std::int64_t correctCount = 0;
    std::string numbersText, dateText, drawNo;
    ForEachLine(bytes, [&](std::string_view line) {
        ++lineNumber;
        DrawsFileRow row;
        bool ok =
            dated ? SplitDatedLine(line, numbersText, dateText, drawNo) : IsValidDrawLine(line, k);
        // A number beyond 32 bits cannot be stored: such a line is as incorrect as any other.
        ok = ok && ParseNumbers(dated ? std::string_view(numbersText) : line,
                                std::span(row.Numbers).first(static_cast<std::size_t>(k)))
                       .Ok();
        if (!ok) {
            listed[static_cast<std::size_t>(contents.IncorrectCount % MaxListedIncorrectLines)] =
                lineNumber;
            ++contents.IncorrectCount;
            return;
        }
        ++correctCount;
        // Correct lines past MaxDraws are still counted, so LeftOut can report them; the file's
        // first lines are the newest, so those are the ones kept.
        if (rows.size() >= static_cast<std::size_t>(MaxDraws))
            return;
        // Sorted only after the parse succeeded, so a rejected line never reaches the table.
        SortBytes(row.Numbers.data(), k);
        row.Column0 = drawNo;
        row.Column1 = dateText;
        rows.push_back(std::move(row));
    });

    const std::int64_t shown =
        std::min<std::int64_t>(contents.IncorrectCount, MaxListedIncorrectLines);
    // Reads the ring backwards from the newest entry: with 1003 incorrect lines, slots 2, 1, 0,
    // 999 … 3 are listed in that order.
    for (std::int64_t i = 1; i <= shown; ++i) {
        const std::int64_t slot = (contents.IncorrectCount - i) % MaxListedIncorrectLines;
        contents.IncorrectLines += std::to_string(listed[static_cast<std::size_t>(slot)]) + " ";
    }

    contents.LeftOut = correctCount - static_cast<std::int64_t>(rows.size());
    // Plain rows are numbered by position, oldest as 1: with three rows the newest gets "3".
    if (!dated)
        for (std::size_t i = 0; i < rows.size(); ++i)
            rows[i].Column0 = std::to_string(rows.size() - i);
    contents.Taken = dated || !rows.empty();
    contents.Rows = std::move(rows);
    return contents;
}

std::string IncorrectLinesMessage(const DrawsFileContents &contents) {
    std::string text = "Error - incorrect lines: " + contents.IncorrectLines;
    // IncorrectLines already ends with a blank, so the suffix follows it directly: 1003 incorrect
    // lines add "and 3 more".
    if (contents.IncorrectCount > MaxListedIncorrectLines)
        text +=
            "and " + std::to_string(contents.IncorrectCount - MaxListedIncorrectLines) + " more";
    return text;
}

std::string LeftOutMessage(const DrawsFileContents &contents) {
    return "The file holds more than " + std::to_string(MaxDraws) + " draws: the newest " +
           std::to_string(MaxDraws) + " were taken, " + std::to_string(contents.LeftOut) +
           " older ones were left out.";
}
