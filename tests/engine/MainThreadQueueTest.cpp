/*
 * Checks how closures handed to runOnMainThread wait in a queue until Director::stepFrame runs
 * them on the stepping thread. A step runs what was queued before it in order of arrival, ahead of
 * the scheduler's updates, and leaves work pushed meanwhile for the next step. The tests share the
 * queue and the Director singleton.
 */
#include <gtest/gtest.h>

#include <atomic>
#include <string>
#include <thread>
#include <vector>

#include "engine/Director.h"
#include "engine/MainThreadQueue.h"
#include "engine/Scheduler.h"
#include "support/EngineTest.h"

using namespace eng;

namespace {

class MainThreadQueueTest : public kxtest::EngineTest {};

TEST_F(MainThreadQueueTest, WorkFromAnotherThreadTakesEffectOnlyAtTheNextStep) {
    std::vector<int> seen;  // touched on the main thread only
    std::atomic<bool> ranOnMain{false};
    const std::thread::id mainId = std::this_thread::get_id();
    std::thread worker([&] {
        for (int i = 1; i <= 3; ++i) {
            // i is captured by value because the closure runs after its loop turn has ended; seen
            // outlives it and is taken by reference.
            runOnMainThread([&, i] {
                if (std::this_thread::get_id() == mainId) ranOnMain = true;
                seen.push_back(i);
            });
        }
    });
    // This waits for three items to arrive without running them, so seen is still empty below.
    ASSERT_TRUE(waitForMainThreadWork(3, 5000));
    worker.join();
    EXPECT_EQ(pendingMainThreadWork(), 3u);
    EXPECT_TRUE(seen.empty());
    Director::getInstance()->stepFrame();
    EXPECT_EQ(seen, (std::vector<int>{1, 2, 3}));
    EXPECT_TRUE(ranOnMain);
    EXPECT_EQ(pendingMainThreadWork(), 0u);
}

TEST_F(MainThreadQueueTest, ItemsPushedWhileTheQueueRunsWaitAFrame) {
    std::vector<std::string> order;
    runOnMainThread([&] {
        order.push_back("first");
        // Queued from inside a running item, so it lands behind "second" and a frame later.
        runOnMainThread([&] { order.push_back("pushed-while-running"); });
    });
    runOnMainThread([&] { order.push_back("second"); });
    Director::getInstance()->stepFrame();
    EXPECT_EQ(order, (std::vector<std::string>{"first", "second"}));
    Director::getInstance()->stepFrame();
    EXPECT_EQ(order, (std::vector<std::string>{"first", "second", "pushed-while-running"}));
}

TEST_F(MainThreadQueueTest, QueuedWorkRunsBeforeTheSchedulerPassAndWaitsWhileTheAnimationIsStopped) {
    Director* director = Director::getInstance();
    std::vector<std::string> order;
    int target = 0;
    director->getScheduler()->scheduleUpdate(&target, 0, [&](float) { order.push_back("update"); });
    runOnMainThread([&] { order.push_back("work"); });
    director->stopAnimation();
    // Steps taken while stopped neither run the queue nor count as frames; the item is kept, not
    // dropped.
    director->stepFrames(3);
    EXPECT_TRUE(order.empty());
    EXPECT_EQ(director->getTotalFrames(), 0u);
    director->startAnimation();
    director->stepFrame();
    EXPECT_EQ(order, (std::vector<std::string>{"work", "update"}));
}

// Nothing is queued, so the wait ends after its limit and returns false.
TEST_F(MainThreadQueueTest, BoundedWaitGivesUpWhenNothingArrives) { EXPECT_FALSE(waitForMainThreadWork(1, 20)); }

}  // namespace
