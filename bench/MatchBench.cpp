// The match frame by frame: the time of one frame over a whole packaged
// level (median and tail), and a 20-over level as frames per second of wall
// time against the 60 frames a second it plays in.
#include <benchmark/benchmark.h>

#include <algorithm>
#include <vector>

#include "bench/BenchGame.h"

namespace {

// The 20-over chase of the packaged challenges.
const char* const kTwentyOverLevel = "41";

double percentile(std::vector<double> values, double fraction) {
    if (values.empty()) return 0.0;
    std::sort(values.begin(), values.end());
    const size_t at = std::min(values.size() - 1, static_cast<size_t>(fraction * static_cast<double>(values.size())));
    return values[at];
}

void BM_MatchFrame(benchmark::State& state) {
    std::vector<double> frames;  // microseconds
    for (auto _ : state) {
        state.PauseTiming();
        bench::prepareFreshInstall();
        const bool up = bench::launch();
        bench::settle();
        state.ResumeTiming();
        bool have = false;
        bench::Clock::time_point last;
        const bool ended = up && bench::playLevel(kTwentyOverLevel, [&] {
                               const auto now = bench::Clock::now();
                               if (have)
                                   frames.push_back(std::chrono::duration<double, std::micro>(now - last).count());
                               last = now;
                               have = true;
                           });
        state.PauseTiming();
        bench::finishLaunch();
        state.ResumeTiming();
        if (!ended) {
            state.SkipWithError("the level was not played to its end");
            break;
        }
    }
    state.counters["frames"] = static_cast<double>(frames.size());
    state.counters["median_us"] = percentile(frames, 0.5);
    state.counters["p99_us"] = percentile(frames, 0.99);
    state.counters["p99.9_us"] = percentile(frames, 0.999);
    state.counters["max_us"] = frames.empty() ? 0.0 : *std::max_element(frames.begin(), frames.end());
}
BENCHMARK(BM_MatchFrame)->Unit(benchmark::kMillisecond)->Iterations(5);

void BM_TwentyOversSimulated(benchmark::State& state) {
    double frames = 0.0;
    double seconds = 0.0;
    double balls = 0.0;
    double runs = 0.0;
    for (auto _ : state) {
        bench::prepareFreshInstall();
        if (!bench::launch()) {
            state.SkipWithError("the game did not come up");
            break;
        }
        bench::settle();
        long played = 0;
        autoplay::EndNumbers numbers;
        const auto begin = bench::Clock::now();
        const bool ended = bench::playLevel(
            kTwentyOverLevel, [&played] { ++played; }, &numbers);
        const auto end = bench::Clock::now();
        bench::finishLaunch();
        if (!ended) {
            state.SkipWithError("the level was not played to its end");
            break;
        }
        const double wall = std::chrono::duration<double>(end - begin).count();
        state.SetIterationTime(wall);
        frames += static_cast<double>(played);
        balls += numbers.balls;
        runs += numbers.score;
        seconds += wall;
    }
    const double fps = seconds > 0.0 ? frames / seconds : 0.0;
    state.counters["frames_per_match"] = state.iterations() ? frames / static_cast<double>(state.iterations()) : 0.0;
    state.counters["balls_per_match"] = state.iterations() ? balls / static_cast<double>(state.iterations()) : 0.0;
    state.counters["runs_per_match"] = state.iterations() ? runs / static_cast<double>(state.iterations()) : 0.0;
    state.counters["fps"] = fps;
    state.counters["x_real_time"] = fps / 60.0;
}
BENCHMARK(BM_TwentyOversSimulated)->UseManualTime()->Unit(benchmark::kMillisecond)->Iterations(5);

}  // namespace
