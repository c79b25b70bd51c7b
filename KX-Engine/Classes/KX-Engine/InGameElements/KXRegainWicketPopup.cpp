/*
 * Offers one way to undo a wicket and reports the outcome through the close callback.
 * loadScreenAssets() leaves a single regain button visible: free, video or cash. The free path
 * books its use on the level record, the cash path asks the match start data's functor to deduct
 * the price, and the video path opens the ads screen as a child and waits for its result and
 * closing. Match's consumed flags record which of the two paid paths was taken. A failed payment
 * keeps the popup open under a dimming layer until the currency event arrives.
 */
#include "KX-Engine/Classes/KX-Engine/InGameElements/KXRegainWicketPopup.h"

#include "Classes/LevelManager/CLevelData.h"
#include "Classes/Screens/KXLayoutManager.h"
#include "Classes/UserDataManager/CLevelInfo.h"
#include "Classes/UserDataManager/CUserData.h"
#include "KX-Common/DataModels/LevelEnums.h"
#include "KX-Common/DataModels/MatchStartData.h"
#include "KX-Common/KXCommonController.h"
#include "KX-Common/Utilities/GameManager.h"
#include "KX-Common/Utilities/KXHelper.h"
#include "KX-Common/Utilities/support.h"
#include "KX-Engine/Classes/KX-Engine/GameState/Singletons/Match.h"
#include "KX-Engine/Classes/KX-Engine/Screens/GamePlayScene.h"
#include "engine/DataTree.h"
#include "engine/Director.h"
#include "engine/EventDispatcher.h"
#include "engine/EventListenerCustom.h"
#include "engine/Format.h"
#include "engine/Label.h"
#include "engine/LayerColor.h"
#include "engine/Log.h"
#include "engine/Menu.h"
#include "engine/String.h"

namespace {

// The largest 32-bit int, so the dimming layer draws over the popup's other children.
constexpr int kDimmingZOrder = 0x7fffffff;
constexpr int kDimmingOpacity = 150;

eng::EventDispatcher* dispatcher() { return eng::Director::getInstance()->getEventDispatcher(); }

// May be null, so callers check it before use.
MatchStartData* startData() { return Match::getInstance()->getMatchStartData(); }

}  // namespace

KXRegainWicketPopup* KXRegainWicketPopup::create(const HandleHUDVisibilityFunc& hud, const CloseCallback& close,
                                                 unsigned cost, CUserData* userData) {
    return eng::create<KXRegainWicketPopup>(
        [&](KXRegainWicketPopup* popup) { return popup->init(hud, close, cost, userData); });
}

KXRegainWicketPopup::KXRegainWicketPopup() { eng::log("KXRegainWicketPopup: Constructor finished"); }

KXRegainWicketPopup::~KXRegainWicketPopup() {
    // The listener is registered by fixed priority, not on this node, and its lambda holds this.
    // It has to be removed here, or a later event would reach a destroyed popup. It is null when
    // init() stopped early.
    if (currencyPopupListener) dispatcher()->removeEventListener(currencyPopupListener);
    eng::log("KXRegainWicketPopup: Destructor finished");
}

bool KXRegainWicketPopup::init(const HandleHUDVisibilityFunc& hud, const CloseCallback& closeWith, unsigned price,
                               CUserData* user) {
    if (!KXBaseLayer::init(NavigationCallback(), hud)) return false;
    screenName = SCREEN_REGAIN_WICKET;
    closeCallback = closeWith;
    // The price and user must be set before loadScreenAssets(), which shows both and uses the
    // user's level record to pick the button. That call in turn needs the elements made by
    // populateBaseScreen().
    cost = price;
    userData = user;
    populateBaseScreen(eng::String::create(kLayoutName));
    startTransitionWithOrientation(false);
    blockTouchesToLowerLayers(true);
    loadScreenAssets();
    currencyPopupListener = eng::EventListenerCustom::create(
        kCurrencyClosedEvent, [this](eng::EventCustom* event) { notEnoughCurrencyCloseButtonPressed(event); });
    dispatcher()->addEventListenerWithFixedPriority(currencyPopupListener, 1);
    return true;
}

void KXRegainWicketPopup::addElement(eng::Dictionary* element, eng::Node* parent) {
    KXBaseLayer::addElement(element, parent);
    if (!element || !parent || element->textForKey("type") != "button") return;
    const std::string name = element->textForKey("name");
    // Stays null until a known button name picks a handler; a button with another name returns
    // before anything is attached.
    void (KXRegainWicketPopup::*handler)(eng::Ref*) = nullptr;
    if (name == kSkipName) {
        handler = &KXRegainWicketPopup::skipBtnPressedCallback;
    } else if (name == kCashName) {
        handler = &KXRegainWicketPopup::regainWicketButtonPressCallback;
    } else if (name == kVideoName) {
        handler = &KXRegainWicketPopup::regainWicketAdCallback;
    } else if (name == kFreeName) {
        handler = &KXRegainWicketPopup::freeRegainWicketButtonPressCallback;
    } else {
        return;
    }
    addLayoutButton(element, parent, [this, handler](eng::Ref* sender) { (this->*handler)(sender); });
}

void KXRegainWicketPopup::loadScreenAssets() {
    if (auto* message = dynamic_cast<eng::Label*>(getElement(kMessageName)))
        message->setHorizontalAlignment(eng::TextHAlignment::CENTER);
    if (auto* price = dynamic_cast<eng::Label*>(getElement(kCostLabelName)))
        price->setString(eng::String::createWithFormat("%d", static_cast<int>(cost))->getText());
    if (auto* balance = dynamic_cast<eng::Label*>(getElement(kBalanceLabelName))) {
        // Without a user the balance reads as 0.
        const unsigned dollars = userData ? userData->getUserDollarAmount() : 0;
        balance->setString(formatNumberByAddingCommas(static_cast<int>(dollars))->getText());
    }
    // A free regain hides the skip button as well, so only the free button remains of these four;
    // the back key can still decline.
    if (isFreeRegainAvailable()) {
        hideElement(kVideoName);
        hideElement(kCashPanelName);
        hideElement(kCashName);
        hideElement(kSkipName);
        return;
    }
    hideElement(kFreeName);
    // Video takes precedence over cash, but needs both a ready ad and a connection. For example,
    // with an ad ready and the device offline, the video button is hidden and the cash button
    // stays. Skip stays visible in both cases.
    if (GameManager::sharedGameManager()->_isVideoAvailable() && KX::Helper::isInternetConnected()) {
        hideElement(kCashName);
        hideElement(kCashPanelName);
    } else {
        hideElement(kVideoName);
    }
}

// Finds the player's record for the level being played. Null when the start data, its level or the
// user is missing, and callers must handle that.
CLevelInfo* KXRegainWicketPopup::levelInfo() const {
    MatchStartData* start = startData();
    CLevelData* level = start ? start->getLevelData() : nullptr;
    if (!level || !userData) return nullptr;
    return userData->getLevelInfoObject(level->getLevelId().c_str());
}

bool KXRegainWicketPopup::isFreeRegainAvailable() const {
    CLevelInfo* info = levelInfo();
    if (!info) return false;
    // Needs no null checks: levelInfo() returns a record only when the start data and the level
    // exist.
    CLevelData* level = startData()->getLevelData();
    // With 2 free regains on the level and 1 used, 1 < 2 makes the offer free; once 2 are used,
    // the player gets the video or cash offer.
    return info->getFreeRegainsUsedCount() < level->getFreeRegains();
}

void KXRegainWicketPopup::incrementFreeRegainsUsedCount() {
    CLevelInfo* info = levelInfo();
    if (!info) {
        eng::log("FATAL ERROR - LevelInfo object is null in KXRegainWicketPopup::incrementFreeRegainsUsedCount");
        return;
    }
    info->incrementFreeRegainsUsedCount();
}

void KXRegainWicketPopup::hideElement(const char* name) {
    if (eng::Node* node = getElement(name)) node->setVisible(false);
}

bool KXRegainWicketPopup::isElementVisible(const char* name) const {
    eng::Node* node = getElement(name);
    return node && node->isVisible();
}

// The callback may lead to the popup's removal, so each handler calls this as its last step and
// touches no member afterwards.
void KXRegainWicketPopup::close(bool regained) {
    if (closeCallback) closeCallback(regained);
}

void KXRegainWicketPopup::freeRegainWicketButtonPressCallback(eng::Ref*) {
    // Logged before close(), so the wickets and overs in the event are read before the callback
    // can change the match.
    firebaseRegainWicketEvent("Regain_Wicket_Tapped");
    // The use is booked before the callback runs. Neither of Match's consumed flags is set, since
    // nothing was paid.
    incrementFreeRegainsUsedCount();
    close(true);
}

void KXRegainWicketPopup::regainWicketButtonPressCallback(eng::Ref*) {
    firebaseRegainWicketEvent("Regain_Wicket_Tapped");
    MatchStartData* start = startData();
    // Without start data the functor is empty, which is handled like a refused payment: no flag is
    // set and the popup stays open.
    const DeductUserCurrencyFunctor deduct =
        start ? start->getDeductUserCurrencyFunctor() : DeductUserCurrencyFunctor();
    if (deduct && deduct(cost)) {
        // Sets one flag and clears the other, so that a regain paid for in dollars is not taken
        // for a video one.
        Match::getInstance()->setRegainWicketConsumed(true);
        Match::getInstance()->setRewardedVideoConsumed(false);
        close(true);
        return;
    }
    // The shell has opened the not-enough-currency popup over the match; wait for it to close.
    if (dimmingLayer) return;
    const eng::Size visible = eng::Director::getInstance()->getVisibleSize();
    dimmingLayer = eng::LayerColor::create(eng::Color4B(0, 0, 0, 255), visible.width, visible.height);
    dimmingLayer->setPosition(eng::Director::getInstance()->getVisibleOrigin());
    dimmingLayer->setOpacity(kDimmingOpacity);
    addChild(dimmingLayer, kDimmingZOrder);
}

// Ends the wait begun by a failed payment. The event goes through the shared dispatcher, so a
// popup whose cash button is hidden ignores it. Clearing the pointer lets the back key work again
// and allows the next failed payment to dim the screen anew.
void KXRegainWicketPopup::notEnoughCurrencyCloseButtonPressed(eng::EventCustom*) {
    if (!isElementVisible(kCashName)) return;
    if (hudVisibilityCallback) hudVisibilityCallback(true, false, SCREEN_REGAIN_WICKET, false);
    if (dimmingLayer) {
        dimmingLayer->removeFromParent();
        dimmingLayer = nullptr;
    }
}

void KXRegainWicketPopup::regainWicketAdCallback(eng::Ref*) {
    // Checked again on the press because the connection may have dropped since the button was
    // shown; offline, the offer ends as declined.
    if (!KX::Helper::isInternetConnected()) {
        close(false);
        return;
    }
    firebaseRegainWicketEvent("Regain_Wicket_Tapped");
    // With both buttons hidden, neither a second video nor a skip can be started while the ads
    // screen is up.
    hideElement(kVideoName);
    hideElement(kSkipName);
    ScreenContext context;
    // Runs when the ads screen navigates away; this is what finally closes the popup.
    context.navigation = [this](UIOverlay* overlay, ScreenName screen, const NavigationData& data) {
        closeAdCallback(overlay, screen, data);
    };
    context.arguments =
        AdsArguments{ADVERTISEMENT_TYPE_REWARDED_VIDEO, [this](bool watched) { collectRewardCallback(watched); }};
    UIOverlay* ads = createScreenIfAvailable(SCREEN_ADS, context, "KXRegainWicketPopup");
    if (!ads) return;
    addChild(ads, kAdsScreenZOrder);
    // The state changes only when the popup sits directly under the match scene; under another
    // parent the cast gives null.
    if (auto* scene = dynamic_cast<GamePlay*>(getParent())) scene->gamePlayState = STATE_ADS_SCREEN;
}

// Only remembers the result. It must arrive before closeAdCallback(), which would otherwise still
// see false and report no regain.
void KXRegainWicketPopup::collectRewardCallback(bool watched) { rewarded = watched; }

void KXRegainWicketPopup::closeAdCallback(UIOverlay*, ScreenName, const NavigationData&) {
    // A watched video pays for the regain: Match books it as an ad regain, not a currency one.
    if (rewarded) Match::getInstance()->setRewardedVideoConsumed(true);
    close(rewarded);
}

void KXRegainWicketPopup::skipBtnPressedCallback(eng::Ref*) {
    firebaseRegainWicketEvent("Regain_Wicket_Skipped");
    close(false);
}

void KXRegainWicketPopup::onKeyReleased(eng::KeyCode keyCode, eng::Event*) {
    // Back is ignored while the dimming layer is up, so the popup cannot close during the wait for
    // the currency popup. Otherwise it acts as a skip, unless a video has already been reported as
    // watched.
    if (keyCode != eng::KeyCode::BACK || dimmingLayer) return;
    close(rewarded);
}

void KXRegainWicketPopup::firebaseRegainWicketEvent(const std::string& action) {
    Match* match = Match::getInstance();
    const unsigned wickets = match->getWicketsFallen();
    const unsigned balls = match->getBallsPlayed();
    const std::string overs = eng::format("%.1f", oversWithBallsAsTenths(balls));
    MatchStartData* start = startData();
    KXCommonController* common = KXCommonController::getInstance();
    // Infinite partnership levels have an event of their own; other level types, and a match
    // without start data, are logged as challenges.
    if (start && start->getLevelType() == LEVEL_TYPE_INFINITE_PARTNERSHIP) {
        common->logParnershipStartEvent(action, wickets, overs);
    } else {
        common->logChallengeStartEvent(action, wickets, overs);
    }
}

UIOverlay* KXRegainWicketPopup::createFromContext(const ScreenContext& context) {
    const auto* arguments = screenArguments<RegainWicketArguments>(context, "KXRegainWicketPopup::create");
    // The HUD callback comes from the context itself, the rest from the typed arguments. Without
    // those arguments no popup is made.
    return arguments ? create(context.hudVisibility, arguments->close, arguments->cost, arguments->userData) : nullptr;
}
