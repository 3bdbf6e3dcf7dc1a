// Unmatched Numbers: the pool split into the numbers that no draw of the analysis window holds and
// those that one does, each packed in a row with its count; "Custom" reads the custom list instead.
#include <algorithm>
#include <string>
#include <vector>

#include "core/analyses/analyses.h"
#include "core/analyses/considered_rows.h"
#include "core/analyses/helpers.h"

namespace {

// The numbers whose seen flag equals `seen`, packed from slot 0, then their count in the next
// slot, never marked.
std::string WriteRow(ChartWriter &out, int y, const std::vector<bool> &seenFlags, bool seen) {
    std::string row;
    int count = 0;
    for (std::size_t i = 0; i < seenFlags.size(); ++i) {
        if (seenFlags[i] != seen)
            continue;
        ++count;
        out.MarkedCell(SlotWidth * count - 12, y, static_cast<int>(i) + 1, row);
    }
    const std::string tally = " (" + std::to_string(count) + ")";
    out.Text(SlotWidth * count + 2, y, tally);
    return row + tally;
}

} // namespace

void ShowUnmatchedNumbers(const AnalysisInput &in, ChartWriter &out) {
    const int poolSize = in.game.PoolSize;
    const int length = in.WindowLength();

    std::vector<bool> seen(static_cast<std::size_t>(std::max(poolSize, 0)), false);
    int unseen = poolSize;
    const AnalysisInput::DrawRange window = in.WindowDraws();
    ConsideredRows rows(in, window.First, window.Last - window.First);
    for (int r = 0; r < rows.Count() && unseen > 0; ++r) {
        for (const std::uint8_t number : rows.Row(r)) {
            if (number >= 1 && number <= poolSize && !seen[number - 1]) {
                seen[number - 1] = true;
                --unseen;
            }
        }
    }

    const std::string title1 = "Numbers not found in last " + std::to_string(length) + " draws:";
    out.Title(5, title1);
    out.AddLine(WriteRow(out, 25, seen, false));
    out.AddLine("");

    const std::string title2 = "Numbers found in last " + std::to_string(length) + " draws:";
    out.Title(55, title2);
    out.AddLine(WriteRow(out, 70, seen, true));
}
