/*
 * Drives sprite and spine buttons with injected touches in a running scene and checks when their
 * callback runs. The callback adds one to a counter in the fixture, so a test reads the number of
 * accepted presses from it, and the sprite button's scale shows whether a touch is being held.
 * Touches are aimed at world positions, so a button has to be in the scene before its centre is
 * asked for and pressed.
 */
#include <gtest/gtest.h>

#include "Classes/Screens/Widgets/SpineButton.h"
#include "Classes/Screens/Widgets/SpriteButton.h"
#include "Screens/Widgets/WidgetTest.h"
#include "engine/EventDispatcher.h"
#include "engine/EventListenerTouch.h"
#include "engine/LayerColor.h"
#include "engine/internal/InputInjector.h"

namespace {

class SpriteButtonTest : public kxtest::WidgetTest {
protected:
    SpriteButton* makeButton(eng::Node* parent) {
        SpriteButton* button = SpriteButton::create("HUD_cash.png", [this](eng::Node*) { ++fired; });
        EXPECT_NE(button, nullptr);
        button->setPosition(eng::Vec2(400, 400));
        parent->addChild(button);
        return button;
    }
    // Finger 0 goes down at the first point, jumps to the second in one move and lifts there.
    // Passing the same point twice gives a tap that still includes a move of zero length.
    void press(const eng::Vec2& from, const eng::Vec2& to) {
        eng::InputInjector* input = eng::InputInjector::getInstance();
        input->touchBegan(0, from);
        input->touchMoved(0, to);
        input->touchEnded(0, to);
    }

    int fired = 0;
};

// The limit lies between 5 and 6 points and counts horizontal distance in either direction: 5
// still fires, 6 and -6 cancel, while 200 points straight up still fires.
TEST_F(SpriteButtonTest, OnlySidewaysMovementCancelsAPress) {
    struct Case {
        const char* what;
        eng::Vec2 move;
        int fired;
    } cases[] = {
        {"still", {0, 0}, 1},
        {"5 points sideways", {5, 0}, 1},
        {"6 points sideways", {6, 0}, 0},
        {"6 points to the left", {-6, 0}, 0},
        {"200 points up", {0, 200}, 1},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        // The counter belongs to the fixture and would otherwise carry over from the previous row.
        fired = 0;
        SpriteButton* button = makeButton(scene);
        const eng::Vec2 centre = eng::InputInjector::worldCentreOf(button);
        eng::InputInjector::getInstance()->touchBegan(0, centre);
        // A held button is drawn at nine tenths of its size. It must be back at 1.0 after the
        // release, whether the press fired or was cancelled.
        EXPECT_FLOAT_EQ(button->getScale(), 0.9f);
        eng::InputInjector::getInstance()->touchMoved(0, centre + c.move);
        eng::InputInjector::getInstance()->touchEnded(0, centre + c.move);
        EXPECT_EQ(fired, c.fired);
        EXPECT_FLOAT_EQ(button->getScale(), 1.0f);
        // The next row puts its button at the same spot, so this one must not stay there to take
        // the touch.
        button->removeFromParent();
    }
}

TEST_F(SpriteButtonTest, ADisabledButtonOrOneInAnInvisibleParentIgnoresPresses) {
    SpriteButton* button = makeButton(scene);
    button->setDisabledImage("HUD_cash.png");
    eng::Node* disabled = button->getChildByName("disabled_imgSp");
    ASSERT_NE(disabled, nullptr);
    EXPECT_FALSE(disabled->isVisible());
    button->setEnabled(false);
    EXPECT_TRUE(disabled->isVisible());
    const eng::Vec2 centre = eng::InputInjector::worldCentreOf(button);
    eng::InputInjector::getInstance()->touchBegan(0, centre);
    // Checked while the finger is still down, because after the release a scale of 1.0 would say
    // nothing about whether the touch was taken.
    EXPECT_FLOAT_EQ(button->getScale(), 1.0f);
    eng::InputInjector::getInstance()->touchEnded(0, centre);

    eng::Node* hidden = eng::Node::create();
    // Only the parent is hidden. The button's own visible flag is left alone, so it has to take
    // its ancestors into account.
    hidden->setVisible(false);
    scene->addChild(hidden);
    SpriteButton* inHidden = makeButton(hidden);
    press(eng::InputInjector::worldCentreOf(inHidden), eng::InputInjector::worldCentreOf(inHidden));
    EXPECT_FLOAT_EQ(inHidden->getScale(), 1.0f);
    // The counter was not reset in between, so this covers the disabled button and the hidden one.
    EXPECT_EQ(fired, 0);
}

TEST_F(SpriteButtonTest, AButtonMadeFromASpriteCentresItAndFires) {
    eng::Sprite* content = eng::Sprite::create("HUD_cash.png");
    SpriteButton* button = SpriteButton::createWithSprite(content, [this](eng::Node*) { ++fired; });
    ASSERT_NE(button, nullptr);
    EXPECT_EQ(button->getChildByName("child_sp"), content);
    EXPECT_EQ(button->getContentSize().width, content->getContentSize().width);
    button->setPosition(eng::Vec2(400, 400));
    scene->addChild(button);
    press(eng::InputInjector::worldCentreOf(button), eng::InputInjector::worldCentreOf(button));
    EXPECT_EQ(fired, 1);
}

TEST_F(SpriteButtonTest, ASpineButtonFiresOnlyForAPressAndReleaseInsideItsHitRectangle) {
    SpineButton* button = SpineButton::create(
        "menuBatsman.json", "menuBatsman.atlas", [this](eng::Node*) { ++fired; }, eng::Size(200, 300), "default",
        eng::Color4B(0, 0, 0, 255), 1.0f);
    ASSERT_NE(button, nullptr);
    scene->addChild(button);
    bool belowHeard = false;
    eng::EventListenerTouch* below = eng::EventListenerTouch::create();
    // Returning false leaves the touch unclaimed; the listener only notes that it arrived.
    below->onTouchBegan = [&](eng::Touch*, eng::Event*) {
        belowHeard = true;
        return false;
    };
    eng::Director::getInstance()->getEventDispatcher()->addEventListenerWithFixedPriority(below, 5);

    const eng::Vec2 inside = eng::InputInjector::worldCentreOf(button->getHitLayer());
    // The hit rectangle is 200 wide, so 400 to the right of its centre is well past the edge at
    // 100.
    const eng::Vec2 outside = inside + eng::Vec2(400, 0);
    press(inside, inside);
    EXPECT_EQ(fired, 1);
    EXPECT_FALSE(belowHeard) << "a press inside is swallowed";
    // Each of these presses has one end outside, so neither may add to the count of 1. The second
    // one starts outside, is not swallowed and so reaches the listener below.
    press(inside, outside);
    press(outside, inside);
    EXPECT_EQ(fired, 1);
    EXPECT_TRUE(belowHeard);
}

}  // namespace
