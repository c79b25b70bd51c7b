// The endless partnership's result screen: what it shows, the one score sent
// to the leaderboard, and the payout that runs once whichever button and
// however often it is pressed.
#include <string>
#include <vector>

#include "Classes/PresentationModels/KXPostGameScreenModel.h"
#include "Classes/Screens/PostGame/KXInfiniteModePostGameScreen.h"
#include "Classes/TeamManager/CPlayerData.h"
#include "KX-Common/DataModels/MatchEndData.h"
#include "KX-Common/Json/KXJson.h"
#include "KX-Engine/Classes/KX-Engine/EngineEntities/BattingStats.h"
#include "KX-Engine/Classes/KX-Engine/EngineEntities/Player.h"
#include "Screens/OnlineScreenFixture.h"
#include "engine/DataTree.h"
#include "engine/Label.h"
#include "support/InputHelpers.h"

namespace {

using Screen = KXInfiniteModePostGameScreen;

// The helpers build a finished match, open the result screen on it and read back what it shows and
// reports. The recordings the tests compare, such as credits, navigations and adRequests, are
// filled by the base fixture and last for the whole test, so a test that loops over cases has to
// clear them itself.
class InfinitePostGameTest : public kxtest::OnlineScreenFixture {
protected:
    // The player data holds nothing but a name; the runs go in as a single increment on the
    // batting stats, which is where the screen's score labels get their numbers.
    static Player* batsman(const char* name, int runs) {
        eng::Dictionary* entry = eng::Dictionary::create();
        entry->setObject(eng::String::create(name), "name");
        Player* player = Player::create(CPlayerData::create(entry), 1);
        player->getBattingStats()->incrementScores(runs);
        return player;
    }
    // The match score is set on its own and not summed from the batsmen, so 57 has to be kept
    // equal to 40 + 17 by hand. The two scores differ so that swapped score labels would show up
    // as a failure.
    KXPostGameScreenModel* model(unsigned reward, unsigned balls, bool newHighScore) {
        MatchEndData* end = MatchEndData::create();
        end->retain();  // the model takes this reference
        end->setMatchScore(57);
        end->setBallsPlayed(balls);
        end->setIsNewHighScoreAchieved(newHighScore);
        eng::Array* batsmen = eng::Array::create();
        batsmen->addObject(batsman("O.Quarne", 40));
        batsmen->addObject(batsman("T.Mentry", 17));
        end->setBatsmenList(batsmen);
        KXPostGameScreenModel* made = KXPostGameScreenModel::create();
        made->setMatchEndData(end);
        made->setBaseReward(reward);
        return made;
    }
    // The 3 is the number of partnerships played, which the first test reads back from the screen.
    // The cast gives null both for a failed opening and for a screen of another type, so callers
    // assert on the result before using it.
    Screen* open(KXPostGameScreenModel* shown) {
        auto* screen = dynamic_cast<Screen*>(openScreen(SCREEN_INFINITE_POST_GAME, PostGameArguments{shown, 3}));
        if (screen) screen->restorePreviousState();
        return screen;
    }
    // A missing element and one that isn't a label both come back as "?", which turns a renamed
    // label into a readable mismatch instead of a crash.
    static std::string text(Screen* screen, const char* name) {
        auto* label = dynamic_cast<eng::Label*>(screen->getElement(name));
        return label ? label->getString() : "?";
    }
    // The parameters of every "Partnership_End" publisher event so far, in order.
    static std::vector<Json::Value> partnershipEnds() {
        // The snapshot is taken after the Java thread has caught up; without the wait an event
        // still on its way would be missing from the count.
        host().waitForJavaThread();
        std::vector<Json::Value> ends;
        for (const auto& record : host().effects().snapshot().analytics) {
            if (record.channel != "sdk" || record.name != "Partnership_End") continue;
            Json::Value parameters;
            std::string errors;
            // A parse failure is reported here but doesn't stop the loop, and the entry is still
            // added, so the number of events stays right.
            EXPECT_TRUE(KX::KXJson::ParseText(record.parameters, parameters, errors)) << errors;
            ends.push_back(parameters);
        }
        return ends;
    }
    std::vector<std::string> leaving() const {
        std::vector<std::string> texts;
        // A navigation that carries no text is kept as "?", so an unexpected extra departure still
        // lengthens the list and fails the comparison.
        for (const Navigation& navigation : navigationsTo(SCREEN_NONE))
            texts.push_back(navigation.data.text() ? *navigation.data.text() : "?");
        return texts;
    }
};

TEST_F(InfinitePostGameTest, TheResultShowsEachBatsmanTheTotalTheOversAndTheRecordAndGoesToTheLeaderboardOnce) {
    // An over has six balls, so 14 balls are two full overs and two balls, shown as 2.2 rather
    // than as the decimal fraction 2.33. No balls at all must still give 0.0.
    struct Case {
        unsigned balls;
        bool record;
        const char* overs;
    } const cases[] = {{14, true, "OVERS: 2.2"}, {0, false, "OVERS: 0.0"}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.balls);
        // Calls of the previous case would otherwise be added to the leaderboard count below.
        host().calls().clear();
        KXPostGameScreenModel* shown = model(45, c.balls, c.record);
        Screen* screen = open(shown);
        ASSERT_NE(screen, nullptr);
        // Results are requested once more on a screen that has already been opened and restored;
        // the count of one below covers both steps.
        screen->showResults(shown);
        EXPECT_EQ(visible(screen, Screen::kNewHighScoreLabel), c.record);
        EXPECT_EQ(text(screen, "label_orsel_score"), "40");
        EXPECT_EQ(text(screen, "label_tavin_score"), "17");
        EXPECT_EQ(text(screen, "label_total_runs"), "TOTAL RUNS: 57");
        EXPECT_EQ(text(screen, "label_overs"), c.overs);
        EXPECT_EQ(text(screen, "label_dollars_earned_value"), "45");
        EXPECT_FALSE(visible(screen, Screen::kLeaderboardsButton));
        EXPECT_EQ(screen->getPartnershipsPlayed(), 3u);
        // The submission is counted on the host's side, so the Java thread has to finish before
        // the count means anything.
        EXPECT_TRUE(host().waitForJavaThread());
        EXPECT_EQ(host().calls().count("submitLeaderboardsScore"), 1u);
        screen->removeFromParent();
    }
}

TEST_F(InfinitePostGameTest, AnyPressesAndTheBackKeyPayTheRewardOnceAndLeaveOnceAfterTheInterstitial) {
    // The text passed along on leaving tells the two ways out apart: "next" for the menu,
    // "restart" for a replay.
    struct Case {
        const char* button;
        const char* leaves;
        bool endLogged;  // the partnership-end event, on the way to the menu only
    } const cases[] = {{Screen::kMainMenuButton, "next", true}, {Screen::kReplayButton, "restart", false}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.button);
        credits.clear();
        navigations.clear();
        adRequests.clear();
        host().effects().clear();
        Screen* screen = open(model(45, 14, false));
        ASSERT_NE(screen, nullptr);
        stepSeconds(1.0);
        for (int press = 0; press < 5; ++press) pressButton(screen, c.button);
        kxtest::releaseBackKey();
        // After the five presses and the back key the other button is tried too, so a late change
        // of mind must neither pay again nor alter where the screen goes. The comparison is
        // between pointers, which works because the table holds the very constant it is compared
        // with.
        pressButton(screen, c.button == Screen::kReplayButton ? Screen::kMainMenuButton : Screen::kReplayButton);
        // No time has passed since the presses, so the credit can't depend on the flying dollars
        // or on the interstitial.
        EXPECT_EQ(credits, (std::vector<unsigned>{45})) << "paid at once";
        stepSeconds(2.0);
        ASSERT_EQ(adRequests.size(), 1u);
        EXPECT_EQ(adRequests[0].type, ADVERTISEMENT_TYPE_INTERSTITIAL);
        // The advertisement is closed by hand; the departure is checked after this, and a single
        // text in the list shows that seven inputs led to one exit.
        adRequests[0].onClose(true);
        stepSeconds(1.0);
        EXPECT_EQ(credits, (std::vector<unsigned>{45}));
        EXPECT_EQ(leaving(), (std::vector<std::string>{c.leaves}));
        const std::vector<Json::Value> ends = partnershipEnds();
        ASSERT_EQ(ends.size(), c.endLogged ? 1u : 0u);
        if (c.endLogged) {
            EXPECT_EQ(ends[0]["Action"].asString(), "Main_Menu");
            // The event carries the overs as a number printed with six decimals, in the same
            // overs-and-balls notation as the label: 14 balls become 2.2, then "2.200000".
            EXPECT_EQ(ends[0]["Current_Overs"].asString(), "2.200000") << "14 balls";
            EXPECT_EQ(ends[0]["Currency_Earned"].asString(), "45");
        }
        screen->removeFromParent();
    }
}

TEST_F(InfinitePostGameTest, ARewardOfNothingFliesNoDollarAndAsksForTheInterstitialHalfASecondLater) {
    adsAvailable = false;
    Screen* screen = open(model(0, 14, false));
    ASSERT_NE(screen, nullptr);
    pressButton(screen, Screen::kMainMenuButton);
    // The request has to fall between 0.55 and 0.65 seconds after the press: none at the first
    // check, one at the second.
    stepSeconds(0.55);
    EXPECT_TRUE(adRequests.empty());
    stepSeconds(0.1);
    EXPECT_EQ(adRequests.size(), 1u);
    // Nobody calls onClose here, yet the screen leaves within the next 0.6 seconds. A reward of
    // zero also produces no credit entry, not even one of 0.
    stepSeconds(0.6);
    EXPECT_EQ(leaving(), (std::vector<std::string>{"next"}));
    EXPECT_TRUE(credits.empty());
}

}  // namespace
