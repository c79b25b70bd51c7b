// The host's frame timer counts the game's work for a frame's inputs in the
// frame whose step follows them, and leaves out what the host does between.
#include "host/FrameTimer.h"

#include <gtest/gtest.h>
#include <time.h>

#include "engine/Director.h"
#include "engine/EventDispatcher.h"
#include "engine/EventListenerTouch.h"
#include "engine/Layer.h"
#include "engine/Scene.h"
#include "engine/internal/InputInjector.h"
#include "support/EngineTest.h"

namespace {

double threadCpuUs() {
    timespec now{};
    ::clock_gettime(CLOCK_THREAD_CPUTIME_ID, &now);
    return static_cast<double>(now.tv_sec) * 1e6 + static_cast<double>(now.tv_nsec) * 1e-3;
}

// Work of at least this much CPU time of the main thread.
void work(double microseconds) {
    const double until = threadCpuUs() + microseconds;
    while (threadCpuUs() < until) {}
}

using FrameTimerTest = kxtest::EngineTest;

TEST_F(FrameTimerTest, ATapCountsInTheFrameWhoseStepFollowsAndTheHostsWorkInNone) {
    eng::Director* director = eng::Director::getInstance();
    eng::Scene* scene = eng::Scene::create();
    director->runWithScene(scene);
    director->stepFrame();
    eng::Layer* layer = eng::Layer::create();
    scene->addChild(layer);
    eng::EventListenerTouch* listener = eng::EventListenerTouch::create();
    listener->onTouchBegan = [](eng::Touch*, eng::Event*) {
        work(3000.0);
        return true;
    };
    director->getEventDispatcher()->addEventListenerWithSceneGraphPriority(listener, layer);

    host::FrameTimer timer;
    director->stepFrame();
    work(20000.0);  // the host looks at the screen
    eng::InputInjector::getInstance()->tap(eng::Vec2(10, 10));
    work(20000.0);
    director->stepFrame();

    ASSERT_EQ(timer.frames().size(), 2u);
    const host::FrameTimer::Frame& quiet = timer.frames()[0];
    const host::FrameTimer::Frame& tapped = timer.frames()[1];
    EXPECT_EQ(tapped.number, quiet.number + 1);
    EXPECT_EQ(tapped.number, director->getTotalFrames());
    EXPECT_LT(quiet.cpuUs, 3000.0);
    EXPECT_GE(tapped.cpuUs, 3000.0) << "the tap's work is the frame's";
    EXPECT_LT(tapped.cpuUs, 20000.0) << "the host's work between is not";
    EXPECT_GE(tapped.wallUs, tapped.cpuUs * 0.99);
}

}  // namespace
