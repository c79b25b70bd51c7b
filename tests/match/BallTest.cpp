// The delivery node: which flight plays, the order and frames of the ball
// events, result animations replacing the flight, the tutorial pause, shot
// sounds, confidence, and unloading and reloading the animation objects.
#include <map>
#include <string>
#include <vector>

#include "Classes/GameDataUtility/BallData.h"
#include "KX-Common/DataModels/LevelEnums.h"
#include "KX-Common/Utilities/support.h"
#include "KX-Engine/Classes/KX-Engine/EngineEntities/Ball.h"
#include "engine/DataTree.h"
#include "engine/Director.h"
#include "engine/EventCustom.h"
#include "engine/EventDispatcher.h"
#include "engine/Random.h"
#include "engine/Scene.h"
#include "engine/TimelineAnimation.h"
#include "engine/TimelineAsset.h"
#include "match/BallAnimationPaths.h"
#include "support/EngineTest.h"

namespace {

// The node with the match around it replaced by what the test sets.
class TestBall : public Ball {
public:
    // Two-step creation: the ball is handed to the autorelease pool only once initWithColor
    // succeeds, otherwise it is deleted and the caller gets null.
    static TestBall* create(const std::string& colour) {
        auto* ball = new TestBall();
        if (ball->initWithColor(colour)) {
            ball->autorelease();
            return ball;
        }
        delete ball;
        return nullptr;
    }

    ~TestBall() override { eng::safeRelease(sounds); }
    void setSounds(eng::Dictionary* table) {
        // Retaining before releasing keeps the table alive when the same one is set twice.
        table->retain();
        eng::safeRelease(sounds);
        sounds = table;
    }

    ShotContext context;
    std::vector<int32_t> confidenceChanges;
    eng::Dictionary* sounds = nullptr;
    std::vector<std::string> soundsPlayed;

protected:
    // Everything comes from the public context except the forced result, which is read back from
    // the ball. Without that line the value passed to setBallData through start() would be lost.
    ShotContext gatherShotContext() const override {
        ShotContext c = context;
        c.forcedResult = getForcedResult();
        return c;
    }
    // Records the amount instead of changing a striker, so these tests need no running match.
    void changeStrikerConfidence(int32_t amount) override { confidenceChanges.push_back(amount); }
    // Null until setSounds is called, so most tests run without a sound table.
    eng::Dictionary* getShotSoundsTable() const override { return sounds; }
    void playShotSound(const std::string& name) override { soundsPlayed.push_back(name); }
};

// The names the fixture listens to. An event that is not listed here never enters the recorded
// list, so the exact comparisons below could not notice it.
const std::vector<std::string> kBallEvents = {"ballBounced",
                                              "ballReachedBat",
                                              "ballHitStumps",
                                              "ballHitBatsman",
                                              "ballPassedTimingWindow",
                                              "ballMissed",
                                              "ballDeliveryAnimationEnded",
                                              "shotSelectedBasedOnTiming",
                                              "correctButtonTappedEvent",
                                              "shakeScreenForSix",
                                              "ballReachedFrameEvent"};

class BallTest : public kxtest::EngineTest {
protected:
    // The search paths must be set before the ball is created, because creation loads the
    // animation objects from them. The ball then joins a running scene, so that stepping the
    // director moves its flight.
    void SetUp() override {
        EngineTest::SetUp();
        useSearchPaths(kxtest::ballAnimationSearchPaths());
        scene = eng::Scene::create();
        eng::Director::getInstance()->runWithScene(scene);
        eng::Director::getInstance()->stepFrame();
        ball = TestBall::create("white");
        ASSERT_NE(ball, nullptr);
        scene->addChild(ball);
        ball->context.levelType = LEVEL_TYPE_SLOG;
        for (const std::string& name : kBallEvents) {
            eng::Director::getInstance()->getEventDispatcher()->addCustomEventListener(
                name, [this, name](eng::EventCustom* event) { record(name, event); });
        }
    }

    // Gives back the reference that row() took on each row, before the base class tears the engine
    // down.
    void TearDown() override {
        for (BallData* row : heldRows) row->release();
        EngineTest::TearDown();
    }

    // Turns an event into text such as "ballBounced@12 runs 0", so that order, frame and runs can
    // be compared in one go. An event without user data ends after the frame. The frame is the one
    // the ball reports while the event is being handled.
    void record(const std::string& name, eng::EventCustom* event) {
        std::string entry = name + "@" + std::to_string(ball->getDeliveryFrame());
        if (name == "ballReachedBat") {
            // This event carries a float and not the ball's output, so it needs its own cast.
            // Three characters are kept: 0.500000 becomes "0.5".
            entry += " " + std::to_string(*static_cast<float*>(event->getUserData())).substr(0, 3);
        } else if (event->getUserData()) {
            // The payload must be the ball's own output object, which is why the runs can be read
            // from the ball on the next line.
            EXPECT_EQ(event->getUserData(), &ball->getBallOutput()) << name;
            entry += " runs " + std::to_string(ball->getBallOutput().runs);
        }
        events.push_back(entry);
    }

    // A packaged row of the first featured batsman, with fields changed.
    BallData* row(const std::string& code, const std::map<std::string, std::string>& overrides = {}) {
        // Finds the row by its BALL_CODE and changes a clone, so the parsed dictionary stays as it
        // was. With no match the test is marked as failed and null is returned, but the test goes
        // on running.
        eng::Array* rows = parseJSONFileAsArray("HittingMatrix_tavin.json", "");
        EXPECT_NE(rows, nullptr);
        for (eng::Ref* entry : *rows) {
            auto* dictionary = static_cast<eng::Dictionary*>(entry);
            if (dictionary->textForKey("BALL_CODE") != code) continue;
            eng::Dictionary* copy = dictionary->clone();
            for (const auto& field : overrides) copy->setObject(eng::String::create(field.second), field.first);
            BallData* data = BallData::create(copy);
            // Keeps the row alive while frames are stepped; TearDown releases it through heldRows.
            data->retain();
            heldRows.push_back(data);
            return data;
        }
        ADD_FAILURE() << "no packaged row " << code;
        return nullptr;
    }

    // The data has to be set before the flight starts. A forced result of 0 leaves the outcome to
    // the tap and the rolls.
    void start(BallData* data, int forced = 0) {
        ball->setBallData(data, forced);
        ball->startBallAnimation();
    }

    void stepToFrame(int frame) {
        // The limit of 400 steps ends the loop when the flight is paused or over and the frame
        // never comes. The assertion then reports it, as it does when the flight is already past
        // the wanted frame.
        for (int i = 0; i < 400 && ball->getDeliveryFrame() < frame; ++i) eng::Director::getInstance()->stepFrame();
        ASSERT_EQ(ball->getDeliveryFrame(), frame);
    }

    void stepFrames(int count) { eng::Director::getInstance()->stepFrames(count); }

    // Two steps a frame at 30 frames a second: stops right after the bat's frame,
    // before a result animation that replaced the flight has moved.
    void stepToBat(BallData* data) { stepFrames(2 * (int(data->getTimingWindowEnd()) - ball->getDeliveryFrame())); }

    // The input points at the fixture's confidence counter, so a test can set the value before the
    // tap and see what the ball writes to it.
    BallInput tap(int button, int wickets = 0) {
        BallInput input;
        input.button = button;
        input.wicketsFallen = wickets;
        input.confidence = &confidence;
        return input;
    }

    // Builds the text that record() produces for an event carrying the ball's output; both must
    // keep the same format.
    static std::string at(const char* name, unsigned frame, int runs) {
        return std::string(name) + "@" + std::to_string(frame) + " runs " + std::to_string(runs);
    }
    // The counterpart of at() for the one event with a float payload, expected to be 0.5 in each
    // test.
    static std::string atBat(unsigned frame) { return "ballReachedBat@" + std::to_string(frame) + " 0.5"; }

    eng::Scene* scene = nullptr;
    // Not retained here: the scene holds the ball once it is added as a child.
    TestBall* ball = nullptr;
    std::vector<std::string> events;
    std::vector<BallData*> heldRows;
    // Reached by the ball through the pointer in BallInput, and separate from the amounts
    // collected in confidenceChanges.
    int32_t confidence = 0;
};

// The pairs sit on both sides of the limits: 2000 is still slow and 2001 medium, 3000 is still
// medium and 3001 fast.
TEST_F(BallTest, TheDeliveryCodeChoosesTheFlightByPace) {
    const std::vector<std::pair<std::string, eng::TimelineAnimation* (Ball::*)() const>> cases = {
        {"2000", &Ball::getSlowDeliveryObject},   {"1101", &Ball::getSlowDeliveryObject},
        {"2001", &Ball::getMediumDeliveryObject}, {"3000", &Ball::getMediumDeliveryObject},
        {"3001", &Ball::getFastDeliveryObject},   {"3303", &Ball::getFastDeliveryObject},
    };
    for (const auto& c : cases) {
        // Code 3000 borrows the row of 2101 and gets its code overwritten. For the other codes the
        // override writes the value they already have.
        start(row(c.first == "3000" ? "2101" : c.first, {{"BALL_CODE", c.first}}));
        eng::TimelineAnimation* expected = (ball->*c.second)();
        EXPECT_EQ(ball->getCurrentAnimationObject(), expected) << c.first;
        EXPECT_TRUE(expected->isVisible()) << c.first;
        EXPECT_EQ(expected->getFps(), 30.0f);
        EXPECT_EQ(ball->getDeliveryFrame(), 0);
    }
    // Three flights and nine result objects: six, four, three, two, one, out, net, defence and
    // blow. Starting flight after flight must not add or drop a child.
    EXPECT_EQ(ball->getChildrenCount(), 12u);
}

TEST_F(BallTest, AnUnhitBallPostsItsEventsOnItsFrames) {
    for (const char* stumps : {"TRUE", "FALSE"}) {
        events.clear();
        BallData* data = row("1101", {{"BALL_HIT_STUMPS", stumps}});
        start(data);
        // At two steps a frame this is 100 frames, enough for the flight to run out.
        stepFrames(200);
        // Sequence frames count within the asset while delivery frames count from 0, so a sequence
        // from 100 to 160 would end at delivery frame 60.
        const unsigned last = unsigned(ball->getSequenceEndFrame() - ball->getSequenceStartFrame());
        std::vector<std::string> expected = {at("ballBounced", data->getBallBounce(), 0),
                                             atBat(data->getTimingWindowEnd()),
                                             at("ballPassedTimingWindow", data->getTimingWindowEnd(), 0)};
        // Hitting the stumps changes the runs from 0 to -1 on that frame, and the end event
        // carries the -1. Only a ball that misses the stumps posts ballMissed, on the last frame
        // just before the end event.
        if (std::string(stumps) == "TRUE") {
            expected.push_back(at("ballHitStumps", data->getBallToStumps(), -1));
            expected.push_back(at("ballDeliveryAnimationEnded", last, -1));
        } else {
            expected.push_back(at("ballMissed", last, 0));
            expected.push_back(at("ballDeliveryAnimationEnded", last, 0));
        }
        EXPECT_EQ(events, expected) << stumps;
        EXPECT_FALSE(ball->getSlowDeliveryObject()->isVisible());
        EXPECT_FALSE(ball->getSlowDeliveryObject()->isAnimationRunning());
    }
}

// No step is taken after the start, so the delivery is still at frame 0. The tap must leave no
// trace: no event, and no button stored in the output.
TEST_F(BallTest, ATapBeforeTheFirstFrameIsIgnored) {
    start(row("1101"));
    ball->userTappedOnButton(tap(TAP_BUTTON_LEFT));
    EXPECT_TRUE(events.empty());
    EXPECT_EQ(ball->getBallOutput().input.button, TAP_BUTTON_NONE);
}

TEST_F(BallTest, TheWindowStartIsTimedAndTheWindowEndIsNot) {
    BallData* data = row("1101");
    ball->context.timing = 50;  // p = +50: a low roll raises a dot ball to a single
    start(data);
    stepToFrame(int(data->getTimingWindowStart()));
    // The two rolls of 99 change nothing and the third, 0, lifts rawRuns 0 to runs 1. The shot
    // name stays the ground shot.
    eng::random::scriptUniform32({99, 99, 0});
    ball->userTappedOnButton(tap(TAP_BUTTON_LEFT));
    EXPECT_EQ(ball->getBallOutput().rawRuns, 0);
    EXPECT_EQ(ball->getBallOutput().runs, 1);
    EXPECT_EQ(ball->getBallOutput().shotName, data->getGroundShot());

    events.clear();
    start(data);
    stepToBat(data);
    // The count is taken after the first tap has used its rolls, so only draws made by the second
    // tap would show.
    const uint64_t draws = eng::random::uniform32DrawCount();
    // Drops the events of the flight up to the bat, leaving just the two that the tap itself
    // posts.
    events.clear();
    ball->userTappedOnButton(tap(TAP_BUTTON_LEFT));
    const std::vector<std::string> expected = {"correctButtonTappedEvent@" + std::to_string(data->getTimingWindowEnd()),
                                               at("shotSelectedBasedOnTiming", data->getTimingWindowEnd(), 0)};
    EXPECT_EQ(events, expected);
    // On the last frame of the window the tap is still accepted, but it gets the bad-timing shot
    // and 0 runs.
    EXPECT_EQ(ball->getBallOutput().shotName, data->getShotOnBadTiming());
    EXPECT_EQ(eng::random::uniform32DrawCount(), draws) << "an untimed tap rolls nothing";
}

TEST_F(BallTest, ASixReplacesTheFlightShakesTheScreenAndPlaysItsSounds) {
    BallData* data = row("1101");
    ball->context.confidenceEnabled = true;
    confidence = 100;  // below 100 the power roll may lower the six
    ball->setSounds(eng::Dictionary::create());
    eng::Dictionary* sixSounds = eng::Dictionary::create();
    // The keys are frames of the result animation and the values are sound names. Frame 999 is
    // never reached, so its sound must stay out of the list.
    sixSounds->setObject(eng::String::create("bat_crack"), "1");
    sixSounds->setObject(eng::String::create("crowd_roar"), "12");
    sixSounds->setObject(eng::String::create("never"), "999");
    // Sounds are looked up by shot name plus result suffix. A six uses the lofted shot, so the
    // ground shot's "_one" entry below must stay silent.
    ball->sounds->setObject(sixSounds, data->getLoftedShot() + "_six");
    eng::Dictionary* other = eng::Dictionary::create();
    other->setObject(eng::String::create("wrong"), "1");
    ball->sounds->setObject(other, data->getGroundShot() + "_one");
    start(data);
    stepToFrame(int(data->getSweetSpot()));
    ball->userTappedOnButton(tap(TAP_BUTTON_LEFT));
    EXPECT_EQ(ball->getBallOutput().runs, 6);
    stepFrames(300);

    const unsigned sweet = data->getSweetSpot();
    // The tap posts its two events at once on the sweet spot, but the result waits for the bat's
    // frame. The shake is recorded at frame 0 because the flight has been replaced by then.
    const std::vector<std::string> expected = {
        at("ballBounced", data->getBallBounce(), 0), "correctButtonTappedEvent@" + std::to_string(sweet),
        at("shotSelectedBasedOnTiming", sweet, 6), atBat(data->getTimingWindowEnd()), "shakeScreenForSix@0"};
    EXPECT_EQ(events, expected) << "neither ballMissed nor ballDeliveryAnimationEnded follows";
    EXPECT_TRUE(logs->hasLine("GET READY TO SHAKE!"));
    // The replaced flight is destroyed and not just hidden, hence 11 children instead of 12. A new
    // delivery of this pace first needs recreateDestroyedDeliveryObject().
    EXPECT_EQ(ball->getSlowDeliveryObject(), nullptr);
    EXPECT_EQ(ball->getChildrenCount(), 11u);
    EXPECT_EQ(ball->getCurrentAnimationObject(), ball->getSixesShotObject());
    EXPECT_EQ(ball->getSixesShotObject()->getSequenceName(), "");  // its end cleared it
    EXPECT_FALSE(ball->getSixesShotObject()->isVisible());
    EXPECT_EQ(ball->soundsPlayed, (std::vector<std::string>{"bat_crack", "crowd_roar"}));
    EXPECT_EQ(ball->confidenceChanges, (std::vector<int32_t>{6}));
}

// Runs fall with the distance from the sweet spot: one frame off gives 4, two give 3, three give
// 2, four give 1, and five early is a wicket. In a no-dots level two frames late also gives 3, but
// plays on the nets object.
TEST_F(BallTest, ResultsPlayOnTheObjectOfTheirRuns) {
    struct Case {
        const char* what;
        int levelType;
        int offset;  // tap frame minus the sweet spot
        std::vector<uint32_t> rolls;
        eng::TimelineAnimation* (Ball::*object)() const;
        int runs;
        const char* suffix;
    };
    const std::vector<Case> cases = {
        {"four", LEVEL_TYPE_SLOG, 1, {}, &Ball::getFoursShotObject, 4, "_four"},
        {"three", LEVEL_TYPE_SLOG, -2, {}, &Ball::getThreesShotObject, 3, "_three"},
        {"two", LEVEL_TYPE_SLOG, 3, {}, &Ball::getTwosShotObject, 2, "_two"},
        {"one", LEVEL_TYPE_SLOG, -4, {}, &Ball::getOnesShotObject, 1, "_one"},
        {"wicket five early", LEVEL_TYPE_SLOG, -5, {}, &Ball::getOutsShotObject, -1, "_out"},
        {"no dots nets", LEVEL_TYPE_NO_DOTS, 2, {}, &Ball::getNetsShotObject, 3, "_net"},
    };
    for (const Case& c : cases) {
        events.clear();
        ball->context.levelType = c.levelType;
        // The previous case destroyed its flight when the result took over, so it must be loaded
        // again before the next start. On the first pass nothing is away and the call just logs
        // that.
        ball->recreateDestroyedDeliveryObject();
        BallData* data = row("1101");
        start(data);
        stepToFrame(int(data->getSweetSpot()) + c.offset);
        ball->userTappedOnButton(tap(TAP_BUTTON_LEFT));
        // Stops right after the swap, while the result object still carries its sequence name.
        // Once the animation has ended the name is cleared.
        stepToBat(data);
        eng::TimelineAnimation* object = (ball->*c.object)();
        EXPECT_EQ(ball->getCurrentAnimationObject(), object) << c.what;
        EXPECT_EQ(ball->getBallOutput().runs, c.runs) << c.what;
        EXPECT_EQ(object->getSequenceName(), ball->getBallOutput().ballAnimationName) << c.what;
        const std::string& name = ball->getBallOutput().ballAnimationName;
        EXPECT_EQ(name.substr(name.size() - std::string(c.suffix).size()), c.suffix) << c.what;
        if (c.offset != 0 && c.offset >= -5 && c.offset <= 5) {
            EXPECT_EQ(ball->getBallOutput().isEarly, c.offset < 0) << c.what;
        }
        stepFrames(200);
        // Unloads and reloads the result object just used, so each case starts with the full set
        // of result objects.
        ball->destroyCurrentShotObject();
        ball->recreateDestroyedShotObject();
    }
}

// A defence can evade or block. An evading one is named in the output but does not replace the
// flight, so the ball runs on and can still hit the stumps.
TEST_F(BallTest, AnEvadingDefenceLetsTheFlightRunOnToTheStumps) {
    BallData* data = row("1101", {{"DEFENSIVE", "tavin_evade_duck"}, {"BALL_HIT_STUMPS", "TRUE"}});
    ball->context.confidenceEnabled = true;
    confidence = 50;
    start(data);
    stepToFrame(int(data->getSweetSpot()));
    ball->userTappedOnButton(tap(TAP_BUTTON_DEFEND));
    // The tap writes 50 + 6 straight through the pointer in the input. The separate call to
    // changeStrikerConfidence, checked at the end, passes 0.
    EXPECT_EQ(confidence, 56) << "a timed defence raises confidence at once";
    EXPECT_FALSE(ball->getBallOutput().isCorrectButton);
    // The "_0" is added to the row's DEFENSIVE value, as for the blocking defence below.
    EXPECT_EQ(ball->getBallOutput().ballAnimationName, "tavin_evade_duck_0");
    stepFrames(200);
    EXPECT_EQ(ball->getCurrentAnimationObject(), ball->getSlowDeliveryObject());
    EXPECT_EQ(events.back(), at("ballDeliveryAnimationEnded",
                                unsigned(ball->getSequenceEndFrame() - ball->getSequenceStartFrame()), -1));
    // The wicket comes from the stumps and not from the tap: the runs are -1 from this event on.
    EXPECT_EQ(events[events.size() - 2], at("ballHitStumps", data->getBallToStumps(), -1));
    EXPECT_EQ(ball->confidenceChanges, (std::vector<int32_t>{0}));
}

// Unlike an evading defence, a block takes over from the flight when the ball reaches the bat.
TEST_F(BallTest, ABlockingDefencePlaysTheDefenceObject) {
    BallData* data = row("1101", {{"DEFENSIVE", "tavin_block"}});
    start(data);
    stepToFrame(int(data->getSweetSpot()));
    ball->userTappedOnButton(tap(TAP_BUTTON_DEFEND));
    stepToBat(data);
    EXPECT_EQ(ball->getCurrentAnimationObject(), ball->getDefenceShotObject());
    EXPECT_EQ(ball->getDefenceShotObject()->getSequenceName(), "tavin_block_0");
    EXPECT_TRUE(ball->confidenceChanges.empty()) << "confidence is off for the level";
}

TEST_F(BallTest, InNoDotsAWicketFromTheRollsPlaysNoResult) {
    BallData* data = row("1101", {{"BALL_HIT_STUMPS", "FALSE"}});
    ball->context.levelType = LEVEL_TYPE_NO_DOTS;
    start(data);
    stepToFrame(int(data->getSweetSpot()) - 7);  // a timed dot ball
    // The two rolls of 99 leave the dot ball alone, and the third, 0, turns it into a wicket
    // against the bowler rating of 50. The same script raised the runs in the window test, where
    // the timing attribute was 50 instead.
    eng::random::scriptUniform32({99, 99, 0});
    BallInput input = tap(TAP_BUTTON_LEFT);
    input.bowlerRating = 50;
    ball->userTappedOnButton(input);
    EXPECT_EQ(ball->getBallOutput().runs, -1);
    // Without an animation name nothing replaces the flight. It runs to its end and posts
    // ballMissed although the runs are -1, because this row does not hit the stumps.
    EXPECT_EQ(ball->getBallOutput().ballAnimationName, "");
    stepFrames(200);
    EXPECT_EQ(ball->getCurrentAnimationObject(), ball->getSlowDeliveryObject());
    // Compares the event name alone, whose 26 characters come before the frame and the runs.
    EXPECT_EQ(events.back().substr(0, 26), "ballDeliveryAnimationEnded");
    EXPECT_EQ(events[events.size() - 2].substr(0, 10), "ballMissed");
}

// The tap stores the wrong-side shot with 0 runs, and the outcome is settled on the bat's frame.
// There "lbw_out" costs a wicket in a slog level but gives 0 runs in a six derby.
TEST_F(BallTest, ATapOnTheOtherSideIsResolvedWhenTheBallReachesTheBat) {
    struct Case {
        const char* wrongButton;
        int levelType;
        int runs;
    };
    for (const Case& c : std::vector<Case>{
             {"not_out", LEVEL_TYPE_SLOG, 0}, {"lbw_out", LEVEL_TYPE_SLOG, -1}, {"lbw_out", LEVEL_TYPE_SIX_DERBY, 0}}) {
        events.clear();
        ball->context.levelType = c.levelType;
        ball->recreateDestroyedDeliveryObject();
        // The NO_BUTTON value is the blow sequence expected to play, while WRONG_BUTTON decides
        // between 0 runs and a wicket.
        BallData* data = row("1101", {{"NO_BUTTON", "body_blow_pad"}, {"WRONG_BUTTON", c.wrongButton}});
        start(data);
        stepToFrame(int(data->getSweetSpot()));
        ball->userTappedOnButton(tap(TAP_BUTTON_RIGHT));
        EXPECT_EQ(ball->getBallOutput().shotName, data->getShotOnIncorrectButton());
        EXPECT_FALSE(ball->getBallOutput().isCorrectButton);
        stepToBat(data);
        const unsigned bat = data->getTimingWindowEnd();
        const unsigned sweet = data->getSweetSpot();
        // The blow has already replaced the flight when ballHitBatsman is posted, so its frame
        // reads 0 and not the bat's frame.
        const std::vector<std::string> expected = {
            at("ballBounced", data->getBallBounce(), 0), "correctButtonTappedEvent@" + std::to_string(sweet),
            at("shotSelectedBasedOnTiming", sweet, 0), atBat(bat), "ballHitBatsman@0 runs " + std::to_string(c.runs)};
        EXPECT_EQ(events, expected) << c.wrongButton;
        EXPECT_EQ(ball->getCurrentAnimationObject(), ball->getBlowsShotObject());
        EXPECT_EQ(ball->getBlowsShotObject()->getSequenceName(), "body_blow_pad");
        // Reloads the blow object for the next case; the flight is reloaded at the top of the
        // loop.
        ball->destroyCurrentShotObject();
        ball->recreateDestroyedShotObject();
    }
}

// Nobody taps here. The RIGHT_BUTTON value alone makes the ball a wicket when it reaches the bat.
TEST_F(BallTest, ABlowToTheHeadIsAWicketWithoutAResultAnimation) {
    BallData* data = row("1101", {{"RIGHT_BUTTON", "body_blow_head"}});
    ball->context.confidenceEnabled = true;
    start(data);
    stepToBat(data);
    const unsigned bat = data->getTimingWindowEnd();
    // The flight stays the current object, so both closing events carry the bat's frame instead of
    // the 0 seen with a blow to the pad. ballHitStumps comes first, already with -1.
    const std::vector<std::string> expected = {at("ballBounced", data->getBallBounce(), 0), atBat(bat),
                                               at("ballHitStumps", bat, -1), at("ballHitBatsman", bat, -1)};
    EXPECT_EQ(events, expected);
    EXPECT_EQ(ball->getBallOutput().shotName, "body_blow_head");
    EXPECT_EQ(ball->getCurrentAnimationObject(), ball->getSlowDeliveryObject());
    EXPECT_TRUE(ball->confidenceChanges.empty());
}

TEST_F(BallTest, TheTutorialPausesTheBallUntilACorrectTap) {
    BallData* data = row("1232");
    ball->context.tutorialMode = true;
    ball->context.levelType = LEVEL_TYPE_TUTORIAL;
    start(data, 3);
    // The pause frame follows from the forced result: for 3 runs it is two frames after the sweet
    // spot, for 6 runs the sweet spot itself.
    const int pauseFrame = int(data->getSweetSpot()) + 2;
    EXPECT_EQ(ball->getTutorialPauseFrame(), pauseFrame);
    stepToFrame(pauseFrame);
    // Twenty steps would move a running flight ten frames, so an unchanged frame proves that it is
    // held.
    stepFrames(20);
    EXPECT_EQ(ball->getDeliveryFrame(), pauseFrame);
    EXPECT_EQ(events.back(), "ballReachedFrameEvent@" + std::to_string(pauseFrame));
    events.clear();
    // The row marks the correct side with "hit", so the side is read from the data instead of
    // being fixed.
    const int wrongSide = data->getShotOnLeftButton() == "hit" ? TAP_BUTTON_RIGHT : TAP_BUTTON_LEFT;
    ball->userTappedOnButton(tap(wrongSide));
    // Neither the wrong side nor a defence may end the pause or post an event.
    ball->userTappedOnButton(tap(TAP_BUTTON_DEFEND));
    stepFrames(20);
    EXPECT_TRUE(events.empty());
    EXPECT_EQ(ball->getDeliveryFrame(), pauseFrame);

    // The correct tap is taken on the pause frame, gives the forced 3 runs and lets the flight go
    // on to the bat.
    ball->userTappedOnButton(tap(wrongSide == TAP_BUTTON_LEFT ? TAP_BUTTON_RIGHT : TAP_BUTTON_LEFT));
    EXPECT_EQ(ball->getBallOutput().runs, 3);
    stepToBat(data);
    EXPECT_EQ(events.front(), "correctButtonTappedEvent@" + std::to_string(pauseFrame));
    EXPECT_EQ(events[1], at("shotSelectedBasedOnTiming", pauseFrame, 3));
    EXPECT_EQ(ball->getCurrentAnimationObject(), ball->getThreesShotObject());
    // A forced result bypasses the rolls: no number is drawn in the whole test.
    EXPECT_EQ(eng::random::uniform32DrawCount(), 0u);
}

TEST_F(BallTest, InTheTutorialATapOnTheOtherSideBeforeThePauseFrameMeansNoPause) {
    BallData* data = row("1222");
    ball->context.tutorialMode = true;
    ball->context.levelType = LEVEL_TYPE_TUTORIAL;
    start(data, 6);
    EXPECT_EQ(ball->getTutorialPauseFrame(), int(data->getSweetSpot()));
    stepToFrame(int(data->getTimingWindowStart()));
    // The window starts before the pause frame, so this tap uses up the delivery first and the
    // flight must then run through without stopping.
    ball->userTappedOnButton(tap(data->getShotOnLeftButton() == "hit" ? TAP_BUTTON_RIGHT : TAP_BUTTON_LEFT));
    stepFrames(200);
    for (const std::string& event : events) EXPECT_EQ(event.find("ballReachedFrameEvent"), std::string::npos);
}

TEST_F(BallTest, UnloadingAndReloadingKeepsAtMostOneOfEachKindAway) {
    ball->destroyCurrentShotObject();
    EXPECT_EQ(ball->getChildrenCount(), 12u) << "nothing current: nothing happens";
    // With nothing away, both reload calls just log a message.
    ball->recreateDestroyedShotObject();
    ball->recreateDestroyedDeliveryObject();
    EXPECT_TRUE(logs->hasLine("destroyed object is not a shot object"));
    EXPECT_TRUE(logs->hasLine("object to create is not a delivery object"));

    BallData* data = row("3101");
    start(data);
    // The current object is a flight, so the call logs and destroys nothing, but it still clears
    // the current object. That is why the delivery is started again below.
    ball->destroyCurrentShotObject();
    EXPECT_TRUE(logs->hasLine("current animated object is not a shot object"));
    EXPECT_NE(ball->getFastDeliveryObject(), nullptr);
    EXPECT_EQ(ball->getCurrentAnimationObject(), nullptr);

    start(data);
    // One frame after the sweet spot gives a four, which takes the flight away at the bat.
    stepToFrame(int(data->getSweetSpot()) + 1);
    ball->userTappedOnButton(tap(data->getShotOnLeftButton() == "hit" ? TAP_BUTTON_LEFT : TAP_BUTTON_RIGHT));
    stepToBat(data);
    EXPECT_EQ(ball->getFastDeliveryObject(), nullptr);
    EXPECT_EQ(ball->getCurrentAnimationObject(), ball->getFoursShotObject());
    ball->destroyCurrentShotObject();
    EXPECT_EQ(ball->getFoursShotObject(), nullptr);
    // Twelve less the fast flight and the fours object: one of each kind may be away at the same
    // time.
    EXPECT_EQ(ball->getChildrenCount(), 10u);
    ball->recreateDestroyedShotObject();
    ball->recreateDestroyedDeliveryObject();
    EXPECT_EQ(ball->getChildrenCount(), 12u);
    // Reloaded objects must come back hidden, with their z-order and position set, or the next
    // delivery would draw them wrongly.
    for (eng::TimelineAnimation* reloaded : {ball->getFoursShotObject(), ball->getFastDeliveryObject()}) {
        ASSERT_NE(reloaded, nullptr);
        EXPECT_FALSE(reloaded->isVisible());
        EXPECT_EQ(reloaded->getLocalZOrder(), 100);
        EXPECT_EQ(reloaded->getPosition().x, -256.0f);
        EXPECT_EQ(reloaded->getPosition().y, 2048.0f);
    }
    EXPECT_EQ(ball->getFastDeliveryObject()->getAsset()->getFileName(), "engine_ball_flights_BOWLING_fast_white.gaf");
}

// The colour is part of the asset's file name, so a reload has to use the colour the ball was
// created with and not the default white.
TEST_F(BallTest, ARedBallLoadsAndReloadsTheRedSet) {
    TestBall* red = TestBall::create("red");
    ASSERT_NE(red, nullptr);
    scene->addChild(red);
    EXPECT_EQ(red->getBallColor(), BALL_COLOR_RED);
    EXPECT_EQ(red->getNetsShotObject()->getAsset()->getFileName(), "engine_ball_flights_SHOT_RESULTS_NETS_red.gaf");
    BallData* data = row("2101");
    red->setBallData(data, 0);
    red->startBallAnimation();
    // Destroys the flight directly, without a tap or a result animation taking over.
    red->destroyCurrentDeliveryObject();
    EXPECT_EQ(red->getMediumDeliveryObject(), nullptr);
    red->recreateDestroyedDeliveryObject();
    EXPECT_EQ(red->getMediumDeliveryObject()->getAsset()->getFileName(), "engine_ball_flights_BOWLING_medium_red.gaf");
    // Any colour name that is not known, here "blue", falls back to white instead of failing.
    EXPECT_EQ(TestBall::create("blue")->getBallColor(), BALL_COLOR_WHITE);
}

TEST_F(BallTest, LeavingTheSceneDropsEveryObjectAndPausingHoldsTheFlight) {
    BallData* data = row("1101");
    start(data);
    stepToFrame(4);
    // Ten steps would be five frames of flight. The ball must stay on frame 4 and go on to frame 5
    // after resuming.
    ball->pause();
    stepFrames(10);
    EXPECT_EQ(ball->getDeliveryFrame(), 4);
    ball->resume();
    stepToFrame(5);
    const long live = eng::Ref::liveObjectCount();
    // Removal drops the scene's reference, so the test takes its own to go on asking the ball
    // about its state.
    ball->retain();
    ball->removeFromParent();
    EXPECT_EQ(ball->getChildrenCount(), 0u);
    EXPECT_EQ(ball->getCurrentAnimationObject(), nullptr);
    EXPECT_EQ(ball->getSlowDeliveryObject(), nullptr);
    stepFrames(2);
    // A lower count of live objects shows that the animation objects were freed and not merely
    // detached.
    EXPECT_LT(eng::Ref::liveObjectCount(), live);
    ball->release();
}

}  // namespace
