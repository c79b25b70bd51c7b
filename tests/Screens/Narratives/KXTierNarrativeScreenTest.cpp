// The tier narrative card: its text by type, and a button that plays the
// exit transitions while the card itself stays and goes on taking touches.
#include "Classes/Screens/Narratives/KXTierNarrativeScreen.h"

#include <gtest/gtest.h>

#include <string>

#include "KX-Common/KXCommonController.h"
#include "Screens/ScreenFixture.h"
#include "engine/EventListenerTouch.h"
#include "engine/Label.h"
#include "engine/Layer.h"
#include "engine/Scene.h"
#include "engine/internal/InputInjector.h"
#include "shell/ShellTest.h"

namespace {

// Checks the tier narrative card without a manager: its type decides the text, while the icon and
// the button label stay the same. Pressing the button moves the card's elements away but leaves
// the card on the scene, where it goes on swallowing touches.
class KXTierNarrativeScreenTest : public kxtest::ShellTest {
protected:
    static std::string copy(const char* id) { return KXCommonController::getInstance()->getTextFromCopyData(id); }
};

TEST_F(KXTierNarrativeScreenTest, EachTypeShowsItsTextAndAnyOtherAnEmptyOne) {
    const struct {
        // Kept as a plain int so that a value with no text of its own, here 2, can be cast to the
        // type as well.
        int type;
        const char* text;
    } cases[] = {{0, "choose_country_welcome"}, {1, "choose_country_intro"}, {2, ""}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.type);
        // Cleared for each case, so that a line logged for one card is not counted for the next.
        logs->clear();
        KXTierNarrativeScreen* card =
            KXTierNarrativeScreen::create(static_cast<tierNarrativeType>(c.type), narrativeSources());
        ASSERT_NE(card, nullptr);
        EXPECT_EQ(card->getTierNarrativeType(), c.type);
        ASSERT_NE(card->getBodyLabel(), nullptr);
        EXPECT_EQ(card->getBodyLabel()->getString(), *c.text ? copy(c.text) : "");
        EXPECT_EQ(logs->contains("FATAL ERROR: strTierObjectiveText can not be an empty string"), !*c.text);
        EXPECT_NE(card->getIconPicture().find("ICON_Narrative_slog.png"), std::string::npos);
        EXPECT_EQ(card->getButtonLabel()->getString(), copy("but_got_it"));
    }
}

TEST_F(KXTierNarrativeScreenTest, TheButtonSendsTheElementsAwayAndTheCardKeepsTakingTouches) {
    eng::Scene* running = eng::Director::getInstance()->getRunningScene();
    int below = 0;
    eng::Layer* probe = eng::Layer::create();
    running->addChild(probe, 1);
    auto* touch = eng::EventListenerTouch::create();
    touch->onTouchBegan = [&below](eng::Touch*, eng::Event*) {
        ++below;
        return true;
    };
    eng::Director::getInstance()->getEventDispatcher()->addEventListenerWithSceneGraphPriority(touch, probe);
    KXTierNarrativeScreen* card = KXTierNarrativeScreen::create(TIER_NARRATIVE_WELCOME, narrativeSources());
    ASSERT_NE(card, nullptr);
    // Far above the probe at z-order 1, so the card is offered each touch first.
    running->addChild(card, 999);
    // Lets the entry transitions finish, so that the position read next is the panel's resting
    // place and not a point on its way.
    eng::Director::getInstance()->stepSeconds(1.0);
    eng::Node* panel = card->getElement(KXNarrativeCard::kPanelName);
    const eng::Vec2 shown = panel->getPosition();

    ASSERT_TRUE(kxtest::pressLayoutButton(card, KXNarrativeCard::kButtonName));
    eng::Director::getInstance()->stepSeconds(1.0);
    EXPECT_NE(panel->getPosition(), shown);
    // The exit moves the panel but does not remove the card, so whoever shows a card also has to
    // take it off the scene.
    EXPECT_EQ(card->getParent(), running);
    eng::InputInjector::getInstance()->tap(eng::Vec2(20.0f, 20.0f));
    EXPECT_EQ(below, 0);
}

}  // namespace
