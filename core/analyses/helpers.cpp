// The shared routines: padding, stable ranking, number masks, duplicates zeroed and zeros packed,
// and the two-decimal format, rounding its own 18 digits, free of printf and the C locale.
#include "core/analyses/helpers.h"

#include "core/game.h"

#include <algorithm>
#include <array>
#include <charconv>
#include <cmath>
#include <utility>
#include <vector>

std::string PadNumber(int value, int reference) {
    std::string text = std::to_string(value);
    int digits = 0;
    for (int v = value == 0 ? 1 : value; v >= 1; v /= 10)
        ++digits;
    const int width = static_cast<int>(std::to_string(reference).size());
    if (width > digits)
        text.insert(0, static_cast<std::size_t>(width - digits), '0');
    return text;
}

void SortDescending(std::span<int> values, int count, std::span<int> companion) {
    if (count < 2)
        return;
    // A bubble sort that never swaps equal neighbours is a stable sort.
    std::vector<std::pair<int, int>> entries(static_cast<std::size_t>(count));
    for (int i = 0; i < count; ++i)
        entries[i] = {values[i], companion[i]};
    std::stable_sort(entries.begin(), entries.end(),
                     [](const auto &a, const auto &b) { return a.first > b.first; });
    for (int i = 0; i < count; ++i) {
        values[i] = entries[i].first;
        companion[i] = entries[i].second;
    }
}

void RankNumbers(std::span<int> values, int count, std::span<int> numbers) {
    for (int i = 0; i < count; ++i)
        numbers[i] = i + 1;
    SortDescending(values, count, numbers);
}

std::uint64_t NumbersOf(const std::uint8_t *draw, int count, int poolSize) {
    static_assert(MaxPoolSize < 64, "a number must have its bit in the mask");
    std::uint64_t mask = 0;
    for (int j = 0; j < count; ++j)
        if (draw[j] >= 1 && draw[j] <= poolSize)
            mask |= std::uint64_t{1} << draw[j];
    return mask;
}

void ApplyOrder(std::span<int> values, std::span<const int> order) {
    std::vector<int> reordered(order.size(), 0);
    for (std::size_t i = 0; i < order.size(); ++i) {
        const int from = order[i] - 1;
        if (from >= 0 && static_cast<std::size_t>(from) < values.size())
            reordered[i] = values[from];
    }
    std::copy(reordered.begin(), reordered.end(), values.begin());
}

void ZeroDuplicates(std::span<std::uint8_t> buf) {
    std::array<bool, 256> seen{};
    for (std::uint8_t &value : buf) {
        if (seen[value])
            value = 0;
        else
            seen[value] = true;
    }
}

void PackNonZeros(std::span<std::uint8_t> buf) {
    const auto end = std::stable_partition(buf.begin(), buf.end(),
                                           [](std::uint8_t value) { return value != 0; });
    std::fill(end, buf.end(), std::uint8_t{0});
}

std::string FormatTwoDecimals(long double value, char decimalSeparator) {
    // The digit parsing below needs a number; an infinite or undefined value gets a word.
    if (std::isnan(value))
        return "NAN";
    if (std::isinf(value))
        return value < 0 ? "-INF" : "INF";
    // 18 significant digits, rounded to nearest: d.ddddddddddddddddde+X. Unlike printf, this
    // ignores the C locale, which the windows' toolkit sets from the user's environment.
    char buffer[64];
    const auto written =
        std::to_chars(buffer, buffer + sizeof buffer, value, std::chars_format::scientific, 17);
    const std::string text(buffer, written.ptr);
    const bool negative = text[0] == '-';
    const std::size_t start = negative ? 1 : 0;
    const std::size_t ePos = text.find('e');
    std::string digits = text.substr(start, 1) + text.substr(start + 2, ePos - start - 2);
    const int exponent = std::stoi(text.substr(ePos + 1));

    // Place the digits so that the decimal point stands after intDigits of them.
    int intDigits = exponent + 1;
    if (intDigits < 1) {
        digits.insert(0, static_cast<std::size_t>(1 - intDigits), '0');
        intDigits = 1;
    }
    if (static_cast<int>(digits.size()) < intDigits + 3)
        digits.append(static_cast<std::size_t>(intDigits + 3 - digits.size()), '0');

    std::string kept = digits.substr(0, static_cast<std::size_t>(intDigits + 2));
    if (digits[static_cast<std::size_t>(intDigits + 2)] >= '5') {
        int i = static_cast<int>(kept.size()) - 1;
        while (i >= 0 && kept[i] == '9')
            kept[i--] = '0';
        if (i >= 0)
            ++kept[i];
        else {
            kept.insert(0, 1, '1');
            ++intDigits;
        }
    }
    std::string integer = kept.substr(0, static_cast<std::size_t>(intDigits));
    while (integer.size() > 1 && integer[0] == '0')
        integer.erase(0, 1);
    std::string result =
        integer + decimalSeparator + kept.substr(static_cast<std::size_t>(intDigits));
    const bool zero =
        result.find_first_not_of(std::string("0") + decimalSeparator) == std::string::npos;
    return negative && !zero ? "-" + result : result;
}
