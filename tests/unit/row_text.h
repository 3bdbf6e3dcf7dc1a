// Expected row texts for the analyses' tests: number cells as the analyses write them.
#pragma once

#include <gtest/gtest.h>

#include <initializer_list>
#include <string>
#include <string_view>
#include <vector>

#include "core/analyses/helpers.h"

namespace rowtext {

// The numbers from..to ascending by step, empty when to < from.
inline std::vector<int> Range(int from, int to, int step = 1) {
    std::vector<int> values;
    for (int v = from; v <= to; v += step)
        values.push_back(v);
    return values;
}

inline std::vector<int> Concat(std::initializer_list<std::vector<int>> parts) {
    std::vector<int> values;
    for (const std::vector<int> &part : parts)
        values.insert(values.end(), part.begin(), part.end());
    return values;
}

// The same value count times.
inline std::vector<int> Repeat(int value, int count) {
    return std::vector<int>(static_cast<std::size_t>(count > 0 ? count : 0), value);
}

// "07 08 " for the pool sizes of every game (two digits); `after` follows every cell.
inline std::string Cells(const std::vector<int> &values, int poolSize,
                         std::string_view after = " ") {
    std::string text;
    for (const int v : values)
        text += PadNumber(v, poolSize) + std::string(after);
    return text;
}

// Result-text lines of text, split at CR LF. A result text ends with CR LF, so a last line
// without one fails the test.
inline std::vector<std::string> Lines(const std::string &text) {
    std::vector<std::string> lines;
    std::size_t start = 0;
    for (std::size_t end; (end = text.find("\r\n", start)) != std::string::npos; start = end + 2)
        lines.push_back(text.substr(start, end - start));
    EXPECT_EQ(start, text.size()) << "the text does not end with CR LF";
    if (start < text.size())
        lines.push_back(text.substr(start));
    return lines;
}

} // namespace rowtext
