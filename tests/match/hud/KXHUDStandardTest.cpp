// The standard HUD: what it shows at set-up, how each delivery and each over
// change it, the run-rate read-out, the bowler read-outs and its listeners.
#include <string>
#include <vector>

#include "Classes/TeamManager/CPlayerData.h"
#include "Classes/TeamManager/CTeamData.h"
#include "KX-Common/DataModels/MatchStartData.h"
#include "KX-Engine/Classes/KX-Engine/EngineEntities/Player.h"
#include "KX-Engine/Classes/KX-Engine/EngineEntities/Team.h"
#include "KX-Engine/Classes/KX-Engine/GameState/Singletons/Match.h"
#include "KX-Engine/Classes/KX-Engine/GameState/Singletons/TManager.h"
#include "KX-Engine/Classes/KX-Engine/InGameElements/HUDReadouts.h"
#include "KX-Engine/Classes/KX-Engine/InGameElements/KXHUDStandard.h"
#include "engine/Director.h"
#include "engine/EventDispatcher.h"
#include "engine/Label.h"
#include "engine/Scene.h"
#include "engine/Sprite.h"
#include "match/hud/HUDFixture.h"

namespace {

using matchtest::HUDFixture;
using matchtest::LevelShape;

std::string shortName(Team* team) { return team->getTeamDataModel()->getShortName(); }

// Base of the standard HUD's tests, plain and parameterised. A test starts a match from a
// LevelShape, plays results through the fixture and compares the labels on the batting and bowling
// panels. The helpers read TManager's present state, so they need a started match.
class KXHUDStandardTest : public HUDFixture {
protected:
    // Gives null when TManager holds no HUD or one of another type, so callers assert the result
    // before using it.
    KXHUDStandard* start(const LevelShape& shape, hud_type type = HUD_T1_STANDARD) {
        startWithHud(shape, type);
        return dynamic_cast<KXHUDStandard*>(TManager::getInstance()->getHud());
    }

    // Gives six entries at any point of the over, because a ball not yet bowled shows a single
    // space and not an empty text. Ball labels are numbered from 1.
    static std::vector<std::string> ballTexts(KXHUDStandard* hud) {
        std::vector<std::string> texts;
        for (int ball = 1; ball <= 6; ++ball) texts.push_back(hud->getBallLabel(ball)->getString());
        return texts;
    }

    // The team is looked up afresh on each call, so the name follows whichever side is batting at
    // that moment.
    static std::string batting() { return shortName(TManager::getInstance()->getBattingTeam()); }
    static std::string bowling() { return shortName(TManager::getInstance()->getBowlingTeam()); }
};

// Finds a label by its exact text, leading spaces included, among the panel's direct children.
// Null means that no such label exists, which the set-up cases use to check that the level's overs
// are absent.
eng::Label* labelWithText(eng::Node* panel, const std::string& text) {
    for (eng::Node* child : panel->getChildren())
        if (auto* label = dynamic_cast<eng::Label*>(child); label && label->getString() == text) return label;
    return nullptr;
}

// ---------------------------------------------------------------------------
// Set-up

TEST_F(KXHUDStandardTest, SetUpShowsTheScoreboardOnBothPanels) {
    KXHUDStandard* hud = start(levelOf("chase", 20, 150));
    ASSERT_TRUE(hud);
    EXPECT_EQ(hud->getScoreLabel()->getString(), upper(batting()) + "  0/0");
    EXPECT_EQ(hud->getTargetLabel()->getString(), upper("(" + bowling() + " 150)"));
    EXPECT_EQ(hud->getRateCaptionLabel()->getString(), "CURRENT RR");
    EXPECT_EQ(hud->getRateValueLabel()->getString(), "0.0");
    EXPECT_EQ(hud->getOversLabel()->getString(), "OVERS  0.0");
    EXPECT_EQ(hud->getStrikerNameLabel()->getString(), upper(batsmanAt(0)->getPlayerData()->getLastName()));
    EXPECT_EQ(hud->getNonStrikerNameLabel()->getString(), upper(batsmanAt(1)->getPlayerData()->getLastName()));
    EXPECT_EQ(hud->getStrikerRunsLabel()->getString(), "0");
    EXPECT_EQ(ballTexts(hud), std::vector<std::string>(6, " "));

    // The striker owns the lower line; the batsman lines draw over the panel at z 99 in black.
    EXPECT_EQ(hud->getStrikerNameLabel()->getPosition(), eng::Vec2(80, 99));
    EXPECT_EQ(hud->getNonStrikerRunsLabel()->getPosition(), eng::Vec2(500, 151));
    EXPECT_EQ(hud->getStrikerNameLabel()->getParent(), _battingPanel);
    EXPECT_EQ(hud->getStrikerNameLabel()->getLocalZOrder(), 99);
    EXPECT_EQ(hud->getStrikerNameLabel()->getColor(), eng::Color3B::BLACK);
    EXPECT_EQ(hud->getBowlStyleLabel()->getColor(), eng::Color3B::BLACK);
    EXPECT_EQ(hud->getScoreLabel()->getColor(), eng::Color3B::WHITE);
    EXPECT_EQ(hud->getOversLabel()->getParent(), _bowlingPanel);
    EXPECT_EQ(hud->getBallLabel(6)->getPosition(), eng::Vec2(530, 210));

    // The level's overs stand beside the overs text where it ended at set-up, and stay there.
    eng::Label* totalOvers = labelWithText(_bowlingPanel, "    (20)");
    ASSERT_TRUE(totalOvers);
    // Measured while the text is still "OVERS  0.0". The width has to be taken before the balls
    // below, since "OVERS  10.0" is a longer text and would give another place.
    const float placedAt = hud->getOversLabel()->getContentSize().width + 45;
    EXPECT_FLOAT_EQ(totalOvers->getPositionX(), placedAt);
    // Sixty dots make ten overs, half of the twenty, so the overs text gains a digit while the
    // innings still has balls left.
    for (int ball = 0; ball < 60; ++ball) playBalls({0});
    EXPECT_EQ(hud->getOversLabel()->getString(), "OVERS  10.0");
    EXPECT_FLOAT_EQ(totalOvers->getPositionX(), placedAt);
    // The HUD hangs on the scene under tag 409, the tag by which the last test removes it.
    EXPECT_TRUE(_scene->getChildByTag(409) == hud);
}

struct SetUpCase {
    const char* name;
    const char* type;
    unsigned target;
    bool targetShown;
    bool totalOversShown;
    // False leaves the target out of the level's entry, which is a different case from a target of
    // 0. Cases that don't set it name their target.
    bool hasTarget = true;
};

class KXHUDStandardSetUpTest : public KXHUDStandardTest, public ::testing::WithParamInterface<SetUpCase> {};

// The level's overs are looked for on the bowling panel by their text, "    (2)" for these
// two-over levels, and the lookup must succeed or fail as the case says.
TEST_P(KXHUDStandardSetUpTest, TargetAndLevelOversFollowTheLevelType) {
    const SetUpCase& c = GetParam();
    LevelShape shape = levelOf(c.type, 2, c.target);
    shape.hasTarget = c.hasTarget;
    KXHUDStandard* hud = start(shape);
    ASSERT_TRUE(hud);
    if (c.targetShown) {
        EXPECT_EQ(hud->getTargetLabel()->getString(), upper("(" + bowling() + " " + std::to_string(c.target) + ")"));
    } else {
        // Without a target the set-up text is one space, not an empty string, and the font size is
        // still checked on it. A target of 0 that arrives later by event gives an empty text
        // instead.
        EXPECT_EQ(hud->getTargetLabel()->getString(), " ");
        EXPECT_EQ(hud->getTargetLabel()->getFontSize(), 42.0f);
    }
    EXPECT_EQ(labelWithText(_bowlingPanel, "    (2)") != nullptr, c.totalOversShown);
}

INSTANTIATE_TEST_SUITE_P(
    Levels, KXHUDStandardSetUpTest,
    ::testing::Values(SetUpCase{"Chase", "chase", 40, true, true},
                      SetUpCase{"SlogWithoutTarget", "slog", 0, false, true},
                      SetUpCase{"IndividualSlogHidesItsTarget", "individual_slog_either", 40, false, true},
                      SetUpCase{"InfinitePartnershipHasNoLevelOvers", "infinite_partnership", 0, false, false},
                      // The endless level's entry names no target: it reads as all bits set.
                      SetUpCase{"InfinitePartnershipWithoutATargetShowsNone", "infinite_partnership", 0, false, false,
                                false}),
    [](const ::testing::TestParamInfo<SetUpCase>& info) { return std::string(info.param.name); });

// ---------------------------------------------------------------------------
// Deliveries and overs

TEST_F(KXHUDStandardTest, AThreeShowsOnTheFirstBallAndSlidesTheBatsmenLines) {
    KXHUDStandard* hud = start(levelOf("chase", 2, 30));
    ASSERT_TRUE(hud);
    // Taken before the ball, while the opener is on strike. Three runs are odd and change the
    // strike, so the same name is then expected on the non-striker's label.
    const std::string opener = upper(batsmanAt(0)->getPlayerData()->getLastName());
    playBalls({3});
    EXPECT_EQ(hud->getBallLabel(1)->getString(), "3");
    EXPECT_EQ(hud->getOversLabel()->getString(), "OVERS  0.1");
    EXPECT_EQ(hud->getScoreLabel()->getString(), batting() + "  3/0");

    // The opener ran three and is off strike: his line slides up in 0.5 s, the other down.
    eng::Label* openerRuns = hud->getNonStrikerRunsLabel();
    EXPECT_EQ(hud->getNonStrikerNameLabel()->getString(), opener);
    EXPECT_EQ(openerRuns->getString(), "3");
    // Fifteen steps stop partway through the slide, so the height must lie strictly between the
    // two lines. Sixteen more carry it past the end, where the exact places can be compared.
    stepFrames(15);
    EXPECT_GT(openerRuns->getPositionY(), 99);
    EXPECT_LT(openerRuns->getPositionY(), 151);
    stepFrames(16);
    EXPECT_EQ(openerRuns->getPosition(), eng::Vec2(500, 151));
    EXPECT_EQ(hud->getStrikerNameLabel()->getPosition(), eng::Vec2(80, 99));
}

TEST_F(KXHUDStandardTest, AnOverFillsTheSixBallsAndTheNextOverClearsThem) {
    KXHUDStandard* hud = start(levelOf("slog", 2, 0));
    ASSERT_TRUE(hud);
    playBalls({0, 1, 2, 4, 6, 0});
    EXPECT_EQ(ballTexts(hud), (std::vector<std::string>{".", "1", "2", "4", "6", "."}));
    EXPECT_EQ(hud->getOversLabel()->getString(), "OVERS  1.0");
    // The sixth ball leaves its over on show; starting the next over is what blanks the six
    // labels. The overs text stays at 1.0, since no further ball has been bowled.
    startOver();
    EXPECT_EQ(ballTexts(hud), std::vector<std::string>(6, " "));
    EXPECT_EQ(hud->getOversLabel()->getString(), "OVERS  1.0");
    // A code that is no delivery result writes no ball but still counts.
    playBall(5);
    EXPECT_EQ(hud->getBallLabel(1)->getString(), " ");
    EXPECT_EQ(hud->getOversLabel()->getString(), "OVERS  1.1");
}

// The four comes first so that the runs tell the batsmen apart: the one who is out had 4, so "0"
// on the striker's line belongs to the third batsman. The wicket itself adds no run, which leaves
// 4/1.
TEST_F(KXHUDStandardTest, AWicketShowsWAndTheNewBatsmanFromTheListener) {
    KXHUDStandard* hud = start(levelOf("slog", 2, 0));
    ASSERT_TRUE(hud);
    playBalls({4, -1});
    EXPECT_EQ(hud->getBallLabel(2)->getString(), "W");
    EXPECT_EQ(hud->getStrikerNameLabel()->getString(), upper(batsmanAt(2)->getPlayerData()->getLastName()));
    EXPECT_EQ(hud->getStrikerRunsLabel()->getString(), "0");
    EXPECT_EQ(hud->getScoreLabel()->getString(), batting() + "  4/1");
}

TEST_F(KXHUDStandardTest, AHudBuiltInMidOverShowsTheOverSoFar) {
    ASSERT_TRUE(startMatch(makeLevel(levelOf("slog", 2, 0)), true));
    ASSERT_TRUE(buildHud(HUD_TYPE_NONE));
    // Played before the standard HUD is built, so the texts below come from what the match has
    // kept and not from the HUD's handling of each ball.
    playBalls({2, 0, -1, 6});
    auto* hud = dynamic_cast<KXHUDStandard*>(buildHud(HUD_T2_STANDARD));
    ASSERT_TRUE(hud);
    // The current-over list leaves the wicket out.
    EXPECT_EQ(ballTexts(hud), (std::vector<std::string>{"2", ".", "6", " ", " ", " "}));
    // Four deliveries count here although three ball labels are filled. The runs 2 + 0 + 6 and the
    // one wicket make 8/1.
    EXPECT_EQ(hud->getOversLabel()->getString(), "OVERS  0.4");
    EXPECT_EQ(hud->getScoreLabel()->getString(), batting() + "  8/1");
}

// ---------------------------------------------------------------------------
// Run rate

struct RunRateCase {
    const char* name;
    const char* type;
    int overs;
    // A target of 0 means none. The slog case then shows a projected total where a chase shows the
    // required rate.
    unsigned target;
    // How many balls are played decides which reading the test meets first, because each delivery
    // also updates the rate.
    std::vector<int> results;
    // The read-out after the last ball, then after one more update.
    const char* caption1;
    const char* value1;
    const char* caption2;
    const char* value2;
};

class KXHUDStandardRunRateTest : public KXHUDStandardTest, public ::testing::WithParamInterface<RunRateCase> {};

// The parentheses choose the vector constructor that takes a count and a value. The count must not
// be negative, since the cast would turn it into a huge size.
std::vector<int> repeated(int result, int count) { return std::vector<int>(static_cast<size_t>(count), result); }

// Twenty fours and then forty dots: 80 runs off 60 balls, a current rate of 8.0. In a chase of 150
// over twenty overs that leaves 150 - 80 + 1 = 71 runs.
std::vector<int> eightyOffSixty() {
    std::vector<int> results = repeated(4, 20);
    for (int result : repeated(0, 40)) results.push_back(result);
    return results;
}

// Set-up shows the current rate and each update switches to the other reading where the level has
// one. An odd number of balls therefore ends on the required rate and an even number on the
// current or projected side of the pair: {0} ends on REQUIRED RR, sixty balls on CURRENT RR. The
// call to updateRunRate below makes one more switch without a ball.
TEST_P(KXHUDStandardRunRateTest, ReadingsAlternateAsTheLevelAllows) {
    const RunRateCase& c = GetParam();
    KXHUDStandard* hud = start(levelOf(c.type, c.overs, c.target));
    ASSERT_TRUE(hud);
    for (int result : c.results) playBalls({result});
    EXPECT_EQ(hud->getRateCaptionLabel()->getString(), c.caption1);
    EXPECT_EQ(hud->getRateValueLabel()->getString(), c.value1);
    hud->updateRunRate();
    EXPECT_EQ(hud->getRateCaptionLabel()->getString(), c.caption2);
    EXPECT_EQ(hud->getRateValueLabel()->getString(), c.value2);
}

// Runs needed are the target minus the score plus one. After {0} in a chase of 100, 101 from 5
// balls is far above 36 and shows as "36.0+". With 11 against a target of 10 nothing is needed, so
// the rate is 0.0; with 18 the sum is negative and the read-out keeps to the current rate. In the
// slog, 5 runs off 4 balls is 7.5 an over, and twenty overs of that project to 150.
INSTANTIATE_TEST_SUITE_P(
    Readings, KXHUDStandardRunRateTest,
    ::testing::Values(
        // 71 needed from 60 balls.
        RunRateCase{"CurrentThenRequired", "chase", 20, 150, eightyOffSixty(), "CURRENT RR", "8.0", "REQUIRED RR",
                    "7.1"},
        RunRateCase{
            "RequiredAboveThirtySixIsCapped", "chase", 1, 100, {0}, "REQUIRED RR", "36.0+", "CURRENT RR", "0.0"},
        // Balls out and runs still needed: no division by the balls left.
        RunRateCase{"NoBallLeftWithRunsNeeded",
                    "chase",
                    1,
                    30,
                    {0, 0, 0, 0, 0, 6},
                    "CURRENT RR",
                    "6.0",
                    "REQUIRED RR",
                    "36.0+"},
        // Target 10 reached exactly off the last ball: nothing more is needed.
        RunRateCase{"NothingNeededOffTheLastBall",
                    "chase",
                    1,
                    10,
                    {0, 0, 6, 4, 0, 1},
                    "CURRENT RR",
                    "11.0",
                    "REQUIRED RR",
                    "0.0"},
        RunRateCase{
            "NothingNeededWithBallsLeft", "chase", 2, 10, {6, 4, 1}, "REQUIRED RR", "0.0", "CURRENT RR", "22.0"},
        RunRateCase{"PastTheTargetStaysOnTheCurrentRate",
                    "chase",
                    2,
                    10,
                    {6, 6, 6},
                    "CURRENT RR",
                    "36.0",
                    "CURRENT RR",
                    "36.0"},
        RunRateCase{"ProjectedWithoutTarget", "slog", 20, 0, {4, 1, 0, 0}, "CURRENT RR", "7.5", "PROJECTED", "150"},
        RunRateCase{"IndividualSlogStaysOnTheCurrentRate",
                    "individual_slog_both",
                    2,
                    20,
                    {4},
                    "CURRENT RR",
                    "24.0",
                    "CURRENT RR",
                    "24.0"},
        RunRateCase{"InfinitePartnershipStaysOnTheCurrentRate",
                    "infinite_partnership",
                    2,
                    0,
                    {2},
                    "CURRENT RR",
                    "12.0",
                    "CURRENT RR",
                    "12.0"}),
    [](const ::testing::TestParamInfo<RunRateCase>& info) { return std::string(info.param.name); });

// ---------------------------------------------------------------------------
// Bowler and confidence read-outs

CPlayerData* bowlerRecord(const std::string& style, unsigned rating) {
    // The style goes into the JSON text as it is, so it must hold no quotation marks or
    // backslashes. The rating is written as a string, like the other values of the record.
    return CPlayerData::create(
        convertJsonStringToDictionary(R"({"lastname": "Mbeki", "bowlOrder": "1", "bowlHand": "right", "bowlStyle": ")" +
                                      style + R"(", "bowlRating": ")" + std::to_string(rating) + R"("})"));
}

struct GlowCase {
    const char* name;
    // The rating as stored in the record, before the level number scales it.
    unsigned rating;
    bool glows;
};

class KXHUDStandardGlowTest : public KXHUDStandardTest, public ::testing::WithParamInterface<GlowCase> {};

// At a tenth, 500 comes to exactly 50 and glows, while 499 comes to 49.9 and must not be rounded
// up to the limit.
TEST_P(KXHUDStandardGlowTest, ABowlerRatedFiftyOrMoreGlows) {
    const GlowCase& c = GetParam();
    KXHUDStandard* hud = start(levelOf("slog", 2, 0));
    ASSERT_TRUE(hud);
    ASSERT_TRUE(hud->getBowlerRatingSprite());
    // Level number 10 scales the stored rating by a tenth.
    Player* bowler = Player::create(bowlerRecord("Fast", c.rating), 10);
    // One call refreshes both the glow and the name, and the name appears in capitals though the
    // record has "Mbeki".
    hud->setBowler(bowler);
    EXPECT_EQ(hud->getBowlerRatingSprite()->isVisible(), c.glows);
    EXPECT_EQ(hud->getBowlerNameLabel()->getString(), "MBEKI");
}

INSTANTIATE_TEST_SUITE_P(Ratings, KXHUDStandardGlowTest,
                         ::testing::Values(GlowCase{"JustBelow", 499, false}, GlowCase{"Fifty", 500, true},
                                           GlowCase{"Unrated", 0, false}),
                         [](const ::testing::TestParamInfo<GlowCase>& info) { return std::string(info.param.name); });

// The glow is sampled after every single step, and a picture is noted when it differs from the
// last one noted. The list is then the order of pictures, however many steps each one stays.
TEST_F(KXHUDStandardTest, TheGlowPlaysItsSixFramesForEver) {
    KXHUDStandard* hud = start(levelOf("slog", 2, 0));
    ASSERT_TRUE(hud);
    eng::Sprite* glow = hud->getBowlerRatingSprite();
    ASSERT_TRUE(glow);
    EXPECT_EQ(glow->getParent(), _bowlingPanel);
    EXPECT_EQ(glow->getAnchorPoint(), eng::Vec2(0, 0));
    std::vector<std::string> shown;
    for (int frame = 0; frame < 40; ++frame) {
        stepFrames(1);
        const std::string path = glow->getTexturePath();
        // Passes over a texture that is not one of the numbered frames, so that the list can begin
        // with frame 1.
        if (path.find("_f0") == std::string::npos) continue;
        if (shown.empty() || shown.back() != path) shown.push_back(path);
    }
    // 0.08 s a frame: frames 1 to 6 and round again within 40 frames.
    ASSERT_GE(shown.size(), 7u);
    EXPECT_NE(shown[0].find("HUD_Bowler_Rating_f01.png"), std::string::npos);
    EXPECT_NE(shown[5].find("HUD_Bowler_Rating_f06.png"), std::string::npos);
    // Six pictures at 0.08 s take 0.48 s, and the seventh entry equals the first when the
    // animation starts again instead of stopping.
    EXPECT_EQ(shown[6], shown[0]);
    // Checked after the pictures have changed, so it covers the size the sprite has while the
    // animation runs.
    EXPECT_EQ(glow->getTextureRect().size, eng::Size(588, 314));
}

TEST_F(KXHUDStandardTest, TheBowlStyleComesFromTheBowlCodes) {
    KXHUDStandard* hud = start(levelOf("slog", 2, 0));
    ASSERT_TRUE(hud);
    EXPECT_EQ(hudreadouts::bowlStyleName(Player::create(bowlerRecord("FastSwing", 0), 0)), "FAST SWING");
    // A style that the codes do not hold gives an empty name.
    EXPECT_EQ(hudreadouts::bowlStyleName(Player::create(bowlerRecord("NoSuchStyle", 0), 0)), "");
    Player* bowler = TManager::getInstance()->getCurrentBowler();
    EXPECT_EQ(hud->getBowlStyleLabel()->getString(), hudreadouts::bowlStyleName(bowler));
    // Needed beside the comparison above: with an unknown style both sides would be empty and
    // still equal.
    EXPECT_FALSE(hud->getBowlStyleLabel()->getString().empty());
}

// The confidence is cut down to whole tenths and held between 0 and 10: 95 gives 9 and 9 gives 0,
// while 240 stops at 10 and -15 at 0. The pictures fit a new player who starts from zero, so the
// change is the whole confidence.
TEST(HUDReadouts, ConfidenceGivesAMeterPictureForEachTenth) {
    struct Case {
        int confidence;
        const char* picture;
    };
    for (const Case& c : {Case{95, "HUD/HUD_confidence_09.png"}, Case{100, "HUD/HUD_confidence_10.png"},
                          Case{240, "HUD/HUD_confidence_10.png"}, Case{-15, "HUD/HUD_confidence_00.png"},
                          Case{9, "HUD/HUD_confidence_00.png"}}) {
        CPlayerData* record = CPlayerData::create(convertJsonStringToDictionary(R"({"lastname": "Nkosi"})"));
        Player* striker = Player::create(record, 0);
        striker->changeConfidenceBy(c.confidence);
        EXPECT_EQ(hudreadouts::confidencePicture(hudreadouts::confidenceLevel(striker)), c.picture) << c.confidence;
    }
    // This test has no fixture, so it drains the pool itself, after the loop has finished with its
    // records and players.
    eng::AutoreleasePool::drainAll();
}

// ---------------------------------------------------------------------------
// Listeners and lifetime

TEST_F(KXHUDStandardTest, TheWheelsTargetReachesTheTargetLabel) {
    KXHUDStandard* hud = start(levelOf("world_domination", 2, 20));
    ASSERT_TRUE(hud);
    MatchStartData* record = Match::getInstance()->getMatchStartData();
    auto* events = eng::Director::getInstance()->getEventDispatcher();
    // The event carries no number. The target has to be in the match's start data before the event
    // goes out, because the HUD takes it from there when it hears the event.
    record->setLevelTarget(42);
    events->dispatchCustomEvent("target_set_forWD");
    EXPECT_EQ(hud->getTargetLabel()->getString(), "(" + bowling() + " 42)");
    // A target of 0 clears the label to an empty text, unlike the single space shown at set-up.
    record->setLevelTarget(0);
    events->dispatchCustomEvent("target_set_forWD");
    EXPECT_EQ(hud->getTargetLabel()->getString(), "");
}

TEST_F(KXHUDStandardTest, AReleasedHudHearsNoMoreEvents) {
    // The pointer is tested and not kept, because the HUD is deleted further down.
    ASSERT_TRUE(start(levelOf("slog", 2, 0)));
    TManager* teams = TManager::getInstance();
    // The HUD leaves the scene, then the match ends for TManager, and then the pool is drained.
    // The destructor's log line proves that no reference was left; without it the checks that
    // follow would be run against a HUD that is still alive.
    _scene->removeChildByTag(409);
    teams->matchEnded();
    eng::AutoreleasePool::drainAll();
    EXPECT_TRUE(logs->contains("DESTRUCTOR FINISH: KXHUDStandard"));
    // No listener is left to call into the deleted HUD.
    playBalls({-1});
    // The wicket and this event are ones a living HUD answers by changing its labels. A listener
    // that outlived the HUD would be called here with a deleted object.
    eng::Director::getInstance()->getEventDispatcher()->dispatchCustomEvent("target_set_forWD");
    EXPECT_EQ(teams->getHud(), nullptr);
}

}  // namespace
