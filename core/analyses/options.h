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

struct OptionInfo {
    const char *ItemText;
    AnalysisRoutine Routine;
    bool UsesWindow; // reads "Use Last Draws:", which then stays enabled
    unsigned Controls;
};

constexpr int OptionCount = 14;
extern const std::array<OptionInfo, OptionCount> Options;

// Clears nothing: runs option's analysis into out. An option outside the table runs nothing.
void RunOption(int option, const AnalysisInput &in, ChartWriter &out);
