// ParseNumbers against a plain model of its rules: maximal digit runs, low byte of each value,
// a stop at the first run beyond 2147483647, never a byte written past the caller's array.
#include <cstddef>
#include <cstdint>
#include <string_view>
#include <vector>

#include "core/draw_table.h"
#include "fuzz/model.h"

using model::Check;

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t *data, std::size_t size) {
    if (size == 0)
        return 0;
    // The first byte sizes the array, so that short arrays meet long texts.
    const std::size_t capacity = data[0] % 72;
    const std::string_view text(reinterpret_cast<const char *>(data + 1), size - 1);

    // Exactly the capacity on the heap: a write past it is an ASan report.
    constexpr std::uint8_t untouched = 0xA5;
    std::vector<std::uint8_t> numbers(capacity, untouched);
    const ParseResult result = ParseNumbers(text, numbers);

    const std::vector<std::uint8_t> expected = model::Numbers(text);
    const std::string tooLarge = model::FirstTooLarge(text);
    Check(result.Count == static_cast<int>(expected.size()));
    Check(result.BadToken == tooLarge && result.Ok() == tooLarge.empty());
    Check(result.Ok() || result.ErrorText() == "'" + tooLarge + "' is not a valid integer value");
    for (std::size_t i = 0; i < capacity; ++i)
        Check(numbers[i] == (i < expected.size() ? expected[i] : untouched));
    return 0;
}
