// The result banner: the animation of each kind, the four events with the
// address of the current kind, the running flag, the cheer and stop.
#include <string>
#include <vector>

#include "KX-Engine/Classes/KX-Engine/EngineEntities/ScoreResultAnimator.h"
#include "engine/Scene.h"
#include "engine/SkeletonAnimation.h"
#include "match/characters/CharacterTest.h"

namespace {

using chartest::CharacterTest;
using chartest::PostedEvents;

// The tests compare these names letter for letter, and the first is spelled HUDSpine where the
// other three have HUDSPine. The list says what to record; its order is not the order of posting.
const std::vector<std::string> kBannerEvents = {
    "HUDSpineAnimatorDispatchedUpdateHUDEvent", "HUDSPineAnimatorCompletedAnimationEvent",
    "HUDSPineAnimatorMidAnimationEvent", "HUDSPineAnimatorOutAnimationEvent"};

class ScoreResultAnimatorTest : public CharacterTest {
protected:
    // ASSERT_NE returns from the function it stands in, so this helper has to be void and hands
    // the animator over through the member.
    void start(const std::string& levelType) {
        startLevel(levelType);
        animator = ScoreResultAnimator::create();
        ASSERT_NE(animator, nullptr);
        scene->addChild(animator);
    }
    // Reads track 0 of the skeleton. With no entry on the track it gives an empty string, so an
    // idle banner can be compared with "". The skeleton itself must still exist.
    std::string playing() const {
        eng::SkeletonTrackEntry* entry = animator->getSkeleton()->getCurrent(0);
        return entry ? entry->getAnimationName() : "";
    }
    ScoreResultAnimator* animator = nullptr;
};

TEST(ScoreResultAnimatorKinds, EachKindNamesItsBanner) {
    // The position in this list is the numeric value of the kind. Value 4 gives "HUD_score_6",
    // with no banner for five between, and value 15 has an empty name.
    const std::vector<std::string> names = {
        "HUD_score_1",        "HUD_score_2",        "HUD_score_3",     "HUD_score_4",
        "HUD_score_6",        "HUD_Perfect_Over",   "HUD_Hit",         "HUD_Miss",
        "HUD_Hat_Trick",      "HUD_Game_Over",      "HUD_Out_Bowled",  "HUD_Out_LBW",
        "HUD_Out_Caught",     "HUD_Out_Hit_Wicket", "HUD_Out_minus_5", "",
        "HUD_Wicket_Regained"};
    for (int kind = 0; kind <= 16; ++kind)
        EXPECT_EQ(ScoreResultAnimator::animationNameForKind(static_cast<e_HUD_Spine_Animation>(kind), LEVEL_TYPE_CHASE),
                  names[static_cast<size_t>(kind)])
            << kind;
    // The level type changes the name of the six; the four below keeps the same name in time
    // attack.
    EXPECT_EQ(ScoreResultAnimator::animationNameForKind(HUD_score_6, LEVEL_TYPE_TIME_ATTACK),
              "HUD_score_6_time_attack");
    EXPECT_EQ(ScoreResultAnimator::animationNameForKind(HUD_score_4, LEVEL_TYPE_TIME_ATTACK), "HUD_score_4");
    // 17 and -1 lie one step outside the range 0 to 16 on either side. Both must give an empty
    // name.
    EXPECT_EQ(ScoreResultAnimator::animationNameForKind(static_cast<e_HUD_Spine_Animation>(17), LEVEL_TYPE_CHASE), "");
    EXPECT_EQ(ScoreResultAnimator::animationNameForKind(static_cast<e_HUD_Spine_Animation>(-1), LEVEL_TYPE_CHASE), "");
}

TEST_F(ScoreResultAnimatorTest, SixBannerFollowsTheLevelType) {
    start("time_attack");
    animator->playHUDScoreAnimation(HUD_score_6);
    EXPECT_EQ(playing(), "HUD_score_6_time_attack");
}

TEST_F(ScoreResultAnimatorTest, BannerEventsCarryTheCurrentKindInTimelineOrder) {
    start("chase");
    EXPECT_FALSE(animator->isAnimationRunning());
    // The recorder has to exist before the banner starts, or the first events would be missed.
    PostedEvents events(kBannerEvents);
    animator->playHUDScoreAnimation(HUD_score_3);
    EXPECT_EQ(playing(), "HUD_score_3");
    EXPECT_TRUE(animator->isAnimationRunning());
    // At 0.35 s only the update event is out. The next step brings the total to 2.10 s, by which
    // time the middle and the completed events have followed.
    stepSeconds(0.35f);
    ASSERT_EQ(events.names(), std::vector<std::string>{"HUDSpineAnimatorDispatchedUpdateHUDEvent"});
    stepSeconds(1.75f);
    EXPECT_EQ(events.names(),
              (std::vector<std::string>{"HUDSpineAnimatorDispatchedUpdateHUDEvent", "HUDSPineAnimatorMidAnimationEvent",
                                        "HUDSPineAnimatorCompletedAnimationEvent"}));
    // The payload is an address, so this reads the kind stored there now and not a copy taken at
    // posting. Only one banner was played, so every event reads HUD_score_3.
    for (const auto& posted : events.posted)
        EXPECT_EQ(*static_cast<e_HUD_Spine_Animation*>(posted.second), HUD_score_3);
    EXPECT_FALSE(animator->isAnimationRunning());
    EXPECT_TRUE(effectsPlayed().empty());
}

TEST_F(ScoreResultAnimatorTest, OutBannerReachesItsOutPointAndCaughtCheers) {
    start("chase");
    PostedEvents events(kBannerEvents);
    animator->playHUDScoreAnimation(HUD_Out_Caught);
    EXPECT_EQ(playing(), "HUD_Out_Caught");
    // The cheer is expected from the play call itself, before any time has passed. The three runs
    // in the test above play no effect at all.
    EXPECT_EQ(effectsPlayed(), std::vector<std::string>{"cheering_large.wav"});
    stepSeconds(1.25f);
    EXPECT_EQ(events.posted.back().first, "HUDSPineAnimatorOutAnimationEvent");
    EXPECT_EQ(*static_cast<e_HUD_Spine_Animation*>(events.posted.back().second), HUD_Out_Caught);
}

TEST_F(ScoreResultAnimatorTest, RegainedBannerMidEventPointsToItsKind) {
    start("chase");
    animator->playHUDScoreAnimation(HUD_Out_Bowled);
    stepSeconds(0.5f);
    animator->stop();
    EXPECT_FALSE(animator->isAnimationRunning());
    // Recording starts only after the first banner was stopped, so its update event is not in the
    // list and entry 0 belongs to the regained banner.
    PostedEvents events(kBannerEvents);
    animator->playHUDScoreAnimation(HUD_Wicket_Regained);
    stepSeconds(1.05f);
    // This must be an ASSERT: the next line reads entry 0, which exists only if the list has its
    // one event. There is no update event before it for this kind.
    ASSERT_EQ(events.names(), std::vector<std::string>{"HUDSPineAnimatorMidAnimationEvent"});
    EXPECT_EQ(*static_cast<e_HUD_Spine_Animation*>(events.posted[0].second), HUD_Wicket_Regained);
    EXPECT_EQ(animator->getCurrentAnimation(), HUD_Wicket_Regained);
}

TEST_F(ScoreResultAnimatorTest, DotBallShowsNoBanner) {
    start("chase");
    PostedEvents events(kBannerEvents);
    animator->playHUDScoreAnimation(HUD_None);
    EXPECT_FALSE(animator->isAnimationRunning());
    EXPECT_EQ(playing(), "");
    // 2.5 s is longer than the 2.10 s in which the three-run banner finishes, so a late event
    // would show up here too.
    stepSeconds(2.5f);
    EXPECT_TRUE(events.posted.empty());
}

TEST_F(ScoreResultAnimatorTest, StopEndsTheBannerAndItsEvents) {
    start("chase");
    PostedEvents events(kBannerEvents);
    animator->playHUDScoreAnimation(HUD_score_4);
    // Half a second is past the update event, so that one stays in the list. The 2 s after the
    // stop would be enough for the middle and completed events, and neither may come.
    stepSeconds(0.5f);
    animator->stop();
    EXPECT_FALSE(animator->isAnimationRunning());
    EXPECT_EQ(playing(), "");
    stepSeconds(2.0f);
    EXPECT_EQ(events.names(), std::vector<std::string>{"HUDSpineAnimatorDispatchedUpdateHUDEvent"});
}

TEST_F(ScoreResultAnimatorTest, ANewBannerOverAPlayingOneStillCountsAsRunning) {
    start("chase");
    animator->playHUDScoreAnimation(HUD_score_1);
    stepSeconds(0.5f);
    // There is no stop in between: the second call replaces the name on track 0 and the flag has
    // to stay set.
    animator->playHUDScoreAnimation(HUD_Hat_Trick);
    EXPECT_TRUE(animator->isAnimationRunning());
    EXPECT_EQ(playing(), "HUD_Hat_Trick");
}

TEST_F(ScoreResultAnimatorTest, PausedBannerHoldsItsEvents) {
    start("chase");
    PostedEvents events(kBannerEvents);
    animator->playHUDScoreAnimation(HUD_score_2);
    animator->pause();
    // One second would be ample for the update event, which needs 0.35 s. After the resume the
    // full 0.35 s is stepped again, because the paused time does not count.
    stepSeconds(1.0f);
    EXPECT_TRUE(events.posted.empty());
    animator->resume();
    stepSeconds(0.35f);
    EXPECT_EQ(events.count("HUDSpineAnimatorDispatchedUpdateHUDEvent"), 1);
}

TEST_F(ScoreResultAnimatorTest, LeavingTheStageDropsTheSkeleton) {
    start("chase");
    // The position is copied, as the skeleton is gone further down. It stands at half the width
    // and 0.5375 of the height: 537.5 in an animator 1000 high.
    const eng::Vec2 place = animator->getSkeleton()->getPosition();
    EXPECT_FLOAT_EQ(place.x, animator->getContentSize().width / 2.0f);
    EXPECT_FLOAT_EQ(place.y, animator->getContentSize().height * 0.5375f);
    animator->removeFromParent();
    // From here on playing() cannot be used, since it goes through the skeleton. A play call
    // without one must leave the flag unset.
    EXPECT_EQ(animator->getSkeleton(), nullptr);
    animator->playHUDScoreAnimation(HUD_score_1);
    EXPECT_FALSE(animator->isAnimationRunning());
    // The destructor's lines are expected in the log after this step, so the animator pointer must
    // not be used below it.
    step(1);
    EXPECT_TRUE(logs->hasLine("ScoreResultAnimator destructor called"));
    EXPECT_TRUE(logs->hasLine("DESTRUCTOR FINISH: ScoreResultAnimator"));
}

}  // namespace
