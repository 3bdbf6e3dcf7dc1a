#include "analyses/analyses.h"

// Not built yet: the chart and the result text stay empty.
void ShowUnmatchedNumbers(const AnalysisInput &, ChartWriter &) {}
