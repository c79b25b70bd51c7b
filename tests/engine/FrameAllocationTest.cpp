// A frame with nothing to do allocates nothing: no empty work queue, timer
// snapshot or pool buffer is made per frame. Allocations are counted by the
// test binary's own operator new, on the counting thread only; the sanitizer
// build keeps the sanitizer's allocator, which checks every new against its
// delete, and leaves the count out.
#include <gtest/gtest.h>

#include <cstdlib>
#include <new>

#include "engine/Director.h"
#include "engine/Layer.h"
#include "engine/MainThreadQueue.h"
#include "engine/Scene.h"
#include "engine/Sprite.h"
#include "support/EngineTest.h"

#if defined(__SANITIZE_ADDRESS__)
#define KX_COUNTS_ALLOCATIONS 0
#elif defined(__has_feature)
#if __has_feature(address_sanitizer)
#define KX_COUNTS_ALLOCATIONS 0
#endif
#endif
#ifndef KX_COUNTS_ALLOCATIONS
#define KX_COUNTS_ALLOCATIONS 1
#endif

namespace {
thread_local long* t_allocations = nullptr;
}  // namespace

#if KX_COUNTS_ALLOCATIONS
namespace {

void* allocate(std::size_t size) {
    if (t_allocations) ++*t_allocations;
    if (void* memory = std::malloc(size ? size : 1)) return memory;
    throw std::bad_alloc();
}
// Out of line, so the compiler does not pair the free with a new it can see.
[[gnu::noinline]] void release(void* memory) noexcept { std::free(memory); }
}  // namespace

void* operator new(std::size_t size) { return allocate(size); }
void* operator new[](std::size_t size) { return allocate(size); }
void operator delete(void* memory) noexcept { release(memory); }
void operator delete[](void* memory) noexcept { release(memory); }
void operator delete(void* memory, std::size_t) noexcept { release(memory); }
void operator delete[](void* memory, std::size_t) noexcept { release(memory); }
#endif

namespace {

class FrameAllocationTest : public kxtest::EngineTest {
protected:
    // Allocations on this thread while the frames are stepped.
    void SetUp() override {
        EngineTest::SetUp();
        if (!KX_COUNTS_ALLOCATIONS) GTEST_SKIP() << "the sanitizer's allocator counts nothing here";
    }
    long allocationsOver(int frames) {
        long count = 0;
        t_allocations = &count;
        eng::Director::getInstance()->stepFrames(frames);
        t_allocations = nullptr;
        return count;
    }
};

TEST_F(FrameAllocationTest, AQuietSceneStepsWithoutAllocating) {
    eng::Director* director = eng::Director::getInstance();
    eng::Scene* scene = eng::Scene::create();
    eng::Layer* layer = eng::Layer::create();
    scene->addChild(layer);
    director->runWithScene(scene);
    director->stepFrames(2);
    EXPECT_EQ(allocationsOver(120), 0);

    // Work that came and went leaves nothing that costs later frames.
    int ran = 0;
    eng::runOnMainThread([&ran] { ++ran; });
    layer->scheduleOnce([&ran](float) { ++ran; }, 0.0f, "once");
    eng::Node::create()->autorelease();
    director->stepFrames(3);
    EXPECT_EQ(ran, 2);
    EXPECT_EQ(allocationsOver(120), 0);
}

TEST_F(FrameAllocationTest, FramesOfARepeatingTimerAllocateNothingOnceItRuns) {
    eng::Director* director = eng::Director::getInstance();
    eng::Scene* scene = eng::Scene::create();
    director->runWithScene(scene);
    int ticks = 0;
    scene->schedule([&ticks](float) { ++ticks; }, 0.0f, "tick");
    scene->scheduleUpdateWithPriority(0);
    director->stepFrames(2);
    const int before = ticks;
    EXPECT_EQ(allocationsOver(60), 0);
    EXPECT_EQ(ticks - before, 60);
}

}  // namespace
