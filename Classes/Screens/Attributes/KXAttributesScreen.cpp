/*
 * Puts the pages of the featured batsmen side by side in a pager and slides to the one asked for.
 * prepareScreen copies the arguments, addElement catches the layout element of the page dots, and
 * addAttributesPages needs both to build the pages and the pager. From then on the pager reports
 * page changes through the delegate, and a page calls back when buttons must go. The pager stays
 * null if it could not be built, so code that runs later tests it first.
 */
#include "Classes/Screens/Attributes/KXAttributesScreen.h"

#include "Classes/Screens/Attributes/KXAttributesPageLayer.h"
#include "Classes/Screens/Widgets/ScrollLayer.h"
#include "Classes/TeamManager/CPlayerData.h"
#include "KX-Common/KXCommonController.h"
#include "KX-Common/Utilities/GameManager.h"
#include "KX-Common/Utilities/SettingsKeys.h"
#include "engine/Array.h"
#include "engine/DataTree.h"
#include "engine/LayerColor.h"
#include "engine/Log.h"
#include "engine/UserDefault.h"

UIOverlay* KXAttributesScreen::createFromContext(const ScreenContext& context) {
    const auto* arguments = screenArguments<AttributesArguments>(context, "KXAttributesScreen::create");
    if (!arguments) return nullptr;
    auto* screen = makeScreen<KXAttributesScreen>(SCREEN_ATTRIBUTES, context);
    // The move needs the finished pager, so it is asked for only after makeScreen has returned.
    if (screen) screen->moveToPageNumber(arguments->page);
    return screen;
}

KXAttributesScreen::~KXAttributesScreen() {
    // The pager holds this screen as its delegate. Clearing that first means it cannot call
    // movedToNewPage on a destroyed screen.
    if (pager) pager->setDelegate(nullptr);
    eng::safeRelease(pages);
    eng::safeRelease(pageDotElement);
}

bool KXAttributesScreen::prepareScreen(const ScreenContext& context) {
    const auto& arguments = std::get<AttributesArguments>(context.arguments);
    players = arguments.players;
    costs = arguments.costs;
    shots = arguments.shots;
    upgradeAttribute = context.services.upgradeAttribute;
    return true;
}

void KXAttributesScreen::screenStarted() {
    blockTouchesToLowerLayers(true);
    logAttributesVisitEvent(false);
}

void KXAttributesScreen::addElement(eng::Dictionary* element, eng::Node* parent) {
    KXBaseLayer::addElement(element, parent);
    // The pager's dots are an element the base does not build.
    if (!element || !parent || element->textForKey("type") != "pageindex") return;
    // Should the layout hold a second such element, the later one replaces the earlier and the
    // retain count stays balanced.
    eng::safeRelease(pageDotElement);
    pageDotElement = element;
    pageDotElement->retain();
}

void KXAttributesScreen::addAttributesPages() {
    pages = eng::Array::create();
    pages->retain();
    pager = ScrollLayer::create();
    if (players) {
        for (eng::Ref* entry : *players) {
            auto* player = dynamic_cast<CPlayerData*>(entry);
            // An entry that is null or no CPlayerData ends the walk; the pages made before it are
            // kept.
            if (!player) break;
            // The team lists its other batsmen too; only the two featured ones have attributes.
            if (player->getPlayerType() == USER_PLAYER_TYPE_OTHER) continue;
            // The page gets an empty HUD function. It reaches the currency display only through
            // the callback set below, which runs in this screen.
            KXAttributesPageLayer* page = KXAttributesPageLayer::create(navigationCallback, HandleHUDVisibilityFunc(),
                                                                        upgradeAttribute, player, costs, shots);
            // A batsman whose page fails is left out, so page indices follow the pages array and
            // not the team list.
            if (!page) continue;
            page->setDisableButtonsCallback([this] { disableAllButtons(); });
            pages->addObject(page);
        }
    }
    if (!pager || !pager->layerWithLayers(pages, 1, true, -129, kPageWidth)) {
        eng::log("ERROR: KXAttributesScreen::addAttributesPages has no batsman to show");
        // Null marks the pager as unusable for moveToPageNumber and moveToPageDelayed, which then
        // do nothing.
        pager = nullptr;
        return;
    }
    pager->initializePageIndicator(pageDotElement, false);
    pager->setPosition(eng::Vec2(0, 0));
    pager->addPageIndicatorsToParent(safeAreaLayer);
    safeAreaLayer->addChild(pager);
    // Set last, so that nothing done to the pager above comes back as a page change.
    pager->setDelegate(this);
}

// An index outside the array gives null, which show() uses to end its loop: with two pages, 0 and
// 1 answer and 2 stops it.
KXAttributesPageLayer* KXAttributesScreen::pageAt(int index) const {
    if (!pages || index < 0 || static_cast<size_t>(index) >= pages->count()) return nullptr;
    return pages->at<KXAttributesPageLayer>(static_cast<size_t>(index));
}

// Both targets end in the same moveToNextPage. A request for page 2 makes no jump and slides on
// after 0.2 s, for 0.3 s; a request for page 1 first jumps to 2.
void KXAttributesScreen::moveToPageNumber(int page) {
    if (!pager) return;
    // Page 1 is reached by sliding on from page 2.
    if (page == 1) pager->JumpToPage(2);
    scheduleOnce([this](float dt) { moveToPageDelayed(dt); }, kPageMoveDelay, "moveToPageDelayed");
}

void KXAttributesScreen::moveToPageDelayed(float) {
    if (pager) pager->moveToNextPage(kPageMoveDuration);
}

void KXAttributesScreen::movedToNewPage(int pageIndex) {
    if (KXAttributesPageLayer* page = pageAt(pageIndex)) page->playPendingUnlockAnimations();
}

void KXAttributesScreen::show() {
    UIOverlay::show();
    // disableAllButtons hides the back button, and this is where it comes back.
    if (eng::Node* back = getElement(kBackButtonName)) back->setVisible(true);
    // Each page sets itself up again, which also brings back its upgrade buttons.
    for (int i = 0; pageAt(i); ++i) pageAt(i)->show();
}

// Called by a page through its callback. The back button then stays hidden until show() runs
// again.
void KXAttributesScreen::disableAllButtons() {
    if (hudVisibilityCallback) hudVisibilityCallback(currencyHudNeeded, false, screenName, false);
    if (eng::Node* back = getElement(kBackButtonName)) back->setVisible(false);
}

void KXAttributesScreen::backButtonPressed(eng::Ref* sender) {
    eng::UserDefault* settings = eng::UserDefault::getInstance();
    settings->setBoolForKey(SettingsKeys::kHomeScreen, true);
    // Written out before the shell takes over, so the flag is already stored when the screen
    // changes.
    settings->flush();
    KXCommonController* common = KXCommonController::getInstance();
    common->setGameUIState(common->getOldGameUIState());
    changeScreenButtonCallback(sender);
}

void KXAttributesScreen::achievementButtonPressCallback(eng::Ref* sender) { changeScreenButtonCallback(sender); }

// The "Back" event belongs to leaving the scene by whatever route, not just to the back button;
// "View" is sent once, from screenStarted.
void KXAttributesScreen::onExit() {
    logAttributesVisitEvent(true);
    KXBaseLayer::onExit();
}

void KXAttributesScreen::logAttributesVisitEvent(bool leaving) {
    eng::Dictionary* parameters = KXCommonController::getInstance()->getFirebaseParamsDictionary();
    parameters->setObject(eng::String::create(leaving ? "Back" : "View"), "Action");
    GameManager::sharedGameManager()->_logEvent("Non_IAP", parameters);
}
