// ParseNumbers against a plain model of its rules: maximal digit runs, low byte of each value,
// a stop at the first run beyond 2147483647, never a byte written past the caller's array.
#include <cstddef>
#include <cstdint>
#include <cstdlib>
#include <string>
#include <string_view>
#include <vector>

#include "main/draw_table.h"

namespace {

constexpr std::uint8_t Untouched = 0xA5;

struct Expected {
    std::vector<std::uint8_t> Values;
    std::string BadToken;
};

Expected Model(std::string_view text) {
    Expected expected;
    std::size_t i = 0;
    while (i < text.size()) {
        if (text[i] < '0' || text[i] > '9') {
            ++i;
            continue;
        }
        const std::size_t start = i;
        while (i < text.size() && text[i] >= '0' && text[i] <= '9')
            ++i;
        const std::string_view run = text.substr(start, i - start);
        std::string_view digits = run;
        while (digits.size() > 1 && digits.front() == '0')
            digits.remove_prefix(1);
        // Same length: decimal strings compare like their values.
        if (digits.size() > 10 || (digits.size() == 10 && digits > "2147483647")) {
            expected.BadToken = std::string(run);
            return expected;
        }
        expected.Values.push_back(
            static_cast<std::uint8_t>(std::strtoll(std::string(digits).c_str(), nullptr, 10)));
    }
    return expected;
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t *data, std::size_t size) {
    if (size == 0)
        return 0;
    // The first byte sizes the array, so that short arrays meet long texts.
    const std::size_t capacity = data[0] % 72;
    const std::string_view text(reinterpret_cast<const char *>(data + 1), size - 1);

    // Exactly the capacity on the heap: a write past it is an ASan report.
    std::vector<std::uint8_t> numbers(capacity, Untouched);
    const ParseResult result = ParseNumbers(text, numbers);
    const Expected expected = Model(text);

    if (result.Count != static_cast<int>(expected.Values.size()) ||
        result.BadToken != expected.BadToken || result.Ok() != expected.BadToken.empty())
        std::abort();
    if (!result.Ok() &&
        result.ErrorText() != "'" + expected.BadToken + "' is not a valid integer value")
        std::abort();
    for (std::size_t i = 0; i < capacity; ++i) {
        const std::uint8_t want = i < expected.Values.size() ? expected.Values[i] : Untouched;
        if (numbers[i] != want)
            std::abort();
    }
    return 0;
}
