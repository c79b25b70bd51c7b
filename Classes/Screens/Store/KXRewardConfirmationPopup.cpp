/*
 * Offers a video, pays its reward and closes, using the text on the main button as its state. In
 * the layout's own text a press asks for an ad; the collect text means the reward is owed, and the
 * OK text means there is nothing to do but close. updatePopup writes these texts, and the press
 * and Back handlers read them. Collecting credits at once and sends eight coins, whose landing
 * schedules the close.
 */
#include "Classes/Screens/Store/KXRewardConfirmationPopup.h"

#include "Classes/Screens/KXLayoutManager.h"
#include "Classes/Screens/Widgets/RewardCollectionAnim.h"
#include "KX-Common/Utilities/GameManager.h"
#include "KX-Common/Utilities/KXHelper.h"
#include "engine/DataTree.h"
#include "engine/Label.h"
#include "engine/LayerColor.h"
#include "engine/Log.h"
#include "engine/Menu.h"
#include "engine/Sprite.h"

namespace {

constexpr const char* kFlightStep = "playRewardCollectAnimation";
constexpr const char* kCloseStep = "closeScreen";
constexpr float kCloseAfterFlight = 0.5f;

}  // namespace

KXRewardConfirmationPopup::~KXRewardConfirmationPopup() {
    addCurrencyFunc = nullptr;
    eng::log("Destructor finished - KXRewardConfirmationPopup");
}

bool KXRewardConfirmationPopup::prepareScreen(const ScreenContext& context) {
    // Without arguments the amount keeps its default.
    if (const auto* arguments = std::get_if<RewardConfirmationArguments>(&context.arguments))
        rewardAmount = arguments->amount;
    addCurrencyFunc = context.services.addCurrency;
    adsDelegate = context.services.openAdsScreen;
    return true;
}

KXBaseLayer::ScreenButtons KXRewardConfirmationPopup::screenButtons() {
    return {{kCloseName, handler(&KXRewardConfirmationPopup::backButtonPressed)},
            {kButtonName, handler(&KXRewardConfirmationPopup::playButtonPressCallback)}};
}

void KXRewardConfirmationPopup::screenStarted() {
    loadScreenAssets();
    blockTouchesToLowerLayers(true);
    eng::log("Constructor finished - KXRewardConfirmationPopup");
}

void KXRewardConfirmationPopup::setText(const char* name, const std::string& text) {
    // A missing element, or one that is not a label, is skipped without a message.
    if (auto* label = dynamic_cast<eng::Label*>(getElement(name))) label->setString(text);
}

std::string KXRewardConfirmationPopup::getButtonText() const {
    auto* label = dynamic_cast<eng::Label*>(getElement(kButtonText));
    return label ? label->getString() : std::string();
}

void KXRewardConfirmationPopup::loadScreenAssets() {
    setText(kAmountLabel, std::to_string(rewardAmount));
    if (auto* message = dynamic_cast<eng::Label*>(getElement(kMessage)))
        message->setHorizontalAlignment(eng::TextHAlignment::CENTER);
    const bool available = GameManager::sharedGameManager()->_isVideoAvailable() && KX::Helper::isInternetConnected();
    // Passing false for watched means this can only leave the offer as laid out or switch to the
    // no-video text, never to collecting.
    updatePopup(false, available);
}

void KXRewardConfirmationPopup::updatePopup(bool watched, bool videoAvailable) {
    // A video that can be played but has not been watched keeps the layout's own texts. Past this
    // line, videoAvailable implies watched, so it alone decides between collecting (true, true)
    // and the no-video message (available false, whatever watched is).
    if (videoAvailable && !watched) return;
    const bool collect = videoAvailable;
    setText(kMessage, collect ? kCollectMessage : kNoVideoText);
    setText(kButtonText, collect ? kCollectText : kOkText);
    for (const char* name : {kCash, kAmountLabel})
        if (eng::Node* node = getElement(name)) node->setVisible(collect);
    // Hidden in both remaining states, so the player leaves through the main button or the Back
    // key.
    if (eng::Node* close = getElement(kCloseName)) close->setVisible(false);
}

void KXRewardConfirmationPopup::collectRewardCallback(bool watched) {
    // An abandoned video leaves the offer in place, and the button can be pressed again.
    if (watched) updatePopup(true, true);
}

void KXRewardConfirmationPopup::playButtonPressCallback(eng::Ref*) {
    eng::log("play ad button pressed");
    // These comparisons rely on updatePopup having set exactly the same constants, so a text
    // changed elsewhere would send the press down the ad branch.
    const std::string text = getButtonText();
    if (text == kCollectText) {
        collect(true);
    } else if (text == kOkText) {
        closeScreen(0);
    } else if (adsDelegate) {
        adsDelegate(ADVERTISEMENT_TYPE_REWARDED_VIDEO, [this](bool watched) { collectRewardCallback(watched); });
    }
}

void KXRewardConfirmationPopup::collect(bool withFlight) {
    // The reward is paid once: a press followed by the Back key reaches this twice, and the second
    // call stops here.
    if (collectedCount > 0) return;
    if (auto* button = dynamic_cast<eng::Menu*>(getElement(kButtonName))) button->setEnabled(false);
    // The Back key passes false, as it schedules the close itself and needs no coins to trigger
    // it.
    if (withFlight) {
        flights.started(kFlight);
        // The first run and 7 repeats launch the 8 coins that the total passed with each one
        // announces.
        schedule([this](float dt) { playRewardCollectAnimation(dt); }, 0.1f, 7, 0.0f, kFlightStep);
    }
    // Counted before the credit call, so that a call back into collect from there would not pay
    // again.
    ++collectedCount;
    if (addCurrencyFunc) addCurrencyFunc(rewardAmount);
}

void KXRewardConfirmationPopup::playRewardCollectAnimation(float) {
    eng::Node* cash = getElement(kCash);
    eng::Node* panel = cash ? cash->getParent() : nullptr;
    eng::Sprite* coin = eng::Sprite::create("HUD_cash.png");
    if (!coin || !cash || !panel) {
        // Credited already: the flight must still end so that the popup closes.
        rewardAnimIterated(8, kFlight);
        return;
    }
    // The coins start at the cash picture, whose position is relative to its panel and so goes
    // through world space into the safe-area layer.
    const eng::Vec2 start = safeAreaLayer->convertToNodeSpace(panel->convertToWorldSpace(cash->getPosition()));
    coin->setAnchorPoint(cash->getAnchorPoint());
    // One order above the panel, so that the coins are not hidden behind it.
    safeAreaLayer->addChild(coin, panel->getLocalZOrder() + 1);
    startRewardCollectionAnim(coin, start, getDestinationPosForCurrencyType(safeAreaLayer, SCREEN_NONE),
                              rewardStepCallback, 8, kFlight);
}

void KXRewardConfirmationPopup::rewardAnimIterated(unsigned int total, std::string id) {
    // Has to use id before the base call moves it away.
    flights.noteArrival(rewardCounters, total, id);
    KXBaseLayer::rewardAnimIterated(total, std::move(id));
}

void KXRewardConfirmationPopup::rewardAnimCompleted(eng::EventCustom* event) {
    // The store beneath flies under the same id: only this popup's own coins close it.
    if (!flights.claim(event)) return;
    KXBaseLayer::rewardAnimCompleted(event);
    // The close step's key is shared with the Back key, so a close that is already pending is not
    // scheduled again.
    if (collectedCount > 0 && !isScheduled(kCloseStep))
        scheduleOnce([this](float dt) { closeScreen(dt); }, kCloseAfterFlight, kCloseStep);
}

void KXRewardConfirmationPopup::closeScreen(float) {
    // The OK press calls this directly while the coins and the Back key come through a timer, so
    // the flag lets only the first one navigate.
    if (closing) return;
    closing = true;
    eng::Node* close = getElement(kCloseName);
    // The close button's menu item stands in as the sender even when the button is hidden; without
    // that button the sender is null.
    backButtonPressed(close ? close->getChildByName(KXLayoutManager::kMenuItemName) : nullptr);
}

void KXRewardConfirmationPopup::backButtonPressed(eng::Ref* sender) {
    // The shell closes the popup while it answers.
    retain();
    changeScreenButtonCallback(sender);
    release();
}

void KXRewardConfirmationPopup::onKeyReleased(eng::KeyCode keyCode, eng::Event*) {
    if (keyCode != eng::KeyCode::BACK) return;
    // Back is ignored while the popup is busy, not showing, in the background or already closing.
    if (busy || !showing || backgroundState || closing) return;
    // A watched video is owed its reward whichever way the player leaves.
    if (getButtonText() == kCollectText) collect(false);
    // Back during the flight finds the reward already counted, so it only schedules the close. If
    // the landing has scheduled one first, that one stands.
    if (!isScheduled(kCloseStep)) scheduleOnce([this](float dt) { closeScreen(dt); }, kBackKeyDelay, kCloseStep);
}

UIOverlay* KXRewardConfirmationPopup::createFromContext(const ScreenContext& context) {
    // Stays at its default values when the context is empty; arguments of another kind end in
    // null.
    RewardConfirmationArguments arguments;
    if (!std::holds_alternative<std::monostate>(context.arguments)) {
        const auto* given = screenArguments<RewardConfirmationArguments>(context, "KXRewardConfirmationPopup::create");
        if (!given) return nullptr;
        arguments = *given;
    }
    KXRewardConfirmationPopup* popup = makeScreen<KXRewardConfirmationPopup>(SCREEN_REWARD_CONFIRMATION, context);
    // With watched false and available true this changes nothing, and the choice made in
    // loadScreenAssets stands. Both true shows the reward for collecting, and available false
    // shows the no-video message.
    if (popup) popup->updatePopup(arguments.watched, arguments.available);
    return popup;
}
