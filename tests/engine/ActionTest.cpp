/*
 * Drives actions through the Director frame by frame and checks what they do to their nodes. A
 * test gets a node on a running scene, gives it actions with runAction, steps a known number of
 * frames and compares the node's state and the count of running actions. One step is 1/60 s, so
 * durations translate to frame counts, such as 0.1 s to 6 frames. Tests that loop over cases reset
 * the Director after each case, so that the next one starts on a scene of its own. Small
 * subclasses record the callbacks they receive.
 */
#include <gtest/gtest.h>

#include <functional>
#include <string>
#include <vector>

#include "engine/Actions.h"
#include "engine/Director.h"
#include "engine/Node.h"
#include "engine/Scene.h"
#include "support/EngineTest.h"

using namespace eng;

namespace {

class ActionTest : public kxtest::EngineTest {
protected:
    Director* director() { return Director::getInstance(); }

    // A node on a running scene, so its actions step.
    Node* runningNode() {
        // The scene is started and stepped once before the node exists, so that frame does not
        // count towards any action the test adds later.
        Scene* scene = Scene::create();
        director()->runWithScene(scene);
        director()->stepFrame();
        Node* node = Node::create();
        scene->addChild(node);
        return node;
    }
};

TEST_F(ActionTest, IntervalActionStepsByWholeFramesAndEndsExactlyOnItsLastStep) {
    Node* node = runningNode();
    // 0.1 s is 6 frames, so x moves by 60 / 6 = 10 each frame.
    node->runAction(MoveTo::create(0.1f, Vec2(60, -30)));
    EXPECT_EQ(node->getPosition(), Vec2(0, 0));  // nothing moves before the first step
    std::vector<float> xs;
    for (int frame = 1; frame <= 6; ++frame) {
        director()->stepFrame();
        xs.push_back(node->getPositionX());
    }
    // The steps in between may carry rounding errors and are compared with a tolerance. The last
    // step must land on the target itself, so the check after this loop is exact.
    for (int i = 0; i < 5; ++i) EXPECT_NEAR(xs[i], 10.0f * (i + 1), 1e-3f) << "frame " << i + 1;
    EXPECT_EQ(node->getPosition(), Vec2(60, -30));
    EXPECT_EQ(node->getNumberOfRunningActions(), 0u);
}

TEST_F(ActionTest, OnlyActionsThatEndByThemselvesCountAsEnding) {
    Node* node = runningNode();
    ActionManager* actions = ActionManager::getInstance();
    // A repeat without end counts as running but not as ending, so anything that waits for the
    // ending count to reach 0 is not held up by it.
    node->runAction(RepeatForever::create(RotateBy::create(0.5f, 360.0f)));
    EXPECT_EQ(actions->getNumberOfRunningActions(), 1u);
    EXPECT_EQ(actions->getNumberOfEndingActions(), 0u);
    node->runAction(MoveTo::create(0.1f, Vec2(10, 10)));
    EXPECT_EQ(actions->getNumberOfEndingActions(), 1u);
    // A paused node's move waits: it does not end by itself.
    node->pause();
    EXPECT_EQ(actions->getNumberOfEndingActions(), 0u);
    node->resume();
    // Six frames complete the 0.1 s move. The move did not advance while the node was paused, so
    // it needs its full length here.
    director()->stepFrames(6);
    EXPECT_EQ(actions->getNumberOfRunningActions(), 1u);
    EXPECT_EQ(actions->getNumberOfEndingActions(), 0u);
}

TEST_F(ActionTest, EachActionEndsOnItsExactTargetValue) {
    struct Case {
        const char* name;
        // The action is built inside the loop, just before it runs, so each case gets a fresh one
        // on its own node.
        std::function<Action*()> make;
        std::function<void(Node*)> check;
    } cases[] = {
        {"move-by", [] { return MoveBy::create(0.3f, Vec2(7, -3)); },
         [](Node* n) { EXPECT_EQ(n->getPosition(), Vec2(17, 17)); }},
        {"scale-to uniform", [] { return ScaleTo::create(0.2f, 0.9f); },
         [](Node* n) {
             EXPECT_EQ(n->getScaleX(), 0.9f);
             EXPECT_EQ(n->getScaleY(), 0.9f);
         }},
        {"scale-to x and y", [] { return ScaleTo::create(0.2f, -1.35f, 2.0f); },
         [](Node* n) {
             EXPECT_EQ(n->getScaleX(), -1.35f);
             EXPECT_EQ(n->getScaleY(), 2.0f);
         }},
        {"rotate-by", [] { return RotateBy::create(0.5f, 360.0f); },
         [](Node* n) { EXPECT_EQ(n->getRotation(), 390.0f); }},
        {"fade-to", [] { return FadeTo::create(0.25f, 150); }, [](Node* n) { EXPECT_EQ(n->getOpacity(), 150); }},
        {"fade-in", [] { return FadeIn::create(0.25f); }, [](Node* n) { EXPECT_EQ(n->getOpacity(), 255); }},
        {"fade-out", [] { return FadeOut::create(0.25f); }, [](Node* n) { EXPECT_EQ(n->getOpacity(), 0); }},
        {"tint-to", [] { return TintTo::create(0.5f, 0, 0, 0); },
         [](Node* n) { EXPECT_EQ(n->getColor(), Color3B::BLACK); }},
        {"hide", [] { return Hide::create(); }, [](Node* n) { EXPECT_FALSE(n->isVisible()); }},
        {"delay", [] { return DelayTime::create(0.2f); }, [](Node* n) { EXPECT_EQ(n->getPosition(), Vec2(10, 20)); }},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        Node* node = runningNode();
        // The start values are chosen to differ from the end values, and relative actions add to
        // them: the move ends at (10 + 7, 20 - 3) = (17, 17), and the rotation at 30 + 360 = 390,
        // which is not wrapped to 30.
        node->setPosition(10, 20);
        node->setRotation(30);
        node->setOpacity(100);
        node->setColor(Color3B(200, 100, 50));
        node->runAction(c.make());
        // 0.5 s covers the longest duration in the table, so shorter actions are also checked for
        // leaving their end value alone afterwards.
        director()->stepSeconds(0.5);
        c.check(node);
        EXPECT_EQ(node->getNumberOfRunningActions(), 0u);
        director()->resetForTests();
    }
}

// The move lasts 30 frames, and the call has to follow in that same frame 30, not in the next one.
// Removing the node in frame 18 drops the sequence, so the call is never made.
TEST_F(ActionTest, SequenceCallRunsInThePassTheMoveEndsAndNeverWhenTheNodeGoesFirst) {
    struct Case {
        const char* name;
        int removeAtFrame;  // 0: never removed
        int expectedCallFrame;
    } cases[] = {{"kept", 0, 30}, {"removed after 0.3 s", 18, -1}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        Node* node = runningNode();
        // Both variables live outside the loop because the call captures them by reference: it
        // stores the frame number current at the time it runs. -1 stays if it never runs.
        int callFrame = -1, frame = 0;
        node->runAction(
            Sequence::create(MoveTo::create(0.5f, Vec2(100, 0)), CallFunc::create([&] { callFrame = frame; })));
        for (frame = 1; frame <= 40; ++frame) {
            director()->stepFrame();
            if (frame == c.removeAtFrame) node->removeFromParent();
            // One frame before the end the move is at 29/30 of its way, about 96.7, which shows
            // that the call is not simply late.
            if (frame == 29 && !c.removeAtFrame) {
                EXPECT_LT(node->getPositionX(), 100.0f);
            }
        }
        EXPECT_EQ(callFrame, c.expectedCallFrame);
        director()->resetForTests();
    }
}

TEST_F(ActionTest, StoppedActionsNeverReachTheirCall) {
    Node* node = runningNode();
    int calls = 0;
    // Each sequence would call after 0.25 s, which is 15 frames. All three are stopped after 10
    // frames, each in a different way: by tag, by pointer and all at once.
    auto delayedCall = [&] { return Sequence::create(DelayTime::create(0.25f), CallFunc::create([&] { ++calls; })); };
    Action* byTag = delayedCall();
    byTag->setTag(999);
    node->runAction(byTag);
    // runAction returns the action it was given, which is kept here to stop exactly this one.
    Action* direct = node->runAction(delayedCall());
    node->runAction(delayedCall());
    EXPECT_EQ(node->getNumberOfRunningActions(), 3u);
    EXPECT_EQ(node->getActionByTag(999), byTag);

    director()->stepFrames(10);
    node->stopActionByTag(999);
    node->stopAction(direct);
    EXPECT_EQ(node->getActionByTag(999), nullptr);
    EXPECT_EQ(node->getNumberOfRunningActions(), 1u);
    node->stopAllActions();
    // A second is far beyond the 15 frames, so a sequence that survived its stop would show up in
    // calls.
    director()->stepSeconds(1.0);
    EXPECT_EQ(calls, 0);
}

TEST_F(ActionTest, RateZeroEaseInEndsOnTheFirstStep) {
    Node* node = runningNode();
    // Ease-in raises the fraction to the power of its rate, and any fraction to the power 0 is 1.
    // The wrapped move is therefore at its end after the first step.
    node->runAction(EaseIn::create(MoveTo::create(0.0000001f, Vec2(-500, 0)), 0.0f));
    Node* other = Node::create();
    node->getParent()->addChild(other);
    // The same holds for a move of a full second: after one of its 60 frames it already stands at
    // 80, although its time has not run out.
    other->runAction(EaseIn::create(MoveBy::create(1.0f, Vec2(80, 0)), 0.0f));
    director()->stepFrame();
    EXPECT_EQ(node->getPosition(), Vec2(-500, 0));
    EXPECT_EQ(node->getNumberOfRunningActions(), 0u);
    EXPECT_EQ(other->getPosition(), Vec2(80, 0));
}

TEST_F(ActionTest, EasesFollowTheirCurvesAndWrappedActionsTakeFractionsOutsideZeroToOne) {
    // Values of the curves at chosen fractions.
    struct Case {
        const char* name;
        std::function<ActionEase*(ActionInterval*)> make;
        float fraction;
        // The expected values follow from the curves. Ease-out uses the inverse of the rate as
        // power: 0.5 with rate 0.5 is 0.5 squared, 0.25. The first bounce arc is 7.5625 * t * t,
        // so 0.2 gives 0.3025. Back and elastic curves leave the range from 0 to 1.
        float expected;
    } cases[] = {
        {"ease-in rate 2", [](ActionInterval* a) { return EaseIn::create(a, 2.0f); }, 0.5f, 0.25f},
        {"ease-in rate 1", [](ActionInterval* a) { return EaseIn::create(a, 1.0f); }, 0.3f, 0.3f},
        {"ease-out rate 0.5", [](ActionInterval* a) { return EaseOut::create(a, 0.5f); }, 0.5f, 0.25f},
        {"ease-out rate 0.05", [](ActionInterval* a) { return EaseOut::create(a, 0.05f); }, 0.9f, 0.12158f},
        {"elastic-in period 1", [](ActionInterval* a) { return EaseElasticIn::create(a, 1.0f); }, 0.5f, -0.03125f},
        {"elastic-in at 0", [](ActionInterval* a) { return EaseElasticIn::create(a, 1.0f); }, 0.0f, 0.0f},
        {"back in-out, first quarter", [](ActionInterval* a) { return EaseBackInOut::create(a); }, 0.25f, -0.09968f},
        {"back in-out, middle", [](ActionInterval* a) { return EaseBackInOut::create(a); }, 0.5f, 0.5f},
        {"back in-out, overshoot", [](ActionInterval* a) { return EaseBackInOut::create(a); }, 0.9f, 1.03752f},
        {"bounce-out, second arc", [](ActionInterval* a) { return EaseBounceOut::create(a); }, 0.5f, 0.765625f},
        {"bounce-out, first arc", [](ActionInterval* a) { return EaseBounceOut::create(a); }, 0.2f, 0.3025f},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        Node* node = runningNode();
        ActionEase* ease = c.make(MoveBy::create(1.0f, Vec2(1000, 0)));
        EXPECT_NEAR(ease->ease(c.fraction), c.expected, 1e-4f);
        // The wrapped move follows the eased fraction, overshoot included.
        node->runAction(ease);
        // The update by hand comes after runAction, since the wrapped move needs its target first.
        // An eased fraction of -0.09968 must put the node at about -99.7 rather than be clamped to
        // 0.
        ease->update(c.fraction);
        EXPECT_NEAR(node->getPositionX(), 1000.0f * c.expected, 0.1f);
        director()->stepSeconds(1.0);
        // However far the curve swung before, the action must finish on the exact distance.
        EXPECT_EQ(node->getPositionX(), 1000.0f);
        director()->resetForTests();
    }
}

TEST_F(ActionTest, RunTogetherLastsAsItsLongestPartAndEachPartEndsOnItsOwn) {
    Node* node = runningNode();
    std::vector<std::string> events;
    Spawn* spawn =
        Spawn::create(MoveTo::create(0.5f, Vec2(50, 0)),
                      Sequence::create(DelayTime::create(0.1f), CallFunc::create([&] {
                                           // The delay ends in frame 6, when the move is at 50 * 6
                                           // / 30 = 10. The move comes first in the group, so its
                                           // step for this frame is already applied when the call
                                           // reads x.
                                           events.push_back("call at x " + std::to_string(int(node->getPositionX())));
                                       })),
                      FadeOut::create(0.2f));
    // The length of the group is its longest part, the move of 0.5 s, not the sum of the parts.
    EXPECT_FLOAT_EQ(spawn->getDuration(), 0.5f);
    node->runAction(Sequence::create(spawn, CallFunc::create([&] { events.push_back("after"); })));
    director()->stepFrames(12);  // 0.2 s
    EXPECT_EQ(node->getOpacity(), 0);
    EXPECT_EQ(events, std::vector<std::string>{"call at x 10"});
    // 12 + 17 frames make 29, one short of the group's 30, so the step after the size check is the
    // one that must bring "after".
    director()->stepFrames(17);
    EXPECT_EQ(events.size(), 1u);
    director()->stepFrame();
    EXPECT_EQ(node->getPosition(), Vec2(50, 0));
    EXPECT_EQ(events, (std::vector<std::string>{"call at x 10", "after"}));
}

TEST_F(ActionTest, EasedRunTogetherOfASequenceReachesEveryPartsEnd) {
    Node* node = runningNode();
    int calls = 0;
    // The back curve goes below 0 and above 1 before it settles, so the sequence inside is driven
    // backwards and past its end. Even so the call must run exactly once, and each part must leave
    // its end value: the scale ends at 1, not at the 2 of the first part.
    node->runAction(EaseBackInOut::create(
        Spawn::create(Sequence::create(ScaleTo::create(0.1f, 2.0f), ScaleTo::create(0.1f, 1.0f),
                                       FadeTo::create(0.1f, 0), CallFunc::create([&] { ++calls; })),
                      MoveBy::create(0.3f, Vec2(0, 90)))));
    director()->stepSeconds(0.3);
    EXPECT_EQ(node->getScaleX(), 1.0f);
    EXPECT_EQ(node->getOpacity(), 0);
    EXPECT_EQ(node->getPosition(), Vec2(0, 90));
    EXPECT_EQ(calls, 1);
    EXPECT_EQ(node->getNumberOfRunningActions(), 0u);
}

TEST_F(ActionTest, RepeatForeverRestartsCarryingTheOvershoot) {
    Node* node = runningNode();
    // A round of 0.025 s is one and a half frames. The first frame reaches 2/3 of it, 240 degrees.
    // The second ends the round and spends the remaining third on the next one: 360 + 120 = 480.
    // Without carrying that rest it would stop at 360, and the rotation would fall behind.
    node->runAction(RepeatForever::create(RotateBy::create(0.025f, 360.0f)));
    director()->stepFrame();  // 2/3 of the first round
    EXPECT_NEAR(node->getRotation(), 240.0f, 1e-2f);
    director()->stepFrame();  // the round ends; 1/3 of the next one
    EXPECT_NEAR(node->getRotation(), 480.0f, 1e-2f);
    director()->stepFrames(100);
    EXPECT_EQ(node->getNumberOfRunningActions(), 1u);
    node->stopAllActions();
    EXPECT_EQ(node->getNumberOfRunningActions(), 0u);
}

// Shakes its target about the start position and puts it back at the end.
class Shake : public ActionInterval {
public:
    // The log belongs to the caller and is only pointed to, so it must outlive the action. It is
    // set before the duration, and the result of initWithDuration is passed on as the result of
    // the set-up.
    static Shake* create(float duration, std::vector<std::string>* log) {
        return eng::create<Shake>([=](Shake* s) {
            s->_log = log;
            return s->initWithDuration(duration);
        });
    }
    // The start position is read here and not in create, because the target is known only once the
    // action is run, and the node may have moved in between.
    void startWithTarget(Node* target) override {
        ActionInterval::startWithTarget(target);
        _start = target->getPosition();
        _log->push_back("start");
    }
    // The offset is added to the stored start and not to the current position, so steps do not add
    // up: x is 5 to the right in the first half and 5 to the left from the middle on.
    void update(float fraction) override { _target->setPosition(_start + Vec2(fraction < 0.5f ? 5 : -5, 0)); }
    // The position is restored before the base class stops, so this does not depend on _target
    // still being set afterwards.
    void stop() override {
        _target->setPosition(_start);
        _log->push_back("stop");
        ActionInterval::stop();
    }

private:
    // Gives eng::create access to the private constructor, which keeps create the way to make one
    // from outside.
    friend struct eng::Construction;
    Shake() = default;
    std::vector<std::string>* _log = nullptr;
    Vec2 _start;
};

TEST_F(ActionTest, SubclassedIntervalActionIsStartedUpdatedAndStoppedBothWhenItEndsAndWhenStopped) {
    for (bool stoppedEarly : {false, true}) {
        SCOPED_TRACE(stoppedEarly ? "stopped early" : "runs out");
        std::vector<std::string> log;
        Node* node = runningNode();
        node->setPosition(40, 40);
        node->runAction(Shake::create(0.5f, &log));
        // Three of 30 frames is a fraction of 0.1, in the first half, so x is 40 + 5 = 45.
        director()->stepFrames(3);
        EXPECT_EQ(node->getPosition(), Vec2(45, 40));
        if (stoppedEarly)
            node->stopAllActions();
        else
            director()->stepSeconds(0.5);
        EXPECT_EQ(node->getPosition(), Vec2(40, 40));
        // Running out and being stopped must both lead to a single stop call, as a second one
        // would appear in the log.
        EXPECT_EQ(log, (std::vector<std::string>{"start", "stop"}));
        director()->resetForTests();
    }
}

class TweenTarget : public Node, public ActionTweenDelegate {
public:
    static TweenTarget* create() { return eng::create<TweenTarget>(); }
    // Keeps each value with its key, so a test can check how many steps were delivered as well as
    // what they carried.
    void updateTweenActionWithDoubleValue(double value, const std::string& key) override {
        values.push_back(value);
        keys.push_back(key);
    }
    std::vector<double> values;
    std::vector<std::string> keys;

private:
    friend struct eng::Construction;
    TweenTarget() = default;
};

class FloatTweenTarget : public Node, public ActionTweenDelegate {
public:
    static FloatTweenTarget* create() { return eng::create<FloatTweenTarget>(); }
    // Only the float callback is overridden here, so a tween made from doubles must also reach a
    // target that takes floats.
    void updateTweenAction(float value, const std::string&) override { values.push_back(value); }
    std::vector<float> values;

private:
    friend struct eng::Construction;
    FloatTweenTarget() = default;
};

TEST_F(ActionTest, ValueTweenHandsEachStepsValueAndEndsExactlyOnTo) {
    runningNode();
    TweenTarget* target = TweenTarget::create();
    director()->getRunningScene()->addChild(target);
    // 0.05 s is 3 frames, and 5 are stepped, so three values show that nothing is delivered after
    // the end. The first is a third of the way, about 411589.
    target->runAction(ActionTween::create(0.05f, "glent_dollars", 100.0, 1234567.0));
    director()->stepFrames(5);
    ASSERT_EQ(target->values.size(), 3u);
    EXPECT_NEAR(target->values[0], 100.0 + (1234567.0 - 100.0) / 3.0, 1.0);
    EXPECT_EQ(target->values[2], 1234567.0);
    EXPECT_EQ(target->keys[0], "glent_dollars");
    EXPECT_EQ(target->getNumberOfRunningActions(), 0u);
}

TEST_F(ActionTest, ZeroLengthValueTweenDeliversBeforeRunActionReturns) {
    runningNode();
    TweenTarget* target = TweenTarget::create();
    director()->getRunningScene()->addChild(target);
    target->runAction(ActionTween::create(0.0f, "glent_dollars", 5.0, 42.0));
    // No frame has been stepped yet, so the end value arrived during runAction itself. The check
    // after two frames shows it is not delivered a second time.
    EXPECT_EQ(target->values, std::vector<double>{42.0});
    director()->stepFrames(2);
    EXPECT_EQ(target->values, std::vector<double>{42.0});
    EXPECT_EQ(target->getNumberOfRunningActions(), 0u);

    FloatTweenTarget* floats = FloatTweenTarget::create();
    director()->getRunningScene()->addChild(floats);
    floats->runAction(ActionTween::create(0.0f, "k", 0.0, 2.5));
    EXPECT_EQ(floats->values, std::vector<float>{2.5f});
}

TEST_F(ActionTest, ActionsStepOnlyWhileTheNodeRunsAndIsNotPaused) {
    Node* running = runningNode();
    Node* detached = Node::create();
    // This node is on no scene yet, so its action is accepted but waits.
    detached->runAction(MoveBy::create(0.1f, Vec2(60, 0)));
    running->runAction(MoveBy::create(0.1f, Vec2(60, 0)));
    running->pause();
    director()->stepFrames(3);
    EXPECT_EQ(running->getPosition(), Vec2(0, 0));
    EXPECT_EQ(detached->getPosition(), Vec2(0, 0));

    running->resume();
    running->getParent()->addChild(detached);  // entering resumes it
    director()->stepFrames(3);
    // Both moves are halfway after 3 of their 6 frames. The 3 frames spent paused or off the scene
    // were not counted; otherwise they would already be at 60.
    EXPECT_NEAR(running->getPositionX(), 30.0f, 1e-3f);
    EXPECT_NEAR(detached->getPositionX(), 30.0f, 1e-3f);

    // A paused node's new actions wait too.
    running->pause();
    running->runAction(MoveBy::create(0.1f, Vec2(0, 60)));
    director()->stepFrames(3);
    EXPECT_EQ(running->getPositionY(), 0.0f);
}

// A paused node stays paused for the actions it has left, however many of
// its others end or are stopped; once it has none, its next ones start as
// the node is then.
TEST_F(ActionTest, APausedNodeKeepsItsLeftActionsPausedWhenOthersGo) {
    Node* node = runningNode();
    Action* stopped = node->runAction(MoveBy::create(1.0f, Vec2(0, 60)));
    node->runAction(MoveBy::create(0.1f, Vec2(60, 0)));
    node->pause();
    // Stopping one action must not wake the other one, which still belongs to a paused node.
    node->stopAction(stopped);
    director()->stepFrames(3);
    EXPECT_EQ(node->getPosition(), Vec2(0, 0));
    node->resume();
    director()->stepFrames(3);
    EXPECT_NEAR(node->getPositionX(), 30.0f, 1e-3f);
    EXPECT_EQ(node->getPositionY(), 0.0f);

    // Ten frames finish the rest of the move, so the node has no actions left when it is paused
    // and resumed. The new move must then start at once: 3 of 6 frames give 30.
    director()->stepFrames(10);
    node->pause();
    node->resume();
    node->runAction(MoveBy::create(0.1f, Vec2(0, 60)));
    director()->stepFrames(3);
    EXPECT_NEAR(node->getPositionY(), 30.0f, 1e-3f);
}

TEST_F(ActionTest, ACallMayStopItsOwnNodesActionsAndRemoveTheNode) {
    Node* node = runningNode();
    int after = 0;
    node->runAction(MoveBy::create(1.0f, Vec2(10, 0)));
    // The call removes the very sequence that is running it, along with the other move and the
    // node, while the actions are being stepped. The sequence must not go on to its second call,
    // so after stays 0.
    node->runAction(Sequence::create(CallFunc::create([node] {
                                         node->stopAllActions();
                                         node->removeFromParent();
                                     }),
                                     CallFunc::create([&] { ++after; })));
    director()->stepFrames(3);
    EXPECT_EQ(after, 0);
    EXPECT_EQ(ActionManager::getInstance()->getNumberOfRunningActions(), 0u);
}

TEST_F(ActionTest, InvalidCompositesAreRefusedWithALogLine) {
    // The vector is spelled out to pick the overload that takes a list, here an empty one.
    EXPECT_EQ(Sequence::create(std::vector<FiniteTimeAction*>{}), nullptr);
    // One null part is enough to refuse the whole group; the valid delay does not make it a group
    // of one.
    EXPECT_EQ(Spawn::create(DelayTime::create(1.0f), static_cast<FiniteTimeAction*>(nullptr)), nullptr);
    EXPECT_EQ(RepeatForever::create(nullptr), nullptr);
    EXPECT_EQ(EaseIn::create(nullptr, 2.0f), nullptr);
    EXPECT_EQ(CallFunc::create(nullptr), nullptr);
    EXPECT_TRUE(logs->contains("Sequence: needs at least one action"));
    EXPECT_TRUE(logs->contains("Spawn: needs at least one action"));
}

}  // namespace
