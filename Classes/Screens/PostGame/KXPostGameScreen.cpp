/*
 * Carries the payout steps the result screens share: keeping the model, flying coins, counting
 * unsettled payments and leaving. beginPayout opens the sequence once, scheduleFlight registers a
 * flight whose steps call flyDollar, and claimCompletion sorts out which completion events belong
 * here. Payment runs alongside the flight, and waitsForPayment joins the two by parking the next
 * stage until the last payment has settled.
 */
#include "Classes/Screens/PostGame/KXPostGameScreen.h"

#include <cstdio>

#include "Classes/PresentationModels/KXPostGameScreenModel.h"
#include "Classes/Screens/Widgets/RewardCollectionAnim.h"
#include "KX-Common/KXCommonController.h"
#include "engine/DataTree.h"
#include "engine/Label.h"
#include "engine/LayerColor.h"
#include "engine/Sprite.h"

// Gives back the reference keepModel took.
KXPostGameScreen::~KXPostGameScreen() { eng::safeRelease(model); }

bool KXPostGameScreen::prepareScreen(const ScreenContext& context) {
    ads = context.services.openAdsScreen;
    return true;
}

bool KXPostGameScreen::keepModel(KXPostGameScreenModel* shown) {
    // A second model is refused rather than swapped in, so callers can use the result as their
    // run-once check.
    if (!shown || model) return false;
    shown->retain();
    model = shown;
    return true;
}

bool KXPostGameScreen::beginPayout() {
    if (payoutStarted) return false;
    // Must be set before the display is refreshed, because checkAndDisplayHUDs chooses its branch
    // by this flag.
    payoutStarted = true;
    checkAndDisplayHUDs();
    return true;
}

void KXPostGameScreen::checkAndDisplayHUDs() {
    if (!payoutStarted) {
        KXBaseLayer::checkAndDisplayHUDs();
        return;
    }
    if (hudVisibilityCallback) hudVisibilityCallback(currencyHudNeeded, false, screenName, false);
}

std::string KXPostGameScreen::oversText(unsigned balls) {
    const float overs = static_cast<float>(balls / 6) + static_cast<float>(balls % 6) / 10.0f;
    char text[32];
    std::snprintf(text, sizeof text, "%f", static_cast<double>(overs));
    return text;
}

void KXPostGameScreen::rewardAnimIterated(unsigned int total, std::string id) {
    // The tracker reads the id first; the call after it moves the string away.
    flights.noteArrival(rewardCounters, total, id);
    KXBaseLayer::rewardAnimIterated(total, std::move(id));
}

bool KXPostGameScreen::claimCompletion(eng::EventCustom* event) {
    if (!event) return true;
    if (!flights.claim(event)) return false;
    KXBaseLayer::rewardAnimCompleted(event);
    return true;
}

void KXPostGameScreen::scheduleFlight(const std::function<void(float)>& step, const std::string& key,
                                      const std::string& id) {
    // Registered before the first step can run, so every arrival finds its flight known.
    flights.started(id);
    schedule(step, kFlightStep, kFlightRepeats, 0.0f, key);
}

void KXPostGameScreen::flyDollar(eng::Node* icon, int zOrder, ScreenName destination, const std::string& id) {
    eng::Sprite* coin = eng::Sprite::create(kDollarPicture);
    if (!coin) {
        // Reports the full coin count as the total.
        rewardAnimIterated(kCoinsPerFlight, id);
        return;
    }
    const eng::Size area = safeAreaLayer->getContentSize();
    eng::Vec2 start(area.width / 2, area.height / 2);
    if (icon) {
        coin->setAnchorPoint(icon->getAnchorPoint());
        if (eng::Node* space = icon->getParent())
            start = safeAreaLayer->convertToNodeSpace(space->convertToWorldSpace(icon->getPosition()));
    }
    safeAreaLayer->addChild(coin, zOrder + 1);
    startRewardCollectionAnim(coin, start, getDestinationPosForCurrencyType(safeAreaLayer, destination),
                              rewardStepCallback, kCoinsPerFlight, id);
}

void KXPostGameScreen::payThroughModel(OwedRewards::Kind kind, unsigned amount) {
    if (!model) return;
    // Raised before the call, so a payment that ends at once still finds its own count to take
    // down.
    ++unsettledPayments;
    // The screen stays alive until its payment has ended.
    retain();
    model->payReward(kind, amount, [this] {
        --unsettledPayments;
        if (unsettledPayments == 0 && dueOnceSettled) {
            // Moved out and cleared before it runs, so the stage may park another one without it
            // being wiped afterwards.
            std::function<void()> due = std::move(dueOnceSettled);
            dueOnceSettled = nullptr;
            due();
        }
        // Comes last, since it may drop the final reference to the screen.
        release();
    });
}

bool KXPostGameScreen::waitsForPayment(std::function<void()> stageDue) {
    if (unsettledPayments == 0) return false;
    // One stage is kept: a later one replaces it.
    dueOnceSettled = std::move(stageDue);
    return true;
}

void KXPostGameScreen::leave(bool toNext) {
    if (left) return;
    // Set before the callback, so a call to leave from inside it does nothing.
    left = true;
    KXCommonController::getInstance()->setGameUIState(GAME_UI_STATE_NONE);
    // The router may close this screen while it answers.
    retain();
    changeScreenButtonCallback(nullptr, NavigationData(toNext ? "next" : "restart"));
    release();
}

void KXPostGameScreen::setLabelText(const char* name, const std::string& text) {
    // A name that is missing or is not a label is passed over.
    if (auto* label = dynamic_cast<eng::Label*>(getElement(name))) label->setString(text);
}
