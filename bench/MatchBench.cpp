// The match frame by frame: the time of one frame over a whole 20-over
// match, its end and its result screen's payout (median and tail), the same
// match as frames per second of wall time against the 60 frames a second it
// plays in, and the memory of a long session of matches in one process.
#include <benchmark/benchmark.h>
#include <malloc.h>

#include <algorithm>
#include <cstdio>
#include <vector>

#include "bench/BenchGame.h"
#include "engine/Ref.h"
#include "host/FrameTimer.h"
#include "host/HostSession.h"
#include "host/PostGameDriver.h"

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

// A frame is the game's work for its inputs (the driver's taps, each counted
// in the frame whose step follows it, as a phone handles it) and its step,
// timed by the host's frame timer: the match from its first frame, the frame
// it ends in, and the result screen with its payout until the player has
// left it. The wall time of the frames gives the percentiles (pooled over
// the matches, and the worst match's); their CPU time on the main thread
// the longest frame, which a busy machine does not lengthen.
void BM_MatchFrame(benchmark::State& state) {
    std::vector<double> wall;  // microseconds, every match
    double worstMatchP999 = 0.0;
    double longestMatchCpu = 0.0, endCpu = 0.0, postGameCpu = 0.0;
    long overOneMs = 0;
    bool postGameShown = true;
    host::FrameTimer timer;
    // Room for every frame beforehand: a list growing mid-match would put its copy in a frame's time.
    timer.reserve(kFramesReservedPerMatch);
    wall.reserve(static_cast<size_t>(state.max_iterations) * kFramesReservedPerMatch);
    for (auto _ : state) {
        state.PauseTiming();
        bench::prepareFreshInstall(bench::Install::ReturningPlayer);
        const bool up = bench::launch();
        bench::settle();
        timer.clear();
        state.ResumeTiming();
        const bool ended = up && bench::playLevel(kTwentyOverLevel, [] {});
        // The frame the match ended in is the last one timed so far.
        const size_t matchFrames = timer.frames().size();
        const bool left = ended && host::leavePostGame(nullptr);
        state.PauseTiming();
        const std::vector<host::FrameTimer::Frame> frames = timer.frames();
        bench::finishLaunch();
        state.ResumeTiming();
        if (!ended) {
            state.SkipWithError("the level was not played to its end");
            break;
        }
        postGameShown &= left;
        std::vector<double> matchWall;
        for (size_t i = 0; i < frames.size(); ++i) {
            const double cpu = frames[i].cpuUs;
            if (i + 1 < matchFrames) longestMatchCpu = std::max(longestMatchCpu, cpu);
            if (i + 1 == matchFrames) endCpu = std::max(endCpu, cpu);
            if (i >= matchFrames) postGameCpu = std::max(postGameCpu, cpu);
            overOneMs += cpu > 1000.0;
            if (i < matchFrames) matchWall.push_back(frames[i].wallUs);
        }
        worstMatchP999 = std::max(worstMatchP999, percentile(matchWall, 0.999));
        wall.insert(wall.end(), matchWall.begin(), matchWall.end());
    }
    state.counters["frames"] = static_cast<double>(wall.size());
    state.counters["median_us"] = percentile(wall, 0.5);
    state.counters["p99_us"] = percentile(wall, 0.99);
    state.counters["p99.9_us"] = percentile(wall, 0.999);
    state.counters["worst_match_p99.9_us"] = worstMatchP999;
    state.counters["max_us"] = wall.empty() ? 0.0 : *std::max_element(wall.begin(), wall.end());
    state.counters["max_cpu_match_us"] = longestMatchCpu;
    state.counters["max_cpu_end_us"] = endCpu;
    state.counters["max_cpu_post_game_us"] = postGameCpu;
    state.counters["over_1ms_cpu"] = static_cast<double>(overOneMs);
    state.counters["post_game_left"] = postGameShown ? 1.0 : 0.0;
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
