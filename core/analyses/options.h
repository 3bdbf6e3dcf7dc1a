// The option table of "Select Option:": one place that says which analysis each item runs and
// which controls it enables.
#pragma once

#include <array>

#include "core/analyses/analysis.h"

// Option controls that the dispatcher enables for an option, besides the "Use Last Draws:" rule.
enum OptionControls : unsigned {
    NoControls = 0,
    SeparationButtons = 1 << 0, // Button_left_right, Button_center
    MedianBox = 1 << 1,         // xpCheckBox_median
    SieveButton = 1 << 2,       // xpButton_Sieve
    CustomControls = 1 << 3,    // CheckBox_Cold_number_Custom, Button_Cold_Number_Custom_Setup
};

// The items of "Select Option:" by name, in list order: an option's value is its item index.
enum class Option {
    Skips,
    Frequency,
    ColdNumbers,
    FreqByPosition,
    Statistics,
    NumericalRange,
    Separation,
    Position,
    SkipsForPositions,
    FrequencyAnalyse,
    Sieve,
    OddEvenZones,
    UnmatchedNumbers,
    Sync,
};

constexpr int Index(Option option) {
    return static_cast<int>(option);
}

struct OptionInfo {
    Option Id;
    const char *ItemText;
    AnalysisRoutine Routine;
    bool UsesWindow; // reads "Use Last Draws:", which then stays enabled
    unsigned Controls;
};

constexpr int OptionCount = Index(Option::Sync) + 1;
// Row i is option i; checked when the table is compiled.
extern const std::array<OptionInfo, OptionCount> Options;

constexpr const OptionInfo &InfoOf(Option option) {
    return Options[static_cast<std::size_t>(Index(option))];
}

// Clears nothing: runs option's analysis into out. An option outside the table runs nothing.
void RunOption(int option, const AnalysisInput &in, ChartWriter &out);
inline void RunOption(Option option, const AnalysisInput &in, ChartWriter &out) {
    RunOption(Index(option), in, out);
}
