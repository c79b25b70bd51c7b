/*
 * Steps the director frame by frame and checks on which frames the scheduler runs its timers,
 * one-shots and updates, at 60 frames a second unless a test sets another interval. Callbacks note
 * the frame number or count their runs, and the tests compare these with exact lists. The later
 * tests change the schedule from inside a pass, pause and resume targets, and go through Node,
 * whose timers end up in the same scheduler. Director and scheduler are shared, so a test that
 * runs several cases resets or cleans up between them.
 */
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "engine/Director.h"
#include "engine/Node.h"
#include "engine/Scene.h"
#include "engine/Scheduler.h"
#include "support/EngineTest.h"

using namespace eng;

namespace {

class SchedulerTest : public kxtest::EngineTest {
protected:
    Director* director() { return Director::getInstance(); }
    Scheduler* scheduler() { return director()->getScheduler(); }
    uint64_t frame() { return director()->getTotalFrames(); }

    // Records the frame of every run of a callback.
    Scheduler::Callback recorder(std::vector<uint64_t>& frames) {
        // Holds the vector by reference, so the vector must outlive the timer. The frame is read
        // when the callback runs, not when it is made.
        return [this, &frames](float) { frames.push_back(frame()); };
    }

    // everyNth(6, 6, 3) gives 6, 12, 18.
    static std::vector<uint64_t> everyNth(uint64_t first, uint64_t step, size_t count) {
        std::vector<uint64_t> out;
        for (size_t i = 0; i < count; ++i) out.push_back(first + step * i);
        return out;
    }
};

// repeat counts the runs after the first, so repeat 7 means eight. A delay replaces the first
// interval instead of adding to it: delay 2.0 with interval 0.5 runs on frames 120 and 150. With
// no delay the first run waits one whole interval.
TEST_F(SchedulerTest, RunsOnTheExactFramesForIntervalRepeatAndDelay) {
    struct Case {
        const char* name;
        float interval;
        unsigned repeat;
        float delay;
        std::vector<uint64_t> expected;
    } cases[] = {
        {"0.1 s, repeat 7: eight runs, first after one interval", 0.1f, 7, 0.0f, everyNth(6, 6, 8)},
        {"0.05 s, repeat 20, delay 0.05", 0.05f, 20, 0.05f, everyNth(3, 3, 21)},
        {"1.0 s, repeat 2", 1.0f, 2, 0.0f, {60, 120, 180}},
        {"interval 0 forever: every frame", 0.0f, Scheduler::kRepeatForever, 0.0f, everyNth(1, 1, 200)},
        {"delay 2.0 then every 0.5 s, repeat 1", 0.5f, 1, 2.0f, {120, 150}},
        {"delay below one frame runs on the first pass", 1.0f, 0, 0.001f, {1}},
    };
    int target = 0;
    for (const auto& c : cases) {
        // Each case counts its frames from 1 and uses the same target and key. A timer left by the
        // endless case would absorb the next schedule call and go on writing to a vector that is
        // gone.
        director()->resetForTests();
        std::vector<uint64_t> frames;
        scheduler()->schedule(recorder(frames), &target, c.interval, c.repeat, c.delay, false, "timer");
        director()->stepFrames(200);
        EXPECT_EQ(frames, c.expected) << c.name;
        const bool finite = c.repeat != Scheduler::kRepeatForever;
        // A timer with a finite repeat is dropped after its last run, with no call to unschedule;
        // only the endless one remains.
        EXPECT_EQ(scheduler()->isScheduled("timer", &target), !finite) << c.name;
    }
}

// Here a zero delay means the very next pass, frame 1. Stepping 500 frames goes well past the
// longest delay, 420 frames, so a second run would show in the list.
TEST_F(SchedulerTest, OneShotsRunOnceAfterTheirDelay) {
    struct Case {
        float delay;
        uint64_t frame;
    } cases[] = {{0.0f, 1}, {0.1f, 6}, {2.0f, 120}, {4.0f, 240}, {7.0f, 420}};
    int target = 0;
    for (const auto& c : cases) {
        director()->resetForTests();
        std::vector<uint64_t> frames;
        scheduler()->scheduleOnce(recorder(frames), &target, c.delay, "once");
        director()->stepFrames(500);
        EXPECT_EQ(frames, std::vector<uint64_t>{c.frame}) << "delay " << c.delay;
    }
}

TEST_F(SchedulerTest, AccumulatedTimeWithinTheToleranceIsDue) {
    // Three steps of 0.1 s fall a few nanoseconds short of the 0.3 s interval.
    director()->setAnimationInterval(0.1);
    int target = 0;
    std::vector<uint64_t> frames;
    scheduler()->schedule(recorder(frames), &target, 0.3f, 1, 0.0f, false, "t");
    director()->stepFrames(10);
    // With an exact comparison the first run would slip to frame 4.
    EXPECT_EQ(frames, (std::vector<uint64_t>{3, 6}));
}

TEST_F(SchedulerTest, CallbackGetsTheTimeSinceItsPreviousRun) {
    int target = 0;
    std::vector<float> dts;
    // The first run gets the time since scheduling, here the 0.5 s delay, and the later ones the
    // 0.1 s interval. They fall on frames 30, 36 and 42, inside the 60 stepped.
    scheduler()->schedule([&](float dt) { dts.push_back(dt); }, &target, 0.1f, 2, 0.5f, false, "t");
    director()->stepFrames(60);
    ASSERT_EQ(dts.size(), 3u);
    EXPECT_NEAR(dts[0], 0.5f, 1e-5);
    EXPECT_NEAR(dts[1], 0.1f, 1e-5);
    EXPECT_NEAR(dts[2], 0.1f, 1e-5);
}

TEST_F(SchedulerTest, SchedulingAgainOnlyChangesTheInterval) {
    int target = 0;
    std::vector<uint64_t> first, second;
    scheduler()->schedule(recorder(first), &target, 0.1f, 1, 0.0f, false, "k");
    director()->stepFrames(3);
    // Same key again: a new callback, repeat, delay and paused flag are all ignored.
    scheduler()->schedule(recorder(second), &target, 0.2f, 9, 5.0f, true, "k");
    scheduler()->schedule(recorder(second), &target, 0.2f, 9, 5.0f, true, "k");
    EXPECT_EQ(scheduler()->timerCount(), 1u);
    EXPECT_FALSE(scheduler()->isTargetPaused(&target));
    // The three frames already counted are kept, so 0.2 s is reached on frame 12; a restarted
    // timer would first run on frame 15. The old repeat of 1 still holds and gives two runs, not
    // ten.
    director()->stepFrames(100);
    // Elapsed time carried over: 0.2 s from the first scheduling, then 0.2 s more; two runs as first asked.
    EXPECT_EQ(first, (std::vector<uint64_t>{12, 24}));
    EXPECT_TRUE(second.empty());
}

TEST_F(SchedulerTest, WorkScheduledDuringAPassFirstCountsInTheNextFrame) {
    int target = 0, other = 0;
    std::vector<uint64_t> onceFrames, updateFrames, timerFrames;
    // The outer one-shot runs on frame 1. The inner ones are due at once or after a single frame,
    // so if the running pass picked them up or counted its own time for them, a 1 would appear in
    // their lists.
    scheduler()->scheduleOnce(
        [&](float) {
            scheduler()->scheduleOnce(recorder(onceFrames), &other, 0.0f, "inner-once");
            scheduler()->scheduleUpdate(&other, 0, recorder(updateFrames));
            scheduler()->schedule(recorder(timerFrames), &other, 1.0f / 60.0f, 0, 0.0f, false, "inner-timer");
        },
        &target, 0.0f, "outer");
    director()->stepFrames(3);
    EXPECT_EQ(onceFrames, std::vector<uint64_t>{2});
    EXPECT_EQ(updateFrames, (std::vector<uint64_t>{2, 3}));
    EXPECT_EQ(timerFrames, std::vector<uint64_t>{2});
}

TEST_F(SchedulerTest, PassOrderIsUpdatesByPriorityThenTimersInFirstScheduledOrder) {
    int a = 0, b = 0, c = 0, d = 0;
    std::vector<std::string> order;
    // The text is copied into the callback because the argument is a temporary; order is shared by
    // reference.
    auto note = [&order](const std::string& what) { return [&order, what](float) { order.push_back(what); }; };
    scheduler()->schedule(note("timer-a"), &a, 0.0f, false, "x");
    scheduler()->scheduleUpdate(&b, 5, note("update-b5"));
    scheduler()->schedule(note("timer-c"), &c, 0.0f, false, "x");
    scheduler()->scheduleUpdate(&c, -3, note("update-c-3"));
    scheduler()->scheduleUpdate(&d, 5, note("update-d5"));
    scheduler()->scheduleUpdate(&a, 0, note("update-a0"));
    // Coalescing keeps timer-a's place.
    scheduler()->schedule(note("ignored"), &a, 0.0f, false, "x");
    // Updates come before timers although timer-a was scheduled first. Lower priorities go first,
    // and the two at 5 keep their scheduling order, b before d. The key "x" serves both a and c,
    // since a key counts per target.
    director()->stepFrame();
    EXPECT_EQ(order,
              (std::vector<std::string>{"update-c-3", "update-a0", "update-b5", "update-d5", "timer-a", "timer-c"}));

    // An update scheduled again with another priority moves to that place,
    // also from inside the pass; with the same priority it only changes callback.
    order.clear();
    scheduler()->scheduleUpdate(&a, 9, note("update-a9"));
    scheduler()->scheduleUpdate(&b, 5, note("update-b5-again"));
    // Drops the update and the timer of c together, so timer-c is gone from the next list too.
    scheduler()->unscheduleAllForTarget(&c);
    scheduler()->unscheduleAllForTarget(&d);
    director()->stepFrame();
    EXPECT_EQ(order, (std::vector<std::string>{"update-b5-again", "update-a9", "timer-a"}));
    order.clear();
    // In the first pass a still waits at priority 9 when b moves it to 1, ahead of b itself. Its
    // update therefore misses that pass and runs first in the next, where b's repeated call keeps
    // the priority and so moves nothing.
    scheduler()->scheduleUpdate(&b, 5, [&](float) {
        order.push_back("b moves a");
        scheduler()->scheduleUpdate(&a, 1, note("update-a1"));
    });
    director()->stepFrame();
    director()->stepFrame();
    EXPECT_EQ(order, (std::vector<std::string>{"b moves a", "timer-a", "update-a1", "b moves a", "timer-a"}));
}

TEST_F(SchedulerTest, CallbacksMayUnscheduleThemselvesOthersAndDestroyTheirTarget) {
    struct Owner {
        Scheduler* scheduler;
        int* destroyed;
        // Unschedules before the object goes, so that no timer is left with a dead target.
        ~Owner() {
            scheduler->unscheduleAllForTarget(this);
            ++*destroyed;
        }
    };
    int selfTarget = 0, victim = 0, destroyed = 0;
    int selfRuns = 0, victimRuns = 0, ownerRuns = 0, laterRuns = 0;
    auto* owner = new Owner{scheduler(), &destroyed};

    scheduler()->schedule(
        [&](float) {
            ++selfRuns;
            scheduler()->unschedule("self", &selfTarget);
            // This timer was scheduled first, so it runs before both timers of the victim and
            // removes them in the same pass, before either has had a turn.
            scheduler()->unscheduleAllForTarget(&victim);
        },
        &selfTarget, 0.0f, false, "self");
    scheduler()->schedule([&](float) { ++victimRuns; }, &victim, 0.0f, false, "victim");
    scheduler()->schedule(
        [&, owner](float) {
            ++ownerRuns;
            // Deleting the owner unschedules the timer whose callback is running right now, so the
            // scheduler has to cope with losing the entry it is calling. Nothing after this
            // touches the owner.
            delete owner;
        },
        owner, 0.0f, false, "owner");
    scheduler()->schedule([&](float) { ++laterRuns; }, &victim, 0.0f, false, "later-victim");
    int survivor = 0, survivorRuns = 0;
    scheduler()->schedule([&](float) { ++survivorRuns; }, &survivor, 0.0f, false, "s");

    director()->stepFrames(3);
    EXPECT_EQ(selfRuns, 1);
    EXPECT_EQ(victimRuns, 0);
    EXPECT_EQ(laterRuns, 0);
    EXPECT_EQ(ownerRuns, 1);
    EXPECT_EQ(destroyed, 1);
    // Entries removed ahead of it must not make the pass skip the survivor: it runs on all three
    // frames and is the one timer left.
    EXPECT_EQ(survivorRuns, 3);
    EXPECT_EQ(scheduler()->timerCount(), 1u);
}

TEST_F(SchedulerTest, AFinishedOneShotMayScheduleItsOwnKeyAgain) {
    int target = 0;
    std::vector<uint64_t> frames;
    // A named std::function, so that the callback can schedule itself again.
    std::function<void(float)> hop = [&](float) {
        frames.push_back(frame());
        // The finished one-shot must no longer hold its key here, or this call would merge with it
        // and be lost. Scheduled on frame 6, the next hop counts from frame 7 and lands on 12.
        // After the third run nothing is scheduled, and the remaining frames show that the chain
        // has ended.
        if (frames.size() < 3) scheduler()->scheduleOnce(hop, &target, 0.1f, "hop");
    };
    scheduler()->scheduleOnce(hop, &target, 0.1f, "hop");
    director()->stepFrames(40);
    EXPECT_EQ(frames, (std::vector<uint64_t>{6, 12, 18}));
}

TEST_F(SchedulerTest, PausedTargetsNeitherCountNorRunAndResumeWhereTheyStopped) {
    int target = 0;
    std::vector<uint64_t> timer, update;
    scheduler()->schedule(recorder(timer), &target, 0.1f, false, "t");
    scheduler()->scheduleUpdate(&target, 0, recorder(update));
    director()->stepFrames(4);
    scheduler()->pauseTarget(&target);
    director()->stepFrames(10);
    EXPECT_TRUE(scheduler()->isTargetPaused(&target));
    scheduler()->resumeTarget(&target);
    director()->stepFrames(2);
    // Four frames counted before the pause, two after: the run lands on frame 16.
    EXPECT_EQ(timer, std::vector<uint64_t>{16});
    // The ten paused frames, 5 to 14, are missing and are not made up for after the resume.
    EXPECT_EQ(update, (std::vector<uint64_t>{1, 2, 3, 4, 15, 16}));
}

TEST_F(SchedulerTest, ThePausedFlagAppliesOnlyToATargetNotYetKnown) {
    int fresh = 0, paused = 0;
    int freshRuns = 0, pausedRuns = 0;
    scheduler()->schedule([&](float) { ++freshRuns; }, &fresh, 0.0f, false, "a");
    scheduler()->schedule([&](float) { ++freshRuns; }, &fresh, 0.0f, true, "b");  // target known, running
    // Pausing a target that has no timers yet already makes it known, so the false passed below
    // doesn't set it running.
    scheduler()->pauseTarget(&paused);
    scheduler()->schedule([&](float) { ++pausedRuns; }, &paused, 0.0f, false, "c");  // known, paused
    director()->stepFrames(2);
    // Two timers on two frames each: the true passed for "b" held nothing back.
    EXPECT_EQ(freshRuns, 4);
    EXPECT_EQ(pausedRuns, 0);
    scheduler()->resumeTarget(&paused);
    director()->stepFrame();
    EXPECT_EQ(pausedRuns, 1);
}

TEST_F(SchedulerTest, NodeTimersCountFromTheMomentTheSceneRuns) {
    Node* node = Node::create();
    // Without this the autorelease pool would hold the only reference, and the node would not last
    // through the steps below.
    node->retain();  // kept outside any scene across steps
    std::vector<uint64_t> frames;
    node->scheduleOnce(recorder(frames), 0.1f, "appeal");
    director()->stepFrames(10);
    EXPECT_TRUE(frames.empty());

    Scene* scene = Scene::create();
    scene->addChild(node);
    // Given up only once the scene holds the node; released before addChild, it would be
    // destroyed.
    node->release();
    director()->runWithScene(scene);
    director()->stepFrames(6);  // the scene starts running at the start of frame 11
    // The ten frames outside a scene count for nothing: 0.1 s is six frames, 11 to 16.
    EXPECT_EQ(frames, std::vector<uint64_t>{16});
}

TEST_F(SchedulerTest, NodePauseHoldsPendingOneShotsAndCleanupDropsThem) {
    Scene* scene = Scene::create();
    Node* node = Node::create();
    scene->addChild(node);
    director()->runWithScene(scene);
    director()->stepFrame();
    int runs = 0;
    node->scheduleOnce([&](float) { ++runs; }, 0.1f, "appeal");
    // Paused before a single frame was counted, so after the resume the one-shot still needs its
    // full six frames.
    node->pause();
    director()->stepFrames(20);
    EXPECT_EQ(runs, 0);
    node->resume();
    director()->stepFrames(6);
    EXPECT_EQ(runs, 1);

    node->schedule([&](float) { ++runs; }, 0.0f, "tick");
    node->scheduleUpdate();
    EXPECT_TRUE(node->isScheduled("tick"));
    // Drops the named timer and the node's update together; runs stays at 1 because "tick" was due
    // on every frame but never got one.
    node->cleanup();
    director()->stepFrames(3);
    EXPECT_EQ(runs, 1);
    EXPECT_FALSE(node->isScheduled("tick"));
    EXPECT_FALSE(scheduler()->isUpdateScheduled(node));
}

// Cleaning up a paused node drops its timers but not its pause, whether it
// had timers or not: what it schedules next waits for it to resume.
TEST_F(SchedulerTest, CleanupKeepsAPausedNodePaused) {
    for (bool hadTimers : {false, true}) {
        SCOPED_TRACE(hadTimers);
        Scene* scene = Scene::create();
        Node* node = Node::create();
        scene->addChild(node);
        director()->runWithScene(scene);
        director()->stepFrame();
        int runs = 0;
        // Adds 100 so that a stray run of the old timer would stand out from the single counts of
        // the new ones.
        if (hadTimers) node->schedule([&](float) { runs += 100; }, 0.0f, "old");
        node->pause();
        node->cleanup();
        EXPECT_TRUE(scheduler()->isTargetPaused(node));
        node->schedule([&](float) { ++runs; }, 0.0f, "new");
        director()->stepFrames(3);
        EXPECT_EQ(runs, 0);
        node->resume();
        director()->stepFrames(2);
        EXPECT_EQ(runs, 2);
        // An unpaused node cleaned up is forgotten: its next timers run at once.
        node->cleanup();
        EXPECT_FALSE(scheduler()->isTargetPaused(node));
        node->schedule([&](float) { ++runs; }, 0.0f, "after");
        director()->stepFrames(2);
        // Two from before the cleanup and two more from "after", which needed no resume.
        EXPECT_EQ(runs, 4);
        // The callback refers to runs, which ends with this turn of the loop, so the timer has to
        // go before the next turn steps the director again.
        node->cleanup();
    }
}

TEST_F(SchedulerTest, NothingRunsAfterUnscheduleAll) {
    int a = 0, b = 0, runs = 0;
    scheduler()->schedule([&](float) { ++runs; }, &a, 0.0f, false, "x");
    // Updates go before timers, so this one empties the schedule on frame 1 before the timer's
    // turn. The single run counted is its own, and the four frames after it add nothing.
    scheduler()->scheduleUpdate(&b, 0, [&](float) {
        ++runs;
        scheduler()->unscheduleAll();  // from inside the pass: the timer after it must not run
    });
    director()->stepFrames(5);
    EXPECT_EQ(runs, 1);
    EXPECT_EQ(scheduler()->timerCount(), 0u);
    EXPECT_EQ(scheduler()->updateCount(), 0u);
}

}  // namespace
