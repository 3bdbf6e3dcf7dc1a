// The Custom dialog's list: a custom list file read into the memo's text, its lines checked,
// cleaned and filled into the table for a fuzzed game, against the model of the rules; the
// file written from the cleaned lines reads back as the same lines.
#include <algorithm>
#include <cstddef>
#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

#include "core/number_lists_custom.h"
#include "fuzz/model.h"

using model::Check;

namespace {

// The memo's lines of a text whose line breaks are CR LF; a text ending with a break shows an
// empty last line.
std::vector<std::string> MemoLines(const std::string &text) {
    std::vector<std::string> lines;
    std::size_t start = 0, end;
    while ((end = text.find("\r\n", start)) != std::string::npos) {
        lines.push_back(text.substr(start, end - start));
        start = end + 2;
    }
    lines.push_back(text.substr(start));
    return lines;
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t *data, std::size_t size) {
    if (size < 1)
        return 0;
    const Game &game = Games[data[0] % Games.size()];
    const int k = game.NumbersPerDraw;
    const std::string_view bytes(reinterpret_cast<const char *>(data + 1), size - 1);

    const std::string text = CustomTextFromFile(bytes);
    Check(text == model::ReplaceAll(model::UnifyLineEnds(bytes), "\n", "\r\n"));
    const std::vector<std::string> memo = MemoLines(text);
    Check(CustomFileBytes(memo) == text);

    const MemoCleaning cleaning = CleanCustomLines(memo, game);
    for (std::size_t r = 0; r < memo.size(); ++r) {
        const std::string tooLarge = model::FirstTooLarge(memo[r]);
        if (tooLarge.empty())
            continue;
        Check(cleaning.BadLine == static_cast<int>(r) && cleaning.BadToken == tooLarge);
        Check(cleaning.Lines.empty());
        Check(CustomErrorMessage(cleaning).find(tooLarge) != std::string::npos);
        return 0;
    }
    Check(cleaning.Ok());
    std::vector<std::string> kept;
    for (const std::string &line : memo)
        if (!model::CleanLine(line).empty())
            kept.push_back(model::CleanLine(line));
    Check(cleaning.Lines == kept);

    CustomList list(k);
    const int leftOut = FillCustomList(cleaning.Lines, list);
    const int rows = std::min(static_cast<int>(kept.size()), MaxDraws);
    Check(list.CustomCount == rows && leftOut == static_cast<int>(kept.size()) - rows);
    Check(leftOut == 0 || !CustomLeftOutMessage(leftOut).empty());
    std::vector<std::uint8_t> row(MaxNumbersPerDraw);
    for (int r = 0; r < rows; ++r) {
        list.GetCustomDraw(row, r);
        const std::vector<std::uint8_t> numbers = model::Numbers(kept[r]);
        for (int c = 0; c < k; ++c)
            Check(row[c] == (static_cast<std::size_t>(c) < numbers.size() ? numbers[c] : 0));
    }

    // Save after OK, then Load: the memo shows the cleaned lines again.
    if (!kept.empty())
        Check(MemoLines(CustomTextFromFile(CustomFileBytes(kept))) == kept);
    return 0;
}
