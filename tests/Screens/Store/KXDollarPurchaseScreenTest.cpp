// The currency store: its rows, the bundles that credit at once, the free
// video that credits once it was watched and flies its coins, one flight at
// a time, and the close that tells the shell whether anything was credited.
#include <string>
#include <vector>

#include "Classes/PresentationModels/KXDollarPurchaseCellViewModel.h"
#include "Classes/Screens/Store/KXDollarPurchaseCellView.h"
#include "Classes/Screens/Store/KXDollarPurchaseScreen.h"
#include "Screens/OnlineScreenFixture.h"
#include "engine/DataTree.h"
#include "engine/Label.h"
#include "engine/String.h"
#include "engine/TableViewCell.h"

namespace {

using Store = KXDollarPurchaseScreen;

class DollarPurchaseScreenTest : public kxtest::OnlineScreenFixture {
protected:
    // Each amount becomes one bundle row behind the free-video row, so the amount at position i
    // sits in row i + 1: open({500, 1500}) puts 500 in row 1 and 1500 in row 2.
    Store* open(std::vector<unsigned> amounts) {
        eng::Array* bundles = eng::Array::create();
        for (unsigned amount : amounts)
            bundles->addObject(KXDollarPurchaseCellViewModel::create("HUD_cash.png", amount));
        auto* store = dynamic_cast<Store*>(openScreen(SCREEN_DOLLAR_PURCHASE, DollarPurchaseArguments{bundles}));
        if (store) store->restorePreviousState();
        return store;
    }
    // The table's cell is only a holder, and the row's own screen is its first child. Gives null
    // when the table has no cell at the index or the cell is empty; pressRow turns that into
    // false, so a missing row fails the test instead of crashing it.
    static KXBaseLayer* row(Store* store, ssize_t index) {
        eng::TableViewCell* cell = store->getTableView()->cellAtIndex(index);
        return cell && !cell->getChildren().empty() ? dynamic_cast<KXBaseLayer*>(cell->getChildren().front()) : nullptr;
    }
    bool pressRow(Store* store, ssize_t index) {
        KXBaseLayer* cell = row(store, index);
        return cell && pressButton(cell, KXDollarPurchaseCellView::kButtonName);
    }
    // Presses the back button and returns the text carried by the one navigation that follows. "?"
    // stands for no navigation, several, or one without text, so it can't be mistaken for "true"
    // or "false". Earlier navigations are dropped first; the tests go on using the same store
    // afterwards.
    std::string closeData(Store* store) {
        navigations.clear();
        pressButton(store, KXBaseLayer::kBackButtonName);
        return navigations.size() == 1 && navigations[0].data.text() ? *navigations[0].data.text() : "?";
    }
};

TEST_F(DollarPurchaseScreenTest, TheFirstRowIsTheFreeVideoAndEveryBundleFollowsInOrder) {
    // The empty list matters as much as the full one: without bundles the table still has one row,
    // the video's, and with three bundles it has four.
    for (const std::vector<unsigned>& amounts : {std::vector<unsigned>{}, std::vector<unsigned>{500, 1500, 4000}}) {
        Store* store = open(amounts);
        ASSERT_NE(store, nullptr);
        EXPECT_EQ(store->numberOfCellsInTableView(store->getTableView()), static_cast<ssize_t>(amounts.size() + 1));
        std::vector<std::string> shown;
        // Runs up to and including amounts.size(), since the video row comes on top of the
        // bundles.
        for (size_t index = 0; index <= amounts.size(); ++index) {
            // Rows below the view are built as the table would build them.
            eng::TableViewCell* made = store->tableCellAtIndex(nullptr, static_cast<ssize_t>(index));
            auto* cell =
                made->getChildren().empty() ? nullptr : dynamic_cast<KXBaseLayer*>(made->getChildren().front());
            auto* value = cell ? dynamic_cast<eng::Label*>(cell->getElement("bundle_value_label")) : nullptr;
            shown.push_back(value ? value->getString() : "?");
        }
        // The 200 is the video's reward and not one of the amounts passed in, so it is expected
        // for both lists.
        std::vector<std::string> expected = {"200"};
        for (unsigned amount : amounts) expected.push_back(amount == 500 ? "500" : amount == 1500 ? "1,500" : "4,000");
        EXPECT_EQ(shown, expected);
        store->removeFromParent();
    }
}

TEST_F(DollarPurchaseScreenTest, ABundleCreditsItsAmountAtEachPressAndTheCloseSaysWhetherAnythingWasCredited) {
    Store* store = open({500, 1500});
    ASSERT_NE(store, nullptr);
    // Closing before any press sets the starting point: the answer is "false" now and "true" at
    // the end, so it follows the credits and is not fixed.
    EXPECT_EQ(closeData(store), "false");
    ASSERT_TRUE(pressRow(store, 2));
    ASSERT_TRUE(pressRow(store, 2));
    ASSERT_TRUE(pressRow(store, 1));
    // Credits come in the order of the presses, and the second press on row 2 counts like the
    // first: 1500, 1500, then 500 from row 1.
    EXPECT_EQ(credits, (std::vector<unsigned>{1500, 1500, 500}));
    EXPECT_TRUE(adRequests.empty());
    EXPECT_EQ(closeData(store), "true");
    ASSERT_EQ(navigations.size(), 1u);
    EXPECT_EQ(navigations[0].target, SCREEN_CLOSE);
}

TEST_F(DollarPurchaseScreenTest, AWatchedVideoCreditsTwoHundredOnceAndTheNextWaitsUntilItsCoinsHaveLanded) {
    Store* store = open({500});
    ASSERT_NE(store, nullptr);
    ASSERT_TRUE(pressRow(store, 0));
    ASSERT_EQ(adRequests.size(), 1u);
    EXPECT_EQ(adRequests[0].type, ADVERTISEMENT_TYPE_REWARDED_VIDEO);
    // Calling the recorded callback with true plays the part of a video watched to its end. The
    // credit is checked before any time passes, so it must not wait for the coins to land.
    adRequests[0].onClose(true);
    EXPECT_EQ(credits, (std::vector<unsigned>{200}));
    stepSeconds(0.9);
    // Another screen's coins landing under the same id, with some of these landed, change nothing here.
    dispatch(KXBaseLayer::kRewardCompletedEvent, eng::String::create(Store::kFlight));
    // The press itself goes through, so pressRow gives true; what shows that the store held it
    // back is the request count staying at 1.
    ASSERT_TRUE(pressRow(store, 0));
    EXPECT_EQ(adRequests.size(), 1u) << "no second video while the coins fly";
    // Together with the 0.9 s before, 1.5 s have passed since the credit; the coins are down and
    // the row asks for a video again.
    stepSeconds(0.6);
    ASSERT_TRUE(pressRow(store, 0));
    ASSERT_EQ(adRequests.size(), 2u);
    adRequests[1].onClose(true);
    EXPECT_EQ(credits, (std::vector<unsigned>{200, 200}));
    EXPECT_EQ(closeData(store), "true");
}

TEST_F(DollarPurchaseScreenTest, AClosedVideoCreditsNothingAndWithoutAVideoTheRowOpensTheRewardPopup) {
    Store* store = open({});
    ASSERT_NE(store, nullptr);
    ASSERT_TRUE(pressRow(store, 0));
    ASSERT_EQ(adRequests.size(), 1u);
    adRequests[0].onClose(false);
    // Waits as long as a credited flight was given to land, so a credit that came late would be
    // seen as well.
    stepSeconds(1.5);
    EXPECT_TRUE(credits.empty());
    EXPECT_EQ(closeData(store), "false");

    // Each case takes away one condition and leaves the other two: no video ready, not online, or
    // a delegate that shows nothing. The store was opened before the cases run, so the conditions
    // have to be read at the press and not at the opening.
    struct Case {
        bool video, online, delegateShows;
    } const cases[] = {{false, true, true}, {true, false, true}, {true, true, false}};
    for (const Case& c : cases) {
        setReady(true, c.video, c.online);
        adsAvailable = c.delegateShows;
        navigations.clear();
        ASSERT_TRUE(pressRow(store, 0));
        ASSERT_EQ(navigations.size(), 1u);
        EXPECT_EQ(navigations[0].target, SCREEN_REWARD_CONFIRMATION);
    }
    EXPECT_TRUE(credits.empty());
}

TEST_F(DollarPurchaseScreenTest, AnEmptyAdsDelegateIsRefusedAndTheOneBeforeKept) {
    Store* store = open({});
    ASSERT_NE(store, nullptr);
    // A delegate made without a target is empty. The press below still reaches adRequests, which
    // shows that the earlier delegate is in use.
    store->setOpenAdsScreenDelegate(OpenAdsScreenFunc());
    EXPECT_TRUE(
        logs->contains("ERROR: Invalid input argument passed to KXDollarPurchaseScreen::setOpenAdsScreenDelegate"));
    ASSERT_TRUE(pressRow(store, 0));
    EXPECT_EQ(adRequests.size(), 1u);
}

}  // namespace
