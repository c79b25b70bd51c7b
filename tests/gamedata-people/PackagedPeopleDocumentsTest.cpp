/*
 * Checks the data files shipped with the app against the code that reads them. CTeamDataManager
 * supplies the user's team and the opponents, and KXAttributesController supplies the upgrade
 * prices and stylish shots; neither is given any input by the tests. The opponents are also read
 * straight from their JSON document, so that ids, count and order can be compared with what the
 * manager holds. A failure here can therefore come from an edited data file as well as from
 * changed code.
 */
#include <gtest/gtest.h>

#include <map>
#include <set>
#include <string>

#include "Classes/Screens/Attributes/KXAttributeLockedShotPopup.h"
#include "Classes/TeamManager/AttributesCostsData.h"
#include "Classes/TeamManager/CPlayerData.h"
#include "Classes/TeamManager/CTeamData.h"
#include "Classes/TeamManager/CTeamDataManager.h"
#include "Classes/TeamManager/KXAttributesController.h"
#include "Classes/TeamManager/StylishShotsData.h"
#include "KX-Common/Utilities/support.h"
#include "support/EngineTest.h"

// The teams, attribute prices and stylish shots the app ships with.
class PackagedPeopleDocumentsTest : public kxtest::EngineTest {};

namespace {

// The bowling styles the bowler figure has run-ups for.
const std::set<std::string> kRunUpStyles = {"Fast", "FastSwing",    "FastReverseSwing", "Medium",
                                            "Slow", "SlowBeginner", "FingerSpin",       "WristSpin"};

// Gives the average bowling rating of a team's bowlers, or 0 for a team without any, which avoids
// a division by zero.
double meanBowlRating(CTeamData* team) {
    eng::Array* bowlers = team->getBowlers();
    double sum = 0;
    for (eng::Ref* object : *bowlers) sum += static_cast<CPlayerData*>(object)->getBowlRating();
    const double mean = bowlers->empty() ? 0 : sum / static_cast<double>(bowlers->count());
    // The array from getBowlers is the caller's to release. The mean is computed beforehand
    // because the array may be gone after this line.
    bowlers->release();
    return mean;
}

}  // namespace

TEST_F(PackagedPeopleDocumentsTest, TheUserTeamStartsWithBothFeaturedBatsmen) {
    CTeamDataManager manager;
    // The manager has loaded its documents by the time it is constructed, so a fatal error in them
    // would already be logged.
    EXPECT_FALSE(logs->contains("FATAL ERROR"));
    CTeamData* user = manager.getUserTeamData();
    ASSERT_NE(user, nullptr);
    ASSERT_EQ(user->getPlayersArray()->count(), 11u);
    // The user's team is kept apart from the opponents: looking up its id among them must find
    // nothing.
    EXPECT_EQ(manager.getTeamById(user->getTeamId()), nullptr);
    // The order matters, as the featured batsmen must fill places 0 and 1 of the team in this
    // sequence; the other nine places must hold ordinary players.
    const UserPlayerType featured[] = {USER_PLAYER_TYPE_ORSEL, USER_PLAYER_TYPE_TAVIN};
    for (size_t i = 0; i < 2; ++i) {
        CPlayerData* batsman = user->getPlayersArray()->at<CPlayerData>(i);
        EXPECT_EQ(batsman->getPlayerType(), featured[i]);
        // Walks the enum by number, which relies on the four attribute types being consecutive
        // from timing to style.
        for (int type = ATTRIBUTE_TYPE_TIMING; type <= ATTRIBUTE_TYPE_STYLE; ++type) {
            const int value = batsman->getPlayerAttributeValue(static_cast<AttributeType>(type));
            // Four attribute points make one level, so a stored value has to be a multiple of 4
            // between 0 and 80, that is, a whole level from 0 to 20.
            EXPECT_TRUE(value >= 0 && value <= 80 && value % 4 == 0) << batsman->getPlayerName() << " " << type;
        }
        // A new player has earned no stylish shot yet.
        EXPECT_LT(batsman->getOverallAttributePoints(), 20);
        EXPECT_EQ(batsman->getUnlockedShots(), nullptr);
    }
    for (size_t i = 2; i < 11; ++i)
        EXPECT_EQ(user->getPlayersArray()->at<CPlayerData>(i)->getPlayerType(), USER_PLAYER_TYPE_OTHER);
}

TEST_F(PackagedPeopleDocumentsTest, OpposingTeamsAreFullElevensWithEveryBowlingStyleAndHand) {
    CTeamDataManager manager;
    // Reads the document a second time, independently of the manager, to have something to compare
    // it with.
    eng::Dictionary* document = parseJSONFileAsDict("teamData.json", "");
    ASSERT_NE(document, nullptr);
    eng::Array* entries = document->get<eng::Array>("team");
    ASSERT_NE(entries, nullptr);
    ASSERT_GE(entries->count(), 8u);
    EXPECT_EQ(manager.getTotalNumberOfTeams(), entries->count());

    std::set<std::string> ids, shortNames;
    std::set<std::pair<std::string, std::string>> stylesAndHands;
    double previousRating = 0;
    for (eng::Ref* object : *entries) {
        const std::string id = static_cast<eng::Dictionary*>(object)->textForKey("id");
        // insert reports false in second when the value was already there, which turns the set
        // into a duplicate check.
        EXPECT_TRUE(ids.insert(id).second) << "repeated id " << id;
        // Levels reach their bowling team by its id.
        CTeamData* team = manager.getTeamById(id);
        ASSERT_NE(team, nullptr) << id;
        EXPECT_TRUE(shortNames.insert(team->getShortName()).second) << id;
        // The full name can also be looked up from the short name. That lookup must agree with the
        // team's own record, so a renamed team needs both changed.
        EXPECT_EQ(getFullTeamName(team->getShortName()), team->getFullName()) << id;
        for (const std::string& colour :
             {team->getCap(), team->getPads(), team->getPants(), team->getPantsSide(), team->getTorso(),
              team->getTorsoTop(), team->getTorsoSide(), team->getSleeves(), team->getSkin(), team->getHair()})
            EXPECT_EQ(colour.find_first_not_of("0123456789ABCDEF"), std::string::npos) << id << " " << colour;
        ASSERT_EQ(team->getPlayersArray()->count(), 11u) << id;

        // Five bowlers, numbered 1 to 5, so every bowling index of a level finds one.
        eng::Array* bowlers = team->getBowlers();
        ASSERT_EQ(bowlers->count(), 5u) << id;
        for (size_t i = 0; i < bowlers->count(); ++i) {
            auto* bowler = bowlers->at<CPlayerData>(i);
            // The list is in bowling order and the order is stored as text, so index 0 must hold
            // "1" and index 4 must hold "5".
            EXPECT_EQ(bowler->getBowlOrder(), std::to_string(i + 1)) << id;
            // The style is looked up with its format suffix stripped, since the run-up names carry
            // none; the failure message prints the stored form.
            EXPECT_EQ(kRunUpStyles.count(bowler->getBowlStyle(true)), 1u) << id << " " << bowler->getBowlStyle(false);
            EXPECT_TRUE(bowler->getBowlHand() == "right" || bowler->getBowlHand() == "left") << id;
            EXPECT_GT(bowler->getBowlRating(), 0u) << id;
            stylesAndHands.insert({bowler->getBowlStyle(true), bowler->getBowlHand()});
        }
        // Releases the array only after the last use of its bowlers in this pass.
        bowlers->release();
        for (eng::Ref* member : *team->getPlayersArray()) {
            auto* player = static_cast<CPlayerData*>(member);
            EXPECT_EQ(player->getPlayerType(), USER_PLAYER_TYPE_OTHER) << player->getPlayerName();
            EXPECT_TRUE(player->getBatHand() == "right" || player->getBatHand() == "left") << player->getPlayerName();
        }
        // The challenges' opponents grow stronger down the document.
        const double rating = meanBowlRating(team);
        // Strictly greater, so two neighbouring teams with equal averages fail. Moving a team
        // within the document can break this even when no rating changed.
        EXPECT_GT(rating, previousRating) << id;
        previousRating = rating;
    }
    // Eight styles times two hands gives 16 pairs. As the styles and hands were checked above,
    // reaching 16 means that each style occurs both right- and left-handed somewhere among the
    // opponents.
    EXPECT_EQ(stylesAndHands.size(), kRunUpStyles.size() * 2);
}

TEST_F(PackagedPeopleDocumentsTest, PricesRiseAndEveryFeaturedBatsmanHasFourNamedStylishShots) {
    KXAttributesController* controller = KXAttributesController::create();
    ASSERT_NE(controller, nullptr);
    EXPECT_FALSE(logs->contains("FATAL ERROR"));
    for (int type = ATTRIBUTE_TYPE_TIMING; type <= ATTRIBUTE_TYPE_STYLE; ++type) {
        // Starting from 0 makes the first price positive too; after that each level must cost more
        // than the one before. Levels 0 to 19 are the starting points of the 20 possible upgrades.
        unsigned previous = 0;
        for (unsigned level = 0; level < 20; ++level) {
            const unsigned cost =
                controller->getAttributesCostsData()->getSkillUpgradeCost(level, static_cast<AttributeType>(type));
            EXPECT_GT(cost, previous) << "type " << type << " level " << level;
            previous = cost;
        }
    }
    // Shared by both batsmen, so a shot may not be offered to the two of them.
    std::set<std::string> names;
    for (const UserPlayerType type : {USER_PLAYER_TYPE_ORSEL, USER_PLAYER_TYPE_TAVIN}) {
        EXPECT_EQ(controller->getStylishShotsData()->getPlayerStylishShotsArray(type)->count(), 4u);
        // Shot levels count from 1, unlike the upgrade levels above.
        for (unsigned level = 1; level <= 4; ++level) {
            const std::string name = controller->getUnlockedShot(type, level);
            EXPECT_TRUE(names.insert(name).second) << name;
            // The locked-shot popup and the unlock celebration name the shot by this id.
            EXPECT_NE(convertShotIDtoName(name), "") << name << " has no display name";
            // Result animations append "_four" and "_six" and the nets replace those words:
            // a shot name must not hold them itself.
            for (const char* word : {"one", "two", "three", "four", "six", "out", "net"})
                EXPECT_EQ(name.find(word), std::string::npos) << name;
        }
    }
}
