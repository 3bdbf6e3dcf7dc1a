// ReadDrawsFile on any bytes, checked against a model of the file format written another way:
// the lines, which of them are correct, the draws taken (sorted, newest MaxDraws only), the
// incorrect-lines text and the count left out.
#include <algorithm>
#include <cstddef>
#include <cstdint>
#include <cstdlib>
#include <string>
#include <string_view>
#include <vector>

#include "main/draws_file.h"

#ifndef QUORVEL_FUZZ_DATED
#error "QUORVEL_FUZZ_DATED selects the line format"
#endif

namespace {

void Check(bool condition) {
    if (!condition)
        std::abort();
}

bool IsDigit(char c) {
    return c >= '0' && c <= '9';
}

std::string ReplaceAll(std::string text, std::string_view from, std::string_view to) {
    std::string out;
    std::size_t start = 0, found;
    while ((found = text.find(from, start)) != std::string::npos) {
        out.append(text, start, found - start);
        out += to;
        start = found + from.size();
    }
    out.append(text, start);
    return out;
}

// Every line end made a LF, then cut at the LFs; a last empty piece is no line.
std::vector<std::string> ModelLines(std::string_view bytes) {
    std::string text(bytes.substr(0, bytes.find('\0')));
    text = ReplaceAll(ReplaceAll(std::move(text), "\r\n", "\n"), "\r", "\n");
    std::vector<std::string> lines;
    std::size_t start = 0, end;
    while ((end = text.find('\n', start)) != std::string::npos) {
        lines.push_back(text.substr(start, end - start));
        start = end + 1;
    }
    if (start < text.size())
        lines.push_back(text.substr(start));
    return lines;
}

std::vector<std::string> Tokens(std::string_view line, bool (*separates)(unsigned char)) {
    std::vector<std::string> tokens;
    std::string token;
    for (char c : line) {
        if (separates(static_cast<unsigned char>(c))) {
            if (!token.empty())
                tokens.push_back(token);
            token.clear();
        } else {
            token += c;
        }
    }
    if (!token.empty())
        tokens.push_back(token);
    return tokens;
}

bool AllDigits(const std::string &token, bool dotsToo = false) {
    return std::all_of(token.begin(), token.end(),
                       [&](char c) { return IsDigit(c) || (dotsToo && c == '.'); });
}

bool FitsInt32(const std::string &digits) {
    const std::size_t first = std::min(digits.find_first_not_of('0'), digits.size());
    const std::string_view value = std::string_view(digits).substr(first);
    return value.size() < 10 || (value.size() == 10 && value <= "2147483647");
}

struct ModelRow {
    std::vector<int> Numbers;
    std::string DrawNo, Date;
};

// The draw of a correct line, or nothing for an incorrect one.
bool ModelLine(const std::string &line, int k, bool dated, ModelRow &row) {
    std::vector<std::string> numbers;
    if (dated) {
        const std::vector<std::string> tokens =
            Tokens(line, [](unsigned char c) { return c <= 32; });
        if (tokens.size() != 7 || !AllDigits(tokens[0]) || !AllDigits(tokens[1], true))
            return false;
        row.DrawNo = tokens[0];
        row.Date = tokens[1];
        numbers.assign(tokens.begin() + 2, tokens.end());
    } else {
        if (!std::all_of(line.begin(), line.end(), [](char c) { return c == ' ' || IsDigit(c); }))
            return false;
        numbers = Tokens(line, [](unsigned char c) { return c == ' '; });
        if (static_cast<int>(numbers.size()) != k)
            return false;
    }
    for (const std::string &number : numbers) {
        if (!AllDigits(number) || !FitsInt32(number))
            return false;
        row.Numbers.push_back(static_cast<int>(std::stoll(number.substr(
                                  std::min(number.size() - 1, number.find_first_not_of('0'))))) &
                              0xFF);
    }
    std::sort(row.Numbers.begin(), row.Numbers.end());
    return true;
}

void CheckGame(std::string_view bytes, const Game &game) {
    const int k = game.NumbersPerDraw;
    const bool dated = game.Format() == DrawsFormat::Dated;
    const std::vector<std::string> lines = ModelLines(bytes);
    Check(SplitLines(bytes) == lines);

    std::vector<ModelRow> rows;
    std::string incorrect;
    int correct = 0;
    for (std::size_t i = 0; i < lines.size(); ++i) {
        ModelRow row;
        if (!ModelLine(lines[i], k, dated, row)) {
            incorrect = std::to_string(i + 1) + " " + incorrect;
            continue;
        }
        ++correct;
        if (rows.size() < static_cast<std::size_t>(MaxDraws))
            rows.push_back(std::move(row));
    }

    const DrawsFileContents contents = ReadDrawsFile(bytes, game);
    Check(contents.IncorrectLines == incorrect);
    Check(contents.LeftOut == correct - static_cast<int>(rows.size()));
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
            Check(got.Column0 == std::to_string(rows.size() - i));
            Check(got.Column1.empty());
        }
    }
    Check(IncorrectLinesMessage(contents) == "Error - incorrect lines: " + incorrect);
    Check(!LeftOutMessage(contents).empty());
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t *data, std::size_t size) {
    const std::string_view bytes(reinterpret_cast<const char *>(data), size);
#if QUORVEL_FUZZ_DATED
    CheckGame(bytes, Game{5, 36});
#else
    CheckGame(bytes, Game{7, 45});
    CheckGame(bytes, Game{6, 49});
#endif
    return 0;
}
