// Runs the benchmarks, then sets the figures the targets are about side by
// side, each with its measured ratio and whether it is met, under the load
// average of the machine, and fails the run when one is missed:
//   a returning player's launch from exec (process start included) at most
//   1.1 times the CPU and 1.2 times the wall time of the plain jsoncpp
//   program reading the same documents, side by side in turns;
//   in process, the start-up CPU at most 1.0 times, and wall time at most
//   1.5 times, jsoncpp alone parsing the documents of the start-up
//   yardstick (named below);
//   over a 20-over match, each tap counted in the frame that handles it and
//   the frame the match ends in included, the 99.9th percentile frame under
//   50 microseconds, in the worst match (the pooled one beside it);
//   no frame over 1 millisecond of CPU over the match, its end and its
//   result screen's payout;
//   a 20-over match simulated at 10,000 times real time or faster;
//   the heap after 50 matches in one process within 1 MB of the heap after the first;
//   the whole playthrough played by the host program in under 32 MB of peak
//   memory, with no frame over 2 milliseconds of CPU but the one that runs
//   the start sequence, which stays under 8.
#include <benchmark/benchmark.h>

#include <algorithm>
#include <cstdio>
#include <fstream>
#include <map>
#include <string>
#include <thread>
#include <vector>

#include "bench/LaunchDocuments.h"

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
    std::printf("  %-46s %-72s %s\n", what, figure.c_str(), met ? "met" : "MISSED");
    return met;
}

// A figure that did not come (its benchmark was filtered out or failed).
bool missing(const char* what) {
    std::printf("  %-46s %-72s %s\n", what, "not measured", "MISSED");
    return false;
}

// The machine's load average over 1, 5 and 15 minutes, and its cores: a
// busy machine lengthens wall times and frames.
std::string loadAverage() {
    std::ifstream in("/proc/loadavg");
    double one = 0.0, five = 0.0, fifteen = 0.0;
    char text[160];
    if (!(in >> one >> five >> fifteen)) return "load average unknown";
    std::snprintf(text, sizeof text, "load average %.2f, %.2f, %.2f (1, 5, 15 minutes) on %u cores", one, five, fifteen,
                  std::thread::hardware_concurrency());
    return text;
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
    char figure[200];
    std::printf("\nThe start-up yardstick: jsoncpp parsing these %zu documents (under Resources/)\n",
                bench::launchDocuments().size());
    for (const std::string& path : bench::launchDocuments()) std::printf("  %s\n", path.c_str());
    std::printf("\nTargets, at the %s\n", loadAverage().c_str());
    if (kept.count("BM_LaunchFromExec")) {
        const auto& counters = kept.at("BM_LaunchFromExec").counters;
        const double launchCpu = counters.at("launch_cpu_ms"), plainCpu = counters.at("plain_cpu_ms");
        const double launchWall = counters.at("launch_wall_ms"), plainWall = counters.at("plain_wall_ms");
        std::snprintf(figure, sizeof figure, "%.2f ms vs %.2f ms, medians of %.0f: %.2fx (at most 1.1x)", launchCpu,
                      plainCpu, counters.at("rounds"), plainCpu > 0 ? launchCpu / plainCpu : 0.0);
        allMet &=
            report("launch from exec, CPU against plain jsoncpp", figure, plainCpu > 0 && launchCpu <= 1.1 * plainCpu);
        std::snprintf(figure, sizeof figure, "%.2f ms vs %.2f ms: %.2fx (at most 1.2x)", launchWall, plainWall,
                      plainWall > 0 ? launchWall / plainWall : 0.0);
        allMet &= report("launch from exec, wall time against plain jsoncpp", figure,
                         plainWall > 0 && launchWall <= 1.2 * plainWall);
    } else {
        allMet &= missing("launch from exec against plain jsoncpp");
    }
    if (kept.count("BM_StartUpLaunch") && kept.count("BM_StartUpPlainParse")) {
        const auto& launchCounters = kept.at("BM_StartUpLaunch").counters;
        const auto& parse = kept.at("BM_StartUpPlainParse");
        // The CPU time is the work, the wall time holds the waits for the disk too.
        const double launchCpu = launchCounters.at("span_cpu_ms");
        const double parseCpu = parse.cpuMs;
        std::snprintf(figure, sizeof figure, "%.3f ms (user %.3f, system %.3f) vs %.3f ms: %.2fx (at most 1.0x)",
                      launchCpu, launchCounters.at("span_user_ms"), launchCounters.at("span_sys_ms"), parseCpu,
                      parseCpu > 0 ? launchCpu / parseCpu : 0.0);
        allMet &= report("start-up CPU against the yardstick", figure, parseCpu > 0 && launchCpu <= 1.0 * parseCpu);
        const double launchWall = kept.at("BM_StartUpLaunch").realMs;
        const double parseWall = parse.realMs;
        std::snprintf(figure, sizeof figure, "%.3f ms vs %.3f ms: %.2fx (at most 1.5x)", launchWall, parseWall,
                      parseWall > 0 ? launchWall / parseWall : 0.0);
        allMet &=
            report("start-up wall time against the yardstick", figure, parseWall > 0 && launchWall <= 1.5 * parseWall);
    } else {
        allMet &= missing("start-up against the yardstick");
    }
    if (kept.count("BM_MatchFrame")) {
        const auto& counters = kept.at("BM_MatchFrame").counters;
        const double worst = counters.at("worst_match_p99.9_us");
        std::snprintf(figure, sizeof figure,
                      "worst match %.2f us (pooled %.2f; median %.2f, p99 %.2f over %.0f frames): %.2fx (under 1x of "
                      "50)",
                      worst, counters.at("p99.9_us"), counters.at("median_us"), counters.at("p99_us"),
                      counters.at("frames"), worst / 50.0);
        allMet &= report("20-over match, 99.9th percentile frame", figure, worst < 50.0);
        const double longest = std::max(
            {counters.at("max_cpu_match_us"), counters.at("max_cpu_end_us"), counters.at("max_cpu_post_game_us")});
        std::snprintf(figure, sizeof figure,
                      "longest %.1f us of CPU (match %.1f, its end %.1f, payout %.1f), %.0f over 1 ms: %.2fx (at most "
                      "1x of 1000)",
                      longest, counters.at("max_cpu_match_us"), counters.at("max_cpu_end_us"),
                      counters.at("max_cpu_post_game_us"), counters.at("over_1ms_cpu"), longest / 1000.0);
        const bool left = counters.at("post_game_left") > 0.0;
        allMet &= report(left ? "20-over match, its end and payout, no frame over 1 ms"
                              : "20-over match and end, no frame over 1 ms (NO PAYOUT)",
                         figure, left && counters.at("over_1ms_cpu") == 0.0);
    } else {
        allMet &= missing("20-over match frames");
    }
    if (kept.count("BM_TwentyOversSimulated")) {
        const auto& counters = kept.at("BM_TwentyOversSimulated").counters;
        std::snprintf(figure, sizeof figure, "%.0f frames/s: %.0fx real time (at least 10000x)", counters.at("fps"),
                      counters.at("x_real_time"));
        allMet &= report("20 overs simulated frame by frame", figure, counters.at("x_real_time") >= 10000.0);
    } else {
        allMet &= missing("20 overs simulated frame by frame");
    }
    if (kept.count("BM_MemoryOverFiftyMatches")) {
        const auto& counters = kept.at("BM_MemoryOverFiftyMatches").counters;
        const double growth = counters.at("heap_growth_kb");
        std::snprintf(figure, sizeof figure,
                      "heap %.0f KB after the first, %+.0f KB after the 50th (resident %+.0f KB, %+.0f objects): "
                      "%.2fx (at most 1x of 1024 KB)",
                      counters.at("heap_first_kb"), growth, counters.at("rss_growth_kb"), counters.at("objects_growth"),
                      growth / 1024.0);
        allMet &= report("memory after 50 matches against the first", figure, growth <= 1024.0);
    } else {
        allMet &= missing("memory after 50 matches against the first");
    }
    if (kept.count("BM_Playthrough")) {
        const auto& counters = kept.at("BM_Playthrough").counters;
        std::snprintf(figure, sizeof figure,
                      "%.1f MB peak, %.2f s of CPU (user %.2f, system %.2f): %.2fx (< 32 MB peak)",
                      counters.at("peak_mb"), counters.at("cpu_s"), counters.at("user_s"), counters.at("system_s"),
                      counters.at("peak_mb") / 32.0);
        allMet &= report("the whole playthrough, peak memory", figure, counters.at("peak_mb") < 32.0);
        const double others = counters.at("longest_other_cpu_us");
        std::snprintf(figure, sizeof figure,
                      "longest %.0f us of CPU (frame %.0f of %.0f), %.0f over 2 ms: %.2fx (at most 1x of 2000)", others,
                      counters.at("longest_other_frame"), counters.at("frames"), counters.at("over_2ms_cpu"),
                      others / 2000.0);
        allMet &= report("the playthrough, no frame over 2 ms of CPU", figure, others <= 2000.0);
        const double start = counters.at("start_sequence_cpu_us");
        std::snprintf(figure, sizeof figure, "%.0f us of CPU: %.2fx (under 1x of 8000)", start, start / 8000.0);
        allMet &= report("the playthrough, the start sequence's frame", figure, start < 8000.0);
    } else {
        allMet &= missing("the whole playthrough, peak memory");
    }
    return allMet ? 0 : 1;
}
