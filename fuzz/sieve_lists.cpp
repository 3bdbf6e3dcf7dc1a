// The Sieve dialog's lists: a sieve file split into its two lists, each list cleaned into its
// table for a fuzzed game, against the model of the rules; a join and a split give the lists back.
#include <algorithm>
#include <cstddef>
#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

#include "core/number_lists_sieve.h"
#include "fuzz/model.h"

using model::Check;

namespace {

void CheckApply(const std::vector<std::string> &memo, const Game &game, SieveTables::Table &table) {
    const int k = game.NumbersPerDraw;
    const SieveTables::Table before = table;
    const MemoCleaning cleaning = ApplySieveMemo(memo, game, table);

    for (std::size_t r = 0; r < memo.size(); ++r) {
        Check(CleanMemoLine(memo[r]) == model::CleanLine(memo[r]));
        const std::string tooLarge = model::FirstTooLarge(memo[r]);
        if (tooLarge.empty())
            continue;
        // A number that does not fit changes nothing.
        Check(cleaning.BadLine == static_cast<int>(r) && cleaning.BadToken == tooLarge);
        Check(cleaning.Lines.empty() && table == before);
        Check(SieveErrorMessage("More", cleaning).find(tooLarge) != std::string::npos);
        return;
    }
    Check(cleaning.Ok());

    std::vector<std::string> kept;
    for (const std::string &line : memo)
        if (!model::CleanLine(line).empty())
            kept.push_back(model::CleanLine(line));
    Check(cleaning.Lines == kept);

    for (int r = 0; r < MaxNumbersPerDraw; ++r) {
        const bool written = r < k && static_cast<std::size_t>(r) < memo.size() &&
                             !model::CleanLine(memo[r]).empty();
        const std::vector<std::uint8_t> numbers =
            written ? model::Numbers(memo[r]) : std::vector<std::uint8_t>{};
        for (int c = 0; c < MaxNumbersPerDraw; ++c) {
            const std::uint8_t want = !written || c >= k                             ? before[r][c]
                                      : static_cast<std::size_t>(c) < numbers.size() ? numbers[c]
                                                                                     : 0;
            Check(table[r][c] == want);
        }
    }
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t *data, std::size_t size) {
    if (size < 2)
        return 0;
    const Game &game = Games[data[0] % Games.size()];
    const int k = game.NumbersPerDraw;
    // What the tables held before: zeros, or numbers of an earlier apply (K x K only).
    SieveTables tables;
    if (data[1] != 0)
        for (SieveTables::Table *table : {&tables.SieveMore, &tables.SieveLess})
            for (int r = 0; r < k; ++r)
                for (int c = 0; c < k; ++c)
                    (*table)[r][c] = static_cast<std::uint8_t>(data[1] + 7 * r + c);
    const std::string_view bytes(reinterpret_cast<const char *>(data + 2), size - 2);

    const SieveFileParts parts = SplitSieveFile(bytes);
    const std::vector<std::string> lines = model::Lines(bytes);
    const auto marker = std::find_if(lines.begin(), lines.end(), [](const std::string &line) {
        return line.find("<-->") != std::string::npos;
    });
    if (marker == lines.end()) {
        Check(parts.More == lines && parts.Less == lines);
    } else {
        Check(parts.More == std::vector<std::string>(lines.begin(), marker));
        Check(parts.Less == std::vector<std::string>(marker + 1, lines.end()));
    }
    // Save then Load gives both memos back: no "More" line can hold the marker here.
    const SieveFileParts again = SplitSieveFile(JoinSieveFile(parts.More, parts.Less));
    Check(again.More == parts.More && again.Less == parts.Less);

    CheckApply(parts.More, game, tables.SieveMore);
    CheckApply(parts.Less, game, tables.SieveLess);
    return 0;
}
