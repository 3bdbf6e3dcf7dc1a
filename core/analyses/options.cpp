#include "core/analyses/options.h"

#include "core/analyses/analyses.h"

const std::array<OptionInfo, OptionCount> Options{{
    {"Skips", ShowSkips, false, NoControls},
    {"Frequency", ShowFrequency, true, NoControls},
    {"Cold Numbers", ShowColdNumbers, false, CustomControls},
    {"Freq A1..A5", ShowFreqByPosition, true, NoControls},
    {"Statistics", ShowStatistics, true, NoControls},
    {"Numerical Range", ShowNumericalRange, false, NoControls},
    {"Separation", ShowSeparation, false, SeparationButtons},
    {"Position", ShowPosition, true, NoControls},
    {"Skips for positions", ShowSkipsForPositions, false, MedianBox},
    {"Frequency Analyse", ShowFrequencyAnalyse, true, NoControls},
    {"Sieve", ShowSieve, false, SieveButton},
    {"Odd-Even and Zones", ShowOddEvenZones, false, NoControls},
    {"Unmatched Numbers", ShowUnmatchedNumbers, true, CustomControls},
    {"Sync", ShowSync, false, NoControls},
}};

void RunOption(int option, const AnalysisInput &in, ChartWriter &out) {
    if (option >= 0 && option < OptionCount)
        Options[static_cast<std::size_t>(option)].Routine(in, out);
}
