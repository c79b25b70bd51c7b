// The frames of an over change over a 20-over match: the frame whose step
// begins the between-overs pager, those that build it, the one that puts it
// up, the frame that handles the tap on its go button, and those after it
// until the pager taken down is freed (the tap's event made and sent, then
// the tree a share a frame). Each frame is timed from its input to the end of its step, so a tap
// counts in the frame that handles it, as the host program counts it.
//
// Run under callgrind, each over-change frame is dumped on its own, labelled
// by kind and over, and every other frame is left out;
// tools/over-change-instructions reads the dumps. KX_BENCH_OVER_CHANGE_LEVEL
// names another packaged level to play instead, for a quicker look.
#include <benchmark/benchmark.h>

#include <algorithm>
#include <cstdio>
#include <cstdlib>
#include <string>
#include <vector>

#include "Classes/ItemsDataManager/ItemsDataManager.h"
#include "Classes/KXShellController.h"
#include "Classes/LevelManager/CLevelData.h"
#include "Classes/LevelManager/CLevelDataManager.h"
#include "KX-Common/DataModels/MatchStartData.h"
#include "KX-Engine/Classes/KX-Engine/GameState/Singletons/Match.h"
#include "KX-Engine/Classes/KX-Engine/Screens/GamePlayScene.h"
#include "bench/BenchGame.h"
#include "engine/Director.h"
#include "engine/EventDispatcher.h"
#include "host/MatchDriver.h"

#if defined(__has_include)
#if __has_include(<valgrind/callgrind.h>)
#include <valgrind/callgrind.h>
#define KX_BENCH_CALLGRIND 1
#endif
#endif

namespace {

const char* const kTwentyOverLevel = "41";
constexpr int kTapEarlyFrames = 3;
constexpr size_t kFramesReservedPerMatch = 100000;

enum class FrameKind { Other, PagerBegun, PagerStep, PagerBuilt, GoTapped, AfterClose };

const char* nameOf(FrameKind kind) {
    switch (kind) {
        case FrameKind::PagerBegun:
            return "pager begun";
        case FrameKind::PagerStep:
            return "pager step";
        case FrameKind::PagerBuilt:
            return "pager built";
        case FrameKind::GoTapped:
            return "go tapped";
        case FrameKind::AfterClose:
            return "after the close";
        case FrameKind::Other:
            break;
    }
    return "other";
}

bool underCallgrind() {
#ifdef KX_BENCH_CALLGRIND
    return RUNNING_ON_VALGRIND != 0;
#else
    return false;
#endif
}

// Ends one frame under callgrind: an over-change frame is dumped with its
// label, any other frame's costs are dropped.
void closeFrameUnderCallgrind(FrameKind kind, int over) {
#ifdef KX_BENCH_CALLGRIND
    if (kind == FrameKind::Other) {
        CALLGRIND_ZERO_STATS;
        return;
    }
    char label[80];
    std::snprintf(label, sizeof label, "over-change frame: %s, over %d", nameOf(kind), over);
    CALLGRIND_DUMP_STATS_AT(label);
#else
    (void)kind;
    (void)over;
#endif
}

double percentile(std::vector<double> values, double fraction) {
    if (values.empty()) return 0.0;
    std::sort(values.begin(), values.end());
    const size_t at = std::min(values.size() - 1, static_cast<size_t>(fraction * static_cast<double>(values.size())));
    return values[at];
}

struct FrameTimes {
    std::vector<double> all;          // microseconds, every frame
    std::vector<double> overChanges;  // the over-change frames among them
    double worstOverChange = 0.0;
    int pagers = 0;
};

// Plays the 20-over level to its end. A frame ends where the driver first
// looks at the scene after a step; it began where the previous one ended.
bool playTimed(FrameTimes& times) {
    KXShellController* shell = KXShellController::getInstance();
    const char* chosen = std::getenv("KX_BENCH_OVER_CHANGE_LEVEL");
    CLevelData* level = shell->getLevelDataControllerObject()->getLevelDataInfo(chosen ? chosen : kTwentyOverLevel);
    if (!level) return false;
    level->setBattingAndBowlingTeamObjects(false);
    MatchStartData* start =
        MatchStartData::create(level, shell->getItemsDataControllerObject()->getSkillHandicapValue());
    if (!start) return false;
    std::vector<autoplay::MatchDriver::Delivery> taps(1000, autoplay::MatchDriver::tapEarly(kTapEarlyFrames));
    autoplay::MatchDriver driver(taps);

    const bool callgrind = underCallgrind();
    bool stepped = false;  // a step has run since the last frame ended
    bool began = false;
    bench::Clock::time_point frameStart;
    const PaginationMenu* pagerBefore = nullptr;
    const PaginationMenu* pendingBefore = nullptr;
    bool takingDown = false;  // a pager taken down was still being freed when the last frame ended
    driver.onStep([&] { stepped = true; });
    driver.onFrame([&](GamePlay* scene) {
        if (!stepped && began) return;
        const auto now = bench::Clock::now();
        const PaginationMenu* pagerNow = scene ? scene->paginationMenu : nullptr;
        const PaginationMenu* pendingNow = scene ? scene->pendingPaginationMenu : nullptr;
        FrameKind kind = FrameKind::Other;
        if (pagerNow && pagerNow != pagerBefore)
            kind = FrameKind::PagerBuilt;
        else if (pendingNow && pendingNow != pendingBefore)
            kind = FrameKind::PagerBegun;
        else if (pendingNow)
            kind = FrameKind::PagerStep;
        else if (pagerBefore && pagerNow != pagerBefore)
            kind = FrameKind::GoTapped;
        else if (takingDown)
            kind = FrameKind::AfterClose;
        if (began) {
            const double micros = std::chrono::duration<double, std::micro>(now - frameStart).count();
            times.all.push_back(micros);
            if (kind != FrameKind::Other) {
                times.overChanges.push_back(micros);
                times.worstOverChange = std::max(times.worstOverChange, micros);
            }
            if (kind == FrameKind::PagerBuilt) ++times.pagers;
            if (callgrind) closeFrameUnderCallgrind(kind, static_cast<int>(Match::getInstance()->getOversCompleted()));
        }
        takingDown = scene && !scene->takenDown.isEmpty();
        pagerBefore = pagerNow;
        pendingBefore = pendingNow;
        stepped = false;
        began = true;
        frameStart = bench::Clock::now();
    });
    eng::Director::getInstance()->getEventDispatcher()->dispatchCustomEvent("startMatchNotification", start);
    eng::Director::getInstance()->stepFrame();
    if (!autoplay::MatchDriver::scene()) return false;
    if (callgrind) closeFrameUnderCallgrind(FrameKind::Other, 0);
    return driver.playToEnd(1000000);
}

void BM_OverChangeFrames(benchmark::State& state) {
    FrameTimes times;
    times.all.reserve(static_cast<size_t>(state.max_iterations) * kFramesReservedPerMatch);
    times.overChanges.reserve(static_cast<size_t>(state.max_iterations) * 1000);
    for (auto _ : state) {
        state.PauseTiming();
        bench::prepareFreshInstall(bench::Install::ReturningPlayer);
        const bool up = bench::launch();
        bench::settle();
        state.ResumeTiming();
        const bool ended = up && playTimed(times);
        state.PauseTiming();
        bench::finishLaunch();
        state.ResumeTiming();
        if (!ended) {
            state.SkipWithError("the level was not played to its end");
            break;
        }
    }
    state.counters["frames"] = static_cast<double>(times.all.size());
    state.counters["pagers"] = static_cast<double>(times.pagers);
    state.counters["p99.9_us"] = percentile(times.all, 0.999);
    state.counters["max_us"] = times.all.empty() ? 0.0 : *std::max_element(times.all.begin(), times.all.end());
    state.counters["over_change_median_us"] = percentile(times.overChanges, 0.5);
    state.counters["over_change_max_us"] = times.worstOverChange;
}
// One match is enough for the instruction counts, which do not vary from run to run.
BENCHMARK(BM_OverChangeFrames)->Unit(benchmark::kMillisecond)->Iterations(underCallgrind() ? 1 : 5);

}  // namespace
