// Dollars, the paid attribute step and the packaged bundle catalogue.
#include <cstdio>
#include <string>
#include <vector>

#include "Classes/PresentationModels/KXChallengePreGameScreenModel.h"
#include "Classes/PresentationModels/KXDollarPurchaseCellViewModel.h"
#include "Classes/Screens/Attributes/KXAttributeUpsellLayer.h"
#include "Classes/Screens/Store/KXNotEnoughCurrencyScreen.h"
#include "Classes/Screens/UIOverlaysManager.h"
#include "Classes/TeamManager/AttributesCostsData.h"
#include "Classes/TeamManager/CPlayerData.h"
#include "Classes/TeamManager/CTeamData.h"
#include "Classes/TeamManager/CTeamDataManager.h"
#include "Classes/TeamManager/KXAttributesController.h"
#include "KX-Common/Utilities/support.h"
#include "engine/FileSystemCalls.h"
#include "engine/FileWriter.h"
#include "shell/ShellTest.h"

namespace {

using kxtest::ShellTest;

// Drives the shell's money paths against a real team and save: loading bundles, choosing an offer,
// and buying an attribute step. The tests that buy put a batsman at chosen levels and set a
// balance first, then call the shell and compare the player, the balance, the log, the overlay
// stack and the calls recorded by the host. The final test hooks file renames instead, to see the
// order in which the two files reach the disk.
class KXShellControllerEconomyTest : public ShellTest {
protected:
    // Returns the first team entry of the type, or null when there is none. Entries that are not
    // CPlayerData fail the cast and are skipped. setLevels dereferences its argument unchecked, so
    // a null result must not reach it.
    CPlayerData* batsman(UserPlayerType type) const {
        for (eng::Ref* entry : *shell->getTeamDataControllerObject()->getUserTeamData()->getPlayersArray()) {
            auto* player = dynamic_cast<CPlayerData*>(entry);
            if (player && player->getPlayerType() == type) return player;
        }
        return nullptr;
    }
    // Takes levels but stores points, four to a level: timing 5 is stored as 20. The getters used
    // in the tests return points, so expected values there are multiples of four.
    static void setLevels(CPlayerData* player, unsigned timing, unsigned power, unsigned speed, unsigned style) {
        player->setTimingAttribute(static_cast<int32_t>(timing * 4));
        player->setPowerAttribute(static_cast<int32_t>(power * 4));
        player->setSpeedAttribute(static_cast<int32_t>(speed * 4));
        player->setStyleAttribute(static_cast<int32_t>(style * 4));
    }
    void setBalance(unsigned dollars) { save()->setUserDollarAmount(dollars); }
};

TEST_F(KXShellControllerEconomyTest, PackagedCatalogueGivesTheStoreAndTheOfferTheirBundles) {
    // Loading has two stages: the packaged data is read first, then turned into view models. The
    // count assertions below keep the at(0) and at(1) reads within range.
    eng::Array* regular = shell->loadCurrencyData(shell->loadIAPBundleData());
    eng::Array* discounted = shell->loadCurrencyData(shell->loadIAPDiscountBundleData());
    ASSERT_EQ(regular->count(), 4u);
    ASSERT_EQ(discounted->count(), 2u);
    auto* first = regular->at<KXDollarPurchaseCellViewModel>(0);
    EXPECT_EQ(first->getSoftCurrencyValue(), 500u);
    EXPECT_EQ(first->getSoftCurrencyAssetName(), "dollar_bundle_small.png");
    EXPECT_EQ(discounted->at<KXDollarPurchaseCellViewModel>(1)->getSoftCurrencyValue(), 2500u);

    // Null input still yields an array that can be counted, an empty one, and leaves its trace in
    // the log.
    EXPECT_EQ(shell->loadCurrencyData(nullptr)->count(), 0u);
    EXPECT_TRUE(logs->contains("FATAL ERROR: loadCurrencyData returned null - KXShellController"));
}

// Discounts are tried before regular bundles, each list in its own order, and balance plus bundle
// must be strictly greater than the cost.
TEST_F(KXShellControllerEconomyTest, TheOfferIsTheFirstBundleThatMoreThanCoversTheCost) {
    eng::Array* regular = shell->loadCurrencyData(shell->loadIAPBundleData());             // 500 1500 4000 10000
    eng::Array* discounted = shell->loadCurrencyData(shell->loadIAPDiscountBundleData());  // 750 2500
    struct Case {
        unsigned balance, cost;
        bool withDiscounts;
        unsigned offered;
    };
    // The last row passes an empty discount list, so the search starts at the regular bundles and
    // 0 + 500 > 400 takes the first. With the discounts present, 750 would have been found before
    // it.
    const Case cases[] = {
        {100, 800, true, 750},    // 100 + 750 > 800
        {50, 800, true, 2500},    // 50 + 750 is short; the first discount that covers it
        {0, 750, true, 2500},     // exactly the cost is not enough
        {0, 3000, true, 4000},    // no discount covers it: the first regular that does
        {0, 50000, true, 10000},  // nothing covers it: the last regular bundle
        {0, 400, false, 500},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message() << c.balance << " dollars, cost " << c.cost);
        // The lookup is given only the cost, so the balance has to be in the save before the call.
        // The first two rows differ in nothing else, yet get different bundles.
        setBalance(c.balance);
        KXDollarPurchaseCellViewModel* offer =
            shell->getBundleModelForUpsell(c.withDiscounts ? discounted : eng::Array::create(), regular, c.cost);
        ASSERT_NE(offer, nullptr);
        EXPECT_EQ(offer->getSoftCurrencyValue(), c.offered);
    }
    // With no regular bundle there is no last one to fall back on, so the result is null and a
    // caller has to check for it.
    EXPECT_EQ(shell->getBundleModelForUpsell(eng::Array::create(), eng::Array::create(), 10), nullptr);
}

TEST_F(KXShellControllerEconomyTest, APaidStepRaisesTheAttributeAndTheTwentiethLevelUnlocksAShot) {
    CPlayerData* orsel = batsman(USER_PLAYER_TYPE_ORSEL);
    ASSERT_NE(orsel, nullptr);
    setLevels(orsel, 4, 5, 5, 5);  // 19 levels
    // Enough for both steps of this test: the first takes 300 and leaves 700 for the second.
    setBalance(1000);
    // Drops calls recorded earlier, so the single achievementUnlocked counted below belongs to
    // this step.
    host().calls().clear();
    // Timing level 4 costs the fifth entry, 300.
    EXPECT_TRUE(shell->buyAndUpgradeAttribute(ATTRIBUTE_TYPE_TIMING, orsel, SCREEN_ATTRIBUTES_PAGE));
    // Points, not levels: timing goes from level 4 to 5, which is 16 to 20. The unlock comes from
    // the sum of the four levels, 19 + 1.
    EXPECT_EQ(orsel->getTimingAttribute(), 20);
    EXPECT_EQ(balance(), 700u);
    EXPECT_TRUE(orsel->getIsAchievementUnlockPending());
    // Host calls arrive on the Java thread, so counting them without this wait could come too
    // early.
    host().waitForJavaThread();
    EXPECT_EQ(host().calls().count("achievementUnlocked"), 1u);

    // Level 21 in all unlocks nothing more.
    orsel->achievementUnlockAnimationPlayed();
    // The pending flag was cleared just above, so finding it set after this step would mean a
    // second unlock. Power goes from level 5 to 6, or 24 points.
    EXPECT_TRUE(shell->buyAndUpgradeAttribute(ATTRIBUTE_TYPE_POWER, orsel, SCREEN_ATTRIBUTES_PAGE));
    EXPECT_FALSE(orsel->getIsAchievementUnlockPending());
    EXPECT_EQ(orsel->getPowerAttribute(), 24);
}

TEST_F(KXShellControllerEconomyTest, RefusedStepsChargeNothing) {
    CPlayerData* tavin = batsman(USER_PLAYER_TYPE_TAVIN);
    ASSERT_NE(tavin, nullptr);
    struct Case {
        const char* what;
        unsigned timing, others, balance;
        const char* logged;  // null: the not-enough-currency popup is shown instead
    };
    // The first two rows have ample dollars, so only the level cap can refuse them. In the third,
    // timing is at level 2 and only the balance of 10 stands in the way.
    const Case cases[] = {
        {"timing at level 20", 20, 3, 100000, "the attribute is already at its highest level"},
        {"every attribute at level 20", 20, 20, 100000, "the attribute is already at its highest level"},
        {"short balance", 2, 2, 10, nullptr},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        setLevels(tavin, c.timing, c.others, c.others, c.others);
        setBalance(c.balance);
        // Remembered for each row so that a refusal at the cap can be shown to leave the same
        // overlay on top. It is only compared, so null is acceptable here.
        UIOverlay* before = shell->getUIOverlaysManager()->getTopOverlay();
        EXPECT_FALSE(shell->buyAndUpgradeAttribute(ATTRIBUTE_TYPE_TIMING, tavin, SCREEN_ATTRIBUTES_PAGE));
        EXPECT_EQ(balance(), c.balance);
        EXPECT_EQ(tavin->getTimingAttribute(), static_cast<int32_t>(c.timing * 4));
        UIOverlay* top = shell->getUIOverlaysManager()->getTopOverlay();
        if (c.logged) {
            EXPECT_TRUE(logs->contains(c.logged));
            EXPECT_EQ(top, before) << "nothing is pushed";
        } else {
            ASSERT_NE(top, nullptr);
            EXPECT_EQ(top->getScreenName(), SCREEN_NOT_ENOUGH_CURRENCY);
            auto* popup = dynamic_cast<KXNotEnoughCurrencyScreen*>(top);
            ASSERT_NE(popup, nullptr);
            // The popup carries the full price of the step from level 2, not the price less the 10
            // dollars already held.
            EXPECT_EQ(popup->getRequiredTransactionAmount(),
                      shell->getAttributesController()->getAttributesCostsData()->getSkillUpgradeCost(
                          c.timing, ATTRIBUTE_TYPE_TIMING));
        }
    }
}

TEST_F(KXShellControllerEconomyTest, AStepFromTheUpsellUpdatesItOnlyWhenItIsTheTopOverlay) {
    CPlayerData* tavin = batsman(USER_PLAYER_TYPE_TAVIN);
    setLevels(tavin, 1, 1, 1, 1);
    setBalance(5000);
    eng::Array* stack = shell->getUIOverlaysManager()->getOverLayArray();

    // Some other overlay on top: the step is paid, nothing is cast or updated.
    eng::Layer* other = eng::Layer::create();
    // A plain Layer is not an attribute upsell, although the call below names that screen as its
    // source. The step must therefore check what is really on top before updating it.
    stack->addObject(other);
    // Cleared once, ahead of all three attempts, because the tap total at the end covers the whole
    // test.
    host().calls().clear();
    EXPECT_TRUE(shell->buyAndUpgradeAttribute(ATTRIBUTE_TYPE_SPEED, tavin, SCREEN_ATTRIBUTE_UPSELL));
    EXPECT_TRUE(logs->contains("the top overlay is not the attribute upsell"));

    auto* model = KXChallengePreGameScreenModel::create("msg", tavin, ATTRIBUTE_TYPE_POWER, 150, "shot");
    // Routes the layer's button to the same shell method that was called directly above, so both
    // ways in are charged alike.
    const auto upgrade = [this](AttributeType a, CPlayerData* p, ScreenName s) {
        return shell->buyAndUpgradeAttribute(a, p, s);
    };
    ScreenContext offered;
    offered.arguments = AttributeUpsellArguments{nullptr, model, nullptr};
    auto* upsell = dynamic_cast<KXAttributeUpsellLayer*>(KXAttributeUpsellLayer::createFromContext(offered));
    upsell->setUpgradeAttributeCallback(upgrade);
    // Added last and so on top of the plain layer, which is what lets the paid step update it.
    stack->addObject(upsell);
    upsell->upgradeButtonPressCallback(nullptr);
    // Power rises from level 1 to 2, so 4 points become 8. The layer shows points as well, and
    // hides its button once the step is bought.
    EXPECT_EQ(tavin->getPowerAttribute(), 8);
    EXPECT_EQ(upsell->getShownAttributeValue(), 8u);
    EXPECT_FALSE(upsell->isUpgradeButtonVisible());

    // Refused from a new upsell: still the tap is reported.
    setBalance(0);
    auto* refused = dynamic_cast<KXAttributeUpsellLayer*>(KXAttributeUpsellLayer::createFromContext(offered));
    refused->setUpgradeAttributeCallback(upgrade);
    stack->addObject(refused);
    refused->upgradeButtonPressCallback(nullptr);
    EXPECT_EQ(tavin->getPowerAttribute(), 8);
    EXPECT_TRUE(refused->isUpgradeButtonVisible());
    host().waitForJavaThread();
    // Adds one for each argument containing the text. The expected three are the direct call, the
    // successful press and the refused press.
    size_t taps = 0;
    for (const auto& call : host().calls().all())
        for (const auto& argument : call.arguments) taps += argument.find("Tap_Upgrade") != std::string::npos;
    EXPECT_EQ(taps, 3u);
    // The layers were put straight into the manager's own array, so they are taken out again here.
    stack->removeAllObjects();
}

TEST_F(KXShellControllerEconomyTest, AStepIsInTheTeamFileBeforeItsChargeIsInTheSave) {
    CPlayerData* tavin = batsman(USER_PLAYER_TYPE_TAVIN);
    ASSERT_NE(tavin, nullptr);
    setLevels(tavin, 2, 2, 2, 2);
    setBalance(5000);
    const std::string name = tavin->getFirstName();
    // The timing the team file on disk holds at the moment the save's new
    // balance is put in place: what a kill right after would leave.
    std::vector<std::string> timingAtCharge;
    const std::string team = writable("userTeamData.json");
    // The hook stands in for rename and captures locals by reference, so it must be removed before
    // this test returns.
    eng::FileSystemCalls::getInstance()->setRename([&](const char* from, const char* to) {
        const std::string target = to;
        // The suffix has 13 characters, and the size check keeps the unsigned subtraction from
        // wrapping. userTeamData.json ends in TeamData.json, so its own rename passes without
        // being sampled.
        if (target.size() >= 13 && target.compare(target.size() - 13, 13, "userData.json") == 0) {
            // Stays "none" if the team file cannot be parsed or lacks the player, which makes the
            // final comparison fail.
            std::string timing = "none";
            eng::Dictionary* onDisk = convertJsonStringToDictionary(kxtest::readFile(team));
            eng::Array* players = onDisk ? onDisk->get<eng::Array>("players") : nullptr;
            if (players)
                for (eng::Ref* entry : *players)
                    if (auto* player = dynamic_cast<eng::Dictionary*>(entry);
                        player && player->textForKey("firstname") == name)
                        timing = player->textForKey("timing");
            timingAtCharge.push_back(timing);
        }
        // The real rename runs after the sample is taken, so the sample shows the disk just before
        // the new balance lands.
        return ::rename(from, to);
    });
    const bool upgraded = shell->buyAndUpgradeAttribute(ATTRIBUTE_TYPE_TIMING, tavin, SCREEN_ATTRIBUTES_PAGE);
    // Pending writes must finish while the hook is still installed; resetting first could let the
    // save's rename go by unseen.
    eng::FileWriter::getInstance()->flush();
    eng::FileSystemCalls::getInstance()->resetForTests();
    EXPECT_TRUE(upgraded);
    EXPECT_EQ(tavin->getTimingAttribute(), 12);
    // Level 2 to 3 is 8 to 12 points. An "8" would mean the charge landed first, and a second
    // element would mean the save was replaced twice.
    EXPECT_EQ(timingAtCharge, (std::vector<std::string>{"12"}));
    EXPECT_LT(balance(), 5000u);
}

}  // namespace
