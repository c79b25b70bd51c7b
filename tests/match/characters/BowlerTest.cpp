// The bowler: waiting pose and run-up by bowling style, the run-up's events,
// kit colours, the red ball, the appeal and his two places.
#include <string>
#include <vector>

#include "KX-Common/Utilities/support.h"
#include "KX-Engine/Classes/KX-Engine/EngineEntities/Bowler.h"
#include "engine/FileUtils.h"
#include "engine/Scene.h"
#include "engine/SkeletonAnimation.h"
#include "engine/String.h"
#include "match/characters/CharacterTest.h"

namespace {

using chartest::CharacterTest;
using chartest::PostedEvents;

// The run-up tests listen for these names. Their order here does not matter, because PostedEvents
// records posts in the order they are dispatched.
const std::vector<std::string> kRunUpEvents = {"bowlerThrownBall", "batsmanStanceEvent", "fielderCrouchEvent"};

class BowlerTest : public CharacterTest {
protected:
    // The bowler goes into the running scene so that stepping frames advances him. Call this after
    // startLevel: he takes his waiting pose from the current over as he is created, with no play
    // call. A failed create comes back as null.
    Bowler* addBowler() {
        Bowler* bowler = Bowler::create();
        if (bowler) scene->addChild(bowler);
        return bowler;
    }
    // Reads track 0 only. An empty track gives "", so a test can tell that nothing plays without
    // touching a null entry.
    static std::string playing(Bowler* bowler) {
        eng::SkeletonTrackEntry* entry = bowler->getSkeleton()->getCurrent(0);
        return entry ? entry->getAnimationName() : "";
    }
    // The setup colour is the one a slot takes in the setup pose, which may differ from what it
    // shows now; getSlotColor reads the latter. The slot must exist in the skeleton, since the
    // lookup is dereferenced directly.
    static eng::Color4F setupColor(Bowler* bowler, const std::string& slot) {
        return bowler->getSkeleton()->findSlotData(slot)->setupColor;
    }
    // Hex gives bytes and the skeleton holds floats, so each channel is divided by 255: "D62828"
    // expects 214/255, 40/255 and 40/255. Alpha is not compared.
    static void expectColor(const eng::Color4F& actual, const std::string& hex) {
        const eng::Color3B expected = convertToColorFromHEX(hex);
        EXPECT_FLOAT_EQ(actual.r, expected.r / 255.0f) << hex;
        EXPECT_FLOAT_EQ(actual.g, expected.g / 255.0f) << hex;
        EXPECT_FLOAT_EQ(actual.b, expected.b / 255.0f) << hex;
    }
};

struct StyleCase {
    const char* style;
    const char* waiting;
    const char* runUp;
};

// The two name lookups are static and need neither a match nor a scene, so this suite skips the
// heavier character fixture.
class BowlerStyleTest : public ::testing::TestWithParam<StyleCase> {};

TEST_P(BowlerStyleTest, StyleNamesItsWaitingPoseAndRunUp) {
    EXPECT_EQ(Bowler::waitingAnimationForStyle(GetParam().style), GetParam().waiting);
    EXPECT_EQ(Bowler::runUpAnimationForStyle(GetParam().style), GetParam().runUp);
}

// The swing variants collapse to "Fast" for both names. A style without a waiting pose of its own
// falls back to "Medium_wait", yet its run-up keeps the style's own name, so the empty style gives
// an empty run-up.
INSTANTIATE_TEST_SUITE_P(
    Styles, BowlerStyleTest,
    ::testing::Values(StyleCase{"Fast", "Fast_wait", "Fast"}, StyleCase{"FastSwing", "Fast_wait", "Fast"},
                      StyleCase{"FastReverseSwing", "Fast_wait", "Fast"}, StyleCase{"Medium", "Medium_wait", "Medium"},
                      StyleCase{"Slow", "Slow_wait", "Slow"},
                      StyleCase{"SlowBeginner", "SlowBeginner_wait", "SlowBeginner"},
                      StyleCase{"FingerSpin", "FingerSpin_wait", "FingerSpin"},
                      StyleCase{"WristSpin", "WristSpin_wait", "WristSpin"},
                      StyleCase{"Catch_legside_slog_out", "Medium_wait", "Catch_legside_slog_out"},
                      StyleCase{"NetBowler_1", "Medium_wait", "NetBowler_1"}, StyleCase{"", "Medium_wait", ""}));

struct OverBowlerCase {
    const char* team;
    const char* bowlingIndex;
    const char* waiting;  // the over's bowler: "FingerSpin_T20", "FastReverseSwing", "Medium"
};

// The fixture already derives from the gtest Test class, so the parameter comes through
// WithParamInterface; TestWithParam would bring in a second Test base.
class BowlerWaitingPoseTest : public BowlerTest, public ::testing::WithParamInterface<OverBowlerCase> {};

TEST_P(BowlerWaitingPoseTest, WaitsInThePoseOfTheOversBowler) {
    matchtest::LevelShape shape;
    shape.bowlingTeam = GetParam().team;
    shape.bowlingIndex = GetParam().bowlingIndex;
    startLevel(shape);
    Bowler* bowler = addBowler();
    ASSERT_NE(bowler, nullptr);
    EXPECT_EQ(bowler->getSkeleton()->getSkinName(), "Bowler_Male");
    EXPECT_EQ(playing(bowler), GetParam().waiting);
    EXPECT_FALSE(bowler->getSkeleton()->getCurrent(0)->isLoop());
    // Another animation is played first so that the reset has something to undo. Even for the
    // "Medium" bowler the run-up "Medium" differs from the pose "Medium_wait", so a reset that did
    // nothing would show.
    bowler->playBowlerAnimation("Medium", "white");
    bowler->resetBowlerAnimation();
    EXPECT_EQ(playing(bowler), GetParam().waiting);
}

// The first case also covers a style with a suffix: "FingerSpin_T20" still waits in
// "FingerSpin_wait". The second maps "FastReverseSwing" to "Fast_wait".
INSTANTIATE_TEST_SUITE_P(Teams, BowlerWaitingPoseTest,
                         ::testing::Values(OverBowlerCase{"sl", "4,1", "FingerSpin_wait"},
                                           OverBowlerCase{"pak", "2,1", "Fast_wait"},
                                           OverBowlerCase{"zim", "1,2", "Medium_wait"}));

TEST_F(BowlerTest, RunUpPostsStanceCrouchesAndReleaseInTimelineOrder) {
    startLevel("chase");
    Bowler* bowler = addBowler();
    // The listeners must exist before the run-up starts, or early posts would be lost. Only the
    // crouch event is named as carrying text, because the other two post null user data.
    PostedEvents events(kRunUpEvents, {"fielderCrouchEvent"});
    bowler->playBowlerAnimation("FastSwing", "white");
    EXPECT_EQ(playing(bowler), "Fast");
    stepSeconds(0.5f);
    EXPECT_TRUE(events.posted.empty());
    stepSeconds(2.0f);
    // By 2.5 s in all, the stance has come first, then one crouch for each of five fielders, and
    // the release last.
    EXPECT_EQ(events.names(),
              (std::vector<std::string>{"batsmanStanceEvent", "fielderCrouchEvent", "fielderCrouchEvent",
                                        "fielderCrouchEvent", "fielderCrouchEvent", "fielderCrouchEvent",
                                        "bowlerThrownBall"}));
    // These texts were copied during each dispatch. The crouch pointers in posted must not be read
    // here, since their strings are gone once the frame ends.
    EXPECT_EQ(events.texts, (std::vector<std::string>{"react_crouch_coverFielder", "react_crouch_longOnFielder",
                                                      "react_crouch_midOffFielder", "react_crouch_midOnFielder",
                                                      "react_crouch_midWicketFielder"}));
    EXPECT_EQ(events.posted.front().second, nullptr);
    EXPECT_EQ(events.posted.back().second, nullptr);
}

TEST_F(BowlerTest, KitColoursComeFromTheBowlingTeamAndTheOversBowler) {
    matchtest::LevelShape shape;
    shape.bowlingTeam = "zim";
    shape.bowlingIndex = "1,2";  // T.Salwick: skin F1C27D, hair 8B5A2B
    startLevel(shape);
    Bowler* bowler = addBowler();
    bowler->colorBowler();
    expectColor(setupColor(bowler, "torso"), "D62828");
    expectColor(setupColor(bowler, "torso_top"), "009739");
    expectColor(setupColor(bowler, "sleeve_right"), "009739");
    expectColor(setupColor(bowler, "pants_side"), "FCD116");
    // This reads the current slot colour rather than the setup colour, so it fails if colorBowler
    // only changes the setup data.
    expectColor(bowler->getSkeleton()->getSlotColor("pants_left"), "D62828");  // shown at once
    // Skin and hair follow the over's bowler and not his team, and they are tinted by this
    // separate call.
    bowler->colorBowlerSkin();
    expectColor(setupColor(bowler, "skin_head"), "F1C27D");
    expectColor(setupColor(bowler, "hair"), "8B5A2B");
}

TEST_F(BowlerTest, OnlyARedBallColourTintsTheBall) {
    startLevel("chase");
    Bowler* bowler = addBowler();
    bowler->playBowlerAnimation("Catch_legside_slog_out", "white");
    EXPECT_EQ(playing(bowler), "Catch_legside_slog_out");
    expectColor(setupColor(bowler, "ball"), "FFFFFF");
    // The colour is compared with its case: "Red" leaves the ball white, and only "red" turns it
    // to B50000. The red case comes last so that the white checks before it start from an untinted
    // ball.
    bowler->playBowlerAnimation("Medium", "Red");
    expectColor(setupColor(bowler, "ball"), "FFFFFF");
    bowler->playBowlerAnimation("Medium", "red");
    EXPECT_EQ(playing(bowler), "Medium");
    expectColor(bowler->getSkeleton()->getSlotColor("ball"), "B50000");
}

TEST_F(BowlerTest, AppealFollowsItsDelayUnlessTheBowlerIsReset) {
    startLevel("chase");
    Bowler* bowler = addBowler();
    bowler->playAppealAnimation(0.6f);
    // After 0.5 s the 0.6 s delay is still running; the next step brings the total to 0.7 s and
    // the appeal has begun.
    stepSeconds(0.5f);
    EXPECT_EQ(playing(bowler), "Medium_wait");
    stepSeconds(0.2f);
    EXPECT_EQ(playing(bowler), "Out_Appeal");

    bowler->playAppealAnimation(0.6f);
    bowler->pause();
    stepSeconds(1.0f);
    // The reset arrives while the bowler is paused, so it has to drop an appeal that is waiting
    // and not running. The 0.7 s stepped after resuming outlasts the 0.6 s delay, so an appeal
    // that survived would show.
    bowler->resetBowlerAnimation();
    bowler->resume();
    stepSeconds(0.7f);
    EXPECT_EQ(playing(bowler), "Medium_wait");
}

TEST_F(BowlerTest, PositionShiftsLeftOfTheMiddleAndBack) {
    startLevel("chase");
    Bowler* bowler = addBowler();
    // The size is fixed first because the positions follow from it: the middle of 1536 by 2048 is
    // 768, 1024. With true, x becomes 475, which is 293 left of the middle, and y stays as it was;
    // with false, both go to the middle.
    bowler->setContentSize(eng::Size(1536, 2048));
    const float y = bowler->getSkeleton()->getPositionY();
    bowler->setBowlerPosition(true);
    EXPECT_FLOAT_EQ(bowler->getSkeleton()->getPositionX(), 475.0f);
    EXPECT_FLOAT_EQ(bowler->getSkeleton()->getPositionY(), y);
    bowler->setBowlerPosition(false);
    EXPECT_FLOAT_EQ(bowler->getSkeleton()->getPositionX(), 768.0f);
    EXPECT_FLOAT_EQ(bowler->getSkeleton()->getPositionY(), 1024.0f);
}

// A run-up whose timeline holds names that only look like the real events.
TEST_F(BowlerTest, LookalikeEventNamesPostNothing) {
    startLevel("chase");
    const std::string dir = kxtest::makeTempDir();
    kxtest::writeFile(dir + "/bowler.atlas", "bowler.png\n");
    // "Medium_wait" has to be present, though empty, because the bowler takes that pose on
    // creation. With no slots, the atlas needs no regions.
    kxtest::writeFile(dir + "/bowler.json", R"({
        "bones": [{"name": "root"}], "slots": [], "skins": {"default": {}, "Bowler_Male": {}},
        "events": {"react_crouch_": {}, "react_crouch_midOnFielder": {}, "sfx_ballThrow": {}, "sfx_": {},
                   "sfx_appeal": {}},
        "animations": {"Medium_wait": {}, "Medium": {"events": [
            {"time": 0.1, "name": "react_crouch_"}, {"time": 0.2, "name": "sfx_ballThrow"},
            {"time": 0.3, "name": "sfx_"}, {"time": 0.4, "name": "react_crouch_midOnFielder"},
            {"time": 0.5, "name": "sfx_appeal"}]}}})");
    std::vector<std::string> paths = eng::FileUtils::getInstance()->getSearchPaths();
    // The temporary directory goes first so that its bowler files are found before the packaged
    // ones, and it must be in place before the bowler is created.
    paths.insert(paths.begin(), dir);
    eng::FileUtils::getInstance()->setSearchPaths(paths);

    Bowler* bowler = addBowler();
    ASSERT_NE(bowler, nullptr);
    PostedEvents events(kRunUpEvents, {"fielderCrouchEvent"});
    bowler->playBowlerAnimation("Medium", "white");
    stepSeconds(0.6f);
    // The bare prefix "react_crouch_" at 0.1 s names no fielder and posts nothing; only the full
    // name at 0.4 s does. The 0.6 s step runs past the last event at 0.5 s.
    EXPECT_EQ(events.names(), std::vector<std::string>{"fielderCrouchEvent"});
    EXPECT_EQ(events.texts, std::vector<std::string>{"react_crouch_midOnFielder"});
    // "sfx_ballThrow" only asks for a sound the match's table does not hold; "sfx_" alone names none.
    EXPECT_EQ(effectsPlayed(), std::vector<std::string>{"appeal.wav"});
    kxtest::removeTree(dir);
}

TEST_F(BowlerTest, DestructorIsLogged) {
    startLevel("chase");
    addBowler()->removeFromParent();
    // The reference from creation lasts until the frame ends, so a frame has to pass before the
    // destructor's line can be in the log.
    step(1);
    EXPECT_TRUE(logs->hasLine("DESTRUCTOR FINISH: Bowler"));
}

}  // namespace
