// The tutorial's narrative card: the texts and avatar of each stage, the
// analytics its button logs, the tap it reports and its own removal.
#include "Classes/Screens/Tutorial/KXTutorialNarrativeScreen.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "KX-Common/KXCommonController.h"
#include "KX-Common/Utilities/support.h"
#include "Screens/ScreenFixture.h"
#include "engine/EventListenerCustom.h"
#include "engine/EventListenerTouch.h"
#include "engine/Label.h"
#include "engine/Layer.h"
#include "engine/Scene.h"
#include "engine/internal/InputInjector.h"
#include "shell/ShellTest.h"

namespace {

class KXTutorialNarrativeScreenTest : public kxtest::ShellTest {
protected:
    // The listener is added after the base set-up and removed before the base tear-down. Its
    // lambda captures this, so it must not outlive the fixture.
    void SetUp() override {
        ShellTest::SetUp();
        tapListener = eng::Director::getInstance()->getEventDispatcher()->addCustomEventListener(
            KXTutorialNarrativeScreen::kTappedEvent, [this](eng::EventCustom*) { ++taps; });
    }
    void TearDown() override {
        eng::Director::getInstance()->getEventDispatcher()->removeEventListener(tapListener);
        ShellTest::TearDown();
    }
    static std::string copy(const char* id) { return KXCommonController::getInstance()->getTextFromCopyData(id); }
    static eng::Scene* running() { return eng::Director::getInstance()->getRunningScene(); }
    // Puts the card on the running scene with tag 1, by which later checks look it up without
    // holding a pointer. The z order 2147483646 is one below the largest 32-bit int, so the card
    // lies above ordinary children. If create gives null, nothing is added and the caller gets the
    // null back.
    KXTutorialNarrativeScreen* show(int stage) {
        KXTutorialNarrativeScreen* card = KXTutorialNarrativeScreen::create(static_cast<tutorial_stage>(stage));
        if (card) running()->addChild(card, 2147483646, 1);
        return card;
    }

    int taps = 0;
    eng::EventListenerCustom* tapListener = nullptr;
};

TEST_F(KXTutorialNarrativeScreenTest, EachStageShowsItsTextsAndAvatarAndItsButtonLogsItsEvent) {
    struct Case {
        int stage;
        const char* body;
        const char* button;
        const char* avatar;
        std::vector<std::string> events;  // with an analytics callback
    };
    // An empty events list means that the stage logs no analytics even though a callback is set,
    // and that a warning is expected in its place, as for stages 1 and 2.
    const Case cases[] = {
        {0, "narrative_tutorial_one", "but_next", "AVATAR_Tavin_Narrative.png", {"First_Game_Start_Next"}},
        {1, "narrative_tutorial_two", "but_continue", "AVATAR_M_Narrative.png", {}},
        {2, "narrative_tutorial_three", "but_got_it", "AVATAR_M_Narrative.png", {}},
        {3, "narrative_tutorial_four", "but_got_it", "AVATAR_Orsel_Narrative.png", {"Tutorial_finish_continue"}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.stage);
        // The loop shares one log and one tap counter, so both start afresh for each stage.
        // Without the clear, the warning from stage 2 would still be found at stage 3, where it
        // must be absent.
        logs->clear();
        taps = 0;
        KXTutorialNarrativeScreen* card = show(c.stage);
        ASSERT_NE(card, nullptr);
        ASSERT_NE(card->getBodyLabel(), nullptr);
        // The body text is set in capitals.
        EXPECT_EQ(card->getBodyLabel()->getString(), toupper(copy(c.body)));
        ASSERT_NE(card->getButtonLabel(), nullptr);
        EXPECT_EQ(card->getButtonLabel()->getString(), copy(c.button));
        // The picture is searched for the file name rather than compared with it, so a folder in
        // front of the name does not matter.
        EXPECT_NE(card->getAvatarPicture().find(c.avatar), std::string::npos) << card->getAvatarPicture();

        std::vector<std::string> events;
        card->setFuncLogFlurryEvent(
            [&events](const std::string& name, eng::Dictionary*, bool) { events.push_back(name); });
        // The press makes the card remove itself, which drops the scene's reference. This extra
        // one keeps the card valid for the getParent check, and the release at the end of the pass
        // balances it.
        card->retain();
        ASSERT_TRUE(kxtest::pressLayoutButton(card, KXNarrativeCard::kButtonName));
        EXPECT_EQ(events, c.events);
        // The warning must appear exactly when no event is expected: for stage 0 both sides are
        // false, for stage 1 both are true.
        EXPECT_EQ(
            logs->contains("WARNING: KXTutorialNarrativeScreen::narrativeButtonCallback. Not Logging Flurry event!"),
            c.events.empty());
        EXPECT_EQ(taps, 1);
        EXPECT_EQ(card->getParent(), nullptr) << "the card removes itself";
        card->release();
    }
}

TEST_F(KXTutorialNarrativeScreenTest, WithoutAnalyticsOrTextsTheCardStillTellsTheTapAndGoes) {
    // A stage outside the table has no texts: the lines are logged and the card works.
    KXTutorialNarrativeScreen* card = show(4);
    ASSERT_NE(card, nullptr);
    EXPECT_TRUE(logs->contains("FATAL ERROR: strButtonText can not be an empty string"));
    EXPECT_TRUE(logs->contains("FATAL ERROR: strLevelObjectiveText can not be an empty string"));
    EXPECT_EQ(card->getBodyLabel()->getString(), "");
    // No reference is held here, so the card is not touched after the press; its removal is read
    // from the scene, where tag 1 must find nothing.
    ASSERT_TRUE(kxtest::pressLayoutButton(card, KXNarrativeCard::kButtonName));
    // No analytics callback was set on this card. The handler logs that and carries on to the tap
    // event and the removal.
    EXPECT_TRUE(logs->contains(
        "ERROR: KXTutorialNarrativeScreen::narrativeButtonCallback failed to find the m_funcLogFlurryEvent functor."));
    EXPECT_EQ(taps, 1);
    EXPECT_EQ(running()->getChildByTag(1), nullptr);
}

TEST_F(KXTutorialNarrativeScreenTest, ATouchOutsideTheButtonReachesNothingBelowTheCard) {
    int below = 0;
    eng::Layer* probe = eng::Layer::create();
    running()->addChild(probe, 1);
    auto* touch = eng::EventListenerTouch::create();
    touch->onTouchBegan = [&below](eng::Touch*, eng::Event*) {
        ++below;
        return true;
    };
    // The probe lies at z 1, far below the card, so it would hear the touch only if the card let
    // it through.
    eng::Director::getInstance()->getEventDispatcher()->addEventListenerWithSceneGraphPriority(touch, probe);
    ASSERT_NE(show(0), nullptr);
    eng::InputInjector::getInstance()->tap(eng::Vec2(20.0f, 20.0f));
    EXPECT_EQ(below, 0);
    EXPECT_EQ(taps, 0);
    // A tap beside the button is swallowed without being reported, and the card stays up.
    EXPECT_NE(running()->getChildByTag(1), nullptr);
}

}  // namespace
