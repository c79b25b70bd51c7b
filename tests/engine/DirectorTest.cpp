/*
 * Drives the director one frame at a time by hand and checks what each step changes: the running
 * scene, the clock, the live object total and the registered timers and listeners. Scenes come
 * from busyScene, whose child node reports its hooks through g_hooks into the fixture's own
 * vector, so a test can compare the exact order of calls. Requests such as replaceScene are only
 * queued, so a test has to step the director before it looks for their effect. The later tests
 * cover view sizes, the application's lifecycle calls and the full reset.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/Application.h"
#include "engine/Clock.h"
#include "engine/Director.h"
#include "engine/EventDispatcher.h"
#include "engine/GLView.h"
#include "engine/Layer.h"
#include "engine/LayerColor.h"
#include "engine/MainThreadQueue.h"
#include "engine/Scene.h"
#include "engine/Scheduler.h"
#include "support/EngineTest.h"

using namespace eng;

namespace {

// Points at the running test's vector between SetUp and TearDown and is null otherwise, in which
// case the hooks record nothing.
std::vector<std::string>* g_hooks = nullptr;

// Records its enter, exit and clean-up hooks by name.
class HookNode : public Node {
public:
    // The node comes back autoreleased, so a caller that wants to keep it must add it to a parent
    // or retain it.
    static HookNode* create(const std::string& name) {
        auto* node = new HookNode();
        node->init();
        node->setName(name);
        node->autorelease();
        return node;
    }
    void onEnter() override {
        Node::onEnter();
        if (g_hooks) g_hooks->push_back(getName() + ":enter");
    }
    // Exit and clean-up are noted before the base class does its work, while enter is noted after
    // it. A change to either order would alter the sequences the tests compare.
    void onExit() override {
        if (g_hooks) g_hooks->push_back(getName() + ":exit");
        Node::onExit();
    }
    void cleanup() override {
        if (g_hooks) g_hooks->push_back(getName() + ":cleanup");
        Node::cleanup();
    }
};

class DirectorTest : public kxtest::EngineTest {
protected:
    void SetUp() override {
        kxtest::EngineTest::SetUp();
        g_hooks = &hooks;
    }
    // The base class is torn down first, while g_hooks still points at a live vector, so a hook
    // that fires during that work has somewhere to write.
    void TearDown() override {
        kxtest::EngineTest::TearDown();
        g_hooks = nullptr;
    }
    Director* director() { return Director::getInstance(); }

    // A scene with a child, a timer, an update and a listener.
    Scene* busyScene(const std::string& name) {
        // Each call registers exactly one interval timer, one update and one "ev" listener, all
        // tied to the child. The listener and timer totals in the tests therefore tell how many of
        // these scenes still hold their registrations.
        Scene* scene = Scene::create();
        scene->setName(name);
        HookNode* child = HookNode::create(name + "-child");
        scene->addChild(child);
        child->schedule([](float) {}, 0.5f, "tick");
        child->scheduleUpdate();
        director()->getEventDispatcher()->addCustomEventListenerWithSceneGraphPriority(
            "ev", [](EventCustom*) {}, child);
        return scene;
    }

    std::vector<std::string> hooks;
};

TEST_F(DirectorTest, SceneReplacementTakesEffectAtTheStartOfTheNextStep) {
    Scene* first = busyScene("first");
    director()->runWithScene(first);
    // Even the first scene is only queued: nothing runs until the step below.
    EXPECT_EQ(director()->getRunningScene(), nullptr);
    EXPECT_EQ(director()->getNextScene(), first);
    director()->stepFrame();
    EXPECT_EQ(director()->getRunningScene(), first);
    EXPECT_EQ(hooks, std::vector<std::string>{"first-child:enter"});

    hooks.clear();
    Scene* second = busyScene("second");
    director()->replaceScene(second);
    // For the rest of the frame the old scene runs and its children are found.
    EXPECT_EQ(director()->getRunningScene(), first);
    EXPECT_EQ(director()->getNextScene(), second);
    EXPECT_NE(first->getChildByName("first-child"), nullptr);
    EXPECT_TRUE(first->isRunning());

    // Filled in from the main thread queue during the next step. Seeing the second scene there
    // proves that the switch comes before the queued work of the same frame.
    Scene* seenByQueuedWork = nullptr;
    runOnMainThread([&] { seenByQueuedWork = director()->getRunningScene(); });
    director()->stepFrame();
    EXPECT_EQ(seenByQueuedWork, second);
    EXPECT_EQ(director()->getRunningScene(), second);
    EXPECT_EQ(director()->getNextScene(), nullptr);
    // The old child leaves and is cleaned up before the new one enters, so the two scenes never
    // overlap.
    EXPECT_EQ(hooks, (std::vector<std::string>{"first-child:exit", "first-child:cleanup", "second-child:enter"}));
}

TEST_F(DirectorTest, LiveObjectTotalReturnsToItsBaselineAfterAReplacementAndTwoSteps) {
    director()->runWithScene(busyScene("a"));
    director()->stepFrame();
    // Taken with one busy scene running. All three scenes are built alike, so the total can only
    // match again if both "a" and the dropped "b" have gone.
    const long baseline = Ref::liveObjectCount();

    director()->replaceScene(busyScene("b"));
    director()->replaceScene(busyScene("c"));  // the later request wins; the first is dropped
    director()->stepFrames(2);
    EXPECT_EQ(director()->getRunningScene()->getName(), "c");
    EXPECT_EQ(Ref::liveObjectCount(), baseline);
    // Three listeners and three timers were registered in all; only those of "c" may remain.
    EXPECT_EQ(director()->getEventDispatcher()->listenerCount("ev"), 1u);
    EXPECT_EQ(director()->getScheduler()->timerCount(), 1u);
}

TEST_F(DirectorTest, StepSecondsCoversTheTimeWithTheTolerance) {
    // At 60 frames a second a part frame is rounded up: 0.11 s is 6.6 frames and takes 7, and
    // 0.0001 s still takes 1. An excess as tiny as 1e-7 s, or 6.000006 frames, is ignored and
    // gives 6. Zero and negative times run no frame.
    struct Case {
        double seconds;
        int frames;
    } cases[] = {{0.1, 6}, {1.0, 60}, {2.0, 120}, {0.0, 0}, {-1.0, 0}, {0.0001, 1}, {0.1 + 1e-7, 6}, {0.11, 7}};
    for (const auto& c : cases) {
        // Sets the frame total back to zero, so that the total checked below belongs to this case
        // alone.
        director()->resetForTests();
        EXPECT_EQ(director()->stepSeconds(c.seconds), c.frames) << c.seconds;
        EXPECT_EQ(director()->getTotalFrames(), static_cast<uint64_t>(c.frames)) << c.seconds;
    }
    director()->resetForTests();
    director()->setAnimationInterval(1.0 / 30.0);
    EXPECT_EQ(director()->stepSeconds(1.0), 30);
    EXPECT_NEAR(director()->getTotalTime(), 1.0, 1e-9);
}

TEST_F(DirectorTest, FramesAdvanceTheFrameFollowingClockAndNotWhileStopped) {
    // In this mode the clock reads whole seconds of frame time: 59 frames are about 0.98 s and
    // read 0, and the 60th completes the first second. With the 3540 that follow, 3600 frames make
    // 60 s.
    clock::setMode(clock::Mode::FollowsFrames);
    const int64_t start = clock::now();
    director()->stepFrames(59);
    EXPECT_EQ(clock::now() - start, 0);
    director()->stepFrame();
    EXPECT_EQ(clock::now() - start, 1);
    director()->stepFrames(3540);  // a minute of frames reads a whole minute
    EXPECT_EQ(clock::now() - start, 60);
    EXPECT_EQ(director()->getTotalFrames(), 3600u);
    EXPECT_NEAR(director()->getTotalTime(), 60.0, 1e-9);
    director()->resetForTests();

    // While stopped, a step neither counts a frame nor switches scenes. The request is kept and
    // takes effect on the first step after the restart.
    director()->stopAnimation();
    EXPECT_FALSE(director()->isAnimating());
    Scene* pending = Scene::create();
    director()->runWithScene(pending);
    director()->stepFrames(5);
    EXPECT_EQ(director()->getTotalFrames(), 0u);
    EXPECT_EQ(director()->getRunningScene(), nullptr);
    director()->startAnimation();
    director()->stepFrame();
    EXPECT_EQ(director()->getRunningScene(), pending);
}

// The larger of the two frame-to-design ratios sets the scale, so the design fills the frame and
// its overflow is cut off equally on both sides. For 1080x1920 the ratios are 0.703 and 0.9375;
// 1080 / 0.9375 leaves 1152 of 1536 units visible, starting at (1536 - 1152) / 2 = 192.
TEST_F(DirectorTest, NoBorderVisibleAreaForEachFrameSize) {
    struct Case {
        float frameW, frameH;
        Size visible;
        Vec2 origin;
    } cases[] = {
        {1080, 1920, Size(1152, 2048), Vec2(192, 0)},
        {2048, 1536, Size(1536, 1152), Vec2(0, 448)},
        {1440, 2560, Size(1152, 2048), Vec2(192, 0)},
        {1536, 2048, Size(1536, 2048), Vec2(0, 0)},
    };
    for (const auto& c : cases) {
        GLView* view = GLView::createWithName("My Game");
        view->setFrameSize(c.frameW, c.frameH);
        director()->setOpenGLView(view);
        // Before a design resolution, everything is the frame.
        EXPECT_EQ(director()->getVisibleSize(), Size(c.frameW, c.frameH));
        EXPECT_EQ(director()->getWinSize(), Size(c.frameW, c.frameH));
        EXPECT_EQ(director()->getVisibleOrigin(), Vec2::ZERO);

        view->setDesignResolutionSize(1536, 2048, ResolutionPolicy::NO_BORDER);
        EXPECT_EQ(director()->getVisibleSize(), c.visible) << c.frameW << "x" << c.frameH;
        EXPECT_EQ(director()->getVisibleOrigin(), c.origin) << c.frameW << "x" << c.frameH;
        // The window size stays the whole design size even where part of it is cut off; only the
        // visible size and origin tell what is on screen.
        EXPECT_EQ(director()->getWinSize(), Size(1536, 2048));
        EXPECT_EQ(view->getFrameSize(), Size(c.frameW, c.frameH));
    }
}

TEST_F(DirectorTest, LayersAndScenesTakeTheWindowSizeAndSitByTheirCorner) {
    GLView* view = GLView::createWithName("My Game");
    // Set before the nodes are created, because they take their content size from the window size.
    view->setDesignResolutionSize(1536, 2048, ResolutionPolicy::NO_BORDER);
    director()->setOpenGLView(view);
    director()->setContentScaleFactor(0.56f);  // stored only
    EXPECT_FLOAT_EQ(director()->getContentScaleFactor(), 0.56f);

    Layer* layer = Layer::create();
    Scene* scene = Scene::create();
    LayerColor* colour = LayerColor::create(Color4B(10, 20, 30, 128));
    for (Node* node : std::vector<Node*>{layer, scene, colour}) {
        EXPECT_EQ(node->getContentSize(), Size(1536, 2048));
        // With the anchor ignored, the position is the lower left corner, so the bounding box
        // starts at exactly (100, 50).
        EXPECT_TRUE(node->isIgnoreAnchorPointForPosition());
        node->setPosition(100, 50);
        EXPECT_EQ(node->getBoundingBox(), Rect(100, 50, 1536, 2048));
    }
    // The fourth component of the colour passed to create becomes the node's opacity, apart from
    // its RGB colour.
    EXPECT_EQ(colour->getColor(), Color3B(10, 20, 30));
    EXPECT_EQ(colour->getOpacity(), 128);
    EXPECT_EQ(LayerColor::create(Color4B(0, 0, 0, 255), 300, 40)->getContentSize(), Size(300, 40));
}

TEST_F(DirectorTest, ApplicationRelaysLifecycleToItsDelegate) {
    struct Delegate : ApplicationProtocol {
        std::vector<std::string> calls;
        void initGLContextAttrs() override {
            calls.push_back("attrs");
            GLView::setGLContextAttrs(GLContextAttrs{8, 8, 8, 8, 24, 8});
        }
        bool applicationDidFinishLaunching() override {
            calls.push_back("launch");
            return true;
        }
        void applicationDidEnterBackground() override { calls.push_back("background"); }
        void applicationWillEnterForeground() override { calls.push_back("foreground"); }
    } delegate;

    Application* app = Application::getInstance();
    EXPECT_EQ(app->getTargetPlatform(), Platform::Android);
    // Without a delegate, launch fails with a log line and a false result.
    EXPECT_FALSE(app->launch());
    EXPECT_TRUE(logs->hasLine("Application: launch without a lifecycle delegate"));

    app->setDelegate(&delegate);
    EXPECT_EQ(app->getDelegate(), &delegate);
    EXPECT_TRUE(app->launch());
    app->enterBackground();
    app->enterForeground();
    // The context attributes are asked for before the launch call, so the delegate can set them in
    // time.
    EXPECT_EQ(delegate.calls, (std::vector<std::string>{"attrs", "launch", "background", "foreground"}));
    const GLContextAttrs attrs = GLView::getGLContextAttrs();
    EXPECT_EQ(attrs.depth, 24);
    EXPECT_EQ(attrs.stencil, 8);

    // The delegate's base class passes the interval on to the director.
    delegate.setAnimationInterval(1.0 / 30.0);
    EXPECT_DOUBLE_EQ(director()->getAnimationInterval(), 1.0 / 30.0);
}

TEST_F(DirectorTest, ResetForTestsTearsEverythingDown) {
    director()->runWithScene(busyScene("a"));
    director()->stepFrame();
    // Left pending on purpose, so that the reset has both a running and a queued scene to drop.
    director()->replaceScene(busyScene("b"));
    director()->setOpenGLView(GLView::createWithName("My Game"));
    director()->setAnimationInterval(0.5);
    director()->end();
    // This timer and the listener below belong to no node, so tearing down the scenes cannot
    // remove them; the reset has to clear them itself.
    int target = 0;
    director()->getScheduler()->schedule([](float) {}, &target, 1.0f, false, "x");
    director()->getEventDispatcher()->addCustomEventListener("ev", [](EventCustom*) {});
    runOnMainThread([] {});

    director()->resetForTests();
    EXPECT_EQ(director()->getRunningScene(), nullptr);
    EXPECT_EQ(director()->getNextScene(), nullptr);
    EXPECT_EQ(director()->getOpenGLView(), nullptr);
    EXPECT_EQ(director()->getScheduler()->timerCount(), 0u);
    EXPECT_EQ(director()->getScheduler()->updateCount(), 0u);
    EXPECT_EQ(director()->getEventDispatcher()->totalListenerCount(), 0u);
    EXPECT_EQ(pendingMainThreadWork(), 0u);
    EXPECT_EQ(director()->getTotalFrames(), 0u);
    EXPECT_DOUBLE_EQ(director()->getAnimationInterval(), 1.0 / 60.0);
    EXPECT_FALSE(director()->hasEnded());
    EXPECT_EQ(Ref::liveObjectCount(), _liveAtStart);
}

}  // namespace
