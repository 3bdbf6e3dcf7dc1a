// A draw inside the table is read in place; a custom-list row, or a draw outside the table, is
// copied into a buffer of K numbers, zeros where there is nothing to read.
#include "core/analyses/considered_rows.h"

#include <algorithm>

ConsideredRows::ConsideredRows(const AnalysisInput &in, int firstDraw, int drawCount)
    : in(in), custom(in.CustomMode ? in.CustomRows : nullptr), first(firstDraw),
      count(std::max(drawCount, 0)),
      numbers(std::span(buffer).first(
          static_cast<std::size_t>(std::clamp(in.game.NumbersPerDraw, 0, MaxNumbersPerDraw)))) {
    if (in.CustomMode) {
        // An unconfirmed list (no dialog yet) has no rows.
        first = 0;
        count = custom ? std::clamp(custom->CustomCount, 0, MaxDraws) : 0;
    }
}

std::span<const std::uint8_t> ConsideredRows::Row(int i) {
    const int index = first + i;
    if (!custom && index >= 0 && index < MaxDraws &&
        in.draws.NumbersPerDraw() >= static_cast<int>(numbers.size()))
        return {in.draws.Entry(index), numbers.size()};
    std::fill(buffer.begin(), buffer.end(), std::uint8_t{0});
    if (custom)
        custom->GetCustomDraw(numbers, i);
    else
        in.draws.GetDraw(numbers, index);
    return numbers;
}
