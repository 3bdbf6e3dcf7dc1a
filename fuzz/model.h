// Plain models of the text rules, written apart from the code under test so that the fuzz
// targets can compare the two: line splitting, digit runs, the 32-bit limit, the low byte.
#pragma once

#include <algorithm>
#include <cstdint>
#include <cstdlib>
#include <string>
#include <string_view>
#include <vector>

namespace model {

inline void Check(bool condition) {
    if (!condition)
        std::abort();
}

inline bool IsDigit(char c) {
    return c >= '0' && c <= '9';
}

inline std::string ReplaceAll(std::string text, std::string_view from, std::string_view to) {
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

// The text up to its first NUL with every line end (CR LF, lone CR, lone LF) made a LF.
inline std::string UnifyLineEnds(std::string_view bytes) {
    std::string text(bytes.substr(0, bytes.find('\0')));
    return ReplaceAll(ReplaceAll(std::move(text), "\r\n", "\n"), "\r", "\n");
}

// The lines of a text file: cut at the LFs of UnifyLineEnds; a last empty piece is no line.
inline std::vector<std::string> Lines(std::string_view bytes) {
    const std::string text = UnifyLineEnds(bytes);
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

// The non-empty pieces of Line between separator characters.
template <typename Separates>
std::vector<std::string> Tokens(std::string_view line, Separates separates) {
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

// The maximal runs of decimal digits.
inline std::vector<std::string> DigitRuns(std::string_view text) {
    return Tokens(text, [](unsigned char c) { return !IsDigit(static_cast<char>(c)); });
}

inline bool AllDigits(std::string_view token, bool dotsToo = false) {
    return std::all_of(token.begin(), token.end(),
                       [&](char c) { return IsDigit(c) || (dotsToo && c == '.'); });
}

inline std::string_view WithoutLeadingZeros(std::string_view digits) {
    while (digits.size() > 1 && digits.front() == '0')
        digits.remove_prefix(1);
    return digits;
}

// A digit run that converts to a signed 32-bit integer.
inline bool FitsInt32(std::string_view digits) {
    const std::string_view value = WithoutLeadingZeros(digits);
    // Same length: decimal strings compare like their values.
    return value.size() < 10 || (value.size() == 10 && value <= "2147483647");
}

// The low 8 bits of a digit run that fits.
inline std::uint8_t LowByte(std::string_view digits) {
    return static_cast<std::uint8_t>(
        std::strtoll(std::string(WithoutLeadingZeros(digits)).c_str(), nullptr, 10));
}

// The first digit run that does not fit, or an empty string.
inline std::string FirstTooLarge(std::string_view text) {
    for (const std::string &run : DigitRuns(text))
        if (!FitsInt32(run))
            return run;
    return {};
}

// The numbers of a text up to the first run that does not fit.
inline std::vector<std::uint8_t> Numbers(std::string_view text) {
    std::vector<std::uint8_t> numbers;
    for (const std::string &run : DigitRuns(text)) {
        if (!FitsInt32(run))
            break;
        numbers.push_back(LowByte(run));
    }
    return numbers;
}

// A memo line as the dialogs clean it: its digit runs joined by single blanks.
inline std::string CleanLine(std::string_view line) {
    std::string cleaned;
    for (const std::string &run : DigitRuns(line))
        cleaned += (cleaned.empty() ? "" : " ") + run;
    return cleaned;
}

} // namespace model
