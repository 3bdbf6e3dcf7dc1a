// Benchmarks with a time budget. Each registered benchmark carries the most its median may take;
// after the run the main program lists every benchmark with its median, its budget and whether
// it kept it.
#pragma once

#include <benchmark/benchmark.h>

#include <functional>
#include <string>

// Budgets, each a median.
constexpr double AnalysisBudgetMs = 1.0; // one analysis on the full table
constexpr double DispatchBudgetMs = 4.0; // analysis plus chart rendering: a quarter frame
constexpr double LoadBudgetMs = 20.0;    // a 10000-line draws file
constexpr double RepaintBudgetMs = 4.0;  // the draws grid's visible rows

benchmark::internal::Benchmark *RegisterWithBudget(const std::string &name, double budgetMs,
                                                   std::function<void(benchmark::State &)> body);

// Runs Register once before the benchmarks start, when the platform is up (fonts, widgets).
struct BenchRegistration {
    explicit BenchRegistration(void (*registerBenchmarks)());
};
