// The benchmarks' main program, offscreen: five short repetitions unless told otherwise, each
// median kept by the reporter, then a verdict per budget; QUORVEL_BENCH_STRICT=1 fails on a miss.
#include "budget.h"

#include <QApplication>
#include <algorithm>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <map>
#include <vector>

namespace {

struct Budget {
    std::string Name;
    double Ms;
};

std::vector<Budget> &Budgets() {
    static std::vector<Budget> budgets;
    return budgets;
}

std::vector<void (*)()> &Registrations() {
    static std::vector<void (*)()> registrations;
    return registrations;
}

double Milliseconds(const benchmark::BenchmarkReporter::Run &run) {
    return run.GetAdjustedRealTime() / benchmark::GetTimeUnitMultiplier(run.time_unit) * 1e3;
}

// The console output as usual, and each benchmark's median kept for the verdicts: the median
// aggregate when there are repetitions, else the median of the runs seen.
class BudgetReporter : public benchmark::ConsoleReporter {
public:
    void ReportRuns(const std::vector<Run> &runs) override {
        ConsoleReporter::ReportRuns(runs);
        for (const Run &run : runs) {
            if (run.error_occurred)
                continue;
            const std::string &name = run.run_name.function_name;
            if (run.run_type == Run::RT_Aggregate) {
                if (run.aggregate_name == "median")
                    medians[name] = Milliseconds(run);
            } else {
                samples[name].push_back(Milliseconds(run));
            }
        }
    }

    // Prints one line per budgeted benchmark that ran; returns how many missed their budget.
    int PrintVerdicts() {
        int over = 0, ran = 0;
        std::printf("\nBudgets (median of each benchmark):\n");
        for (const Budget &budget : Budgets()) {
            double median;
            if (const auto m = medians.find(budget.Name); m != medians.end()) {
                median = m->second;
            } else if (auto s = samples.find(budget.Name); s != samples.end()) {
                std::vector<double> &values = s->second;
                std::nth_element(values.begin(), values.begin() + values.size() / 2, values.end());
                median = values[values.size() / 2];
            } else {
                continue; // filtered out
            }
            ++ran;
            const bool kept = median <= budget.Ms;
            over += kept ? 0 : 1;
            std::printf("  %-4s %-56s %9.3f ms of %5.1f ms", kept ? "ok" : "OVER",
                        budget.Name.c_str(), median, budget.Ms);
            if (!kept)
                std::printf("  (+%.0f%%)", (median / budget.Ms - 1.0) * 100.0);
            std::printf("\n");
        }
        std::printf("%d of %d within budget.\n", ran - over, ran);
        return over;
    }

private:
    std::map<std::string, double> medians;
    std::map<std::string, std::vector<double>> samples;
};

bool HasFlag(const std::vector<char *> &args, const char *flag) {
    return std::any_of(args.begin(), args.end(), [&](const char *arg) {
        return std::strncmp(arg, flag, std::strlen(flag)) == 0;
    });
}

} // namespace

benchmark::internal::Benchmark *RegisterWithBudget(const std::string &name, double budgetMs,
                                                   std::function<void(benchmark::State &)> body) {
    Budgets().push_back({name, budgetMs});
    return benchmark::RegisterBenchmark(name.c_str(), std::move(body))
        ->Unit(benchmark::kMicrosecond);
}

BenchRegistration::BenchRegistration(void (*registerBenchmarks)()) {
    Registrations().push_back(registerBenchmarks);
}

int main(int argc, char **argv) {
    // Fonts and widgets need a platform; nothing is ever shown.
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM"))
        qputenv("QT_QPA_PLATFORM", "offscreen");
    QApplication app(argc, argv);

    // Medians need repetitions; short ones keep the whole suite to about a minute.
    std::vector<char *> args(argv, argv + argc);
    static char repetitions[] = "--benchmark_repetitions=5";
    static char aggregatesOnly[] = "--benchmark_display_aggregates_only=true";
    static char minTime[] = "--benchmark_min_time=0.1";
    if (!HasFlag(args, "--benchmark_repetitions"))
        args.push_back(repetitions);
    if (!HasFlag(args, "--benchmark_display_aggregates_only") &&
        !HasFlag(args, "--benchmark_report_aggregates_only"))
        args.push_back(aggregatesOnly);
    if (!HasFlag(args, "--benchmark_min_time"))
        args.push_back(minTime);
    int count = static_cast<int>(args.size());
    args.push_back(nullptr);
    benchmark::Initialize(&count, args.data());
    if (benchmark::ReportUnrecognizedArguments(count, args.data()))
        return 1;

    for (void (*registerBenchmarks)() : Registrations())
        registerBenchmarks();
    BudgetReporter reporter;
    benchmark::RunSpecifiedBenchmarks(&reporter);
    const int over = reporter.PrintVerdicts();
    benchmark::Shutdown();
    // QUORVEL_BENCH_STRICT=1 turns a missed budget into a failure.
    const char *strict = std::getenv("QUORVEL_BENCH_STRICT");
    return over > 0 && strict != nullptr && std::strcmp(strict, "1") == 0 ? 1 : 0;
}
