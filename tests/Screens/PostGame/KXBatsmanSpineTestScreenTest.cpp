// The batsman animation screen: both rigs play the selected name of its
// table, the buttons wait for the first rig's end, and the skin toggles.
#include <string>

#include "Classes/Screens/PostGame/KXBatsmanSpineTestScreen.h"
#include "Screens/ScreenFixture.h"
#include "engine/Label.h"
#include "engine/SkeletonAnimation.h"

namespace {

using Screen = KXBatsmanSpineTestScreen;

// Opens the animation screen and presses its buttons by name, then reads the result from the name
// label and from track 0 of the two skeletons. Next only moves the selection, play starts the
// selected name on both rigs, and the skin button changes both rigs at once. Selections are
// reached by counting presses from the first name, so these tests depend on the order of the
// screen's table.
class BatsmanSpineTestScreenTest : public kxtest::ScreenFixture {
protected:
    Screen* open() { return dynamic_cast<Screen*>(openScreen(SCREEN_BATSMAN_SPINE_TEST)); }
    // A missing label reads as a question mark, so it cannot be mistaken for an empty text.
    static std::string shown(Screen* screen) {
        auto* label = dynamic_cast<eng::Label*>(screen->getElement("LBL_ShotAnimation"));
        return label ? label->getString() : "?";
    }
    // An idle track has no current entry; it reads as an empty string instead of being
    // dereferenced.
    static std::string playing(eng::SkeletonAnimation* skeleton) {
        return skeleton->getCurrent(0) ? skeleton->getCurrent(0)->getAnimationName() : "";
    }
};

TEST_F(BatsmanSpineTestScreenTest, ItOpensOnTheFirstNameInOrselsSkinAndNextGoesRoundTheTable) {
    Screen* screen = open();
    ASSERT_NE(screen, nullptr);
    ASSERT_NE(screen->getFirstSkeleton(), nullptr);
    ASSERT_NE(screen->getSecondSkeleton(), nullptr);
    EXPECT_EQ(shown(screen), "awkward_hook");
    EXPECT_EQ(screen->getFirstSkeleton()->getSkinName(), "batter_orsel");
    EXPECT_EQ(screen->getSecondSkeleton()->getSkinName(), "batter_orsel");
    // Starting at index 0, 56 presses reach index 56, the last name, and one more wraps round to
    // the first.
    for (int press = 0; press < 56; ++press) pressButton(screen, "BTN_NextAnimation");
    EXPECT_EQ(shown(screen), "walk_on");
    pressButton(screen, "BTN_NextAnimation");
    EXPECT_EQ(shown(screen), "awkward_hook");
    EXPECT_EQ(playing(screen->getFirstSkeleton()), "") << "next plays nothing";
}

TEST_F(BatsmanSpineTestScreenTest, PlayRunsTheNameOnBothRigsAndTheButtonsComeBackAtTheFirstRigsEnd) {
    Screen* screen = open();
    ASSERT_NE(screen, nullptr);
    // Index 45 holds the stroke that the next checks expect.
    for (int press = 0; press < 45; ++press) pressButton(screen, "BTN_NextAnimation");
    pressButton(screen, "BTN_PlayAnimation");
    EXPECT_EQ(playing(screen->getFirstSkeleton()), "square_drive");
    EXPECT_EQ(playing(screen->getSecondSkeleton()), "square_drive");
    EXPECT_FALSE(screen->getPlayButton()->isVisible());
    EXPECT_FALSE(screen->getSecondButton()->isVisible());
    EXPECT_EQ(screen->getSecondButton(), screen->getElement("BTN_SwicthSkin")) << "the one the layout builds later";
    // The skin changes on both at once and the animation goes on.
    pressButton(screen, "BTN_SwicthSkin");
    // The skin button is hidden while the animation plays, yet its press still takes effect here.
    EXPECT_EQ(screen->getFirstSkeleton()->getSkinName(), "batter_tavin");
    EXPECT_EQ(screen->getSecondSkeleton()->getSkinName(), "batter_tavin");
    EXPECT_EQ(playing(screen->getFirstSkeleton()), "square_drive");
    // Two seconds outlast this stroke on the first rig, whose end brings both buttons back.
    stepSeconds(2.0);
    EXPECT_TRUE(screen->getPlayButton()->isVisible());
    EXPECT_TRUE(screen->getSecondButton()->isVisible());
    // A second press returns to the opening skin, so the button switches between two.
    pressButton(screen, "BTN_SwicthSkin");
    EXPECT_EQ(screen->getFirstSkeleton()->getSkinName(), "batter_orsel");
}

TEST_F(BatsmanSpineTestScreenTest, BackLeavesThroughTheBackButtonsTarget) {
    Screen* screen = open();
    ASSERT_NE(screen, nullptr);
    pressButton(screen, KXBaseLayer::kBackButtonName);
    // Exactly one request is recorded, so the press neither gets lost nor closes the screen twice.
    ASSERT_EQ(navigations.size(), 1u);
    EXPECT_EQ(navigations[0].target, SCREEN_CLOSE);
}

}  // namespace
