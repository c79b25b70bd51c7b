// Start-up: the launch from its first call to the game data and the save
// loaded, against jsoncpp alone parsing the same documents.
#include <benchmark/benchmark.h>
#include <json/json.h>
#include <time.h>

#include <memory>

#include "bench/BenchGame.h"

namespace {

// CPU time of every thread of the process: the Java side's thread works
// during the launch too.
double processCpuSeconds() {
    timespec now{};
    ::clock_gettime(CLOCK_PROCESS_CPUTIME_ID, &now);
    return static_cast<double>(now.tv_sec) + static_cast<double>(now.tv_nsec) * 1e-9;
}

void BM_StartUpLaunch(benchmark::State& state) {
    double cpuSeconds = 0.0;
    for (auto _ : state) {
        bench::prepareFreshInstall();
        const double cpuBegin = processCpuSeconds();
        const auto begin = bench::Clock::now();
        const bool up = bench::launch();
        const auto end = bench::Clock::now();
        cpuSeconds += processCpuSeconds() - cpuBegin;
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
}
BENCHMARK(BM_StartUpLaunch)->UseManualTime()->Unit(benchmark::kMillisecond)->MinTime(1.0);

void BM_StartUpPlainParse(benchmark::State& state) {
    std::vector<std::string> texts;
    for (const std::string& name : bench::launchDocuments()) texts.push_back(bench::packagedText(name));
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
}
BENCHMARK(BM_StartUpPlainParse)->UseRealTime()->Unit(benchmark::kMillisecond);

}  // namespace
