// The shot-unlocked overlay: the batsman in his skin, the shot's name, the
// close 2.5 s after his shot ends (or on a timer when he cannot play it),
// the one closing event after the close, and the brag button.
#include <string>
#include <vector>

#include "Classes/Screens/Attributes/KXAchievementUnlockedOverlay.h"
#include "Classes/Screens/Attributes/KXAttributeLockedShotPopup.h"
#include "Screens/OnlineScreenFixture.h"
#include "engine/EventListenerCustom.h"
#include "engine/Label.h"
#include "engine/Menu.h"
#include "engine/Scene.h"
#include "engine/SkeletonAnimation.h"
#include "support/InputHelpers.h"

namespace {

using Overlay = KXAchievementUnlockedOverlay;

// These tests open the overlay through its registered factory and then step the clock by hand to
// check when things happen. A replaced navigation callback and a listener for the closing event
// both write to one timeline, so the order of the two can be compared and not only their number.
// When the overlay asks to close, the callback takes it out of the scene, as the shell would. A
// pointer to it must therefore not be used once the close is due.
class AchievementUnlockedOverlayTest : public kxtest::OnlineScreenFixture {
protected:
    void SetUp() override {
        OnlineScreenFixture::SetUp();
        closed = eng::Director::getInstance()->getEventDispatcher()->addCustomEventListener(
            Overlay::kClosedEvent, [this](eng::EventCustom*) { timeline.push_back("closed event"); }, 1);
    }
    void TearDown() override {
        // The listener captures this fixture, so it has to go before the fixture does; a later
        // event would otherwise call into a destroyed object.
        eng::Director::getInstance()->getEventDispatcher()->removeEventListener(closed);
        OnlineScreenFixture::TearDown();
    }
    // The shell closes the overlay while it answers: the last reference to it goes there.
    Overlay* open(UserPlayerType type, const std::string& shot) {
        // A copy of the usual context with its own navigation. The entry is written before the
        // overlay is removed, because the removal may destroy it.
        ScreenContext made = context();
        made.navigation = [this](UIOverlay* source, ScreenName target, const NavigationData& data) {
            navigations.push_back({source, target, data});
            timeline.push_back("navigation " + std::to_string(target));
            if (target == SCREEN_CLOSE) source->removeFromParent();
        };
        made.arguments = AchievementUnlockedArguments{type, shot};
        auto* overlay = dynamic_cast<Overlay*>(screenEntryFor(SCREEN_ACHIEVEMENT_UNLOCKED)->factory(made));
        if (overlay) {
            scene()->addChild(overlay, 1);
            // Called once the overlay is in the scene, and only when the factory gave one.
            overlay->restorePreviousState();
        }
        return overlay;
    }
    std::vector<std::string> timeline;
    eng::EventListenerCustom* closed = nullptr;
};

TEST_F(AchievementUnlockedOverlayTest, TheBatsmanWearsHisSkinAndTheShotShowsByItsName) {
    // The OTHER type wears the same skin as TAVIN. An id without a known name, such as
    // "reverse_sweep", leaves the label empty but still opens the overlay.
    struct Case {
        UserPlayerType type;
        const char* shot;
        const char* skin;
        const char* name;
    } const cases[] = {{USER_PLAYER_TYPE_ORSEL, "scoop", "batter_orsel", "SCOOP"},
                       {USER_PLAYER_TYPE_TAVIN, "the_hitman", "batter_tavin", "THE HITMAN"},
                       {USER_PLAYER_TYPE_OTHER, "switch_hit", "batter_tavin", "SWITCH HIT"},
                       {USER_PLAYER_TYPE_ORSEL, "reverse_sweep", "batter_orsel", ""}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.shot);
        Overlay* overlay = open(c.type, c.shot);
        ASSERT_NE(overlay, nullptr);
        auto* name = dynamic_cast<eng::Label*>(overlay->getElement(Overlay::kShotNameLabel));
        ASSERT_NE(name, nullptr);
        EXPECT_EQ(name->getString(), c.name);
        EXPECT_FALSE(visible(overlay, KXBaseLayer::kBackButtonName));
        stepSeconds(0.25);
        ASSERT_NE(overlay->getBatsman(), nullptr);
        EXPECT_EQ(overlay->getBatsman()->getSkinName(), c.skin);
        overlay->removeFromParent();
    }
}

// The overlay and the locked-shot popup name a shot from the same table.
TEST_F(AchievementUnlockedOverlayTest, EveryShotIsNamedAsTheLockedShotPopupNamesIt) {
    // The expected text comes from the popup's own function, so this checks that the two agree,
    // whatever the name is.
    for (const char* shot : {"switch_hit", "straight_pull", "pirouette", "paddle_hook", "helicopter", "the_hitman",
                             "bouncer_ramp", "scoop", "stylish_orsel_ramp"}) {
        SCOPED_TRACE(shot);
        Overlay* overlay = open(USER_PLAYER_TYPE_TAVIN, shot);
        ASSERT_NE(overlay, nullptr);
        auto* name = dynamic_cast<eng::Label*>(overlay->getElement(Overlay::kShotNameLabel));
        ASSERT_NE(name, nullptr);
        EXPECT_EQ(name->getString(), convertShotIDtoName(shot));
        overlay->removeFromParent();
    }
}

TEST_F(AchievementUnlockedOverlayTest, ItClosesOnce2Point5SecondsAfterTheShotEndsThenAnnouncesIt) {
    Overlay* overlay = open(USER_PLAYER_TYPE_TAVIN, "scoop");
    ASSERT_NE(overlay, nullptr);
    // Just past 1.2 s, when the shot starts, so track 0 already plays it.
    stepSeconds(1.25);
    ASSERT_NE(overlay->getBatsman()->getCurrent(0), nullptr);
    EXPECT_EQ(overlay->getBatsman()->getCurrent(0)->getAnimationName(), "scoop");
    kxtest::releaseBackKey();
    // The sample shot lasts 1.6 s from 1.2 s on.
    stepSeconds(4.0);
    EXPECT_TRUE(timeline.empty()) << "the back key does nothing and the wait is not over";
    // The shot ends at 1.2 + 1.6 = 2.8 s, which puts the close at 2.8 + 2.5 = 5.3 s. The steps so
    // far reach 1.25 + 4.0 = 5.25 s, and this one goes on to 5.45 s.
    stepSeconds(0.2);
    EXPECT_EQ(timeline, (std::vector<std::string>{"navigation 8", "closed event"}));
    // Twice the closing delay, so a second close or a second event would have time to appear.
    stepSeconds(5.0);
    EXPECT_EQ(timeline.size(), 2u);
}

TEST_F(AchievementUnlockedOverlayTest, WithoutTheBatsmanOrHisShotItStillClosesOnATimer) {
    // The first row has a batsman who lacks the shot, the second has no batsman at all. Both must
    // close on the same timer.
    struct Case {
        const char* shot;
        bool withoutSkeleton;
    } const cases[] = {{"no_such_shot", false}, {"scoop", true}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.shot);
        timeline.clear();
        if (c.withoutSkeleton)
            useResourcesWithout({"EngineResources/iPhonehd/batsman.json", "EngineResources/iPhonehd/batsman.atlas"});
        Overlay* overlay = open(USER_PLAYER_TYPE_ORSEL, c.shot);
        ASSERT_NE(overlay, nullptr);
        stepSeconds(1.25);
        EXPECT_EQ(overlay->getBatsman() == nullptr, c.withoutSkeleton);
        // Brings the clock to 3.65 s with nothing closed; the next 0.2 s reach 3.85 s. The close
        // must fall between, which fits 1.2 + 2.5 = 3.7 s.
        stepSeconds(2.4);
        EXPECT_TRUE(timeline.empty());
        stepSeconds(0.2);
        // The overlay has left the scene by now, so only the timeline is read.
        EXPECT_EQ(timeline, (std::vector<std::string>{"navigation 8", "closed event"}));
    }
}

TEST_F(AchievementUnlockedOverlayTest, ASuccessfulBragDisablesTheFacebookButtonAMomentLater) {
    Overlay* overlay = open(USER_PLAYER_TYPE_TAVIN, "scoop");
    ASSERT_NE(overlay, nullptr);
    auto* button = dynamic_cast<eng::Menu*>(overlay->getElement(Overlay::kFacebookButton));
    ASSERT_NE(button, nullptr);
    dispatch(Overlay::kStatusEvent);
    // Still enabled right after the event: the change comes on a later step and not inside the
    // dispatch.
    EXPECT_TRUE(button->isEnabled());
    stepSeconds(0.15);
    EXPECT_FALSE(button->isEnabled());
    EXPECT_EQ(button->getOpacity(), 150);
    // The closing time was not reached, so the test takes the overlay out itself.
    overlay->removeFromParent();
}

}  // namespace
