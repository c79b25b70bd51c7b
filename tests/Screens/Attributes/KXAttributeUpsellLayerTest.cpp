// The attribute upsell before a challenge: the offer it shows, the bundle
// offered first when the dollars fall short (taken once), the upgrade and
// where it leads, skip and the back key, and copy texts that are formats.
#include <string>
#include <vector>

#include "Classes/PresentationModels/KXChallengePreGameScreenModel.h"
#include "Classes/PresentationModels/KXDollarPurchaseCellViewModel.h"
#include "Classes/Screens/Attributes/KXAttributeUpsellLayer.h"
#include "Classes/TeamManager/CPlayerData.h"
#include "KX-Common/KXCommonController.h"
#include "Screens/OnlineScreenFixture.h"
#include "engine/DataTree.h"
#include "engine/Label.h"
#include "engine/Sprite.h"
#include "engine/Texture2D.h"
#include "support/InputHelpers.h"

namespace {

using Upsell = KXAttributeUpsellLayer;

// Fixture behind the upsell tests. The helpers build a batsman and open the screen with an offer
// for him, then read labels and pictures by element name. What the screen asks for in return is
// read from navigations, credits and upgrades, which the base fixture holds, so a test that opens
// the screen more than once has to clear them between passes.
class AttributeUpsellLayerTest : public kxtest::OnlineScreenFixture {
protected:
    void SetUp() override {
        OnlineScreenFixture::SetUp();
        // The array is retained because it has to outlive the call that makes it: it keeps the
        // batsmen alive while an offer points at them. TearDown gives up this one reference.
        team = eng::Array::create();
        team->retain();
    }
    void TearDown() override {
        eng::safeRelease(team);
        OnlineScreenFixture::TearDown();
    }
    // Timing, power, speed and style points of a batsman, and his unlocked shots.
    // The offer does not own its batsman: the team does.
    CPlayerData* batsman(UserPlayerType type, std::vector<int> points, std::vector<const char*> shots = {}) {
        eng::Dictionary* entry = eng::Dictionary::create();
        entry->setObject(eng::String::create(type == USER_PLAYER_TYPE_ORSEL ? "O.Quarne" : "T.Mentry"), "name");
        entry->setObject(eng::String::create(type == USER_PLAYER_TYPE_ORSEL ? "Orsel" : "Tavin"), "firstname");
        const char* names[] = {"timing", "power", "speed", "style"};
        // Attributes are stored as four raw units a point, so 5 points go in as "20". The order of
        // points here is timing, power, speed, style, and a case that swaps two of them would
        // still add up to the same total.
        for (int i = 0; i < 4; ++i) entry->setObject(eng::String::create(std::to_string(points[i] * 4)), names[i]);
        CPlayerData* player = CPlayerData::create(entry);
        for (const char* shot : shots) player->unlockStylishShot(shot);
        // Shots given at creation count as old ones. Without this call the unlock just made would
        // still be waiting for its animation when the screen opens.
        player->achievementUnlockAnimationPlayed();
        team->addObject(player);
        return player;
    }
    Upsell* open(CPlayerData* player, AttributeType attribute, unsigned cost, unsigned bundle = 0) {
        auto* offer = KXChallengePreGameScreenModel::create("", player, attribute, cost, "scoop");
        // A bundle of 0 stands for enough dollars: no cell is passed and the screen goes straight
        // to the upgrade offer.
        KXDollarPurchaseCellViewModel* cell = bundle ? KXDollarPurchaseCellViewModel::create("x.png", bundle) : nullptr;
        auto* upsell =
            dynamic_cast<Upsell*>(openScreen(SCREEN_ATTRIBUTE_UPSELL, AttributeUpsellArguments{nullptr, offer, cell}));
        // The tests read the screen after this call, so the state it restores is part of what they
        // check. The result is null if the opened screen is of another type, which is why each
        // test asserts on it first.
        if (upsell) upsell->restorePreviousState();
        return upsell;
    }
    // A missing element or one that is not a label gives "?", so the comparison fails with a
    // readable value and no null pointer is followed.
    static std::string text(Upsell* upsell, const char* name) {
        auto* label = dynamic_cast<eng::Label*>(upsell->getElement(name));
        return label ? label->getString() : "?";
    }
    static std::string picture(Upsell* upsell, const char* name) {
        auto* sprite = dynamic_cast<eng::Sprite*>(upsell->getElement(name));
        std::string path = sprite && sprite->getTexture() ? sprite->getTexture()->getPath() : "";
        // Leaves the bare file name. For a path without a slash find_last_of gives npos, and npos
        // + 1 wraps to 0, so the whole path is kept; a missing sprite or texture gives an empty
        // string.
        return path.substr(path.find_last_of('/') + 1);
    }
    // Expected messages come from the same copy data that the screen reads, so rewording a text
    // there does not break the tests.
    static std::string copy(const char* id) { return KXCommonController::getInstance()->getTextFromCopyData(id); }
    eng::Array* team = nullptr;
    // Flattens each recorded navigation to its target number, a space and its payload: "3 skip"
    // for a text, "0 {}" for a dictionary, nothing after the space for neither. One comparison
    // then checks count, order and content.
    std::vector<std::string> sentTexts() const {
        std::vector<std::string> texts;
        for (const Navigation& navigation : navigations)
            texts.push_back(std::to_string(navigation.target) + " " +
                            (navigation.data.text()         ? *navigation.data.text()
                             : navigation.data.dictionary() ? "{}"
                                                            : ""));
        return texts;
    }
};

// The meter's limit grows by 20 with each shot the batsman has: (shots + 1) * 20. Points 4+3+3+3
// with no shot give 13/20 and 7 to go; 40 points with two shots give 40/60 and 20 to go; 75 points
// with four shots give 75/100 and 25 to go. A cost of 0 reads FREE.
TEST_F(AttributeUpsellLayerTest, TheOfferShowsThePricePointsBadgeMessageAndTheNextShotMeter) {
    struct Case {
        AttributeType attribute;
        unsigned cost;
        std::vector<int> points;
        std::vector<const char*> shots;
        const char* price;
        const char* badge;
        const char* message;
        const char* meter;
        int needed;
    } const cases[] = {
        {ATTRIBUTE_TYPE_POWER, 150, {4, 3, 3, 3}, {}, "150", "BADGE_Power.png", "power_upsell", "13/20", 7},
        {ATTRIBUTE_TYPE_TIMING,
         0,
         {10, 10, 10, 10},
         {"scoop", "pirouette"},
         "FREE",
         "BADGE_Timing.png",
         "timing_upsell",
         "40/60",
         20},
        {ATTRIBUTE_TYPE_STYLE,
         90,
         {20, 20, 20, 15},
         {"a", "b", "c", "d"},
         "90",
         "BADGE_Style.png",
         "style_upsell",
         "75/100",
         25},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.meter);
        Upsell* upsell = open(batsman(USER_PLAYER_TYPE_TAVIN, c.points, c.shots), c.attribute, c.cost);
        ASSERT_NE(upsell, nullptr);
        EXPECT_EQ(text(upsell, "upgrade_cost_label"), c.price);
        // The element keeps the name BADGE_Power whatever the attribute; it is the texture that
        // changes.
        EXPECT_EQ(picture(upsell, "BADGE_Power"), c.badge);
        std::string message = copy(c.message);
        // Fills in the first name as the screen should. If the copy text had no %s, find would
        // give npos and replace would throw, failing the test here.
        message.replace(message.find("%s"), 2, "Tavin");
        EXPECT_EQ(text(upsell, "upgrade_message"), message);
        EXPECT_EQ(text(upsell, "skill_level_label"), c.meter);
        EXPECT_NE(text(upsell, Upsell::kUnlockMessage).find(std::to_string(c.needed)), std::string::npos)
            << text(upsell, Upsell::kUnlockMessage);
        EXPECT_NE(text(upsell, Upsell::kUnlockMessage).find("SCOOP"), std::string::npos);
        // The points still needed count every attribute, not style alone.
        EXPECT_EQ(text(upsell, Upsell::kUnlockMessage),
                  "Unlock the SCOOP shot! You need " + std::to_string(c.needed) + " more attribute points for Tavin.");
        EXPECT_TRUE(visible(upsell, Upsell::kUpgradeButton));
        EXPECT_TRUE(visible(upsell, Upsell::kSkipButton));
        EXPECT_FALSE(visible(upsell, Upsell::kSkipBundleButton));
        EXPECT_FALSE(visible(upsell, Upsell::kBundlePanel));
        // Takes the screen down before the next case opens its own.
        upsell->removeFromParent();
    }
}

// The icon number is the points within the current step of five: 4 gives 4, 5 gives 0, 7 gives 2,
// 20 gives 0 again. At 0 points the icon is hidden, which the null entry stands for.
TEST_F(AttributeUpsellLayerTest, TheAttributesPointsShowWithTheIconOfTheirStep) {
    Upsell* upsell = open(batsman(USER_PLAYER_TYPE_ORSEL, {1, 1, 1, 1}), ATTRIBUTE_TYPE_SPEED, 10);
    ASSERT_NE(upsell, nullptr);
    const std::pair<unsigned, const char*> cases[] = {{0, nullptr},
                                                      {4, "ICON_Skill_4.png"},
                                                      {5, "ICON_Skill_0.png"},
                                                      {7, "ICON_Skill_2.png"},
                                                      {10, "ICON_Skill_0.png"},
                                                      {20, "ICON_Skill_0.png"}};
    for (const auto& [points, icon] : cases) {
        // The method takes the raw value, four a point, while the label shows points: 28 goes in
        // and "7" is shown.
        upsell->updateAttributeSkillLevel(points * 4);
        EXPECT_EQ(text(upsell, "label_skill_level"), std::to_string(points));
        EXPECT_EQ(visible(upsell, "ICON_Power_level"), icon != nullptr) << points;
        if (icon) {
            EXPECT_EQ(picture(upsell, "ICON_Power_level"), icon);
        }
    }
}

TEST_F(AttributeUpsellLayerTest, TheBundleIsOfferedFirstAndItsFreeDollarsAreTakenOnce) {
    Upsell* upsell = open(batsman(USER_PLAYER_TYPE_ORSEL, {1, 1, 1, 1}), ATTRIBUTE_TYPE_POWER, 150, 1500);
    ASSERT_NE(upsell, nullptr);
    EXPECT_FALSE(visible(upsell, Upsell::kUpgradeButton));
    EXPECT_FALSE(visible(upsell, Upsell::kSkipButton));
    EXPECT_TRUE(visible(upsell, Upsell::kSkipBundleButton));
    EXPECT_FALSE(visible(upsell, Upsell::kUnlockPanel));
    EXPECT_EQ(text(upsell, "IAP_value_label"), "1,500");
    eng::Node* popup = upsell->getElement("PANEL_PopUp");
    // The bundle message is looked up by tag as a child of the popup, so its removal can be
    // checked later through the same popup pointer.
    ASSERT_NE(popup->getChildByTag(Upsell::kBundleMessageTag), nullptr);
    kxtest::releaseBackKey();
    // Half a second leaves time for a delayed reaction to the key, as the skip test shows that
    // nothing is sent within the first 0.2 seconds even when leaving is allowed.
    stepSeconds(0.5);
    EXPECT_TRUE(navigations.empty()) << "the back key does nothing while the bundle is offered";

    // Three presses must give one credit of 1500. The first press also ends the bundle stage and
    // brings up the upgrade offer.
    for (int press = 0; press < 3; ++press) pressButton(upsell, Upsell::kBundleButton);
    EXPECT_EQ(credits, (std::vector<unsigned>{1500}));
    EXPECT_FALSE(visible(upsell, Upsell::kBundleButton));
    EXPECT_FALSE(visible(upsell, Upsell::kBundlePanel));
    EXPECT_EQ(popup->getChildByTag(Upsell::kBundleMessageTag), nullptr);
    EXPECT_TRUE(visible(upsell, Upsell::kUpgradeButton));
    EXPECT_TRUE(visible(upsell, Upsell::kSkipButton));
    EXPECT_TRUE(visible(upsell, Upsell::kUnlockPanel));
}

TEST_F(AttributeUpsellLayerTest, SkipAndTheBackKeyLeaveWithSkipOnce) {
    Upsell* upsell = open(batsman(USER_PLAYER_TYPE_ORSEL, {1, 1, 1, 1}), ATTRIBUTE_TYPE_POWER, 150);
    ASSERT_NE(upsell, nullptr);
    kxtest::releaseBackKey();
    kxtest::releaseBackKey();
    // The back key does not leave at once: 0.2 seconds after two releases nothing has been sent.
    // The skip press that follows must not add a second navigation to the one expected.
    stepSeconds(0.2);
    EXPECT_TRUE(navigations.empty());
    stepSeconds(0.1);
    pressButton(upsell, Upsell::kSkipButton);
    EXPECT_EQ(sentTexts(), (std::vector<std::string>{"3 skip"}));
}

TEST_F(AttributeUpsellLayerTest, AnUpgradeLeadsOnAfterTheBatsmansAnimationAndAnUnlockedShotShowsItsOverlayFirst) {
    for (bool unlocks : {false, true}) {
        SCOPED_TRACE(unlocks);
        navigations.clear();
        // 5+5+5+4 is 19 points, one short of the first shot, so the same purchase can be run with
        // and without an unlock.
        CPlayerData* player = batsman(USER_PLAYER_TYPE_TAVIN, {5, 5, 5, 4});
        Upsell* upsell = open(player, ATTRIBUTE_TYPE_STYLE, 150);
        ASSERT_NE(upsell, nullptr);
        // Replaces the fixture's upgrade. A raw style of 20 is 5 points, which makes the total 20;
        // the meter then reads 20/20, or 20/40 once the shot is unlocked and the limit moves up.
        // The lambda refers to the loop's variables, so it must not be called after its pass ends.
        upsell->setUpgradeAttributeCallback([&](AttributeType attribute, CPlayerData* batsman, ScreenName source) {
            upgrades.push_back({attribute, batsman, source});
            batsman->setStyleAttribute(20);
            if (unlocks) batsman->unlockStylishShot("scoop");
            return true;
        });
        pressButton(upsell, Upsell::kUpgradeButton);
        pressButton(upsell, Upsell::kUpgradeButton);
        ASSERT_EQ(upgrades.size(), 1u) << "one upgrade a visit";
        EXPECT_EQ(upgrades[0].source, SCREEN_ATTRIBUTE_UPSELL);
        EXPECT_FALSE(visible(upsell, Upsell::kUpgradeButton));
        EXPECT_FALSE(visible(upsell, Upsell::kSkipButton));
        EXPECT_EQ(text(upsell, "skill_level_label"), unlocks ? "20/40" : "20/20");
        // Nothing may be sent after one second, and the navigation must be there after two.
        stepSeconds(1.0);
        EXPECT_TRUE(navigations.empty()) << "the batsman's animation plays first";
        stepSeconds(1.0);
        if (!unlocks) {
            EXPECT_EQ(sentTexts(), (std::vector<std::string>{"3 upgrade"}));
        } else {
            // With an unlock the first request goes to target 0 and carries the batsman and the
            // shot's number, counted from 1. The "3 upgrade" answer is held back until the overlay
            // reports that it closed.
            ASSERT_EQ(sentTexts(), (std::vector<std::string>{"0 {}"}));
            eng::Dictionary* data = navigations[0].data.dictionary();
            EXPECT_EQ(data->get<CPlayerData>("player_data"), player);
            EXPECT_EQ(data->textForKey("unlocked_shot_index"), "1");
            // The pending mark is gone by the time the overlay is asked for, so the same unlock is
            // not announced again elsewhere.
            EXPECT_FALSE(player->getIsAchievementUnlockPending());
            EXPECT_EQ(text(upsell, Upsell::kUnlockMessage), "'SCOOP'\nUNLOCKED!");
            // The event is sent twice to show that a repeated close does not lead on twice.
            dispatch(Upsell::kOverlayClosedEvent);
            dispatch(Upsell::kOverlayClosedEvent);
            EXPECT_EQ(sentTexts(), (std::vector<std::string>{"0 {}", "3 upgrade"}));
        }
        upsell->removeFromParent();
        // Emptied so that the check for a single upgrade holds in the second pass too.
        upgrades.clear();
    }
    navigations.clear();  // the recorded data holds the batsman
}

TEST_F(AttributeUpsellLayerTest, ARefusedUpgradeLeavesTheOfferAsItWas) {
    upgradeAnswer = false;
    Upsell* upsell = open(batsman(USER_PLAYER_TYPE_ORSEL, {1, 1, 1, 1}), ATTRIBUTE_TYPE_POWER, 150);
    ASSERT_NE(upsell, nullptr);
    pressButton(upsell, Upsell::kUpgradeButton);
    // Three seconds is longer than the two within which an accepted upgrade leads on, so an empty
    // list means that nothing was started.
    stepSeconds(3.0);
    EXPECT_EQ(upgrades.size(), 1u);
    EXPECT_TRUE(visible(upsell, Upsell::kUpgradeButton));
    EXPECT_TRUE(visible(upsell, Upsell::kSkipButton));
    EXPECT_TRUE(navigations.empty());
}

TEST_F(AttributeUpsellLayerTest, DownloadedCopyTextsWithStrayConversionsShowAsWritten) {
    const std::string folder = writable("copy/");
    eng::FileUtils::getInstance()->createDirectory(folder);
    kxtest::writeFile(folder + "copyData.json",
                      R"([{"id": "need_more_dollars", "text": "%n%s%s%s"},
                          {"id": "power_upsell", "text": "%s%s%n%p%x"},
                          {"id": "unlock_shot_message", "text": "%d %s %s %s"}])");
    std::vector<std::string> paths = eng::FileUtils::getInstance()->getSearchPaths();
    // The folder goes to the front of the search paths so that its copyData.json is found ahead of
    // the packaged one. The controller is reset afterwards, and before the screen opens, so that
    // it loads the texts again.
    paths.insert(paths.begin(), folder);
    eng::FileUtils::getInstance()->setSearchPaths(paths);
    KXCommonController::resetForTests();
    Upsell* upsell = open(batsman(USER_PLAYER_TYPE_ORSEL, {1, 1, 1, 1}), ATTRIBUTE_TYPE_POWER, 150, 500);
    ASSERT_NE(upsell, nullptr);
    auto* message =
        dynamic_cast<eng::Label*>(upsell->getElement("PANEL_PopUp")->getChildByTag(Upsell::kBundleMessageTag));
    ASSERT_NE(message, nullptr);
    EXPECT_EQ(message->getString(), "%n%s%s%s");
    // Only the first %s takes the first name; the rest stays as plain characters. The other two
    // texts come out unchanged, so no conversion in downloaded text is carried out.
    EXPECT_EQ(text(upsell, "upgrade_message"), "Orsel%s%n%p%x");
    // The unlock panel is hidden while the bundle is offered, so the bundle is taken before its
    // message is read.
    pressButton(upsell, Upsell::kBundleButton);
    EXPECT_EQ(text(upsell, Upsell::kUnlockMessage), "%d %s %s %s");
}

}  // namespace
