/*
 * Turns the bytes of a draws file into rows. SplitLines cuts the text into lines, and each line is
 * checked against the game's format: IsValidDrawLine for plain lines, SplitDatedLine for dated
 * ones. Its numbers are then parsed and sorted, and ReadDrawsFile keeps the first MaxDraws correct
 * lines in file order. Failing lines are listed by their 1-based number, correct lines past the
 * limit are counted, and the two message functions turn those results into texts.
 */
#include "main/draws_file.h"

#include <algorithm>
#include <cstring>

#include "main/draw_table.h"

std::vector<std::string> SplitLines(std::string_view bytes) {
    // Everything from the first NUL byte on is dropped before splitting.
    const std::size_t nul = bytes.find('\0');
    if (nul != std::string_view::npos)
        bytes = bytes.substr(0, nul);
    std::vector<std::string> lines;
    std::size_t start = 0;
    for (std::size_t i = 0; i < bytes.size(); ++i) {
        if (bytes[i] != '\r' && bytes[i] != '\n')
            continue;
        lines.emplace_back(bytes.substr(start, i - start));
        // A CR directly followed by LF is one line end, so the LF is skipped rather than yielding
        // an empty line: "a\r\nb" gives "a", "b", while "a\n\nb" gives "a", "", "b".
        if (bytes[i] == '\r' && i + 1 < bytes.size() && bytes[i + 1] == '\n')
            ++i;
        start = i + 1;
    }
    // Trailing text with no line end becomes the last line; a text ending in a line end adds no
    // empty line after it.
    if (start < bytes.size())
        lines.emplace_back(bytes.substr(start));
    return lines;
}

namespace {
bool IsDigit(char c) {
    return c >= '0' && c <= '9';
}
bool IsControlOrBlank(char c) {
    // Compared as unsigned, so bytes 0 to 32 count (NUL, tab, CR, LF, blank), while bytes of 128
    // and above do not.
    return static_cast<unsigned char>(c) <= 32;
}

bool AllOf(std::string_view text, bool (*test)(char)) {
    return std::all_of(text.begin(), text.end(), test);
}
} // namespace

bool IsValidDrawLine(std::string_view line, int numbersPerDraw) {
    // A number is counted where a digit follows a blank or the line start: "1 22  3" holds 3
    // numbers, "1,2,3" fails at the comma, and an empty line holds 0.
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
        // Only bytes below 32 become blanks; bytes of 128 and above are kept and later fail the
        // digit checks.
        if (static_cast<unsigned char>(c) < 32)
            c = ' ';
        if (c == ' ' && text.back() == ' ')
            continue;
        text += c;
    }

    // Counts blanks from the right; the fifth marks where the numbers begin. Because runs of
    // blanks are collapsed, exactly five tokens follow it: " 12 1.2.2020 1 2 3 4 5" gives numbers
    // "1 2 3 4 5" and text "12 1.2.2020". With fewer blanks, numbers keeps what the caller passed,
    // and ReadDrawsFile passes it empty, so the line fails.
    int blanks = 0;
    for (std::size_t i = text.size(); i-- > 0;) {
        if (text[i] != ' ' || ++blanks < 5)
            continue;
        numbers = text.substr(i + 1);
        // Drops the leading blank and the blank before the numbers; when the fifth blank is the
        // leading one at index 0, nothing is left.
        text = text.substr(1, i > 0 ? i - 1 : 0);
        break;
    }

    const std::size_t blank = text.find(' ');
    // Without a blank the whole text becomes the date and the draw number stays empty, which fails
    // the check below.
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

    // The date accepts any mix of digits and dots, such as "1.2.2020" or "..".
    return !drawNo.empty() && !dateText.empty() && !numbers.empty() && AllOf(drawNo, IsDigit) &&
           AllOf(dateText, [](char c) { return IsDigit(c) || c == '.'; }) &&
           AllOf(numbers, [](char c) { return IsDigit(c) || c == ' '; });
}

DrawsFileContents ReadDrawsFile(std::string_view bytes, const Game &game) {
    const int k = game.NumbersPerDraw;
    const bool dated = game.Format() == DrawsFormat::Dated;
    const std::vector<std::string> lines = SplitLines(bytes);

    DrawsFileContents contents;
    std::vector<bool> correct(lines.size(), false);
    std::vector<DrawsFileRow> rows;
    // The reserve is capped at MaxDraws, since no more rows are ever stored.
    rows.reserve(std::min<std::size_t>(lines.size(), MaxDraws));
    int correctCount = 0;
    for (std::size_t i = 0; i < lines.size(); ++i) {
        DrawsFileRow row;
        std::string numbersText, dateText, drawNo;
        bool ok = dated ? SplitDatedLine(lines[i], numbersText, dateText, drawNo)
                        : IsValidDrawLine(lines[i], k);
        // A number beyond 32 bits cannot be stored: such a line is as incorrect as any other.
        ok = ok && ParseNumbers(dated ? std::string_view(numbersText) : std::string_view(lines[i]),
                                std::span(row.Numbers).first(k))
                       .Ok();
        correct[i] = ok;
        if (!ok)
            continue;
        ++correctCount;
        // Correct lines past MaxDraws still count in correctCount, which later yields LeftOut, but
        // they are not stored.
        if (rows.size() >= static_cast<std::size_t>(MaxDraws))
            continue;
        // Only the k used entries are sorted; the unused slots stay zero.
        SortBytes(row.Numbers.data(), k);
        row.Column0 = drawNo;
        row.Column1 = dateText;
        rows.push_back(std::move(row));
    }
    for (std::size_t i = lines.size(); i-- > 0;)
        if (!correct[i])
            contents.IncorrectLines += std::to_string(i + 1) + " ";

    // For example, MaxDraws stored rows plus 3 further correct lines give LeftOut 3.
    contents.LeftOut = correctCount - static_cast<int>(rows.size());
    if (!dated)
        for (std::size_t i = 0; i < rows.size(); ++i)
            rows[i].Column0 = std::to_string(rows.size() - i);
    // A dated file is taken even with no rows; a plain one needs at least one.
    contents.Taken = dated || !rows.empty();
    contents.Rows = std::move(rows);
    return contents;
}

std::string IncorrectLinesMessage(const DrawsFileContents &contents) {
    return "Error - incorrect lines: " + contents.IncorrectLines;
}

std::string LeftOutMessage(const DrawsFileContents &contents) {
    return "The file holds more than " + std::to_string(MaxDraws) + " draws: the newest " +
           std::to_string(MaxDraws) + " were taken, " + std::to_string(contents.LeftOut) +
           " older ones were left out.";
}
