/*
 * Shows four leaderboard pages in a pager and fills them from text that arrives in two ways: at
 * once from requestBoard, or later with kDataEvent. Both kinds go through the one retained model,
 * whose boards the pages are built on, and updateLeaderboardPages then has the pages redraw.
 * awaitAnswer opens a wait with loader, busy flag and time-out; updateLeaderboards or
 * showNotificatoinNoData closes it through stopAwaiting. Sign-in ends in movedToNewPage for the
 * current page, so a board that is still empty is asked for again. The model has to be set in
 * prepareScreen before screenBuilt makes the pages.
 */
#include "Classes/Screens/Leaderboard/KXLeaderboardScreen.h"

#include "Classes/PresentationModels/KXLeaderboardPresentationModel.h"
#include "Classes/Screens/Leaderboard/KXLeaderboardPage.h"
#include "Classes/Screens/Prompts/KXLoaderScreen.h"
#include "Classes/Screens/Prompts/KXNotificationPopup.h"
#include "Classes/Screens/Widgets/ScrollLayer.h"
#include "KX-Common/KXCommonController.h"
#include "KX-Common/Utilities/GameManager.h"
#include "KX-Common/Utilities/KXHelper.h"
#include "KX-Common/Utilities/support.h"
#include "engine/Array.h"
#include "engine/DataTree.h"
#include "engine/Director.h"
#include "engine/EventCustom.h"
#include "engine/EventDispatcher.h"
#include "engine/EventListenerCustom.h"
#include "engine/LayerColor.h"
#include "engine/Log.h"

namespace {

// Work set off by an event runs this much later from the scheduler, after the event's own callback
// has returned.
constexpr float kAnswerHop = 0.1f;
constexpr float kSignInRecheckDelay = 2.0f;
constexpr const char* kTimeoutKey = "leaderboardAnswerTimeout";
constexpr const char* kNoDataKey = "showNotificatoinNoData";

// Expects the event to carry an eng::String, as the cast is not checked. A null event or null data
// reads as empty text, which equals neither "error" nor "true".
std::string eventText(eng::EventCustom* event) {
    auto* text = event ? static_cast<eng::String*>(event->getUserData()) : nullptr;
    return text ? text->getText() : std::string();
}

}  // namespace

eng::Array* KXLeaderboardScreen::boardOf(KXLeaderboardPresentationModel* model, int pageIndex) {
    if (!model) return nullptr;
    // The cases follow the order of kPages, so a board moved in one must move in the other: page 1
    // is asked for with the key "weekly" and shows the weekly array. An index outside 0 to 3 gives
    // null, which movedToNewPage relies on before it indexes kPages.
    switch (pageIndex) {
        case 0:
            return model->getDailyLeaderBoardArray();
        case 1:
            return model->getWeeklyLeaderBoardArray();
        case 2:
            return model->getAllTimeLeaderBoardArray();
        case 3:
            return model->getSocialLeaderBoardArray();
        default:
            return nullptr;
    }
}

UIOverlay* KXLeaderboardScreen::createFromContext(const ScreenContext& context) {
    const auto* arguments = screenArguments<LeaderboardArguments>(context, "KXLeaderboardScreen::create");
    if (!arguments) return nullptr;
    // prepareScreen retains the model without a test of its own, so a null one has to be turned
    // away here.
    if (!arguments->model) {
        logInvalidScreenArguments("KXLeaderboardScreen::create");
        return nullptr;
    }
    return makeScreen<KXLeaderboardScreen>(SCREEN_LEADERBOARD, context);
}

KXLeaderboardScreen::~KXLeaderboardScreen() {
    // The listeners' callbacks hold a plain pointer to this screen, so they must be gone from the
    // dispatcher before the screen is.
    eng::EventDispatcher* dispatcher = eng::Director::getInstance()->getEventDispatcher();
    for (eng::EventListenerCustom* listener : {dataListener, achievementsClosedListener, signInListener})
        if (listener) dispatcher->removeEventListener(listener);
    // The pager belongs to the layer it was added to, not to this class; without this it would
    // keep a delegate pointer to a destroyed screen.
    if (pager) pager->setDelegate(nullptr);
    eng::safeRelease(model);
    eng::safeRelease(pages);
    eng::safeRelease(pageIndicatorElement);
}

bool KXLeaderboardScreen::prepareScreen(const ScreenContext& context) {
    // std::get throws if the arguments are of another kind; createFromContext has already checked
    // them.
    model = std::get<LeaderboardArguments>(context.arguments).model;
    model->retain();
    eng::EventDispatcher* dispatcher = eng::Director::getInstance()->getEventDispatcher();
    dataListener = eng::EventListenerCustom::create(
        kDataEvent, [this](eng::EventCustom* event) { leaderboardDataUpdatedEvent(event); });
    // A fixed-priority listener is tied to no node, so its removal rests on the destructor. The
    // other two are registered against this screen as a node.
    dispatcher->addEventListenerWithFixedPriority(dataListener, 1);
    achievementsClosedListener = eng::EventListenerCustom::create(
        kAchievementsClosedEvent, [this](eng::EventCustom* event) { googleAchievementsScreenClosedEvent(event); });
    dispatcher->addEventListenerWithSceneGraphPriority(achievementsClosedListener, this);
    return true;
}

void KXLeaderboardScreen::screenBuilt() {
    blockTouchesToLowerLayers(true);
    addLeaderboardPages();
    // The first page is reported by hand because no page change leads to it.
    firebaseLeaderboardOpenedEvent(0);
    setElementVisible(kAchievementsName, false);

    const std::string answer = requestBoard(kPages[0].key);
    // Empty text means nothing is at hand yet and the rows will come with kDataEvent.
    if (answer.empty()) {
        awaitAnswer();
    } else if (answer == kLoginRequired) {
        eng::log("Leaderboards: sign in required...");
        showNotificationSignIn(0.0f);
    } else {
        // Cached rows show at once while the fresh ones are awaited.
        if (model) model->updatePresentationModel(convertAnswerJsonToDictionary(answer));
        updateLeaderboardPages(model);
        awaitAnswer();
        setElementVisible(kAchievementsName, true);
    }
    // Hidden whichever branch ran above.
    setElementVisible(kGameCenterIconName, false);
    signInListener =
        eng::EventListenerCustom::create(kSignInEvent, [this](eng::EventCustom* event) { googleSignedInEvent(event); });
    eng::Director::getInstance()->getEventDispatcher()->addEventListenerWithSceneGraphPriority(signInListener, this);
}

void KXLeaderboardScreen::addElement(eng::Dictionary* element, eng::Node* parent) {
    KXBaseLayer::addElement(element, parent);
    // The pager's indicator is an element the base does not build.
    if (!element || !parent || element->textForKey("type") != "pageindex") return;
    // Only the last such element is kept. It is retained because addLeaderboardPages needs it
    // later, when the pager is made.
    eng::safeRelease(pageIndicatorElement);
    pageIndicatorElement = element;
    pageIndicatorElement->retain();
}

KXBaseLayer::ScreenButtons KXLeaderboardScreen::screenButtons() {
    // Pairs each layout element's name with the method its press calls.
    return {{kPrizeName, handler(&KXLeaderboardScreen::prizeButtonPressCallback)},
            {kSignInName, handler(&KXLeaderboardScreen::googpleBtnPressCallback)},
            {kAchievementsName, handler(&KXLeaderboardScreen::showAchievementsButtonPressCallback)}};
}

void KXLeaderboardScreen::addLeaderboardPages() {
    pages = eng::Array::create();
    // The array outlives the pager's setup, since updateLeaderboardPages walks it for as long as
    // the screen lives.
    pages->retain();
    for (int i = 0; i < kPageCount; ++i)
        if (KXLeaderboardPage* page = KXLeaderboardPage::create(navigationCallback, boardOf(model, i), kPages[i].title))
            pages->addObject(page);
    pager = ScrollLayer::create();
    if (!pager || !pager->layerWithLayers(pages, 1, true, 0, kPageWidth)) {
        eng::log("ERROR: KXLeaderboardScreen::addLeaderboardPages made no page");
        // Without a pager the screen still runs: the destructor tests for null and googleSignedIn
        // falls back to page 0.
        pager = nullptr;
        return;
    }
    pager->initializePageIndicator(pageIndicatorElement, false);
    pager->setPosition(eng::Vec2(0, 0));
    pager->addPageIndicatorsToParent(safeAreaLayer);
    safeAreaLayer->addChild(pager);
    // Set last, so page changes reach movedToNewPage only once the pager is in place.
    pager->setDelegate(this);
}

void KXLeaderboardScreen::updateLeaderboardPages(KXLeaderboardPresentationModel*) {
    if (!pages) return;
    for (eng::Ref* page : *pages)
        if (auto* leaderboard = dynamic_cast<KXLeaderboardPage*>(page)) leaderboard->updateView();
}

std::string KXLeaderboardScreen::requestBoard(const char* key) { return KX::Helper::loadLeaderboardsData(key); }

void KXLeaderboardScreen::awaitAnswer() {
    addLoaderScreen();
    // Keeps backButtonPressed from leaving until stopAwaiting clears it.
    setBusy(true);
    setElementVisible(kSignInName, false);
    // Counted afresh from this request.
    unschedule(kTimeoutKey);
    // For example, a request at 0 seconds and another at 15 end at 35 seconds, not at 20, because
    // the first count was dropped above.
    scheduleOnce(
        [this](float) {
            eng::log("Leaderboards: no answer came; giving up on it");
            showNotificatoinNoData(0.0f);
        },
        kAnswerTimeout, kTimeoutKey);
}

// Harmless to call after the answer has already dropped the time-out: updateLeaderboards and
// showNotificatoinNoData both come here to end the wait.
void KXLeaderboardScreen::stopAwaiting() {
    unschedule(kTimeoutKey);
    removeLoaderScreen();
    setBusy(false);
}

void KXLeaderboardScreen::movedToNewPage(int pageIndex) {
    eng::Array* board = boardOf(model, pageIndex);
    // Only an empty board is asked for, so going back to a filled page sends no request. A null
    // board, from a missing model or an index out of range, is skipped too.
    if (board && board->count() == 0) {
        const std::string answer = requestBoard(kPages[pageIndex].key);
        if (answer.empty()) {
            awaitAnswer();
        } else if (answer == kLoginRequired) {
            // No notice on a page change.
            eng::log("Leaderboards: sign in required...");
        } else {
            if (model) model->updatePresentationModel(convertAnswerJsonToDictionary(answer));
            updateLeaderboardPages(model);
            awaitAnswer();
        }
    }
    // Reported on each call, whether or not a request was made, and so also after a sign-in.
    firebaseLeaderboardOpenedEvent(pageIndex);
}

void KXLeaderboardScreen::leaderboardDataUpdatedEvent(eng::EventCustom* event) {
    // An answer came: whatever it brings, the time-out has nothing left to end.
    unschedule(kTimeoutKey);
    const std::string text = eventText(event);
    // The word "error" and text the model does not accept end alike, in the no-data notice under
    // one key.
    if (text == "error") {
        eng::log("leaderboards: error detected");
        scheduleOnce([this](float dt) { showNotificatoinNoData(dt); }, kAnswerHop, kNoDataKey);
    } else if (model && model->updatePresentationModel(convertAnswerJsonToDictionary(text))) {
        scheduleOnce([this](float dt) { updateLeaderboards(dt); }, kAnswerHop, "updateLeaderboards");
    } else {
        scheduleOnce([this](float dt) { showNotificatoinNoData(dt); }, kAnswerHop, kNoDataKey);
    }
    // The buttons change at once whatever the answer was, while the loader and the busy flag stay
    // until the scheduled call runs.
    setElementVisible(kAchievementsName, true);
    setElementVisible(kSignInName, false);
}

void KXLeaderboardScreen::updateLeaderboards(float) {
    // The rows are refreshed before the loader goes, so the old ones are not uncovered first.
    updateLeaderboardPages(model);
    stopAwaiting();
}

void KXLeaderboardScreen::showNotice(KXNotificationPopup* popup) {
    // At most one notice is up: a new one replaces the old, and a popup that could not be made
    // still clears it.
    removeNotice();
    if (!popup) return;
    notice = popup;
    addChild(notice, kNoticeZOrder);
}

void KXLeaderboardScreen::removeNotice() {
    if (!notice) return;
    notice->removeFromParentAndCleanup(true);
    // The screen's child list is what owns the popup, so the pointer must not be kept past its
    // removal.
    notice = nullptr;
}

void KXLeaderboardScreen::showNotificationSignIn(float) {
    showNotice(KXNotificationPopup::create(
        KXCommonController::getInstance()->getTextFromCopyData("leaderboard_sign_in_message"), {},
        [this](eng::Ref* sender) { googpleBtnPressCallback(sender); },
        [this](eng::Ref* sender) { closePopupBtnCallback(sender); }));
}

void KXLeaderboardScreen::showNotificatoinNoData(float) {
    // Reached from an error, from unusable data and from the time-out, so the wait has to be ended
    // here for all three.
    stopAwaiting();
    showNotice(KXNotificationPopup::create(
        KXCommonController::getInstance()->getTextFromCopyData("leaderboard_no_data_message"),
        [this](eng::Ref* sender) { closePopupBtnCallback(sender); }, {}, {}));
}

void KXLeaderboardScreen::closePopupBtnCallback(eng::Ref*) { removeNotice(); }

void KXLeaderboardScreen::googpleBtnPressCallback(eng::Ref*) {
    removeNotice();
    addLoaderScreen();
    // Stays set until googleSignedIn or recheckSignedInState clears it; both are scheduled by
    // googleSignedInEvent.
    setBusy(true);
    KX::Helper::performGameServicesLogin();
}

void KXLeaderboardScreen::googleSignedInEvent(eng::EventCustom* event) {
    // "true" goes on after 0.1 seconds. Any other text, an empty one included, waits 2 seconds and
    // then asks the games services themselves whether they are connected.
    if (eventText(event) == "true")
        scheduleOnce([this](float dt) { googleSignedIn(dt); }, kAnswerHop, "googleSignedIn");
    else
        scheduleOnce([this](float dt) { recheckSignedInState(dt); }, kSignInRecheckDelay, "recheckSignedInState");
}

void KXLeaderboardScreen::recheckSignedInState(float) {
    // The loader and the busy flag go in either case, so a failed sign-in still leaves the screen
    // usable.
    removeLoaderScreen();
    setBusy(false);
    if (KX::Helper::isGPSConnected()) googleSignedIn(0.0f);
}

void KXLeaderboardScreen::googleSignedIn(float) {
    removeLoaderScreen();
    setBusy(false);
    removeNotice();
    // The pager counts pages from 1 and movedToNewPage from 0: page number 3 becomes index 2, the
    // all-time board.
    movedToNewPage(pager ? pager->getCurrentPageNo() - 1 : 0);
}

void KXLeaderboardScreen::googleAchievementsScreenClosedEvent(eng::EventCustom*) {
    eng::log("Leaderboards: the games-services achievements screen closed");
    scheduleOnce([this](float dt) { resetLeaderboardState(dt); }, kAnswerHop, "resetLeaderboardState");
}

void KXLeaderboardScreen::resetLeaderboardState(float) {
    // Nothing changes while the player is still signed in.
    if (KX::Helper::isGPSConnected()) return;
    // Signed out on the achievements screen: the boards are no longer the player's.
    setElementVisible(kSignInName, true);
    setElementVisible(kAchievementsName, false);
    // The model is cleared before the pages redraw, as they show what it holds. Boards left empty
    // are asked for again by movedToNewPage.
    if (model) model->clearLeaderboardsData();
    updateLeaderboardPages(model);
}

void KXLeaderboardScreen::prizeButtonPressCallback(eng::Ref* sender) { changeScreenButtonCallback(sender); }

void KXLeaderboardScreen::showAchievementsButtonPressCallback(eng::Ref*) { KX::Helper::showGPlusAchievements(); }

void KXLeaderboardScreen::backButtonPressed(eng::Ref* sender) {
    // Leaving is refused while an answer or a sign-in is pending.
    if (busy) return;
    changeScreenButtonCallback(sender);
}

void KXLeaderboardScreen::firebaseLeaderboardOpenedEvent(int pageIndex) {
    // movedToNewPage passes its index on unchecked, so the range is tested here before kPages is
    // read.
    if (pageIndex < 0 || pageIndex >= kPageCount) return;
    eng::Dictionary* parameters = KXCommonController::getInstance()->getFirebaseParamsDictionary();
    parameters->setObject(eng::String::create("Leaderboard_scroll"), "Action");
    // Page 3, for example, is logged as type "Social" with period "Alltime", and page 2 as "All"
    // with the same period.
    parameters->setObject(eng::String::create(kPages[pageIndex].typeOfBoard), "Type_of_LB");
    parameters->setObject(eng::String::create(kPages[pageIndex].period), "Period");
    GameManager::sharedGameManager()->_logEvent("Leaderboard", parameters);
}

void KXLeaderboardScreen::setElementVisible(const char* element, bool visible) {
    // A name with no element behind it is passed over, so callers need not know what the layout
    // built.
    if (eng::Node* node = getElement(element)) node->setVisible(visible);
}
