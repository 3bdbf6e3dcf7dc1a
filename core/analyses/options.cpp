// The fourteen rows of the option table, in the order of enum class Option (checked when
// compiled), and RunOption, which runs an item's analysis and ignores an index outside them.
#include "core/analyses/options.h"

#include "core/analyses/analyses.h"

// Each row gives the item text, the routine RunOption calls, whether it reads "Use Last Draws:",
// and the OptionControls bits to enable; Separation, for example, enables only SeparationButtons.
constexpr std::array<OptionInfo, OptionCount> Options{{
    {Option::Skips, "Skips", ShowSkips, false, NoControls},
    {Option::Frequency, "Frequency", ShowFrequency, true, NoControls},
    {Option::ColdNumbers, "Cold Numbers", ShowColdNumbers, false, CustomControls},
    {Option::FreqByPosition, "Freq A1..A5", ShowFreqByPosition, true, NoControls},
    {Option::Statistics, "Statistics", ShowStatistics, true, NoControls},
    {Option::NumericalRange, "Numerical Range", ShowNumericalRange, false, NoControls},
    {Option::Separation, "Separation", ShowSeparation, false, SeparationButtons},
    {Option::Position, "Position", ShowPosition, true, NoControls},
    {Option::SkipsForPositions, "Skips for positions", ShowSkipsForPositions, false, MedianBox},
    {Option::FrequencyAnalyse, "Frequency Analyse", ShowFrequencyAnalyse, true, NoControls},
    {Option::Sieve, "Sieve", ShowSieve, false, SieveButton},
    {Option::OddEvenZones, "Odd-Even and Zones", ShowOddEvenZones, false, NoControls},
    {Option::UnmatchedNumbers, "Unmatched Numbers", ShowUnmatchedNumbers, true, CustomControls},
    {Option::Sync, "Sync", ShowSync, false, NoControls},
}};

namespace {
// Fails at the first row whose Id does not map back to its own index; swapping the Skips and
// Frequency rows would make row 0 report 1.
constexpr bool EachRowIsItsOption() {
    for (int i = 0; i < OptionCount; ++i)
        if (Index(Options[static_cast<std::size_t>(i)].Id) != i)
            return false;
    return true;
}
// Since this holds when compiled, InfoOf and RunOption can index rows by option value directly,
// without searching.
static_assert(EachRowIsItsOption(), "the option table must list the options in enum order");
} // namespace

void RunOption(int option, const AnalysisInput &in, ChartWriter &out) {
    // One test rejects negative values as well as 14 and above, so such an index runs nothing and
    // leaves out untouched.
    if (option >= 0 && option < OptionCount)
        Options[static_cast<std::size_t>(option)].Routine(in, out);
}
