// The featured batsmen's achievements as the game service receives them.
#include <vector>

#include "Classes/TeamManager/CPlayerData.h"
#include "engine/UserDefault.h"
#include "gamedata-people/PeopleFixtures.h"
#include "shell/ShellTest.h"

namespace {

using kxtest::ShellTest;

class KXShellControllerAchievementsTest : public ShellTest {
protected:
    CPlayerData* player(const std::string& name, const std::string& extra) {
        return CPlayerData::create(peoplefx::dict(peoplefx::playerJson(name, extra)));
    }
    // Returns the recorded calls of one method as text, the first argument and, if there is one,
    // the second after a space, as in "achievement_hit_500_fours_with_orsel 2". It waits for the
    // Java thread first, since calls still on their way would be missed.
    std::vector<std::string> sent(const char* method) {
        host().waitForJavaThread();
        std::vector<std::string> calls;
        for (const auto& call : host().calls().find(method))
            calls.push_back(call.argument(0) + (call.arguments.size() > 1 ? " " + call.argument(1) : ""));
        return calls;
    }
};

TEST_F(KXShellControllerAchievementsTest, AttributeTiersReachedAreSentOnEveryCallAndRemembered) {
    // 37 overall points: 9 + 9 + 9 + 10 levels.
    CPlayerData* tavin = player("T.Mentry", peoplefx::attributesJson(36, 36, 36, 40));
    host().calls().clear();
    shell->fireAttributeUnlockedAchievement(tavin);
    shell->fireAttributeUnlockedAchievement(tavin);
    // Two calls send the achievement twice: the remembered flag does not hold back a repeat.
    EXPECT_EQ(sent("achievementUnlocked"),
              (std::vector<std::string>{"achievement_level_20_tavin", "achievement_level_20_tavin"}));
    EXPECT_EQ(eng::UserDefault::getInstance()->getIntegerForKey("achievement_status_flags_tavin", 0), 1);

    // By the same count of levels, 80, 80, 80 and 64 give 20 + 20 + 20 + 16 = 76 points. That
    // reaches three tiers, one bit each: 1 + 2 + 4 = 7.
    CPlayerData* orsel = player("O.Quarne", peoplefx::attributesJson(80, 80, 80, 64));
    shell->fireAttributeUnlockedAchievement(orsel);
    EXPECT_EQ(eng::UserDefault::getInstance()->getIntegerForKey("achievement_status_flags_orsel", 0), 7);

    host().calls().clear();
    // This player has more points than either batsman above, so the silence comes from the name
    // and not from the attributes.
    shell->fireAttributeUnlockedAchievement(player("R.Other", peoplefx::attributesJson(80, 80, 80, 80)));
    shell->fireAttributeUnlockedAchievement(nullptr);
    EXPECT_TRUE(sent("achievementUnlocked").empty());
    EXPECT_TRUE(
        logs->contains("ERROR: Invalid input argument passed to KXShellController::fireAttributeUnlockedAchievement."));
}

TEST_F(KXShellControllerAchievementsTest, CareerStepsAreSentOnceTheServiceIsSignedIn) {
    // 1499 runs less the 500 already submitted leave 999, one full step of 500, so 1000 is stored
    // and 499 wait. 100 fours give two steps, and 24 sixes are too few for one.
    const std::string career =
        "\"player_runsScored\":1499,\"runs_submitted\":500,\"player_sixesHit\":24,\"player_foursHit\":100";
    struct Case {
        bool signedIn;
        unsigned runsStored;
    };
    for (const Case& c : {Case{false, 500}, Case{true, 1000}}) {
        SCOPED_TRACE(c.signedIn ? "signed in" : "signed out");
        host().registry().setBoolean("isGPSConnected", c.signedIn);
        // A new player for each case starts again from 500 submitted runs; a reused one would
        // carry over the result of the case before.
        CPlayerData* orsel = player("O.Quarne", career);
        host().calls().clear();
        shell->calculateIncrementalPerformanceForGooglePlayAchievements(orsel);
        EXPECT_EQ(sent("incrementAchievement"), (std::vector<std::string>{"achievement_score_5000_runs_with_orsel 1",
                                                                          "achievement_hit_500_fours_with_orsel 2"}));
        // The increments are sent in both cases, but the submitted totals move only when signed
        // in, so runs counted while signed out stay due.
        EXPECT_EQ(orsel->getRunsSubmittedForAchievement(), c.runsStored);
        EXPECT_EQ(orsel->getSixesSubmittedForAchievement(), 0u);
        EXPECT_EQ(orsel->getFoursSubmittedForAchievement(), c.signedIn ? 100u : 0u);
    }

    host().calls().clear();
    shell->calculateIncrementalPerformanceForGooglePlayAchievements(player("R.Other", career));
    EXPECT_TRUE(sent("incrementAchievement").empty());
}

}  // namespace
