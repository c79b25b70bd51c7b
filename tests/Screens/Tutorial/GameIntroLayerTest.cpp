// The plain intro card: its text by type, and a tap anywhere that reports
// itself once and takes the card away.
#include "Classes/Screens/Tutorial/GameIntroLayer.h"

#include <gtest/gtest.h>

#include "Screens/ScreenFixture.h"
#include "engine/Director.h"
#include "engine/EventDispatcher.h"
#include "engine/EventListenerCustom.h"
#include "engine/EventListenerTouch.h"
#include "engine/Label.h"
#include "engine/Layer.h"
#include "engine/Scene.h"
#include "engine/internal/InputInjector.h"

namespace {

class GameIntroLayerTest : public kxtest::ScreenFixture {};

// The last row casts the bare number 4 to the enum: the card is still created and still has a
// label, which holds an empty string. Creation and label are asserted before the text because the
// later lines dereference both.
TEST_F(GameIntroLayerTest, EachTypeShowsItsText) {
    const struct {
        int type;
        const char* text;
    } cases[] = {
        {GAME_INTRO_WELCOME, "Welcome!"},
        {GAME_INTRO_GREAT_JOB, "Great Job!\nLets see how you went..."},
        {GAME_INTRO_THATS_IT, "That's it!\nPlay Well.\nEarn Rewards.\nUnlock Levels!"},
        {GAME_INTRO_END, "That's it!\nPlay Well.\nEarn Rewards.\nUnlock Levels!"},
        {4, ""},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.type);
        GameIntroLayer* card = GameIntroLayer::create(static_cast<e_GameIntroType>(c.type));
        ASSERT_NE(card, nullptr);
        ASSERT_NE(card->getIntroLabel(), nullptr);
        EXPECT_EQ(card->getIntroLabel()->getString(), c.text);
        EXPECT_EQ(card->getIntroLabel()->getColor(), eng::Color3B(0, 0, 0));
    }
}

TEST_F(GameIntroLayerTest, ATapAnywhereIsReportedOnceAndTakesTheCardAwayBeforeAnythingBelowHearsIt) {
    int below = 0, taps = 0;
    eng::Layer* probe = eng::Layer::create();
    scene()->addChild(probe, 1);
    auto* touch = eng::EventListenerTouch::create();
    touch->onTouchBegan = [&below](eng::Touch*, eng::Event*) {
        ++below;
        return true;
    };
    // Scene graph priority offers a touch to the node drawn on top first. The probe sits at z 1
    // and the card at z 2, so the probe counts only the touches that the card does not swallow.
    eng::Director::getInstance()->getEventDispatcher()->addEventListenerWithSceneGraphPriority(touch, probe);
    auto* listener = eng::Director::getInstance()->getEventDispatcher()->addCustomEventListener(
        "gameIntroTappedEvent", [&taps](eng::EventCustom*) { ++taps; });
    GameIntroLayer* card = GameIntroLayer::create(GAME_INTRO_WELCOME);
    ASSERT_NE(card, nullptr);
    scene()->addChild(card, 2);
    eng::InputInjector::getInstance()->tap(eng::Vec2(40.0f, 60.0f));
    EXPECT_EQ(taps, 1);
    EXPECT_EQ(below, 0);
    // Frames run between two taps at the same point. The second one raises below from 0 to 1 while
    // taps stays at 1, which shows that the card has left and not merely stopped reporting.
    stepSeconds(0.1);
    eng::InputInjector::getInstance()->tap(eng::Vec2(40.0f, 60.0f));
    EXPECT_EQ(taps, 1);
    EXPECT_EQ(below, 1);
    // This listener belongs to no node and its lambda holds a reference to the local taps, so it
    // has to be removed before the test returns.
    eng::Director::getInstance()->getEventDispatcher()->removeEventListener(listener);
}

}  // namespace
