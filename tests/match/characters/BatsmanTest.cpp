// The batsman figures: skins by who is at each end, the stance choice, the
// timing shift of a shot, the out sequence, the milestones and the events
// the striker posts.
#include <string>
#include <vector>

#include "Classes/TeamManager/CPlayerData.h"
#include "KX-Engine/Classes/KX-Engine/EngineEntities/Batsman.h"
#include "KX-Engine/Classes/KX-Engine/EngineEntities/Player.h"
#include "KX-Engine/Classes/KX-Engine/GameState/Singletons/TManager.h"
#include "engine/Director.h"
#include "engine/EventDispatcher.h"
#include "engine/Random.h"
#include "engine/Scene.h"
#include "engine/SkeletonAnimation.h"
#include "match/characters/CharacterTest.h"

namespace {

using chartest::CharacterTest;
using chartest::PostedEvents;

// Checks the batsman figures by the animation on track 0 of their skeleton, the number of entries
// queued behind it and the events they post. The fixture starts a level first, because the figures
// take their skins from the team manager's batsmen. Random stance choices are made repeatable by
// scripting the draws, and delays and skeleton events are reached by stepping frames. These three
// names are the ones PostedEvents listens for, so comparing its list with an exact sequence also
// shows that none of the others was posted.
const std::vector<std::string> kBatsmanEvents = {"batsmanCompletedShotEvent", "batsmanCompletedAnimationEvent",
                                                 "batsmanCompletedWalkOffAnimation"};

class BatsmanTest : public CharacterTest {
protected:
    void SetUp() override {
        CharacterTest::SetUp();
        startLevel("chase");
    }

    Batsman* addBatsman(e_BatsmanType type) {
        Batsman* batsman = Batsman::create(type);
        // A figure that could not be created is handed back as null and not added, leaving the
        // check to the test.
        if (batsman) scene->addChild(batsman);
        return batsman;
    }

    static std::string playing(Batsman* batsman) {
        eng::SkeletonTrackEntry* entry = batsman->getSkeleton()->getCurrent(0);
        // An empty track gives an empty name, so callers can compare without a null check.
        return entry ? entry->getAnimationName() : "";
    }

    static std::string strikerName() {
        return TManager::getInstance()->getOnStrikeBatsman()->getPlayerData()->getPlayerName();
    }
};

TEST_F(BatsmanTest, EachFigureWearsTheSkinOfTheFeaturedBatsmanAtItsEnd) {
    ASSERT_EQ(strikerName(), "O.Quarne");
    Batsman* striker = addBatsman(BATSMAN_TYPE_STRIKER);
    Batsman* nonStriker = addBatsman(BATSMAN_TYPE_NON_STRIKER);
    ASSERT_NE(striker, nullptr);
    ASSERT_NE(nonStriker, nullptr);
    // The two ends use different skin sets: the striker's names start with batter_, the
    // non-striker's are plain. After a strike rotation both the player and the form of the name
    // change.
    EXPECT_EQ(striker->getSkeleton()->getSkinName(), "batter_orsel");
    EXPECT_EQ(nonStriker->getSkeleton()->getSkinName(), "Tavin");
    EXPECT_EQ(playing(striker), "stance_idle");
    EXPECT_TRUE(striker->getSkeleton()->getCurrent(0)->isLoop());
    EXPECT_EQ(playing(nonStriker), "Idle");
    EXPECT_EQ(striker->getBatsmanStepping(), BATSMAN_STEPPED_BRACED);
    EXPECT_FALSE(striker->getIsAnimationRunning());

    // The same players at the crease change nothing; a strike rotation swaps both skins once.
    EXPECT_FALSE(striker->updateBatsmanColorAndItems());
    TManager::getInstance()->rotateStrike();
    EXPECT_TRUE(striker->updateBatsmanColorAndItems());
    EXPECT_TRUE(nonStriker->updateBatsmanColorAndItems());
    EXPECT_EQ(striker->getSkeleton()->getSkinName(), "batter_tavin");
    EXPECT_EQ(nonStriker->getSkeleton()->getSkinName(), "Orsel");
    EXPECT_FALSE(striker->updateBatsmanColorAndItems());
    EXPECT_FALSE(nonStriker->setBatsmanSkin());
}

TEST_F(BatsmanTest, FigureWithAGivenSkinNeedsANonEmptyName) {
    Batsman* chosen = Batsman::create(BATSMAN_TYPE_STRIKER, "batter_tavin");
    ASSERT_NE(chosen, nullptr);
    EXPECT_EQ(chosen->getSkinName(), "batter_tavin");
    // Asking for the skin already worn is no change. Without an argument the skin comes from the
    // team manager again, which replaces the one given at creation.
    EXPECT_FALSE(chosen->updateBatsmanSkin("batter_tavin"));
    EXPECT_TRUE(chosen->updateBatsmanSkin());  // back to the striker's own, O.Quarne's
    EXPECT_EQ(chosen->getSkeleton()->getSkinName(), "batter_orsel");

    EXPECT_EQ(Batsman::create(BATSMAN_TYPE_STRIKER, ""), nullptr);
    EXPECT_TRUE(logs->contains("ERROR: Invalid input argument passed to Batsman::init"));
}

struct StanceCase {
    const char* name;
    bool flair;
    std::vector<uint32_t> draws;
    e_BatsmanStepped stepping;
    const char* animation;
};

class BatsmanStanceTest : public BatsmanTest, public ::testing::WithParamInterface<StanceCase> {};

TEST_P(BatsmanStanceTest, DrawsChooseTheStance) {
    const StanceCase& c = GetParam();
    Batsman* striker = addBatsman(BATSMAN_TYPE_STRIKER);
    // The script must be in place before the stance is played, since the draws happen inside that
    // call.
    eng::random::scriptUniform32(c.draws);
    const uint64_t before = eng::random::uniform32DrawCount();
    striker->playStanceAnimation(c.flair);
    EXPECT_EQ(striker->getBatsmanStepping(), c.stepping);
    EXPECT_EQ(playing(striker), c.animation);
    EXPECT_FALSE(striker->getSkeleton()->getCurrent(0)->isLoop());
    // Without flair no number may be drawn; that case scripts a 7 which has to stay unused. With
    // flair the whole script is used up: one draw for a brace, two for a step.
    EXPECT_EQ(eng::random::uniform32DrawCount() - before, c.flair ? c.draws.size() : 0u);
}

INSTANTIATE_TEST_SUITE_P(
    Draws, BatsmanStanceTest,
    ::testing::Values(StanceCase{"NoFlairBraces", false, {7}, BATSMAN_STEPPED_BRACED, "stance_brace"},
                      StanceCase{"EvenDrawBraces", true, {4}, BATSMAN_STEPPED_BRACED, "stance_brace"},
                      StanceCase{"OddThenEvenStepsRight", true, {3, 8}, BATSMAN_STEPPED_RIGHT, "flair_step_right"},
                      StanceCase{"OddThenOddStepsLeft", true, {3, 5}, BATSMAN_STEPPED_LEFT, "flair_step_left"}),
    [](const ::testing::TestParamInfo<StanceCase>& info) { return std::string(info.param.name); });

TEST_F(BatsmanTest, StanceSequenceStartsOncePerDelivery) {
    Batsman* striker = addBatsman(BATSMAN_TYPE_STRIKER);
    eng::SkeletonAnimation* skeleton = striker->getSkeleton();
    striker->playStanceSequence();
    EXPECT_EQ(playing(striker), "stance");
    EXPECT_EQ(skeleton->getQueuedCount(0), 1u);

    // The five-second delay keeps the out sequence itself away, so the stance goes on playing and
    // only the flag changes.
    striker->playGotOutAnimation(5.0f);  // sets the busy flag
    ASSERT_TRUE(striker->getIsAnimationRunning());
    step(6);
    striker->playStanceSequence();
    EXPECT_FALSE(striker->getIsAnimationRunning());
    EXPECT_EQ(playing(striker), "stance");
    // Six frames are about 0.1 s of play. A restart would have put the track time back to 0, below
    // this limit.
    EXPECT_GT(skeleton->getCurrent(0)->getTrackTime(), 0.05f);  // not restarted
    striker->addStanceSequence();
    // The sequence is already under way, so adding it again must not queue a second copy.
    EXPECT_EQ(skeleton->getQueuedCount(0), 1u);

    // The stance choice ends the sequence; the next ball's stance is queued behind what plays.
    striker->playStanceAnimation(false);
    striker->addStanceSequence();
    EXPECT_EQ(playing(striker), "stance_brace");
    EXPECT_EQ(skeleton->getQueuedCount(0), 2u);
}

// An early shot waits, which shows as a delay; a late one begins part of the way in, which shows
// as track time. The result sets how much.
struct ShotCase {
    const char* name;
    int result;
    bool early;
    float delay;
    float trackTime;
};

class BatsmanShotTest : public BatsmanTest, public ::testing::WithParamInterface<ShotCase> {};

TEST_P(BatsmanShotTest, TimingShiftsTheShot) {
    const ShotCase& c = GetParam();
    Batsman* striker = addBatsman(BATSMAN_TYPE_STRIKER);
    striker->playShotAnimation("cut", c.result, c.early);
    eng::SkeletonTrackEntry* entry = striker->getSkeleton()->getCurrent(0);
    ASSERT_NE(entry, nullptr);
    EXPECT_EQ(entry->getAnimationName(), "cut");
    EXPECT_FALSE(entry->isLoop());
    EXPECT_NEAR(entry->getDelay(), c.delay, 1e-5);
    EXPECT_NEAR(entry->getTrackTime(), c.trackTime, 1e-5);
    EXPECT_TRUE(logs->hasLine("HITTING_MATRIX_TESTING: Batsman playing animation: cut"));
}

INSTANTIATE_TEST_SUITE_P(
    Results, BatsmanShotTest,
    ::testing::Values(ShotCase{"LateSingle", 1, false, 0.0f, 0.1332f}, ShotCase{"EarlyFour", 4, true, 0.0333f, 0.0f},
                      ShotCase{"LateWicket", -1, false, 0.0f, 0.1665f}, ShotCase{"LateDot", 0, false, 0.0f, 0.1665f},
                      ShotCase{"EarlySix", 6, true, 0.0f, 0.0f}, ShotCase{"LateSix", 6, false, 0.0f, 0.0f}),
    [](const ::testing::TestParamInfo<ShotCase>& info) { return std::string(info.param.name); });

TEST_F(BatsmanTest, ShotStandsWhereTheStanceStepped) {
    Batsman* striker = addBatsman(BATSMAN_TYPE_STRIKER);
    const float centreX = striker->getContentSize().width / 2.0f;
    const float centreY = striker->getContentSize().height / 2.0f;
    // Draws 1 and 2 step right, 1 and 1 step left, 0 braces. All three run on the same figure, so
    // the shift has to be taken from the centre: adding it to the last position would give 101 in
    // the second round, not -78.
    for (auto [draws, shift] :
         std::vector<std::pair<std::vector<uint32_t>, float>>{{{1, 2}, 179.0f}, {{1, 1}, -78.0f}, {{0}, 0.0f}}) {
        eng::random::scriptUniform32(draws);
        striker->playStanceAnimation(true);
        striker->playShotAnimation("pull", false);
        EXPECT_FLOAT_EQ(striker->getSkeleton()->getPositionX(), centreX + shift);
        EXPECT_FLOAT_EQ(striker->getSkeleton()->getPositionY(), centreY);
        EXPECT_FALSE(striker->getSkeleton()->getCurrent(0)->isLoop());
    }
    // The default pose stands him back in the middle.
    striker->setBatsmanToDefaultPose();
    EXPECT_FLOAT_EQ(striker->getSkeleton()->getPositionX(), centreX);
    EXPECT_EQ(playing(striker), "stance_idle");
}

TEST_F(BatsmanTest, ShotPostsItsCompletionFromTheSkeletonEvent) {
    Batsman* striker = addBatsman(BATSMAN_TYPE_STRIKER);
    PostedEvents events(kBatsmanEvents);
    // Starting 0.0999 s in leaves about 1.3 s to the event, so it falls between the check after
    // 1.2 s and the one after 1.4 s.
    striker->playShotAnimation("cut", 2, false);  // starts 0.0999 s in; "shot_completed" at 1.4 s
    stepSeconds(1.2f);
    EXPECT_TRUE(events.posted.empty());
    stepSeconds(0.2f);
    ASSERT_EQ(events.names(), std::vector<std::string>{"batsmanCompletedShotEvent"});
    EXPECT_EQ(events.posted[0].second, nullptr);
}

TEST_F(BatsmanTest, OutSequenceWalksOffThenBackOnAndEndsBusy) {
    Batsman* striker = addBatsman(BATSMAN_TYPE_STRIKER);
    PostedEvents events(kBatsmanEvents);
    striker->playShotAnimation("cut", -1, false);
    striker->playGotOutAnimation(0.0f);
    EXPECT_TRUE(striker->getIsAnimationRunning());
    std::vector<std::string> seen;
    // Eight seconds sampled once a frame. A name is kept only when it differs from the last one
    // kept, and an empty track is skipped, so seen lists the animations in playing order.
    for (int frame = 0; frame < 60 * 8; ++frame) {
        step(1);
        const std::string now = playing(striker);
        if (!now.empty() && (seen.empty() || seen.back() != now)) seen.push_back(now);
    }
    EXPECT_EQ(seen, (std::vector<std::string>{"cut", "out_walk_off", "walk_on", "stance_taking_guard"}));
    // The completion event comes last, after the walk back on; the flag is clear once it has been
    // posted.
    EXPECT_EQ(events.names(), (std::vector<std::string>{"batsmanCompletedShotEvent", "batsmanCompletedWalkOffAnimation",
                                                        "batsmanCompletedAnimationEvent"}));
    EXPECT_FALSE(striker->getIsAnimationRunning());
}

TEST_F(BatsmanTest, WalkOffAloneLeavesTheBusyFlag) {
    Batsman* striker = addBatsman(BATSMAN_TYPE_STRIKER);
    PostedEvents events(kBatsmanEvents);
    striker->playWalkOffAnimation(0.5f);
    EXPECT_FALSE(striker->getIsAnimationRunning());
    stepSeconds(0.4f);
    // 0.4 s is still inside the half-second delay, so the walk-off has not been queued.
    EXPECT_EQ(striker->getSkeleton()->getQueuedCount(0), 0u);
    stepSeconds(5.0f);
    // Alone, the walk-off posts just its own event and not the completion event that closes the
    // full out sequence. Nothing follows it, so the track runs empty.
    EXPECT_EQ(events.names(), std::vector<std::string>{"batsmanCompletedWalkOffAnimation"});
    EXPECT_EQ(striker->getSkeleton()->getCurrent(0), nullptr);
}

TEST_F(BatsmanTest, PauseHoldsTheAnimationAndThePendingOutSequence) {
    Batsman* striker = addBatsman(BATSMAN_TYPE_STRIKER);
    striker->playGotOutAnimation(0.2f);
    striker->pause();
    EXPECT_FLOAT_EQ(striker->getSkeleton()->getTimeScale(), 0.0f);
    const float heldAt = striker->getSkeleton()->getCurrent(0)->getTrackTime();
    // Five times the 0.2 s delay passes while paused. If the pending sequence did not stop with
    // the node, its animations would be queued by now.
    stepSeconds(1.0f);
    EXPECT_FLOAT_EQ(striker->getSkeleton()->getCurrent(0)->getTrackTime(), heldAt);
    EXPECT_EQ(striker->getSkeleton()->getQueuedCount(0), 0u);
    striker->resume();
    EXPECT_FLOAT_EQ(striker->getSkeleton()->getTimeScale(), 1.0f);
    stepSeconds(0.3f);
    // The delay counts again after resume and 0.3 s is enough to pass it. Three animations then
    // wait: walking off, walking on and taking guard.
    EXPECT_EQ(striker->getSkeleton()->getQueuedCount(0), 3u);
}

struct MilestoneCase {
    const char* levelType;
    const char* event;
    const char* celebration;  // "" when the level type celebrates nothing
};

// Built on CharacterTest and not on BatsmanTest, whose setup would already have started a chase
// level; here the level type comes from the case.
class BatsmanMilestoneTest : public CharacterTest, public ::testing::WithParamInterface<MilestoneCase> {};

TEST_P(BatsmanMilestoneTest, MilestoneCelebratesOutsideTheArcadeModes) {
    const MilestoneCase& c = GetParam();
    startLevel(c.levelType);
    Batsman* striker = Batsman::create(BATSMAN_TYPE_STRIKER);
    scene->addChild(striker);
    PostedEvents events(kBatsmanEvents);
    eng::Director::getInstance()->getEventDispatcher()->dispatchCustomEvent(c.event);
    const std::string celebration = c.celebration;
    // The flag is set during the dispatch itself, with no frame stepped in between. One further
    // entry is queued on the track behind what plays.
    EXPECT_EQ(striker->getIsAnimationRunning(), !celebration.empty());
    EXPECT_EQ(striker->getSkeleton()->getQueuedCount(0), celebration.empty() ? 0u : 1u);
    stepSeconds(6.0f);
    if (celebration.empty()) {
        EXPECT_TRUE(events.posted.empty());
        // Checked after six seconds, so an event or a cheer that came late would be caught as
        // well.
        EXPECT_TRUE(effectsPlayed().empty());
        return;
    }
    EXPECT_EQ(events.names(), std::vector<std::string>{"batsmanCompletedAnimationEvent"});
    EXPECT_FALSE(striker->getIsAnimationRunning());
    // The celebration's "sfx_cheering_large" event plays the cheer.
    EXPECT_EQ(effectsPlayed(), std::vector<std::string>{"cheering_large.wav"});
}

INSTANTIATE_TEST_SUITE_P(LevelTypes, BatsmanMilestoneTest,
                         ::testing::Values(MilestoneCase{"chase", "BatsmanScoredCentury", "celebration"},
                                           MilestoneCase{"slog", "BatsmanScoreFifty", "celebration_fifty"},
                                           MilestoneCase{"survive", "batsmanScored63NotOut", "celebration_small"},
                                           MilestoneCase{"six_derby", "BatsmanScoreFifty", ""},
                                           MilestoneCase{"no_dots", "BatsmanScoredCentury", ""},
                                           MilestoneCase{"time_attack", "batsmanScored63NotOut", ""},
                                           MilestoneCase{"last_man_standing", "BatsmanScoreFifty", ""}));

TEST_F(BatsmanTest, DestroyedFigureHearsNoMoreMilestones) {
    Batsman* striker = addBatsman(BATSMAN_TYPE_STRIKER);
    Batsman* nonStriker = addBatsman(BATSMAN_TYPE_NON_STRIKER);
    striker->removeFromParent();
    nonStriker->removeFromParent();
    step(1);
    // Counted after a frame has passed: one line for each of the two figures, so both are gone
    // before the event below is sent.
    EXPECT_EQ(logs->count("DESTRUCTOR FINISH: Batsman"), 2);
    // There is no check after this. A listener left behind would be called for a destroyed figure,
    // so the test relies on the dispatch simply returning.
    eng::Director::getInstance()->getEventDispatcher()->dispatchCustomEvent("BatsmanScoredCentury");
}

}  // namespace
