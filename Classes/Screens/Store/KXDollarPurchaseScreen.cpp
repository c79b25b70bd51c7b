/*
 * Acts as data source and delegate of its own table and credits what the rows sell. Each cell gets
 * a model whose callback leads back here: a bundle press credits at once, while the video press
 * goes through the ads delegate and credits only when the video is reported as watched. That
 * credit also starts a flight of eight coins, tracked so that this screen reacts only to its own.
 * Both credits set one flag, which is handed to the shell on leaving.
 */
#include "Classes/Screens/Store/KXDollarPurchaseScreen.h"

#include "Classes/PresentationModels/KXDollarPurchaseCellViewModel.h"
#include "Classes/Screens/Store/KXDollarPurchaseCellView.h"
#include "Classes/Screens/Widgets/RewardCollectionAnim.h"
#include "Classes/Screens/Widgets/VerticalScrollbar.h"
#include "KX-Common/Analytics/KXFlurryWrapper.h"
#include "KX-Common/Utilities/GameManager.h"
#include "KX-Common/Utilities/KXHelper.h"
#include "engine/DataTree.h"
#include "engine/LayerColor.h"
#include "engine/Log.h"
#include "engine/Sprite.h"
#include "engine/TableViewCell.h"

namespace {

constexpr const char* kFlightStep = "playRewardCollectAnimation";
constexpr float kRowExtraHeight = 80.0f;

}  // namespace

KXDollarPurchaseScreen::~KXDollarPurchaseScreen() {
    // Balances the retain in prepareScreen; the button's reference below comes from the last video
    // press.
    eng::safeRelease(bundles);
    eng::safeRelease(pressedVideoButton);
}

bool KXDollarPurchaseScreen::prepareScreen(const ScreenContext& context) {
    const auto* arguments = std::get_if<DollarPurchaseArguments>(&context.arguments);
    // Missing arguments or a null list become an empty array, so the table code can use bundles
    // without a null check. The retain below keeps the array past the current autorelease pool.
    bundles = arguments && arguments->cells ? arguments->cells : eng::Array::create();
    bundles->retain();
    setAddCurrencyToUserData(context.services.addCurrency);
    // Tested first because the setter logs an error for an empty delegate, while a store opened
    // without an ads service is allowed.
    if (context.services.openAdsScreen) setOpenAdsScreenDelegate(context.services.openAdsScreen);
    return true;
}

KXBaseLayer::ScreenButtons KXDollarPurchaseScreen::screenButtons() {
    return {{KXDollarPurchaseCellView::kButtonName, handler(&KXDollarPurchaseScreen::buyButtonPressCallback)}};
}

void KXDollarPurchaseScreen::screenStarted() {
    blockTouchesToLowerLayers(true);
    addTableView();
}

void KXDollarPurchaseScreen::setOpenAdsScreenDelegate(const OpenAdsScreenFunc& delegate) {
    if (!delegate) {
        eng::log("ERROR: Invalid input argument passed to KXDollarPurchaseScreen::setOpenAdsScreenDelegate");
        return;
    }
    adsDelegate = delegate;
}

eng::Size KXDollarPurchaseScreen::rowSize() const {
    // The row height follows the panel picture plus 80 units of extra space; if the picture cannot
    // be loaded, the size is 0 by 80.
    eng::Sprite* panel = eng::Sprite::create(kRowPanelPicture);
    const eng::Size picture = panel ? panel->getContentSize() : eng::Size(0, 0);
    return eng::Size(picture.width, picture.height + kRowExtraHeight);
}

void KXDollarPurchaseScreen::addTableView() {
    const eng::Size area = safeAreaLayer->getContentSize();
    // The table takes its rows from this object, so prepareScreen must have set bundles before
    // this runs.
    tableView = eng::TableView::create(this, area);
    tableView->setDirection(eng::ScrollView::Direction::VERTICAL);
    tableView->setAnchorPoint(eng::Vec2(0.5f, 0.0f));
    tableView->setIgnoreAnchorPointForPosition(false);
    tableView->setDelegate(this);
    tableView->setVerticalFillOrder(eng::TableView::VerticalFillOrder::TOP_DOWN);
    // The bottom edge sits at 13% of the safe area and the view is 70% tall, so a height of 1000
    // gives a list from 130 to 830.
    tableView->setPosition(area.width / 2, 0.13f * area.height);
    tableView->setBounceable(true);
    tableView->setViewSize(eng::Size(area.width, 0.7f * area.height));
    safeAreaLayer->addChild(tableView);
    // Called after direction, fill order and view size are set, since the rows are laid out from
    // them.
    tableView->reloadData();
    if (VerticalScrollbar* bar = VerticalScrollbar::create(tableView, -8.0f, 8.0f)) safeAreaLayer->addChild(bar, 1);
}

eng::Size KXDollarPurchaseScreen::cellSizeForTable(eng::TableView*) { return rowSize(); }

ssize_t KXDollarPurchaseScreen::numberOfCellsInTableView(eng::TableView*) {
    // One more than the bundles, for the video in row 0. Five bundles give six rows, with bundle
    // index i in row i + 1.
    return static_cast<ssize_t>(bundles->count()) + 1;
}

eng::TableViewCell* KXDollarPurchaseScreen::tableCellAtIndex(eng::TableView* table, ssize_t idx) {
    eng::TableViewCell* cell = table ? table->dequeueCell() : nullptr;
    if (!cell) cell = eng::TableViewCell::create();
    // A reused cell still holds the view of the row it showed before, which would otherwise stay
    // under the new one.
    cell->removeAllChildrenWithCleanup(true);
    KXDollarPurchaseCellViewModel* model = nullptr;
    if (idx == 0) {
        model = KXDollarPurchaseCellViewModel::create(kVideoRowPicture, kVideoReward);
        // The callback must be on the model before the cell view is created, because the view
        // copies it while building its button.
        model->setSelectorCallback([this](eng::Ref* sender) { rewardedVideoButtonPressCallback(sender); });
    } else if (idx > 0 && static_cast<size_t>(idx) <= bundles->count()) {
        model = bundles->at<KXDollarPurchaseCellViewModel>(static_cast<size_t>(idx - 1));
        if (model) model->setSelectorCallback([this](eng::Ref* sender) { buyButtonPressCallback(sender); });
    }
    if (model) {
        if (KXDollarPurchaseCellView* view = KXDollarPurchaseCellView::create(model, static_cast<int>(idx)))
            cell->addChild(view);
    }
    // The height must agree with cellSizeForTable, so both take it from rowSize; the width spans
    // the safe area.
    cell->setContentSize(eng::Size(safeAreaLayer->getContentSize().width, rowSize().height));
    return cell;
}

void KXDollarPurchaseScreen::tableCellTouched(eng::TableView*, eng::TableViewCell*) {}

void KXDollarPurchaseScreen::buyButtonPressCallback(eng::Ref* sender) {
    auto* item = dynamic_cast<eng::Node*>(sender);
    // The tag is the row index set by the cell view. A sender that is no node gives -1, and both
    // that and the video row 0 are turned away below. With five bundles, rows 1 to 5 pass and row
    // 5 reads index 4.
    const int row = item ? item->getTag() : -1;
    if (row < 1 || static_cast<size_t>(row) > bundles->count()) return;
    auto* bundle = bundles->at<KXDollarPurchaseCellViewModel>(static_cast<size_t>(row - 1));
    if (!bundle) return;
    if (addCurrencyFunc) addCurrencyFunc(bundle->getSoftCurrencyValue());
    currencyChanged = true;
}

void KXDollarPurchaseScreen::rewardedVideoButtonPressCallback(eng::Ref* sender) {
    const char* first = "First_Home_Screen_Tap_RewardVideo";
    const char* name = KXFlurryWrapper::getInstance()->isEventAvailable(first) ? first : "Home_Screen_Tap_RewardVideo";
    // Logged before the flight check, so a tap made while coins are still flying is counted too.
    if (funcLogFlurryEvent) funcLogFlurryEvent(name, nullptr, false);
    // One flight at a time: the next video waits until these coins have landed.
    if (flights.inFlight()) return;
    bool shown = false;
    if (adsDelegate) {
        auto* button = dynamic_cast<eng::Node*>(sender);
        // The new button is retained before the old one is released: when the same button is
        // pressed twice, releasing first could destroy it.
        eng::safeRetain(button);
        eng::safeRelease(pressedVideoButton);
        pressedVideoButton = button;
        if (KX::Helper::isInternetConnected() && GameManager::sharedGameManager()->_isVideoAvailable())
            shown = adsDelegate(ADVERTISEMENT_TYPE_REWARDED_VIDEO,
                                [this](bool watched) { collectRewardCallback(watched); });
    }
    // Reached when there is no delegate, no connection, no available video or the delegate
    // declined. The press then goes to the shell as navigation, with the item that carries the
    // confirmation popup as its target.
    if (!shown) changeScreenButtonCallback(sender);
}

void KXDollarPurchaseScreen::collectRewardCallback(bool watched) {
    if (!watched) return;
    flights.started(kFlight);
    // One run plus 7 repeats, 0.1 seconds apart, makes 8 coins, the same total that each coin
    // reports. A different repeat count here needs the 8 in playRewardCollectAnimation changed
    // with it.
    schedule([this](float dt) { playRewardCollectAnimation(dt); }, 0.1f, 7, 0.0f, kFlightStep);
    // Credited at the start of the flight, so leaving before the coins land loses nothing.
    if (addCurrencyFunc) addCurrencyFunc(kVideoReward);
    currencyChanged = true;
}

eng::Vec2 KXDollarPurchaseScreen::getGlobalPositionOfRewardedVideoButton() const {
    // A button that the table has dropped is no longer in the running scene.
    eng::Node* parent =
        pressedVideoButton && pressedVideoButton->isRunning() ? pressedVideoButton->getParent() : nullptr;
    if (!parent) return eng::Vec2(-1, -1);
    // The button's position is relative to its parent, so the parent converts it to world space
    // before it is brought into the layer that holds the coins.
    return safeAreaLayer->convertToNodeSpace(parent->convertToWorldSpace(pressedVideoButton->getPosition()));
}

void KXDollarPurchaseScreen::playRewardCollectAnimation(float) {
    eng::Sprite* coin = eng::Sprite::create(kCoinPicture);
    if (!coin) {
        // The credit is made; the flight must still end.
        rewardAnimIterated(8, kFlight);
        return;
    }
    if (pressedVideoButton) coin->setAnchorPoint(pressedVideoButton->getAnchorPoint());
    // Order 2 keeps the coins above the table and its scrollbar at 1.
    safeAreaLayer->addChild(coin, 2);
    startRewardCollectionAnim(coin, getGlobalPositionOfRewardedVideoButton(),
                              getDestinationPosForCurrencyType(safeAreaLayer, SCREEN_NONE), rewardStepCallback, 8,
                              kFlight);
}

void KXDollarPurchaseScreen::rewardAnimIterated(unsigned int total, std::string id) {
    // Must come before the base call, which moves id away.
    flights.noteArrival(rewardCounters, total, id);
    KXBaseLayer::rewardAnimIterated(total, std::move(id));
}

void KXDollarPurchaseScreen::rewardAnimCompleted(eng::EventCustom* event) {
    // Only this store's own coins: another screen's landing must not reset its count.
    if (flights.claim(event)) KXBaseLayer::rewardAnimCompleted(event);
}

void KXDollarPurchaseScreen::backButtonPressed(eng::Ref* sender) {
    changeScreenButtonCallback(sender, NavigationData(currencyChanged ? "true" : "false"));
}

UIOverlay* KXDollarPurchaseScreen::createFromContext(const ScreenContext& context) {
    // An empty context is accepted and gives a store with only the video row; arguments of another
    // kind are refused with null.
    if (!std::holds_alternative<std::monostate>(context.arguments) &&
        !screenArguments<DollarPurchaseArguments>(context, "KXDollarPurchaseScreen::create"))
        return nullptr;
    return makeScreen<KXDollarPurchaseScreen>(SCREEN_DOLLAR_PURCHASE, context);
}
