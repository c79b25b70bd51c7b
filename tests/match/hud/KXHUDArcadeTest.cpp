// The HUDs of the arcade modes: the counter, the score and timer of time
// attack and the two counters of the six derby.
#include <string>
#include <vector>

#include "KX-Engine/Classes/KX-Engine/GameState/Singletons/Match.h"
#include "KX-Engine/Classes/KX-Engine/GameState/Singletons/TManager.h"
#include "KX-Engine/Classes/KX-Engine/InGameElements/KXHUDCounter.h"
#include "KX-Engine/Classes/KX-Engine/InGameElements/KXHUDScorePlusTimer.h"
#include "KX-Engine/Classes/KX-Engine/InGameElements/KXHUDTwoCounters.h"
#include "engine/Director.h"
#include "engine/EventDispatcher.h"
#include "engine/Label.h"
#include "engine/Scene.h"
#include "engine/Scheduler.h"
#include "engine/Sprite.h"
#include "match/hud/HUDFixture.h"

namespace {

using matchtest::HUDFixture;
using matchtest::LevelShape;

// Sends an event without data, so a test can play the part of the scene's banner.
void dispatch(const char* name) { eng::Director::getInstance()->getEventDispatcher()->dispatchCustomEvent(name); }

// ---------------------------------------------------------------------------
// Counter

class KXHUDCounterTest : public HUDFixture {
protected:
    // The cast gives null when TManager built another class or nothing, so each test asserts the
    // pointer before using it.
    KXHUDCounter* start(hud_type type = HUD_T1_COUNTER) {
        startWithHud(levelOf("no_dots", 2, 0), type);
        return dynamic_cast<KXHUDCounter*>(TManager::getInstance()->getHud());
    }
};

TEST_F(KXHUDCounterTest, CountsTheBallsPlayedAsOfTheLastScoringBall) {
    KXHUDCounter* hud = start(HUD_T2_COUNTER);
    ASSERT_TRUE(hud);
    eng::Label* counter = hud->getCounterLabel();
    EXPECT_EQ(counter->getString(), "0");
    EXPECT_EQ(counter->getParent(), _battingPanel);
    EXPECT_EQ(counter->getPosition(), eng::Vec2(260, 105));
    EXPECT_EQ(counter->getColor(), eng::Color3B::BLACK);
    playBalls({1, 4, 6});
    EXPECT_EQ(counter->getString(), "3");
    // Five balls are played by now, but neither 0 nor -1 scores, so the label keeps its 3. The 2
    // that follows brings it to 6 in one go, not to 4.
    playBalls({0, -1});
    EXPECT_EQ(counter->getString(), "3");
    playBalls({2});
    EXPECT_EQ(counter->getString(), "6");
}

TEST_F(KXHUDCounterTest, EveryScoreAnimationPulsesTheNumberFromItsFullSize) {
    KXHUDCounter* hud = start();
    ASSERT_TRUE(hud);
    useMatchSounds();
    eng::Label* counter = hud->getCounterLabel();
    dispatch("scoreAnimationStarted");
    // Fifteen frames bring the pulse to its peak of 1.5.
    stepFrames(15);
    EXPECT_NEAR(counter->getScale(), 1.5f, 0.01f);
    EXPECT_EQ(soundsPlayed(), std::vector<std::string>{"counter.wav"});
    // A pulse under way is not stopped: the new one starts from 1 beside it.
    stepFrames(15);
    dispatch("scoreAnimationStarted");
    // The scale is back at 1 at once, before another frame runs, and both pulses are counted as
    // running.
    EXPECT_EQ(counter->getScale(), 1.0f);
    EXPECT_EQ(counter->getNumberOfRunningActions(), 2u);
    // Ninety frames are enough for both pulses to end. The number must be back at its normal size,
    // whichever of them finishes last.
    stepFrames(90);
    EXPECT_NEAR(counter->getScale(), 1.0f, 0.01f);
    EXPECT_EQ(counter->getNumberOfRunningActions(), 0u);
}

// ---------------------------------------------------------------------------
// Score and timer

class KXHUDScorePlusTimerTest : public HUDFixture {
protected:
    // For time attack the overs argument of levelOf carries the seconds on the clock: 75 here
    // shows as "1:15".
    KXHUDScorePlusTimer* start(int seconds) {
        startWithHud(levelOf("time_attack", seconds, 10), HUD_T1_SCORE_PLUS_TIMER);
        return dynamic_cast<KXHUDScorePlusTimer*>(TManager::getInstance()->getHud());
    }

    // Moves the scheduler on in whole seconds, one call for each, so that the clock ticks once per
    // call: from 12, tick(1) leads to 11.
    static void tick(int seconds) {
        for (int second = 0; second < seconds; ++second) eng::Director::getInstance()->getScheduler()->update(1.0f);
    }
};

TEST_F(KXHUDScorePlusTimerTest, TheTimerShowsMinutesAndSecondsAndTurnsRedAtTen) {
    struct Case {
        int seconds;
        const char* shown;
        bool red;
    };
    // The limit is 10 itself: 11 stays black and 10 turns red. 3605 s is an hour and 5 s, shown as
    // "0:05" without the hour, yet it is not red because the colour goes by the whole number of
    // seconds and not by the text.
    for (const Case& c :
         {Case{75, "1:15", false}, Case{65, "1:05", false}, Case{11, "0:11", false}, Case{10, "0:10", true},
          Case{9, "0:09", true}, Case{0, "0:00", true}, Case{3605, "0:05", false}}) {
        KXHUDScorePlusTimer* hud = start(c.seconds);
        ASSERT_TRUE(hud);
        EXPECT_EQ(hud->getTimerLabel()->getString(), c.shown) << c.seconds;
        // The set-up colours both labels after its first refresh; the clock's next tick turns the timer red.
        EXPECT_EQ(hud->getTimerLabel()->getColor(), eng::Color3B::BLACK);
        // Called by hand in place of a tick: the text stays the same and only the colour may
        // change.
        hud->shouldUpdateHUD(nullptr);
        EXPECT_EQ(hud->getTimerLabel()->getString(), c.shown) << c.seconds;
        EXPECT_EQ(hud->getTimerLabel()->getColor() == eng::Color3B::RED, c.red) << c.seconds;
        EXPECT_EQ(hud->getScoreLabel()->getString(), "0");
        EXPECT_EQ(hud->getScoreLabel()->getColor(), eng::Color3B::BLACK);
        EXPECT_EQ(hud->getScoreLabel()->getPosition(), eng::Vec2(650, 105));
        // The cases share one fixture, so the match is ended and the old panels and HUD are
        // removed before the next start.
        TManager::getInstance()->matchEnded();
        _scene->removeAllChildren();
    }
}

TEST_F(KXHUDScorePlusTimerTest, FollowsTheClockWhileOnTheStageAndStaysRedAfterASix) {
    KXHUDScorePlusTimer* hud = start(12);
    ASSERT_TRUE(hud);
    Match* match = Match::getInstance();
    match->startTimeAttackCounter();
    tick(1);
    EXPECT_EQ(hud->getTimerLabel()->getString(), "0:11");
    EXPECT_NE(hud->getTimerLabel()->getColor(), eng::Color3B::RED);
    tick(1);
    EXPECT_EQ(hud->getTimerLabel()->getColor(), eng::Color3B::RED);
    // Two ticks took the clock from 12 to 10. The six adds 10 seconds, which gives "0:20", and the
    // red stays although 20 is above the limit.
    playBall(6);
    EXPECT_EQ(hud->getScoreLabel()->getString(), "6");
    EXPECT_EQ(hud->getTimerLabel()->getString(), "0:20");
    EXPECT_EQ(hud->getTimerLabel()->getColor(), eng::Color3B::RED);

    // Off the stage the clock's ticks reach it no more, though Match goes on.
    hud->retain();
    // The retain above keeps the HUD alive once the scene lets go of it, so its label can still be
    // read; the release below pairs with it.
    _scene->removeChildByTag(409);
    tick(3);
    // Match counts on from 20 to 17, while the label still has the text from before the removal.
    EXPECT_EQ(match->getTimeAttackSeconds(), 17);
    EXPECT_EQ(hud->getTimerLabel()->getString(), "0:20");
    hud->release();
    match->dispatchTimeAttackMatchEndEvent();
}

TEST_F(KXHUDScorePlusTimerTest, EveryScoreAnimationPulsesTheScoreWithoutSound) {
    KXHUDScorePlusTimer* hud = start(60);
    ASSERT_TRUE(hud);
    useMatchSounds();
    dispatch("scoreAnimationStarted");
    stepFrames(15);
    // The same peak as the counter HUD's number after as many frames, but here no sound goes with
    // it and the timer keeps its size.
    EXPECT_NEAR(hud->getScoreLabel()->getScale(), 1.5f, 0.01f);
    EXPECT_EQ(hud->getTimerLabel()->getScale(), 1.0f);
    EXPECT_TRUE(soundsPlayed().empty());
}

// ---------------------------------------------------------------------------
// Two counters

class KXHUDTwoCountersTest : public HUDFixture {
protected:
    // Contestants 1 to 3 score three-star - 1, two-star - 1 and one-star - 1: 5, 3 and 0 here.
    KXHUDTwoCounters* start(hud_type type, unsigned lives) {
        // The last argument of levelOf, the target elsewhere, carries the number of lives for the
        // six derby.
        LevelShape shape = levelOf("six_derby", 0, lives);
        shape.oneStar = 1;
        shape.twoStar = 4;
        shape.threeStar = 6;
        startWithHud(shape, type);
        return dynamic_cast<KXHUDTwoCounters*>(TManager::getInstance()->getHud());
    }

    // A ball as the scene books it: the figures at the banner's update, the rows once it has finished.
    void sixDerbyBall(int result) {
        playBall(result);
        dispatch("scoreAnimationFinished");
    }

    // Gives heights, not ranks: contestants 1 to 3 come first and the player last, and a larger
    // value is higher up on the panel.
    static std::vector<float> rowsOf(KXHUDTwoCounters* hud) {
        return {hud->getContestantNameLabel(1)->getPositionY(), hud->getContestantNameLabel(2)->getPositionY(),
                hud->getContestantNameLabel(3)->getPositionY(), hud->getPlayerNameLabel()->getPositionY()};
    }
};

TEST_F(KXHUDTwoCountersTest, StartsWithTheLivesPictureAndThePlayerAtTheBottom) {
    KXHUDTwoCounters* hud = start(HUD_T1_TWO_COUNTERS, 3);
    ASSERT_TRUE(hud);
    eng::Sprite* lives = hud->getLivesSprite();
    ASSERT_TRUE(lives);
    // The name is searched for within the path, so a folder in front of it does not matter.
    EXPECT_NE(lives->getTexturePath().find("HUD/HUD_T1_derby_lives_03.png"), std::string::npos);
    // The anchor is the picture's top left corner, and the position is the panel's top left
    // corner, so the picture hangs from there whatever its size.
    EXPECT_EQ(lives->getAnchorPoint(), eng::Vec2(0, 1));
    EXPECT_EQ(lives->getPosition(), eng::Vec2(0, _battingPanel->getContentSize().height));
    EXPECT_EQ(hud->getPlayerNameLabel()->getString(), "YOU");
    EXPECT_EQ(hud->getPlayerPointsLabel()->getString(), "0");
    EXPECT_EQ(hud->getPlayerPointsLabel()->getPosition(), eng::Vec2(500, 48));
    EXPECT_EQ(hud->getContestantNameLabel(1)->getString(), upper(Match::getInstance()->getContestant1Name()));
    EXPECT_EQ(hud->getContestantScoreLabel(1)->getString(), "5");
    EXPECT_EQ(hud->getContestantScoreLabel(3)->getString(), "0");
    EXPECT_EQ(rowsOf(hud), (std::vector<float>{214, 154, 100, 48}));
    // White marks the leading row, here contestant 1, and black the player's row at the bottom.
    EXPECT_EQ(hud->getContestantNameLabel(1)->getColor(), eng::Color3B::WHITE);
    EXPECT_EQ(hud->getPlayerNameLabel()->getColor(), eng::Color3B::BLACK);
}

TEST_F(KXHUDTwoCountersTest, ADotCostsALifeAndASixAddsAPoint) {
    KXHUDTwoCounters* hud = start(HUD_T2_TWO_COUNTERS, 4);
    ASSERT_TRUE(hud);
    useMatchSounds();
    sixDerbyBall(0);
    // Four lives less one for the dot gives picture 03. The six after it leaves the picture alone
    // and adds the point.
    EXPECT_NE(hud->getLivesSprite()->getTexturePath().find("HUD/HUD_T2_derby_lives_03.png"), std::string::npos);
    EXPECT_EQ(hud->getPlayerPointsLabel()->getString(), "0");
    sixDerbyBall(6);
    EXPECT_NE(hud->getLivesSprite()->getTexturePath().find("HUD/HUD_T2_derby_lives_03.png"), std::string::npos);
    EXPECT_EQ(hud->getPlayerPointsLabel()->getString(), "1");
    EXPECT_EQ(soundsPlayed()[0], "life_lost.wav");
    EXPECT_EQ(soundsPlayed()[1], "counter.wav");
}

TEST_F(KXHUDTwoCountersTest, ThePlayerClimbsOneRowPerContestantPassed) {
    KXHUDTwoCounters* hud = start(HUD_T1_TWO_COUNTERS, 3);
    ASSERT_TRUE(hud);
    useMatchSounds();
    // One point passes contestant 3 (0): rows 3 and 4 change places in 0.5 s.
    sixDerbyBall(6);
    // Thirty-one frames are just over half a second at sixty a second, so the rows have come to
    // rest before their heights are compared.
    stepFrames(31);
    EXPECT_EQ(rowsOf(hud), (std::vector<float>{214, 154, 48, 100}));
    EXPECT_EQ(soundsPlayed(), (std::vector<std::string>{"counter.wav", "hud_rank_change.wav"}));
    // Two and three points do not reach contestant 2 (3): nothing moves, only the sixes' counter sound plays.
    sixDerbyBall(6);
    sixDerbyBall(6);
    stepFrames(31);
    EXPECT_EQ(rowsOf(hud), (std::vector<float>{214, 154, 48, 100}));
    EXPECT_EQ(soundsPlayed(),
              (std::vector<std::string>{"counter.wav", "hud_rank_change.wav", "counter.wav", "counter.wav"}));
    // The fourth point is the first above contestant 2's 3; a tie at three was not enough. The
    // player goes up from 100 to 154 and contestant 2 comes down to 100.
    sixDerbyBall(6);
    stepFrames(31);
    EXPECT_EQ(rowsOf(hud), (std::vector<float>{214, 100, 48, 154}));
    // Passing the leader also swaps the colours.
    sixDerbyBall(6);
    // Five points only draw level with contestant 1, so it takes the sixth to pass.
    sixDerbyBall(6);
    stepFrames(31);
    EXPECT_EQ(rowsOf(hud), (std::vector<float>{154, 100, 48, 214}));
    EXPECT_EQ(hud->getPlayerNameLabel()->getColor(), eng::Color3B::WHITE);
    EXPECT_EQ(hud->getContestantScoreLabel(1)->getColor(), eng::Color3B::BLACK);
}

// ---------------------------------------------------------------------------
// A HUD built for a level of another HUD type

TEST_F(HUDFixture, AHudForAnotherHudTypeSaysSoAndStaysWhite) {
    struct Case {
        hud_type type;
        const char* levelType;
        const char* line;
    };
    for (const Case& c :
         {Case{HUD_T1_COUNTER, "no_dots", "KXHUDCounter should not have been created for this level type"},
          Case{HUD_T1_SCORE_PLUS_TIMER, "time_attack",
               "KXHUDScorePlusTimer should not have been created for this level type"}}) {
        // The level asks for the standard HUD while startWithHud builds another type. The HUD is
        // still made, but it logs the line and skips the black colouring.
        LevelShape shape = levelOf(c.levelType, 5, 0);
        shape.hud = "HUD_T1_standard";
        startWithHud(shape, c.type);
        EXPECT_TRUE(logs->contains(c.line));
        bool anyBlack = false;
        // The labels hang on the batting panel, so its children are searched; the cast passes over
        // those that are not labels.
        for (eng::Node* child : _battingPanel->getChildren())
            if (dynamic_cast<eng::Label*>(child) && child->getColor() == eng::Color3B::BLACK) anyBlack = true;
        EXPECT_FALSE(anyBlack) << c.line;
        // Clears the match and the scene for the next case, which builds new panels.
        TManager::getInstance()->matchEnded();
        _scene->removeAllChildren();
    }
}

}  // namespace
