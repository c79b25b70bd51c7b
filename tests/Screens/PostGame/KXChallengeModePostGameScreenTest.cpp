// The challenge result screen on its own (no shell, so no selected level):
// its labels, panels and offer, the three paid stages flown one at a time,
// the doubling by a watched video, the interstitial and the one way out.
#include <algorithm>
#include <functional>
#include <map>
#include <string>
#include <vector>

#include "Classes/PresentationModels/KXPostGameScreenModel.h"
#include "Classes/Screens/PostGame/KXChallengeModePostGameScreen.h"
#include "Classes/Screens/PostGame/PostGameSpineAnimator.h"
#include "KX-Common/DataModels/MatchEndData.h"
#include "KX-Common/Json/KXJson.h"
#include "KX-Common/KXCommonController.h"
#include "Screens/OnlineScreenFixture.h"
#include "engine/EventListenerCustom.h"
#include "engine/Label.h"
#include "engine/SkeletonAnimation.h"
#include "engine/String.h"
#include "support/InputHelpers.h"

namespace {

using Screen = KXChallengeModePostGameScreen;

// Opens the result screen on a hand-made model and follows its rewards from the button press to
// the exit. A payment callback and a listener for landed coins write into one shared timeline,
// which proves the order of the three stages: first-time, performance, then base reward. Ads,
// navigations and display requests are recorded by the fixture, and a test closes an ad itself
// through its onClose. Time moves only through stepSeconds, so what is checked before a step is
// what the press did at once. Tests with several cases remove the screen and clear the records
// they compare, since these otherwise pile up.
class ChallengePostGameTest : public kxtest::OnlineScreenFixture {
protected:
    void SetUp() override {
        OnlineScreenFixture::SetUp();
        // Notes every landing beside the payments. The event's data is cast without a check, so
        // whoever dispatches this event must pass an engine string.
        landed = eng::Director::getInstance()->getEventDispatcher()->addCustomEventListener(
            KXBaseLayer::kRewardCompletedEvent,
            [this](eng::EventCustom* event) {
                timeline.push_back("landed " + static_cast<eng::String*>(event->getUserData())->getText());
            },
            1);
    }
    // The listener captures this fixture while the dispatcher lives on, so it is removed before
    // the rest is torn down.
    void TearDown() override {
        eng::Director::getInstance()->getEventDispatcher()->removeEventListener(landed);
        OnlineScreenFixture::TearDown();
    }
    // Builds a match of 15 balls with two stars and the three given rewards. Its currency callback
    // records each call, so a payment of 0 shows up as an entry and differs from no payment.
    KXPostGameScreenModel* model(unsigned firstTime, unsigned performance, unsigned base) {
        KXPostGameScreenModel* made = KXPostGameScreenModel::create();
        MatchEndData* end = MatchEndData::create();
        end->retain();  // the model takes this reference
        end->setBallsPlayed(15);
        made->setMatchEndData(end);
        made->setFirstTimeBonusReward(firstTime);
        made->setPerformanceBonusReward(performance);
        made->setBaseReward(base);
        made->setCurrentStarsEarned(2);
        made->setFuncAddCurrency([this](unsigned amount) {
            paid.push_back(amount);
            timeline.push_back("paid " + std::to_string(amount));
        });
        return made;
    }
    // Restores the screen's state straight after opening, so tests start from the screen as it
    // stands after that call. A null model is allowed; a failed opening returns null for the
    // caller to assert on.
    Screen* open(KXPostGameScreenModel* shown) {
        auto* screen = dynamic_cast<Screen*>(openScreen(SCREEN_CHALLENGE_POST_GAME, PostGameArguments{shown, 0}));
        if (screen) screen->restorePreviousState();
        return screen;
    }
    // Panel 1, for instance, is read from panel_1_value_label; a missing label reads as a question
    // mark.
    std::string valueText(Screen* screen, int panel) const {
        auto* label = dynamic_cast<eng::Label*>(screen->getElement("panel_" + std::to_string(panel) + "_value_label"));
        return label ? label->getString() : "?";
    }
    // The way out is a navigation without a target screen whose text says what follows, such as
    // next or restart. One without text is kept as a question mark, so an unexpected exit still
    // counts.
    std::vector<std::string> leaving() const {
        std::vector<std::string> texts;
        for (const Navigation& navigation : navigationsTo(SCREEN_NONE))
            texts.push_back(navigation.data.text() ? *navigation.data.text() : "?");
        return texts;
    }

    // The action of every "Challenge_End" publisher event so far, in order.
    static std::vector<std::string> challengeEndActions() {
        // Records arrive through the Java thread, so a snapshot taken earlier could miss the
        // latest event.
        host().waitForJavaThread();
        std::vector<std::string> actions;
        for (const auto& record : host().effects().snapshot().analytics) {
            // Filtering by channel as well as by name keeps a record of the same event on another
            // channel from being counted twice.
            if (record.channel != "sdk" || record.name != "Challenge_End") continue;
            Json::Value parameters;
            std::string errors;
            EXPECT_TRUE(KX::KXJson::ParseText(record.parameters, parameters, errors)) << errors;
            // Checked on every event: 15 balls are 2 overs of six and 3 balls, written 2.3 and not
            // 2.5.
            EXPECT_EQ(parameters["Current_Overs"].asString(), "2.300000") << "the model's 15 balls";
            actions.push_back(parameters["Action"].asString());
        }
        return actions;
    }

    // Amounts in the order they were paid through the model's currency callback; a test that pays
    // by reward instead leaves it empty.
    std::vector<unsigned> paid;
    // Payments and landings in one list, because two separate lists could not show which came
    // first.
    std::vector<std::string> timeline;
    // Kept only so that TearDown can remove the listener again.
    eng::EventListenerCustom* landed = nullptr;
};

TEST(ChallengePostGameRules, TheAccomplishmentReadsInTheLevelTypesUnitAndTheOversLikeTheAnalytics) {
    struct Case {
        level_type type;
        unsigned value;
        const char* text;  // null: no label
    };
    // The number goes in front of the type's unit, except for the last man standing, where it is a
    // place and takes an ordinal ending: 1st, 2nd, 3rd, 4th.
    const Case cases[] = {
        {LEVEL_TYPE_SLOG, 25, "25 RUNS"},
        {LEVEL_TYPE_TIME_ATTACK, 40, "40 RUNS"},
        {LEVEL_TYPE_SURVIVE, 3, "3 WICKETS REMAINING"},
        {LEVEL_TYPE_CHASE, 9, "9 BALLS"},
        {LEVEL_TYPE_INDIVIDUAL_SLOG_EITHER, 4, "4 BALLS"},
        {LEVEL_TYPE_BOUNDARIES, 5, "5 BOUNDARIES"},
        {LEVEL_TYPE_SIX_DERBY, 6, "6 SIXES"},
        {LEVEL_TYPE_CONSECUTIVE_BOUNDARIES, 2, "2 CONSECUTIVE FOURS"},
        {LEVEL_TYPE_CONSECUTIVE_SIXES, 2, "2 CONSECUTIVE SIXES"},
        {LEVEL_TYPE_NO_DOTS, 11, "11 HITS"},
        {LEVEL_TYPE_LAST_MAN_STANDING, 1, "1st PLACE"},
        {LEVEL_TYPE_LAST_MAN_STANDING, 2, "2nd PLACE"},
        {LEVEL_TYPE_LAST_MAN_STANDING, 3, "3rd PLACE"},
        {LEVEL_TYPE_LAST_MAN_STANDING, 4, "4th PLACE"},
        {LEVEL_TYPE_WORLD_DOMINATION, 4, nullptr},
        {LEVEL_TYPE_TUTORIAL, 4, nullptr},
    };
    for (const Case& c : cases) {
        bool shown = false;
        const std::string text = Screen::accomplishmentText(c.type, c.value, shown);
        // A null text in the table stands for two results together: the flag stays false and the
        // returned string is empty.
        EXPECT_EQ(shown, c.text != nullptr) << c.type;
        EXPECT_EQ(text, c.text ? c.text : "");
    }
    // The digit after the point counts balls and is no decimal fraction: 14 balls are 2 overs and
    // 2 balls, so 2.2, while 12 balls are two full overs, so 2.0.
    const std::pair<unsigned, const char*> overs[] = {
        {15, "2.300000"}, {12, "2.000000"}, {14, "2.200000"}, {0, "0.000000"}};
    for (const auto& [balls, text] : overs) EXPECT_EQ(KXPostGameScreen::oversText(balls), text) << balls;
}

TEST_F(ChallengePostGameTest, TheStumpsAnimationIsChosenByTheLevelsStarsBeforeAndNow) {
    // No model is needed, since the choice depends on the two arguments alone.
    Screen* screen = open(nullptr);
    ASSERT_NE(screen, nullptr);
    // The earlier stars matter at three: 3 after 2 plays the full animation, 3 after 3 the one for
    // stars already held. A result below the earlier one, such as 1 after 2, still shows the
    // present stars.
    struct Case {
        unsigned stars, previous;
        const char* animation;
    } const cases[] = {
        {0, 0, "0 stumps"}, {1, 2, "1 stump"}, {2, 3, "2 stumps"}, {3, 2, "3 stumps"}, {3, 3, "3 stumps already"}};
    for (const Case& c : cases) {
        EXPECT_TRUE(screen->setupStumpsAnimation(c.stars, c.previous));
        EXPECT_EQ(screen->getStumpsAnimationName(), c.animation);
        EXPECT_EQ(screen->getStumpsAnimator()->getSkeleton()->getCurrent(0)->getAnimationName(), c.animation);
    }
    // More than three stars has no animation; the call reports this by returning false and logging
    // an error.
    EXPECT_FALSE(screen->setupStumpsAnimation(4, 0));
    EXPECT_TRUE(logs->contains("ERROR: Unknown value passed to KXChallengeModePostGameScreen::setStumpsImage."));
}

TEST_F(ChallengePostGameTest, ThePanelsShowTheRewardsOfTheLayoutAndTheAmountsFadeInLater) {
    // A first-time bonus of 52 uses the layout with panels 1 to 3; a bonus of 0 uses panels 4 and
    // 5 and shows no first-time row. The second case is offline as well, which hides the doubling
    // offer.
    struct Case {
        unsigned firstTime;
        bool online;
        std::vector<int> panels;
        std::vector<std::pair<int, const char*>> values;
    } const cases[] = {
        {52, true, {1, 2, 3}, {{1, "52"}, {2, "35"}, {3, "70"}}},
        {0, false, {4, 5}, {{4, "35"}, {5, "70"}}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.firstTime);
        setReady(true, true, c.online);
        Screen* screen = open(model(c.firstTime, 35, 70));
        ASSERT_NE(screen, nullptr);
        // All five panels are looked at, so a panel left over from the other layout would be
        // noticed too.
        for (int panel = 1; panel <= 5; ++panel) {
            const bool expected = std::find(c.panels.begin(), c.panels.end(), panel) != c.panels.end();
            EXPECT_EQ(visible(screen, ("Panel_Reward_" + std::to_string(panel)).c_str()), expected) << panel;
        }
        for (const auto& [panel, text] : c.values) EXPECT_EQ(valueText(screen, panel), text);
        // The performance reward sits on panel 2 of the three-row layout and on panel 4 of the
        // two-row one; its title starts with the model's two stars.
        auto* title = dynamic_cast<eng::Label*>(
            screen->getElement(c.firstTime ? "panel_two_title_label" : "panel_four_title_label"));
        ASSERT_NE(title, nullptr);
        EXPECT_EQ(title->getString(),
                  "2 " + KXCommonController::getInstance()->getTextFromCopyData("perfect_bouns_label"));
        EXPECT_EQ(visible(screen, Screen::kDoubleRewardPanel), c.online);
        EXPECT_TRUE(visible(screen, Screen::kNextButton));
        EXPECT_TRUE(visible(screen, Screen::kReplayButton));
        eng::Node* amount = screen->getElement("panel_" + std::to_string(c.panels.back()) + "_value_label");
        // The two readings lie on either side of the fade: fully transparent at 2.5 s and fully
        // opaque at 3.2 s.
        stepSeconds(2.5);
        EXPECT_EQ(amount->getOpacity(), 0) << "the amounts wait 2.6 s";
        stepSeconds(0.7);
        EXPECT_EQ(amount->getOpacity(), 255);
        // Takes this screen away before the next case opens its own.
        screen->removeFromParent();
    }
}

TEST_F(ChallengePostGameTest, NextPaysTheThreeStagesOneFlightAfterAnotherThenTheInterstitialThenLeaves) {
    Screen* screen = open(model(52, 35, 70));
    ASSERT_NE(screen, nullptr);
    ASSERT_TRUE(pressButton(screen, Screen::kNextButton));
    EXPECT_FALSE(visible(screen, Screen::kNextButton));
    // The display's store and video buttons would start flights of their own.
    ASSERT_FALSE(hudRequests.empty());
    EXPECT_TRUE(hudRequests.back().currencyNeeded);
    EXPECT_FALSE(hudRequests.back().rewardVisible);
    EXPECT_FALSE(hudRequests.back().storeEnabled);
    // At this moment the first stage's own coins are still in the air.
    stepSeconds(0.3);
    // Another screen's coins land under the same id as a stage of this one: no stage moves.
    dispatch(KXBaseLayer::kRewardCompletedEvent, eng::String::create(Screen::kMatchFeeFlight));
    // This id is the one the running stage waits for, so the id alone must not be enough. Had the
    // screen accepted it, 35 would already be paid here.
    dispatch(KXBaseLayer::kRewardCompletedEvent, eng::String::create(Screen::kFirstTimeFlight));
    EXPECT_EQ(paid, (std::vector<unsigned>{52}));
    stepSeconds(6.0);
    // Each stage pays as its flight starts, and its landing brings on the next. The first two
    // landings are the ones dispatched above; the second first-time landing is the real one, and
    // only after it is 35 paid.
    const std::vector<std::string> expected = {"paid 52",
                                               "landed match_fee_anim",
                                               "landed first_time_reward_anim",
                                               "landed first_time_reward_anim",
                                               "paid 35",
                                               "landed performance_reward_anim",
                                               "paid 70",
                                               "landed match_fee_anim"};
    EXPECT_EQ(timeline, expected);
    // One ad is requested after the last landing, and the exit then waits for the ad to close.
    ASSERT_EQ(adRequests.size(), 1u);
    EXPECT_EQ(adRequests[0].type, ADVERTISEMENT_TYPE_INTERSTITIAL);
    EXPECT_TRUE(leaving().empty()) << "the interstitial is still up";
    screen->show();  // the interstitial's screen goes and this one shows again
    // Showing the screen again must not bring the store button back while the player is on the way
    // out.
    EXPECT_FALSE(hudRequests.back().storeEnabled);
    adRequests[0].onClose(false);
    stepSeconds(0.6);
    EXPECT_EQ(leaving(), (std::vector<std::string>{"next"}));
}

TEST_F(ChallengePostGameTest, PressesAndBackKeysWithinAFramePayOnceAndLeaveOnce) {
    // Skip ends like Next, both in its exit text and in the logged action; Replay leaves with
    // restart and logs no end action.
    struct Case {
        const char* button;
        const char* leaves;
        std::vector<std::string> logged;  // the challenge-end actions
    } const cases[] = {
        {Screen::kNextButton, "next", {"End_Continue"}},
        {Screen::kReplayButton, "restart", {}},
        {Screen::kSkipButton, "next", {"End_Continue"}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.button);
        // The fixture's records cover the whole test, so each case starts from empty ones.
        paid.clear();
        navigations.clear();
        host().effects().clear();
        // With no ad to show, the way out completes without the test having to close one.
        adsAvailable = false;
        Screen* screen = open(model(52, 35, 70));
        ASSERT_NE(screen, nullptr);
        // Five presses, a back key and a different button follow each other before any time is
        // stepped. The first press must settle both the payment and the exit, and the rest must
        // change nothing.
        for (int press = 0; press < 5; ++press) pressButton(screen, c.button);
        kxtest::releaseBackKey();
        // Replay is set against Skip, and Skip against the other two, so for Replay and Skip a
        // late press that won would show as the wrong exit text.
        pressButton(screen, c.button == Screen::kSkipButton ? Screen::kReplayButton : Screen::kSkipButton);
        stepSeconds(6.0);
        EXPECT_EQ(paid, (std::vector<unsigned>{52, 35, 70}));
        EXPECT_EQ(leaving(), (std::vector<std::string>{c.leaves}));
        EXPECT_EQ(challengeEndActions(), c.logged);
        screen->removeFromParent();
    }
}

TEST_F(ChallengePostGameTest, AWatchedVideoDoublesEveryRewardBeforeItIsPaid) {
    // A watched video pays 104, 70 and 140 and spares the player the interstitial. A video closed
    // early pays the plain 52, 35 and 70, is followed by one interstitial and logs no earned
    // event.
    struct Case {
        bool watched;
        std::vector<unsigned> paid;
        size_t adsAfterVideo;
        std::vector<std::string> logged;  // the challenge-end actions
    } const cases[] = {{true, {104, 70, 140}, 0, {"2x_Reward_Tapped", "2x_Reward_Earned", "End_Continue"}},
                       {false, {52, 35, 70}, 1, {"2x_Reward_Tapped", "End_Continue"}}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.watched);
        paid.clear();
        adRequests.clear();
        analyticsEvents.clear();
        host().effects().clear();
        Screen* screen = open(model(52, 35, 70));
        ASSERT_NE(screen, nullptr);
        ASSERT_TRUE(pressButton(screen, Screen::kDoubleRewardButton));
        ASSERT_EQ(adRequests.size(), 1u);
        EXPECT_EQ(adRequests[0].type, ADVERTISEMENT_TYPE_REWARDED_VIDEO);
        EXPECT_EQ(analyticsEvents, (std::vector<std::string>{"First_L1_Challenge_Complete_2xreward"}))
            << "the video that is shown, once";
        // The argument says whether the video was watched to its end. The offer goes away in both
        // cases, so it can be taken only once.
        adRequests[0].onClose(c.watched);
        EXPECT_FALSE(visible(screen, Screen::kDoubleRewardPanel));
        // Gives the labels time to reach their final amounts before they are read and before Next
        // is pressed.
        stepSeconds(1.0);
        EXPECT_EQ(valueText(screen, 1), std::to_string(c.paid[0]));
        EXPECT_EQ(valueText(screen, 2), std::to_string(c.paid[1]));
        EXPECT_EQ(valueText(screen, 3), std::to_string(c.paid[2]));
        pressButton(screen, Screen::kNextButton);
        stepSeconds(6.0);
        EXPECT_EQ(paid, c.paid);
        EXPECT_EQ(adRequests.size(), 1u + c.adsAfterVideo) << "no interstitial after a watched video";
        EXPECT_EQ(challengeEndActions(), c.logged);
        screen->removeFromParent();
    }
}

TEST_F(ChallengePostGameTest, WithoutAVideoTheOfferOpensTheRewardConfirmationAndStaysOpen) {
    // Ads and network are available and only the video is missing, so the confirmation is opened
    // for that reason alone.
    setReady(true, false, true);
    Screen* screen = open(model(0, 35, 70));
    ASSERT_NE(screen, nullptr);
    pressButton(screen, Screen::kDoubleRewardButton);
    EXPECT_TRUE(adRequests.empty());
    EXPECT_TRUE(analyticsEvents.empty()) << "no video was started";
    // The tap is logged even though no video follows; the event for a started video is not.
    EXPECT_EQ(challengeEndActions(), (std::vector<std::string>{"2x_Reward_Tapped"}));
    ASSERT_EQ(navigationsTo(SCREEN_REWARD_CONFIRMATION).size(), 1u);
    EXPECT_TRUE(visible(screen, Screen::kDoubleRewardPanel));
    EXPECT_TRUE(paid.empty());
}

TEST_F(ChallengePostGameTest, EveryRewardZeroLeadsStraightToTheInterstitialWithoutAFlight) {
    adsAvailable = false;
    Screen* screen = open(model(0, 0, 0));
    ASSERT_NE(screen, nullptr);
    pressButton(screen, Screen::kNextButton);
    // Far less than a flight takes, so a request by now shows that the empty stages were passed
    // without one.
    stepSeconds(0.15);
    EXPECT_EQ(adRequests.size(), 1u);
    stepSeconds(0.5);
    EXPECT_EQ(leaving(), (std::vector<std::string>{"next"}));
    // One entry and not three: the performance and base stages skip a reward of 0 without calling
    // the payment at all.
    EXPECT_EQ(paid, (std::vector<unsigned>{0})) << "the first-time stage pays its 0 at the press";
    EXPECT_EQ(timeline, (std::vector<std::string>{"paid 0"})) << "no dollar flies";
}

TEST_F(ChallengePostGameTest, WithoutAFirstTimeBonusNextPaysZeroAtOnceAndGoesStraightToThePerformanceStage) {
    Screen* screen = open(model(0, 35, 70));
    ASSERT_NE(screen, nullptr);
    ASSERT_TRUE(pressButton(screen, Screen::kNextButton));
    // Read before any time passes: the first stage pays within the press itself.
    EXPECT_EQ(paid, (std::vector<unsigned>{0}));
    stepSeconds(0.15);
    EXPECT_EQ(paid, (std::vector<unsigned>{0, 35})) << "the first-time step ran once and went on";
    // Stage 2 is the performance stage, whose 35 has just been paid and whose coins are now
    // flying.
    EXPECT_EQ(screen->getRewardStage(), 2);
    stepSeconds(6.0);
    EXPECT_EQ(paid, (std::vector<unsigned>{0, 35, 70}));
    // Later flights do land, but none under the first-time id, so the empty stage started no
    // coins.
    EXPECT_EQ(std::count(timeline.begin(), timeline.end(), "landed first_time_reward_anim"), 0);
}

TEST_F(ChallengePostGameTest, AStageWhoseWriteIsLateHoldsTheNextStageAndTheWayOutUntilItIsDurable) {
    adsAvailable = false;
    std::vector<std::function<void()>> unsettled;
    std::vector<unsigned> stages;
    KXPostGameScreenModel* shown = model(52, 35, 70);
    // Each payment hands over a callback to be run once its write is done. Keeping the callbacks
    // here lets the test decide when each write ends.
    shown->setFuncPayReward([&](OwedRewards::Kind, unsigned amount, std::function<void()> settled) {
        stages.push_back(amount);
        unsettled.push_back(std::move(settled));
    });
    // The write of payment i ends (the callback may ask for the next payment).
    auto settle = [&unsettled](size_t i) {
        // Moved out of the vector before the call, because the next payment adds an entry during
        // it, which may reallocate the vector and destroy a function still running inside it.
        std::function<void()> done = std::move(unsettled.at(i));
        done();
    };
    Screen* screen = open(shown);
    ASSERT_NE(screen, nullptr);
    ASSERT_TRUE(pressButton(screen, Screen::kNextButton));
    // Long enough for the coins to land, which leaves the unfinished write as the one thing
    // holding up the next stage.
    stepSeconds(4.0);
    EXPECT_EQ(stages, (std::vector<unsigned>{52})) << "the first-time coins have landed, its write has not";
    ASSERT_EQ(unsettled.size(), 1u);
    settle(0);
    // No time is stepped after the write ends, so the end of the write itself starts the stage.
    EXPECT_EQ(stages, (std::vector<unsigned>{52, 35})) << "the next stage starts as the write ends";
    stepSeconds(4.0);
    ASSERT_EQ(unsettled.size(), 2u);
    settle(1);
    // The last coins land in this time as well, yet without the third callback the screen must
    // stay.
    stepSeconds(4.0);
    ASSERT_EQ(unsettled.size(), 3u);
    EXPECT_TRUE(leaving().empty()) << "the screen leaves only once the last stage is durable";
    settle(2);
    stepSeconds(1.0);
    EXPECT_EQ(leaving(), (std::vector<std::string>{"next"}));
}

TEST_F(ChallengePostGameTest, WhatADoublingAddsToTheDebtIsWhatTheStagesPayBeyondTheBooking) {
    // Paid and raised by reward: whatever the moment of Next, the booking
    // plus every raise is exactly what the stages pay, so the save's debt
    // ends at nothing.
    struct Case {
        // Names the case in the failure output; the delay below is what makes the difference.
        const char* when;
        double secondsBeforeNext;  // after the video
        std::vector<unsigned> paid;
    } const cases[] = {
        {"the doublings are over", 1.0, {104, 70, 140}},
        {"the doublings still play", 0.0, {52, 70, 140}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.when);
        // Starts at the booked amounts; raises add and payments subtract. After a full doubling
        // the first-time entry runs 52 + 52 - 104 = 0. If Next comes at once, 52 is paid before
        // that reward is raised, so it must not be raised later: 52 - 52 = 0. The other two are
        // raised in time in both cases, for example 35 + 35 - 70 = 0.
        std::map<OwedRewards::Kind, long> debt = {
            {OwedRewards::Kind::FirstTime, 52}, {OwedRewards::Kind::Performance, 35}, {OwedRewards::Kind::Base, 70}};
        std::vector<unsigned> stages;
        KXPostGameScreenModel* shown = model(52, 35, 70);
        shown->setFuncPayReward([&](OwedRewards::Kind kind, unsigned amount, std::function<void()> settled) {
            debt[kind] -= amount;
            stages.push_back(amount);
            // Settles at once, so here no write holds a stage back and only the moment of Next
            // varies.
            settled();
        });
        shown->setFuncRewardRaised([&](OwedRewards::Kind kind, unsigned amount) { debt[kind] += amount; });
        adRequests.clear();
        Screen* screen = open(shown);
        ASSERT_NE(screen, nullptr);
        ASSERT_TRUE(pressButton(screen, Screen::kDoubleRewardButton));
        ASSERT_EQ(adRequests.size(), 1u);
        adRequests[0].onClose(true);
        // A step of zero seconds lets Next come while the amounts are still being doubled.
        stepSeconds(c.secondsBeforeNext);
        pressButton(screen, Screen::kNextButton);
        stepSeconds(6.0);
        EXPECT_EQ(stages, c.paid);
        // The check is made for each reward and not for the sum, so too much on one cannot hide
        // too little on another; an overpayment would show as a negative rest.
        for (const auto& [kind, owed] : debt) EXPECT_EQ(owed, 0) << static_cast<int>(kind);
        EXPECT_TRUE(paid.empty()) << "a model that pays by reward adds no currency besides";
        screen->removeFromParent();
    }
}

}  // namespace
