// Start-up: the launch from its first call to the game data and the save
// loaded, against jsoncpp alone parsing the documents the launch read when
// the target was set.
#include <benchmark/benchmark.h>
#include <json/json.h>
#include <sys/resource.h>
#include <time.h>

#include <memory>

#include "bench/BenchGame.h"
#include "bench/LaunchDocuments.h"

namespace {

// CPU time of every thread of the process: the Java side's thread works
// during the launch too.
double processCpuSeconds() {
    timespec now{};
    ::clock_gettime(CLOCK_PROCESS_CPUTIME_ID, &now);
    return static_cast<double>(now.tv_sec) + static_cast<double>(now.tv_nsec) * 1e-9;
}

// User and system CPU time of the whole process, in seconds: the system part
// is the kernel's work for the files the launch reads and writes.
std::pair<double, double> processUserAndSystemSeconds() {
    rusage usage{};
    ::getrusage(RUSAGE_SELF, &usage);
    auto seconds = [](const timeval& t) {
        return static_cast<double>(t.tv_sec) + static_cast<double>(t.tv_usec) * 1e-6;
    };
    return {seconds(usage.ru_utime), seconds(usage.ru_stime)};
}

void BM_StartUpLaunch(benchmark::State& state) {
    double cpuSeconds = 0.0;
    double userSeconds = 0.0;
    double systemSeconds = 0.0;
    for (auto _ : state) {
        bench::prepareFreshInstall();
        const double cpuBegin = processCpuSeconds();
        const auto [userBegin, systemBegin] = processUserAndSystemSeconds();
        const auto begin = bench::Clock::now();
        const bool up = bench::launch();
        const auto end = bench::Clock::now();
        cpuSeconds += processCpuSeconds() - cpuBegin;
        const auto [userEnd, systemEnd] = processUserAndSystemSeconds();
        userSeconds += userEnd - userBegin;
        systemSeconds += systemEnd - systemBegin;
        bench::finishLaunch();
        if (!up) {
            state.SkipWithError("the game did not come up");
            break;
        }
        state.SetIterationTime(std::chrono::duration<double>(end - begin).count());
    }
    // The CPU column covers the fresh install and the settling too; this is
    // the measured span alone.
    state.counters["span_cpu_ms"] = benchmark::Counter(cpuSeconds * 1e3, benchmark::Counter::kAvgIterations);
    state.counters["span_user_ms"] = benchmark::Counter(userSeconds * 1e3, benchmark::Counter::kAvgIterations);
    state.counters["span_sys_ms"] = benchmark::Counter(systemSeconds * 1e3, benchmark::Counter::kAvgIterations);
}
BENCHMARK(BM_StartUpLaunch)->UseManualTime()->Unit(benchmark::kMillisecond)->MinTime(1.0);

// The yardstick: jsoncpp alone parsing the documents the launch read when
// the target was set (bench/LaunchDocuments.cpp).
void BM_StartUpPlainParse(benchmark::State& state) {
    std::vector<std::string> texts;
    for (const std::string& path : bench::launchDocuments()) {
        texts.push_back(bench::packagedText(path));
        if (texts.back().empty()) {
            state.SkipWithError(("a document of the reference is missing: " + path).c_str());
            return;
        }
    }
    Json::CharReaderBuilder builder;
    std::unique_ptr<Json::CharReader> reader(builder.newCharReader());
    int64_t bytes = 0;
    for (const std::string& text : texts) bytes += static_cast<int64_t>(text.size());
    for (auto _ : state) {
        for (const std::string& text : texts) {
            Json::Value root;
            std::string errors;
            if (!reader->parse(text.data(), text.data() + text.size(), &root, &errors)) {
                state.SkipWithError("a packaged document did not parse");
                return;
            }
            benchmark::DoNotOptimize(root);
        }
    }
    state.SetBytesProcessed(state.iterations() * bytes);
    state.counters["documents"] = static_cast<double>(texts.size());
    state.counters["kilobytes"] = static_cast<double>(bytes) / 1024.0;
}
BENCHMARK(BM_StartUpPlainParse)->UseRealTime()->Unit(benchmark::kMillisecond);

}  // namespace
