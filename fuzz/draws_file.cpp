// ReadDrawsFile on any bytes, checked against a model of the file format written another way:
// the lines, which of them are correct, the draws taken (sorted, newest MaxDraws only), the
// incorrect-lines text and the count left out.
#include <algorithm>
#include <cstddef>
#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

#include "core/draws_file.h"
#include "fuzz/model.h"

#ifndef QUORVEL_FUZZ_DATED
#error "QUORVEL_FUZZ_DATED selects the line format"
#endif

using model::Check;

namespace {

// A correct line as the model reads it: numbers sorted; DrawNo and Date are filled only in the
// dated format.
struct ModelRow {
    std::vector<int> Numbers;
    std::string DrawNo, Date;
};

// The draw of a correct line; false for an incorrect one.
bool ModelLine(const std::string &line, int k, bool dated, ModelRow &row) {
    std::vector<std::string> numbers;
    if (dated) {
        // Every byte up to the blank separates tokens; seven of them make a draw.
        const std::vector<std::string> tokens =
            model::Tokens(line, [](unsigned char c) { return c <= 32; });
        // A dated line is exactly seven tokens: an all-digit draw number, a date of digits and
        // dots, then five numbers for the dated game checked here.
        if (tokens.size() != 7 || !model::AllDigits(tokens[0]) ||
            !model::AllDigits(tokens[1], true))
            return false;
        row.DrawNo = tokens[0];
        row.Date = tokens[1];
        numbers.assign(tokens.begin() + 2, tokens.end());
    } else {
        // An undated line may hold only blanks and digits; a tab or any other byte makes it
        // incorrect.
        if (!std::all_of(line.begin(), line.end(),
                         [](char c) { return c == ' ' || model::IsDigit(c); }))
            return false;
        numbers = model::Tokens(line, [](unsigned char c) { return c == ' '; });
        // Runs of blanks collapse in Tokens, so only the count of numbers matters: it must equal
        // K.
        if (static_cast<int>(numbers.size()) != k)
            return false;
    }
    for (const std::string &number : numbers) {
        // Leading zeros don't count toward the limit; "2147483648" makes the whole line incorrect.
        if (!model::AllDigits(number) || !model::FitsInt32(number))
            return false;
        // Only the low byte is kept: "300" gives 44.
        row.Numbers.push_back(model::LowByte(number));
    }
    // Compared sorted, since the table stores each draw sorted.
    std::sort(row.Numbers.begin(), row.Numbers.end());
    return true;
}

// Builds the expected result line by line from the model, then compares every field of
// ReadDrawsFile's contents and its incorrect-lines message with it.
void CheckGame(std::string_view bytes, const Game &game) {
    const int k = game.NumbersPerDraw;
    const bool dated = game.Format() == DrawsFormat::Dated;
    const std::vector<std::string> lines = model::Lines(bytes);
    // Both must cut at the first NUL, treat CR LF, lone CR and lone LF as line ends, and drop a
    // last empty piece.
    Check(SplitLines(bytes) == lines);

    std::vector<ModelRow> rows;
    std::vector<std::size_t> incorrectLines;
    int correct = 0;
    for (std::size_t i = 0; i < lines.size(); ++i) {
        ModelRow row;
        if (!ModelLine(lines[i], k, dated, row)) {
            incorrectLines.push_back(i + 1);
            continue;
        }
        ++correct;
        // Only the first MaxDraws correct lines become rows; any later correct line only adds to
        // LeftOut.
        if (rows.size() < static_cast<std::size_t>(MaxDraws))
            rows.push_back(std::move(row));
    }

    // Listed: the last MaxListedIncorrectLines incorrect lines, highest number first.
    std::string incorrect;
    for (std::size_t i = incorrectLines.size(); i-- > 0;)
        if (incorrectLines.size() - i <= static_cast<std::size_t>(MaxListedIncorrectLines))
            incorrect += std::to_string(incorrectLines[i]) + " ";
    std::string message = "Error - incorrect lines: " + incorrect;
    // Continuing that example: "Error - incorrect lines: 9 5 and 1 more".
    if (incorrectLines.size() > static_cast<std::size_t>(MaxListedIncorrectLines))
        message +=
            "and " + std::to_string(incorrectLines.size() - MaxListedIncorrectLines) + " more";

    const DrawsFileContents contents = ReadDrawsFile(bytes, game);
    Check(contents.IncorrectLines == incorrect);
    Check(contents.IncorrectCount == static_cast<int>(incorrectLines.size()));
    Check(contents.LeftOut == correct - static_cast<int>(rows.size()));
    // A dated file always counts as taken; an undated one only when at least one row was read.
    Check(contents.Taken == (dated || !rows.empty()));
    Check(contents.Rows.size() == rows.size());
    for (std::size_t i = 0; i < rows.size(); ++i) {
        const DrawsFileRow &got = contents.Rows[i];
        for (int j = 0; j < MaxNumbersPerDraw; ++j)
            Check(got.Numbers[j] == (j < k ? rows[i].Numbers[j] : 0));
        if (dated) {
            Check(got.Column0 == rows[i].DrawNo);
            Check(got.Column1 == rows[i].Date);
        } else {
            // Undated rows are numbered downward: with three rows the first gets "3" and the last
            // "1".
            Check(got.Column0 == std::to_string(rows.size() - i));
            Check(got.Column1.empty());
        }
    }
    Check(IncorrectLinesMessage(contents) == message);
    // Only non-empty is required, even when nothing was left out.
    Check(!LeftOutMessage(contents).empty());
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t *data, std::size_t size) {
    const std::string_view bytes(reinterpret_cast<const char *>(data), size);
#if QUORVEL_FUZZ_DATED
    // The dated build checks the 5-of-36 game; the undated build runs the same bytes through both
    // the 7-of-45 and 6-of-49 games.
    CheckGame(bytes, Game{5, 36});
#else
    CheckGame(bytes, Game{7, 45});
    CheckGame(bytes, Game{6, 49});
#endif
    return 0;
}
