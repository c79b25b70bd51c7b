// The match frame by frame: the time of one frame over a whole 20-over
// match (median and tail), the same match as frames per second of wall time
// against the 60 frames a second it plays in, and the memory of a long
// session of matches in one process.
#include <benchmark/benchmark.h>
#include <malloc.h>

#include <algorithm>
#include <cstdio>
#include <vector>

#include "bench/BenchGame.h"
#include "engine/Ref.h"
#include "host/HostSession.h"

namespace {

// The 20-over chase of the packaged challenges.
const char* const kTwentyOverLevel = "41";
constexpr int kSessionMatches = 50;
// More than a 20-over match takes at 60 frames a second.
constexpr size_t kFramesReservedPerMatch = 100000;

double percentile(std::vector<double> values, double fraction) {
    if (values.empty()) return 0.0;
    std::sort(values.begin(), values.end());
    const size_t at = std::min(values.size() - 1, static_cast<size_t>(fraction * static_cast<double>(values.size())));
    return values[at];
}

// One frame is what happens between two of the director's steps: the
// driver's taps and presses, then the step itself.
void BM_MatchFrame(benchmark::State& state) {
    std::vector<double> frames;  // microseconds
    // Room for every frame beforehand: a vector growing mid-match would put its copy in a frame's time.
    frames.reserve(static_cast<size_t>(state.max_iterations) * kFramesReservedPerMatch);
    for (auto _ : state) {
        state.PauseTiming();
        bench::prepareFreshInstall(bench::Install::ReturningPlayer);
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
    state.counters["over_1ms"] = static_cast<double>(
        std::count_if(frames.begin(), frames.end(), [](double microseconds) { return microseconds > 1000.0; }));
}
BENCHMARK(BM_MatchFrame)->Unit(benchmark::kMillisecond)->Iterations(5);

void BM_TwentyOversSimulated(benchmark::State& state) {
    double frames = 0.0;
    double seconds = 0.0;
    double balls = 0.0;
    double runs = 0.0;
    for (auto _ : state) {
        bench::prepareFreshInstall(bench::Install::ReturningPlayer);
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

// The heap the process holds, in bytes; and its resident set, for reference.
double heapInUse() { return static_cast<double>(mallinfo2().uordblks); }
double residentBytes() {
    long pages = 0, resident = 0;
    if (FILE* statm = std::fopen("/proc/self/statm", "r")) {
        if (std::fscanf(statm, "%ld %ld", &pages, &resident) != 2) resident = 0;
        std::fclose(statm);
    }
    return static_cast<double>(resident) * 4096.0;
}

// One launch, then one match after another as a long session plays them,
// back to a shell scene between two: what the process holds after the 50th
// against what it held after the first.
void BM_MemoryOverFiftyMatches(benchmark::State& state) {
    for (auto _ : state) {
        bench::prepareFreshInstall(bench::Install::ReturningPlayer);
        if (!bench::launch()) {
            state.SkipWithError("the game did not come up");
            break;
        }
        bench::settle();
        double heapAfterFirst = 0.0, residentAfterFirst = 0.0, objectsAfterFirst = 0.0;
        bool ended = true;
        for (int match = 1; match <= kSessionMatches && ended; ++match) {
            ended = bench::playLevel(kTwentyOverLevel, [] {});
            host::returnToShell();
            eng::AutoreleasePool::drainAll();
            if (match == 1) {
                heapAfterFirst = heapInUse();
                residentAfterFirst = residentBytes();
                objectsAfterFirst = static_cast<double>(eng::Ref::liveObjectCount());
            }
        }
        state.counters["heap_first_kb"] = heapAfterFirst / 1024.0;
        state.counters["heap_last_kb"] = heapInUse() / 1024.0;
        state.counters["heap_growth_kb"] = (heapInUse() - heapAfterFirst) / 1024.0;
        state.counters["rss_growth_kb"] = (residentBytes() - residentAfterFirst) / 1024.0;
        state.counters["objects_growth"] = static_cast<double>(eng::Ref::liveObjectCount()) - objectsAfterFirst;
        bench::finishLaunch();
        if (!ended) {
            state.SkipWithError("a match of the session was not played to its end");
            break;
        }
    }
}
BENCHMARK(BM_MemoryOverFiftyMatches)->Unit(benchmark::kMillisecond)->Iterations(1);

}  // namespace
