// Start-up: the launch from its first call to the game data and the save
// loaded, against jsoncpp alone parsing the same documents.
#include <benchmark/benchmark.h>
#include <json/json.h>

#include <memory>

#include "bench/BenchGame.h"

namespace {

void BM_StartUpLaunch(benchmark::State& state) {
    for (auto _ : state) {
        bench::prepareFreshInstall();
        const auto begin = bench::Clock::now();
        const bool up = bench::launch();
        const auto end = bench::Clock::now();
        bench::finishLaunch();
        if (!up) {
            state.SkipWithError("the game did not come up");
            break;
        }
        state.SetIterationTime(std::chrono::duration<double>(end - begin).count());
    }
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
