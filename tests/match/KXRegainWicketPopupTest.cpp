// The regain-wicket offer: which buttons it shows, what each one books, the
// dimmed wait after a failed payment, and its back key.
#include <string>
#include <tuple>
#include <vector>

#include "Classes/LevelManager/CLevelData.h"
#include "Classes/Screens/Ads/KXAdsScreen.h"
#include "Classes/UserDataManager/CLevelInfo.h"
#include "Classes/UserDataManager/CUserData.h"
#include "KX-Common/DataModels/MatchStartData.h"
#include "KX-Common/Utilities/support.h"
#include "KX-Engine/Classes/KX-Engine/GameState/Singletons/Match.h"
#include "KX-Engine/Classes/KX-Engine/InGameElements/KXRegainWicketPopup.h"
#include "KX-Engine/Classes/KX-Engine/Screens/GamePlayScene.h"
#include "engine/DataTree.h"
#include "engine/Director.h"
#include "engine/EventDispatcher.h"
#include "engine/Label.h"
#include "engine/LayerColor.h"
#include "hostapp/HostAppStandIn.h"
#include "match/InMatchFixture.h"

namespace {

using matchtest::InMatchFixture;
using matchtest::LevelShape;

// Starts a running match with a chosen number of free regains and a chosen balance, offers the
// popup over it and records what comes back. start() must run before offer(), since the popup is
// built with the user that start() makes. Closing results collect in closes and HUD requests in
// hud, while bookings are read from the user and from Match. The tests drive the popup through its
// buttons, its back key, engine events or its callbacks.
class RegainPopupTest : public InMatchFixture {
protected:
    // A running slog whose level grants `free` regains, with a player of `dollars` who has used `used` of them.
    GamePlay* start(unsigned free, unsigned used, unsigned dollars) {
        LevelShape shape;
        shape.freeRegains = free;
        GamePlay* scene = startScene(shape);
        if (!scene) return nullptr;
        _user = CUserData::create(convertJsonStringToDictionary(R"({"levels": []})"));
        // Holds the user for the length of the test, matched by the release in TearDown. A second
        // start() overwrites the pointer, so the earlier user has to be released first.
        _user->retain();
        _user->setUserDollarAmount(dollars);
        // The used count is filed under level id "7", the id under which the free-regain test
        // reads it back.
        _user->addLevelInfoObjectToUserData(CLevelInfo::create(convertJsonStringToDictionary(
            "{\"id\": \"7\", \"freeRegainsUsedCount\": \"" + std::to_string(used) + "\"}")));
        scene->matchStartData->setUserData(_user);
        return scene;
    }
    KXRegainWicketPopup* offer(unsigned cost) {
        // Only the latest popup is remembered, so a test that offers twice has just the second one
        // removed by TearDown.
        _popup = KXRegainWicketPopup::create(
            hudFunc(), [this](bool regained) { closes.push_back(regained); }, cost, _user);
        return _popup;
    }
    HandleHUDVisibilityFunc hudFunc() {
        return [this](bool currency, bool reward, ScreenName s, bool store) {
            hud.emplace_back(currency, reward, static_cast<int>(s), store);
        };
    }
    static std::string text(KXRegainWicketPopup* popup, const char* name) {
        // A missing element and one that is not a label both end as a null pointer here, and the
        // marker text then fails the comparison instead of the test crashing.
        auto* label = dynamic_cast<eng::Label*>(popup->getElement(name));
        return label ? label->getString() : "<none>";
    }
    void TearDown() override {
        // The popup leaves the scene while the user it was built with is still held, and the base
        // class clears up last.
        if (_popup) _popup->removeFromParent();
        eng::safeRelease(_user);
        InMatchFixture::TearDown();
    }

    std::vector<bool> closes;
    // One entry for each HUD request, in the order currency, reward, screen, store.
    std::vector<std::tuple<bool, bool, int, bool>> hud;
    CUserData* _user = nullptr;
    KXRegainWicketPopup* _popup = nullptr;
};

TEST_F(RegainPopupTest, AFreeRegainIsTheOnlyOfferAndUsesOneUp) {
    GamePlay* scene = start(1, 0, 0);
    ASSERT_TRUE(scene);
    KXRegainWicketPopup* popup = offer(1000);
    ASSERT_TRUE(popup);
    scene->addChild(popup);
    EXPECT_TRUE(isShown(popup, KXRegainWicketPopup::kFreeName));
    for (const char* hidden : {KXRegainWicketPopup::kVideoName, KXRegainWicketPopup::kCashName,
                               KXRegainWicketPopup::kSkipName, KXRegainWicketPopup::kCashPanelName})
        EXPECT_FALSE(isShown(popup, hidden)) << hidden;

    ASSERT_TRUE(pressButton(popup, KXRegainWicketPopup::kFreeName));
    EXPECT_EQ(closes, std::vector<bool>{true});
    // The count goes from 0 to 1 and so equals the level's grant of 1, which is why the second
    // offer, made for the same user, has no free regain left.
    EXPECT_EQ(_user->getLevelInfoObject("7")->getFreeRegainsUsedCount(), 1u);
    // Free regains are not paid ones: Match's flags stay clear.
    EXPECT_FALSE(Match::getInstance()->getRegainWicketConsumed());

    // With the free one used, the next offer is the payment (no video offline).
    KXRegainWicketPopup* next = offer(1000);
    ASSERT_TRUE(next);
    EXPECT_FALSE(isShown(next, KXRegainWicketPopup::kFreeName));
    // The cash button appears although the player has 0 dollars and the cost is 1000: the balance
    // does not decide whether payment is offered.
    EXPECT_TRUE(isShown(next, KXRegainWicketPopup::kCashName));
}

TEST_F(RegainPopupTest, OfflineOfferIsPayOrSkipWithTheCostAndTheBalance) {
    ASSERT_TRUE(start(0, 0, 12345));
    KXRegainWicketPopup* popup = offer(1000);
    ASSERT_TRUE(popup);
    for (const char* shown :
         {KXRegainWicketPopup::kCashName, KXRegainWicketPopup::kCashPanelName, KXRegainWicketPopup::kSkipName})
        EXPECT_TRUE(isShown(popup, shown)) << shown;
    EXPECT_FALSE(isShown(popup, KXRegainWicketPopup::kVideoName));
    EXPECT_FALSE(isShown(popup, KXRegainWicketPopup::kFreeName));
    EXPECT_EQ(text(popup, KXRegainWicketPopup::kCostLabelName), "1000");
    // The balance is grouped by thousands, 12345 becoming "12,345", while the cost above stays
    // plain as "1000".
    EXPECT_EQ(text(popup, KXRegainWicketPopup::kBalanceLabelName), "12,345");

    ASSERT_TRUE(pressButton(popup, KXRegainWicketPopup::kSkipName));
    EXPECT_EQ(closes, std::vector<bool>{false});
}

TEST_F(RegainPopupTest, APaymentBooksACurrencyRegain) {
    GamePlay* scene = start(0, 0, 5000);
    ASSERT_TRUE(scene);
    std::vector<unsigned> asked;
    // Takes the place of the real deduction: returning true means paid, and the recorded amounts
    // show that the popup asked once, for exactly its cost.
    scene->matchStartData->setDeductUserCurrencyFunctor([&asked](unsigned amount) {
        asked.push_back(amount);
        return true;
    });
    // Set beforehand so that the last check proves the payment clears it. Left set, the flag would
    // make a later regainWicket(getRewardedVideoConsumed()) count as an ad regain.
    Match::getInstance()->setRewardedVideoConsumed(true);
    KXRegainWicketPopup* popup = offer(750);
    ASSERT_TRUE(popup);
    ASSERT_TRUE(pressButton(popup, KXRegainWicketPopup::kCashName));
    EXPECT_EQ(asked, std::vector<unsigned>{750});
    EXPECT_EQ(closes, std::vector<bool>{true});
    EXPECT_TRUE(Match::getInstance()->getRegainWicketConsumed());
    EXPECT_FALSE(Match::getInstance()->getRewardedVideoConsumed());
}

TEST_F(RegainPopupTest, AShortBalanceDimsUntilTheCurrencyPopupCloses) {
    GamePlay* scene = start(0, 0, 10);
    ASSERT_TRUE(scene);
    // A false result is the failed payment. The popup must then stay open and dim itself instead
    // of reporting a close.
    scene->matchStartData->setDeductUserCurrencyFunctor([](unsigned) { return false; });
    KXRegainWicketPopup* popup = offer(1000);
    ASSERT_TRUE(popup);
    scene->addChild(popup);
    ASSERT_TRUE(pressButton(popup, KXRegainWicketPopup::kCashName));
    ASSERT_TRUE(popup->getDimmingLayer());
    EXPECT_EQ(popup->getDimmingLayer()->getParent(), popup);
    EXPECT_TRUE(closes.empty());
    // The back key waits while dimmed.
    popup->onKeyReleased(eng::KeyCode::BACK, nullptr);
    EXPECT_TRUE(closes.empty());

    // Drops the requests made while the popup was opening and dimming, so the entry read below can
    // only come from the event.
    hud.clear();
    eng::Director::getInstance()->getEventDispatcher()->dispatchCustomEvent("notEnoughCurrencyCloseButton");
    EXPECT_EQ(popup->getDimmingLayer(), nullptr);
    ASSERT_FALSE(hud.empty());
    EXPECT_EQ(hud.back(), std::make_tuple(true, false, static_cast<int>(SCREEN_REGAIN_WICKET), false));
    // Undimmed, the back key declines.
    popup->onKeyReleased(eng::KeyCode::BACK, nullptr);
    // A single entry: the key released while dimmed was ignored and not kept for later.
    EXPECT_EQ(closes, std::vector<bool>{false});
    EXPECT_FALSE(Match::getInstance()->getRegainWicketConsumed());
}

TEST_F(RegainPopupTest, AWatchedVideoBooksAnAdRegainAndAnUnfinishedOneNone) {
    struct Case {
        bool watched;
        uint32_t adRegains, currencyRegains;
    } cases[] = {{true, 1, 0}, {false, 0, 0}};
    for (const Case& c : cases) {
        // The list is shared by both passes, and each pass expects exactly one entry.
        closes.clear();
        ASSERT_TRUE(start(0, 0, 0));
        KXRegainWicketPopup* popup = offer(1000);
        ASSERT_TRUE(popup);
        // The ads screen reports the reward first, then closes.
        popup->collectRewardCallback(c.watched);
        // The close itself carries no result. The value passed to closes is the one remembered
        // from collectRewardCallback, so the two calls must keep this order.
        popup->closeAdCallback(nullptr, SCREEN_NONE, NavigationData());
        EXPECT_EQ(closes, std::vector<bool>{c.watched});
        Match* match = Match::getInstance();
        // Even a watched video leaves this flag clear, as it marks a regain that was paid for with
        // currency.
        EXPECT_FALSE(match->getRegainWicketConsumed());
        if (c.watched) {
            // What the scene does at the regained banner's middle point.
            playBall(-1);
            // The flag set by the watched video is the argument that picks the counter: true
            // raises the ad count to 1 and leaves the dollars count at 0.
            match->regainWicket(match->getRewardedVideoConsumed());
        }
        EXPECT_EQ(match->getRegainWicketAdCount(), c.adRegains);
        EXPECT_EQ(match->getRegainWicketDollarsCount(), c.currencyRegains);
        // The next pass calls start(), which stores a new user over this pointer, so this one is
        // given up first.
        eng::safeRelease(_user);
    }
}

// Online with a video ready, as the running app is.
class RegainPopupOnlineTest : public RegainPopupTest {
protected:
    void SetUp() override {
        RegainPopupTest::SetUp();
        // Installed after the base set-up and removed before the base teardown, so the online
        // answers cover only the test itself.
        kxtest::HostAppStandIn::install(kxtest::runningAppAnswers());
    }
    void TearDown() override {
        kxtest::HostAppStandIn::uninstall();
        RegainPopupTest::TearDown();
    }
};

// The video button plays a rewarded video over the popup, and one watched to
// its end regains the wicket as an ad regain.
TEST_F(RegainPopupOnlineTest, TheVideoPlaysOverThePopupAndOneWatchedToItsEndRegains) {
    GamePlay* scene = start(0, 0, 0);
    ASSERT_TRUE(scene);
    KXRegainWicketPopup* popup = offer(1000);
    ASSERT_TRUE(popup);
    scene->addChild(popup);
    ASSERT_TRUE(isShown(popup, KXRegainWicketPopup::kVideoName));
    ASSERT_TRUE(pressButton(popup, KXRegainWicketPopup::kVideoName));
    KXAdsScreen* ads = nullptr;
    // The popup makes the ads screen itself and hands out no pointer to it, so the test looks for
    // it by type among the children.
    for (eng::Node* child : popup->getChildren())
        if (auto* screen = dynamic_cast<KXAdsScreen*>(child)) ads = screen;
    ASSERT_NE(ads, nullptr);
    EXPECT_EQ(ads->getAdType(), ADVERTISEMENT_TYPE_REWARDED_VIDEO);
    EXPECT_EQ(ads->getLocalZOrder(), KXRegainWicketPopup::kAdsScreenZOrder);
    EXPECT_EQ(scene->gamePlayState, STATE_ADS_SCREEN);
    // Opening the video decides nothing yet; the close is reported only once the video has played.
    EXPECT_TRUE(closes.empty());

    eng::Director::getInstance()->getEventDispatcher()->dispatchCustomEvent("onVideoPlayed");
    // Frames are run before the check, so the result does not have to arrive within the dispatch
    // itself.
    eng::Director::getInstance()->stepSeconds(0.2);
    EXPECT_EQ(closes, std::vector<bool>{true});
    EXPECT_TRUE(Match::getInstance()->getRewardedVideoConsumed());
}

}  // namespace
