// Runs the benchmarks, then sets the figures the targets are about side by
// side and fails the run when one is missed:
//   start-up at most twice the plain parse of the same documents;
//   the 99.9th percentile match frame under 50 microseconds;
//   a 20-over match simulated at 10,000 times real time or faster.
#include <benchmark/benchmark.h>

#include <cstdio>
#include <map>
#include <string>
#include <vector>

namespace {

struct Figures {
    double realMs = 0.0;
    double cpuMs = 0.0;
    std::map<std::string, double> counters;
};

// The console output as usual, with every run's figures kept by name.
class KeepingReporter : public benchmark::ConsoleReporter {
public:
    void ReportRuns(const std::vector<Run>& runs) override {
        ConsoleReporter::ReportRuns(runs);
        for (const Run& run : runs) {
            if (run.error_occurred || run.run_type != Run::RT_Iteration) continue;
            Figures& figures = kept[run.run_name.function_name];
            figures.realMs = run.GetAdjustedRealTime() / unitsPerMillisecond(run.time_unit);
            figures.cpuMs = run.GetAdjustedCPUTime() / unitsPerMillisecond(run.time_unit);
            for (const auto& [name, counter] : run.counters) figures.counters[name] = counter.value;
        }
    }
    std::map<std::string, Figures> kept;

private:
    static double unitsPerMillisecond(benchmark::TimeUnit unit) {
        switch (unit) {
            case benchmark::kNanosecond:
                return 1e6;
            case benchmark::kMicrosecond:
                return 1e3;
            case benchmark::kMillisecond:
                return 1.0;
            case benchmark::kSecond:
                return 1e-3;
        }
        return 1.0;
    }
};

bool report(const char* what, const std::string& figure, bool met) {
    std::printf("  %-44s %-40s %s\n", what, figure.c_str(), met ? "met" : "MISSED");
    return met;
}

}  // namespace

int main(int argc, char** argv) {
    benchmark::Initialize(&argc, argv);
    if (benchmark::ReportUnrecognizedArguments(argc, argv)) return 1;
    KeepingReporter reporter;
    benchmark::RunSpecifiedBenchmarks(&reporter);
    benchmark::Shutdown();

    const auto& kept = reporter.kept;
    bool allMet = true;
    char figure[160];
    std::printf("\nTargets\n");
    if (kept.count("BM_StartUpLaunch") && kept.count("BM_StartUpPlainParse")) {
        const double launch = kept.at("BM_StartUpLaunch").realMs;
        const double parse = kept.at("BM_StartUpPlainParse").realMs;
        std::snprintf(figure, sizeof figure, "%.3f ms vs %.3f ms: %.2fx (at most 2x)", launch, parse,
                      parse > 0 ? launch / parse : 0.0);
        allMet &= report("start-up against the plain parse, wall", figure, parse > 0 && launch <= 2.0 * parse);
        // The wall time holds the waits for the disk; the CPU time is the work.
        const auto& launchCounters = kept.at("BM_StartUpLaunch").counters;
        const double launchCpu = launchCounters.at("span_cpu_ms");
        const double parseCpu = kept.at("BM_StartUpPlainParse").cpuMs;
        std::snprintf(figure, sizeof figure, "%.3f ms (user %.3f, system %.3f) vs %.3f ms: %.2fx (at most 2x)",
                      launchCpu, launchCounters.at("span_user_ms"), launchCounters.at("span_sys_ms"), parseCpu,
                      parseCpu > 0 ? launchCpu / parseCpu : 0.0);
        allMet &= report("start-up against the plain parse, CPU", figure, parseCpu > 0 && launchCpu <= 2.0 * parseCpu);
    }
    if (kept.count("BM_MatchFrame")) {
        const auto& counters = kept.at("BM_MatchFrame").counters;
        std::snprintf(figure, sizeof figure, "median %.2f, p99 %.2f, p99.9 %.2f us (under 50)",
                      counters.at("median_us"), counters.at("p99_us"), counters.at("p99.9_us"));
        allMet &= report("match frame", figure, counters.at("p99.9_us") < 50.0);
    }
    if (kept.count("BM_TwentyOversSimulated")) {
        const auto& counters = kept.at("BM_TwentyOversSimulated").counters;
        std::snprintf(figure, sizeof figure, "%.0f frames/s: %.0fx real time (10000x)", counters.at("fps"),
                      counters.at("x_real_time"));
        allMet &= report("20 overs simulated frame by frame", figure, counters.at("x_real_time") >= 10000.0);
    }
    return allMet ? 0 : 1;
}
