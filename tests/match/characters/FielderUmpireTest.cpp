// The fielders and the umpire: idle and crouch, appeals and their
// cancelling, kit colours, the umpire's uniform and his return to rest.
#include <string>
#include <vector>

#include "KX-Common/Utilities/support.h"
#include "KX-Engine/Classes/KX-Engine/EngineEntities/Fielder.h"
#include "KX-Engine/Classes/KX-Engine/EngineEntities/Umpire.h"
#include "engine/Scene.h"
#include "engine/SkeletonAnimation.h"
#include "engine/SkeletonData.h"
#include "match/characters/CharacterTest.h"

namespace {

using chartest::CharacterTest;

// Takes the shared base type so that fielder and umpire tests can both use it. "" means that track
// 0 is empty, which is how the tests see that an animation has ended.
std::string playing(SkeletonCharacter* character) {
    eng::SkeletonTrackEntry* entry = character->getSkeleton()->getCurrent(0);
    return entry ? entry->getAnimationName() : "";
}

class FielderTest : public CharacterTest {
protected:
    void SetUp() override {
        CharacterTest::SetUp();
        // The level starts before the fielder is created, so that the bowling team his kit comes
        // from is already set.
        startLevel("chase");  // bowled at by "zim"
        fielder = Fielder::create(0.6f);
        ASSERT_NE(fielder, nullptr);
        scene->addChild(fielder);
    }
    Fielder* fielder = nullptr;
};

TEST_F(FielderTest, StandsStillUntilAskedThenCrouchesBackToIdle) {
    EXPECT_EQ(fielder->getSkeleton()->getSkinName(), "Fielder_Male");
    EXPECT_FLOAT_EQ(fielder->getSkeleton()->getSkeletonData()->getScale(), 0.6f);
    EXPECT_EQ(playing(fielder), "");

    fielder->playFielderAnimation("Crouch");
    EXPECT_EQ(playing(fielder), "Crouch");
    // A pose change during the crouch is undone when it hands back to idle.
    fielder->getSkeleton()->setAttachment("cap", "");
    // The crouch ends within 1.1 s and idle takes over. The cap being back shows that this change
    // restores the setup pose.
    stepSeconds(1.1f);
    EXPECT_EQ(playing(fielder), "idle");
    EXPECT_EQ(fielder->getSkeleton()->getSlotAttachment("cap"), "cap");

    // Idle completing changes nothing: it plays out and leaves the track.
    fielder->getSkeleton()->setAttachment("cap", "");
    // Idle does not loop, so the track is empty after another second. The cap stays off this time:
    // only the end of the crouch restores the pose, not the end of idle.
    stepSeconds(1.0f);
    EXPECT_EQ(playing(fielder), "");
    EXPECT_EQ(fielder->getSkeleton()->getSlotAttachment("cap"), "");
}

TEST_F(FielderTest, CrouchQueuesBehindWhatPlays) {
    // The default pose starts idle, so the track is busy and the crouch has to wait as the one
    // queued entry. In the test above the track was empty and the crouch began at once.
    fielder->setToDefaultPose();
    fielder->playFielderAnimation("Crouch");
    EXPECT_EQ(playing(fielder), "idle");
    EXPECT_EQ(fielder->getSkeleton()->getQueuedCount(0), 1u);
    stepSeconds(1.1f);
    EXPECT_EQ(playing(fielder), "Crouch");
}

TEST_F(FielderTest, AppealPlaysAfterItsDelayUnlessTheDefaultPoseCancelsIt) {
    fielder->playAppealAnimation(0.4f);
    stepSeconds(0.3f);
    EXPECT_EQ(playing(fielder), "");
    // This makes 0.5 s in all, just past the 0.4 s delay.
    stepSeconds(0.2f);
    EXPECT_EQ(playing(fielder), "Out_Appeal");
    stepSeconds(1.6f);
    EXPECT_EQ(playing(fielder), "idle");

    fielder->playAppealAnimation(0.4f);
    stepSeconds(0.2f);
    // The default pose comes 0.2 s into the 0.4 s delay, while the appeal is still pending. The
    // check 1.1 s after the request is well past the time it was due.
    fielder->setToDefaultPose();
    stepSeconds(0.9f);
    EXPECT_NE(playing(fielder), "Out_Appeal");
}

TEST_F(FielderTest, DefaultPoseResumesAPausedFielder) {
    fielder->playFielderAnimation("Crouch");
    fielder->pause();
    EXPECT_FLOAT_EQ(fielder->getSkeleton()->getTimeScale(), 0.0f);
    // Two seconds would finish a running crouch, which takes less than 1.1 s. It is still current
    // because the pause set the time scale to 0.
    stepSeconds(2.0f);
    EXPECT_EQ(playing(fielder), "Crouch");
    fielder->setToDefaultPose();
    EXPECT_FLOAT_EQ(fielder->getSkeleton()->getTimeScale(), 1.0f);
    EXPECT_EQ(playing(fielder), "idle");
    // Its scheduled steps run again too.
    fielder->playAppealAnimation(0.1f);
    stepSeconds(0.2f);
    EXPECT_EQ(playing(fielder), "Out_Appeal");
}

TEST_F(FielderTest, WearsTheBowlingTeamsKit) {
    fielder->colorFielder();
    const std::vector<std::pair<const char*, const char*>> slots = {
        {"cap", "C8102E"},         {"pants_right", "D62828"},   {"torso", "D62828"},
        {"sleeve_left", "009739"}, {"torso_top", "009739"},     {"torso_side", "FCD116"},
        {"pants_side", "FCD116"},  {"skin_arm_left", "8D5524"}, {"hair", "1C1C1C"}};
    for (const auto& [slot, hex] : slots) {
        const eng::Color3B expected = convertToColorFromHEX(hex);
        // Reads the shown colour, so colorFielder must take effect without a further return to the
        // setup pose. Skin and hair are tinted by the same call, whereas the bowler has a separate
        // one for them.
        const eng::Color4F shown = fielder->getSkeleton()->getSlotColor(slot);
        EXPECT_FLOAT_EQ(shown.r, expected.r / 255.0f) << slot;
        EXPECT_FLOAT_EQ(shown.g, expected.g / 255.0f) << slot;
        EXPECT_FLOAT_EQ(shown.b, expected.b / 255.0f) << slot;
    }
}

TEST_F(FielderTest, KeepsTheFieldingPositionTheSceneGivesIt) {
    fielder->setFielderPosition(FIELDER_POSITION_MID_ON);
    // Pins the number behind the enumerator as well as the stored value, so reordering the enum
    // would fail here.
    EXPECT_EQ(fielder->getFielderPosition(), 3);
    fielder->removeFromParent();
    step(1);
    EXPECT_TRUE(logs->hasLine("DESTRUCTOR FINISH: Fielder"));
}

class UmpireUniformTest : public CharacterTest,
                          public ::testing::WithParamInterface<std::pair<const char*, const char*>> {};

TEST_P(UmpireUniformTest, OnlyARedBallGivesTheRedUniform) {
    Umpire* umpire = Umpire::create(GetParam().first);
    ASSERT_NE(umpire, nullptr);
    EXPECT_EQ(umpire->getSkeleton()->getSkinName(), GetParam().second);
}

// The comparison is exact: "Red" and the empty string both fall back to the white uniform.
INSTANTIATE_TEST_SUITE_P(BallColours, UmpireUniformTest,
                         ::testing::Values(std::make_pair("white", "Umpire_white"), std::make_pair("", "Umpire_white"),
                                           std::make_pair("Red", "Umpire_white"), std::make_pair("red", "Umpire_red")));

TEST_F(CharacterTest, UmpireRestsOneSecondAfterASignalCompletes) {
    Umpire* umpire = Umpire::create("white");
    scene->addChild(umpire);
    umpire->playUmpireAnimation("out");  // 1.2 s
    EXPECT_EQ(playing(umpire), "out");
    umpire->getSkeleton()->setAttachment("hair", "");
    stepSeconds(1.2f);
    // The signal ends at 1.2 s and the rest is due one second later, at 2.2 s. At 2.1 s the hair
    // is still off; the next step reaches 2.3 s and the setup pose has put it back.
    stepSeconds(0.9f);
    EXPECT_EQ(umpire->getSkeleton()->getSlotAttachment("hair"), "");
    stepSeconds(0.2f);
    EXPECT_EQ(umpire->getSkeleton()->getSlotAttachment("hair"), "hair");

    umpire->playUmpireAnimation("six");
    // The reset clears the track at once, without waiting for the signal to finish.
    umpire->resetUmpireAnimation();
    EXPECT_EQ(playing(umpire), "");

    // Leaving the stage drops the skeleton; a later call is harmless.
    umpire->removeFromParent();
    EXPECT_EQ(umpire->getSkeleton(), nullptr);
    // The umpire can still be called here because the reference from his creation lasts until the
    // frame ends. The step must therefore come after this call, and he must not be used beyond it.
    umpire->playUmpireAnimation("four");
    step(1);
    EXPECT_TRUE(logs->hasLine("DESTRUCTOR FINISH: Umpire"));
}

}  // namespace
