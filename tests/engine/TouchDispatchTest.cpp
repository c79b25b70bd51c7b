/*
 * Drives touch and key events through a running scene and compares what the listeners write down
 * with an exact, ordered list, so a wrong order, a missing phase and an extra phase all fail.
 * Recording listeners append to one shared vector, which a test clears wherever it makes several
 * separate comparisons. Bound to nodes, they are heard in the reverse of drawing order; given
 * fixed priorities, they are heard before the nodes when negative and after them when positive.
 * The keyboard tests reuse the same fixture and record.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/Director.h"
#include "engine/EventDispatcher.h"
#include "engine/EventListenerKeyboard.h"
#include "engine/EventListenerTouch.h"
#include "engine/GLView.h"
#include "engine/Layer.h"
#include "engine/Scene.h"
#include "engine/Touch.h"
#include "engine/internal/InputInjector.h"
#include "support/EngineTest.h"
#include "support/InputHelpers.h"

using namespace eng;

namespace {

class TouchDispatchTest : public kxtest::EngineTest {
protected:
    Director* director() { return Director::getInstance(); }
    EventDispatcher* dispatcher() { return director()->getEventDispatcher(); }
    InputInjector* input() { return InputInjector::getInstance(); }

    // Steps one frame before handing the scene back, so whatever a test adds to the graph comes
    // after that step.
    Scene* runScene() {
        Scene* scene = Scene::create();
        director()->runWithScene(scene);
        director()->stepFrame();
        return scene;
    }

    // A listener that notes every phase it hears as "<label> <phase>".
    EventListenerTouch* recorder(const std::string& label, bool claims, bool swallows) {
        // The handlers outlive this call, so they copy label and claims; the fixture itself they
        // reach through this, to append to heard.
        EventListenerTouch* listener = EventListenerTouch::create();
        listener->setSwallowTouches(swallows);
        // The returned value is the claim. The recorder never looks at the touch's position, so it
        // claims or declines wherever the tap lands.
        listener->onTouchBegan = [this, label, claims](Touch*, Event*) {
            heard.push_back(label + " began");
            return claims;
        };
        listener->onTouchMoved = [this, label](Touch*, Event*) { heard.push_back(label + " moved"); };
        listener->onTouchEnded = [this, label](Touch*, Event*) { heard.push_back(label + " ended"); };
        listener->onTouchCancelled = [this, label](Touch*, Event*) { heard.push_back(label + " cancelled"); };
        return listener;
    }

    // Order matters here: the tests compare the whole vector, not just its members.
    std::vector<std::string> heard;
};

TEST_F(TouchDispatchTest, StackedSwallowingLayersLetTheUpperButtonAndLayerHearButNeverTheLower) {
    // The button claims without swallowing, so the upper layer hears the tap in both cases. Only
    // the upper layer's flag decides whether the lower one hears it too; the lower one swallows,
    // but it comes last and cuts off nobody.
    struct Case {
        bool upperSwallows;
        std::vector<std::string> expected;
    } cases[] = {
        {true, {"button began", "upper began", "button ended", "upper ended"}},
        {false, {"button began", "upper began", "lower began", "button ended", "upper ended", "lower ended"}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.upperSwallows ? "upper swallows" : "upper lets through");
        heard.clear();
        Scene* scene = runScene();
        Layer* lower = Layer::create();
        Layer* upper = Layer::create();
        Node* button = Node::create();
        button->setContentSize(Size(100, 100));
        scene->addChild(lower, 1);
        scene->addChild(upper, 2);
        upper->addChild(button);
        // Registered from the bottom up, yet expected from the top down: the order must come from
        // the graph and not from the time of registration.
        dispatcher()->addEventListenerWithSceneGraphPriority(recorder("lower", true, true), lower);
        dispatcher()->addEventListenerWithSceneGraphPriority(recorder("upper", true, c.upperSwallows), upper);
        dispatcher()->addEventListenerWithSceneGraphPriority(recorder("button", true, false), button);

        EXPECT_TRUE(kxtest::tapAt(Vec2(50, 50)));
        EXPECT_EQ(heard, c.expected);
        // The expected lists have room for one listener per label, so the first case's scene and
        // listeners must be gone before the second case taps.
        director()->resetForTests();
    }
}

// As the match scene's pager comes and goes: whichever swallowing layer is
// drawn on top after each change of the graph takes the tap, its own button
// (drawn above it) first.
TEST_F(TouchDispatchTest, TheTopmostLayerAfterEachGraphChangeTakesTheTap) {
    Scene* scene = runScene();
    Layer* match = Layer::create();
    Layer* hud = Layer::create();
    Layer* pager = Layer::create();
    Node* go = Node::create();
    scene->addChild(match, 0);
    match->addChild(hud, 10);
    pager->addChild(go, 1);
    dispatcher()->addEventListenerWithSceneGraphPriority(recorder("match", true, true), match);
    dispatcher()->addEventListenerWithSceneGraphPriority(recorder("hud", true, true), hud);
    // The pager and its button get their listeners while they are outside the scene. They must
    // stay silent in the first step and start to hear once the pager is added.
    dispatcher()->addEventListenerWithSceneGraphPriority(recorder("pager", true, true), pager);
    dispatcher()->addEventListenerWithSceneGraphPriority(recorder("go", true, false), go);
    // The steps take the pager out of the graph and put it back, so the test holds a reference of
    // its own; without it, the removal could free a node that a later step adds again.
    pager->retain();

    struct Step {
        const char* what;
        std::function<void()> change;
        std::vector<std::string> expected;
    };
    // Each step works on the graph the previous one left, so they can't be reordered or run
    // singly. With the HUD at z -1 it is drawn before its parent, so the match layer is on top and
    // takes the tap. The step after the pager's removal brings it back with no new registration:
    // its listeners must have outlived the removal.
    const Step steps[] = {
        {"no pager", [] {}, {"hud began", "hud ended"}},
        {"pager over the HUD",
         [&] { match->addChild(pager, 500); },
         {"go began", "pager began", "go ended", "pager ended"}},
        {"HUD raised over the pager", [&] { hud->setLocalZOrder(600); }, {"hud began", "hud ended"}},
        {"HUD back under", [&] { hud->setLocalZOrder(10); }, {"go began", "pager began", "go ended", "pager ended"}},
        {"pager removed", [&] { pager->removeFromParentAndCleanup(true); }, {"hud began", "hud ended"}},
        {"HUD under its parent", [&] { hud->setLocalZOrder(-1); }, {"match began", "match ended"}},
        {"pager again, at the HUD's z: added later, drawn above",
         [&] {
             // Both end up at 500, so z can't decide; the pager wins by being added after the HUD.
             hud->setLocalZOrder(500);
             match->addChild(pager, 500);
         },
         {"go began", "pager began", "go ended", "pager ended"}},
        {"HUD re-added at the same z",
         [&] {
             // Keeps the HUD alive between losing its parent and being added again. Coming back
             // last at the equal z of 500 puts it above the pager, and the tap changes hands.
             hud->retain();
             match->removeChild(hud, false);
             match->addChild(hud, 500);
             hud->release();
         },
         {"hud began", "hud ended"}},
    };
    for (const Step& step : steps) {
        SCOPED_TRACE(step.what);
        step.change();
        // Cleared after the change and before the tap, so only this step's tap is compared.
        heard.clear();
        EXPECT_TRUE(kxtest::tapAt(Vec2(10, 10)));
        EXPECT_EQ(heard, step.expected);
    }
    // The last step leaves the pager in the graph; it is taken out first, then the reference from
    // the retain above is given back.
    pager->removeFromParentAndCleanup(true);
    pager->release();
}

TEST_F(TouchDispatchTest, BeganVisitsNegativesThenTopmostNodesThenPositivesAndOnlyClaimersHearTheRest) {
    Scene* scene = runScene();
    Node* below = Node::create();
    Node* above = Node::create();
    scene->addChild(below, 0);
    scene->addChild(above, 0);  // equal z, added later: drawn above
    dispatcher()->addEventListenerWithFixedPriority(recorder("p1 claims", true, false), 1);
    // Asks to swallow but declines the touch. The nodes still hear it, which shows that swallowing
    // counts only together with a claim.
    dispatcher()->addEventListenerWithFixedPriority(recorder("m1", false, true), -1);
    dispatcher()->addEventListenerWithSceneGraphPriority(recorder("below", false, false), below);
    dispatcher()->addEventListenerWithSceneGraphPriority(recorder("above claims", true, false), above);
    dispatcher()->addEventListenerWithFixedPriority(recorder("p2", true, false), 2);
    // Shares priority 1 with the first listener but is added last, so it comes second among
    // equals. It claims and swallows, which is why p2 never appears in the list.
    dispatcher()->addEventListenerWithFixedPriority(recorder("p1 claims+swallows", true, true), 1);

    // True because somebody claimed it. The moves and the end then go to the three claimers alone,
    // in the order of began; m1 and below declined and hear no more.
    EXPECT_TRUE(input()->touchBegan(3, Vec2(1, 1)));
    input()->touchMoved(3, Vec2(2, 2));
    input()->touchEnded(3, Vec2(2, 2));
    EXPECT_EQ(heard, (std::vector<std::string>{"m1 began", "above claims began", "below began", "p1 claims began",
                                               "p1 claims+swallows began", "above claims moved", "p1 claims moved",
                                               "p1 claims+swallows moved", "above claims ended", "p1 claims ended",
                                               "p1 claims+swallows ended"}));
    // The end must also drop the claim, or the id would still count as taken.
    EXPECT_FALSE(dispatcher()->isTouchClaimed(3));
}

TEST_F(TouchDispatchTest, SwallowingSwitchedOnInsideBeganHoldsForThatVeryTouch) {
    Scene* scene = runScene();
    Node* top = Node::create();
    scene->addChild(top, 1);
    EventListenerTouch* switcher = recorder("top", true, false);
    // Copied before the handler is replaced, because the new handler calls it; reading the member
    // from inside would call the new handler again without end.
    auto began = switcher->onTouchBegan;
    switcher->onTouchBegan = [switcher, began](Touch* touch, Event* event) {
        // The listener starts out not swallowing. For the fixed listener to hear nothing, the flag
        // has to be read after began returns, not before it is called.
        switcher->setSwallowTouches(true);
        return began(touch, event);
    };
    dispatcher()->addEventListenerWithSceneGraphPriority(switcher, top);
    dispatcher()->addEventListenerWithFixedPriority(recorder("fixed", true, false), 1);

    kxtest::tapAt(Vec2(0, 0));
    EXPECT_EQ(heard, (std::vector<std::string>{"top began", "top ended"}));
}

TEST_F(TouchDispatchTest, ListenersOffTheSceneOrPausedHearNothingButInvisibleOnesDo) {
    Scene* scene = runScene();
    Node* hidden = Node::create();
    hidden->setVisible(false);
    Node* paused = Node::create();
    Node* detached = Node::create();
    scene->addChild(hidden);
    scene->addChild(paused);
    paused->pause();
    // Declines and doesn't swallow, so it can't be what silences the other two: they would claim
    // and swallow if they were reached. That also makes the tap below return false, as nobody
    // claims it.
    dispatcher()->addEventListenerWithSceneGraphPriority(recorder("hidden", false, false), hidden);
    dispatcher()->addEventListenerWithSceneGraphPriority(recorder("paused", true, true), paused);
    dispatcher()->addEventListenerWithSceneGraphPriority(recorder("detached", true, true), detached);

    EXPECT_FALSE(kxtest::tapAt(Vec2(0, 0)));
    EXPECT_EQ(heard, (std::vector<std::string>{"hidden began"}));
}

TEST_F(TouchDispatchTest, ListenerRemovedMidTouchHearsNothingMoreAndHandlersMayAddListeners) {
    runScene();
    EventListenerTouch* first = recorder("first", true, false);
    EventListenerTouch* second = recorder("second", true, false);
    dispatcher()->addEventListenerWithFixedPriority(first, 1);
    dispatcher()->addEventListenerWithFixedPriority(second, 2);
    // Runs during the dispatch of the move. The second listener is removed before its turn, so it
    // misses this very move although it claimed the touch.
    first->onTouchMoved = [&](Touch*, Event*) {
        heard.push_back("first moved");
        dispatcher()->removeEventListener(second);
        // The handler goes on after removing its own listener and still uses its captures on the
        // next line, so the listener has to live until the handler returns.
        dispatcher()->removeEventListener(first);
        // The late listener never heard this touch begin, so it hears neither its move nor its
        // end; its first touch is the fresh tap below.
        dispatcher()->addEventListenerWithFixedPriority(recorder("late", true, false), 1);
    };
    input()->touchBegan(0, Vec2(0, 0));
    input()->touchMoved(0, Vec2(5, 0));
    input()->touchEnded(0, Vec2(5, 0));
    EXPECT_EQ(heard, (std::vector<std::string>{"first began", "second began", "first moved"}));

    heard.clear();
    kxtest::tapAt(Vec2(0, 0));
    EXPECT_EQ(heard, (std::vector<std::string>{"late began", "late ended"}));
}

TEST_F(TouchDispatchTest, TwoFingersAreSeparateTouchesWithTheirOwnLocations) {
    runScene();
    std::vector<std::string> seen;
    EventListenerTouch* listener = EventListenerTouch::create();
    // Claims finger 1 alone. Finger 2 is sent through the same phases but must leave no trace in
    // seen.
    listener->onTouchBegan = [&](Touch* touch, Event*) { return touch->getID() == 1; };
    listener->onTouchEnded = [&](Touch* touch, Event*) {
        seen.push_back(std::to_string(touch->getID()) + " from " + std::to_string(int(touch->getStartLocation().x)) +
                       " via " + std::to_string(int(touch->getPreviousLocation().x)) + " to " +
                       std::to_string(int(touch->getLocation().x)));
    };
    dispatcher()->addEventListenerWithFixedPriority(listener, 1);

    EXPECT_TRUE(input()->touchBegan(1, Vec2(10, 0)));
    EXPECT_FALSE(input()->touchBegan(2, Vec2(500, 0)));
    // Refused, and it must not restart the touch either: the start location expected at the end is
    // still 10, not 0.
    EXPECT_FALSE(input()->touchBegan(1, Vec2(0, 0)));  // already down
    input()->touchMoved(1, Vec2(20, 0));
    input()->touchMoved(2, Vec2(600, 0));
    input()->touchEnded(2, Vec2(700, 0));
    // The end carries its own location, so the previous one is the last move of this finger, 20,
    // and not finger 2's 600 or 700.
    input()->touchEnded(1, Vec2(30, 0));
    EXPECT_EQ(seen, (std::vector<std::string>{"1 from 10 via 20 to 30"}));
}

TEST_F(TouchDispatchTest, LocationInViewIsInFramePixelsFromTheTopLeft) {
    GLView* view = GLView::createWithName("My Game");
    view->setFrameSize(1080, 1920);
    // NO_BORDER takes the larger of the two scales: 1080/1536 is about 0.703 and 1920/2048 is
    // 0.9375. At 0.9375 the width shows 1080/0.9375 = 1152 points, and the 384 left over are
    // split, 192 on each side.
    view->setDesignResolutionSize(1536, 2048, ResolutionPolicy::NO_BORDER);
    director()->setOpenGLView(view);
    // Visible area 1152x2048 from (192, 0), 0.9375 pixels per point.
    Touch* touch = Touch::create(0, Vec2(192, 0));
    // The visible bottom left corner: x is (192 - 192) * 0.9375 = 0, and y is flipped to 1920 - 0
    // = 1920.
    EXPECT_TRUE(touch->getLocationInView().fuzzyEquals(Vec2(0, 1920), 1e-3f));
    touch->moveTo(Vec2(768, 1024));
    // The centre of the design area maps to the centre of the frame: (768 - 192) * 0.9375 = 540
    // and 1920 - 1024 * 0.9375 = 960.
    EXPECT_TRUE(touch->getLocationInView().fuzzyEquals(Vec2(540, 960), 1e-3f));
}

TEST_F(TouchDispatchTest, TapOnANamedNodeHitsItsWorldCentre) {
    Scene* scene = runScene();
    Node* panel = Node::create();
    panel->setName("panel");
    panel->setPosition(100, 200);
    Node* button = Node::create();
    button->setName("button");
    button->setContentSize(Size(40, 20));
    button->setPosition(10, 10);
    panel->addChild(button);
    scene->addChild(panel);
    Vec2 where;
    EventListenerTouch* listener = EventListenerTouch::create();
    listener->onTouchBegan = [&](Touch* touch, Event*) {
        where = touch->getLocation();
        return true;
    };
    dispatcher()->addEventListenerWithSceneGraphPriority(listener, button);

    EXPECT_TRUE(kxtest::tapNamed("panel/button"));
    // The sum of the panel's position, the button's position and half the button's size: 100 + 10
    // + 20 = 130 and 200 + 10 + 10 = 220. A plain node's position is thus its lower left corner.
    EXPECT_EQ(where, Vec2(130, 220));
    where = Vec2::ZERO;
    // A bare name must find the button although it is a grandchild of the scene, not a direct
    // child.
    EXPECT_TRUE(kxtest::tapNamed("button"));
    EXPECT_EQ(where, Vec2(130, 220));
    EXPECT_FALSE(input()->tapNode("missing"));
    EXPECT_TRUE(logs->contains("no node \"missing\""));
}

class KeyboardTest : public TouchDispatchTest {
protected:
    // Records only releases, with the key's number after the label; presses have no handler.
    EventListenerKeyboard* keyRecorder(const std::string& label) {
        EventListenerKeyboard* listener = EventListenerKeyboard::create();
        listener->onKeyReleased = [this, label](KeyCode code, Event*) {
            heard.push_back(label + " " + std::to_string(int(code)));
        };
        return listener;
    }
};

// Notes when the layer's own key hook is called, as opposed to a listener bound to the layer from
// outside.
class KeyLayer : public Layer {
public:
    // The layer keeps the pointer without owning it, so the vector must outlive the layer.
    static KeyLayer* create(std::vector<std::string>* heard) {
        return eng::create<KeyLayer>([heard](KeyLayer* layer) {
            // Set before init runs, since the hook uses the pointer without a null check.
            layer->_heard = heard;
            return layer->init();
        });
    }
    void onKeyReleased(KeyCode code, Event*) override { _heard->push_back("layer hook " + std::to_string(int(code))); }

private:
    // The constructor is private, so layers are made through create, which fills in the record.
    friend struct eng::Construction;
    KeyLayer() = default;
    std::vector<std::string>* _heard = nullptr;
};

TEST_F(KeyboardTest, EachReleaseReachesEveryActiveListenerOnceTopmostFirstThenFixed) {
    Scene* scene = runScene();
    Node* below = Node::create();
    Node* above = Node::create();
    Node* offScene = Node::create();
    scene->addChild(below, 1);
    scene->addChild(above, 2);
    // Registered first but heard last, as a positive priority comes after the nodes. The listener
    // on the node outside the scene is missing from the list.
    dispatcher()->addEventListenerWithFixedPriority(keyRecorder("fixed"), 5);
    dispatcher()->addEventListenerWithSceneGraphPriority(keyRecorder("below"), below);
    dispatcher()->addEventListenerWithSceneGraphPriority(keyRecorder("above"), above);
    dispatcher()->addEventListenerWithSceneGraphPriority(keyRecorder("off"), offScene);

    kxtest::releaseBackKey();
    input()->keyPressed(KeyCode::BACK);  // no press handlers: nothing
    EXPECT_EQ(heard, (std::vector<std::string>{"above 6", "below 6", "fixed 6"}));
}

TEST_F(KeyboardTest, ALayersOwnKeySwitchDeliversOnceEvenBesideABoundListener) {
    // Switching on twice must not deliver twice. Where a bound listener stands beside the switch,
    // it alone hears the key and the layer's hook stays silent.
    struct Case {
        const char* name;
        bool switchOn;
        int switchTimes;
        bool boundListener;
        std::vector<std::string> expected;
    } cases[] = {
        {"switch alone", true, 1, false, {"layer hook 6"}},
        {"switch twice", true, 2, false, {"layer hook 6"}},
        {"switch and a bound listener", true, 2, true, {"bound 6"}},
        {"bound listener alone", false, 0, true, {"bound 6"}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        heard.clear();
        Scene* scene = runScene();
        KeyLayer* layer = KeyLayer::create(&heard);
        scene->addChild(layer);
        if (c.boundListener) dispatcher()->addEventListenerWithSceneGraphPriority(keyRecorder("bound"), layer);
        // With switchTimes at 0 the switch is never touched, so the last case shows the bound
        // listener on its own.
        for (int i = 0; i < c.switchTimes; ++i) layer->setKeypadEnabled(c.switchOn);
        kxtest::releaseBackKey();
        EXPECT_EQ(heard, c.expected);
        director()->resetForTests();
    }
}

TEST_F(KeyboardTest, KeySwitchSurvivesTheRemovalOfTheLayersListenersWhenSwitchedOnAgain) {
    Scene* scene = runScene();
    KeyLayer* layer = KeyLayer::create(&heard);
    scene->addChild(layer);
    layer->setKeypadEnabled(true);
    // The switch depends on a listener that this call removes too, so the switch must then read as
    // off rather than keep its last setting.
    dispatcher()->removeEventListenersForTarget(layer);
    EXPECT_FALSE(layer->isKeypadEnabled());
    kxtest::releaseBackKey();
    layer->setKeypadEnabled(true);
    kxtest::releaseBackKey();
    layer->setKeypadEnabled(false);
    kxtest::releaseBackKey();
    // Three releases, one entry: the first comes after the removal and the third after switching
    // off, so only the middle one is heard.
    EXPECT_EQ(heard, (std::vector<std::string>{"layer hook 6"}));
}

}  // namespace
