// The fourteen analyses. Each reads only its input and writes only through its ChartWriter.
#pragma once

#include "core/analyses/analysis.h"

// Each routine has the AnalysisRoutine signature, so any of them can be held as that function
// pointer.
void ShowSkips(const AnalysisInput &in, ChartWriter &out);
void ShowFrequency(const AnalysisInput &in, ChartWriter &out);
// Reads the custom list in place of the table while CustomMode is set.
void ShowColdNumbers(const AnalysisInput &in, ChartWriter &out);
void ShowFreqByPosition(const AnalysisInput &in, ChartWriter &out);
void ShowStatistics(const AnalysisInput &in, ChartWriter &out);
// Writes only titles, empty lines and the ruler when the selected draw has no older draw in the
// table.
void ShowNumericalRange(const AnalysisInput &in, ChartWriter &out);
void ShowSeparation(const AnalysisInput &in, ChartWriter &out);
void ShowPosition(const AnalysisInput &in, ChartWriter &out);
void ShowSkipsForPositions(const AnalysisInput &in, ChartWriter &out);
void ShowFrequencyAnalyse(const AnalysisInput &in, ChartWriter &out);
void ShowSieve(const AnalysisInput &in, ChartWriter &out);
// Reads only the pool size and the next-draw marking from the input.
void ShowOddEvenZones(const AnalysisInput &in, ChartWriter &out);
void ShowUnmatchedNumbers(const AnalysisInput &in, ChartWriter &out);
void ShowSync(const AnalysisInput &in, ChartWriter &out);
