/*
 * Chooses the cards for the running level type, frames them with one go button, and closes the
 * whole through the match scene. The paged types queue their building and run it at once or a step
 * at a time; a non-null page array means that work is unfinished. The go button's tag is the
 * counter of the last-man-standing countdown, which the elimination event starts. Tap, back key
 * and countdown all end in closeThroughParent, after which the pager may be gone, so anything
 * logged later must not depend on it.
 */
#include "KX-Engine/Classes/KX-Engine/InGameElements/PaginationMenu.h"

#include <functional>
#include <memory>

#include "Classes/LevelManager/CLevelData.h"
#include "Classes/Screens/KXLayoutManager.h"
#include "Classes/Screens/LayoutElement.h"
#include "Classes/Screens/Widgets/ScrollLayer.h"
#include "KX-Common/DataModels/MatchStartData.h"
#include "KX-Common/KXCommonController.h"
#include "KX-Common/Utilities/GameManager.h"
#include "KX-Common/Utilities/support.h"
#include "KX-Engine/Classes/KX-Engine/GameState/Singletons/Match.h"
#include "KX-Engine/Classes/KX-Engine/InGameElements/BowlerIntro.h"
#include "KX-Engine/Classes/KX-Engine/InGameElements/BowlingScorecard.h"
#include "KX-Engine/Classes/KX-Engine/InGameElements/LMSScorecard.h"
#include "KX-Engine/Classes/KX-Engine/InGameElements/PartnershipBattingScorecard.h"
#include "KX-Engine/Classes/KX-Engine/Screens/GamePlayScene.h"
#include "engine/CallFunc.h"
#include "engine/DataTree.h"
#include "engine/DelayTime.h"
#include "engine/Director.h"
#include "engine/EventDispatcher.h"
#include "engine/EventListenerCustom.h"
#include "engine/Format.h"
#include "engine/LayerColor.h"
#include "engine/Log.h"
#include "engine/Menu.h"
#include "engine/MenuItemSprite.h"
#include "engine/Scheduler.h"
#include "engine/Sequence.h"
#include "engine/Sprite.h"

namespace {
constexpr int kGoButtonZOrder = 1;
constexpr int kEliminationListenerPriority = 1;
constexpr int kUnusedScrollArgument = -128;
constexpr float kIndicatorHeightFraction = 0.065f;

// The countdown's pictures by the go button's tag, counting down from 3.
const char* countdownPictureFor(int tag) {
    // Tags 1 and 0 share a picture because the countdown takes four calls: tags 3, 2, 1, 0 show
    // pictures 03, 02, 01, 01. Any other tag gives null, which stops the caller.
    switch (tag) {
        case 3:
            return "BowlerIntro/BTN_Ready_03.png";
        case 2:
            return "BowlerIntro/BTN_Ready_02.png";
        case 1:
        case 0:
            return "BowlerIntro/BTN_Ready_01.png";
        default:
            return nullptr;
    }
}

// The event of a go tap between deliveries: its parameters made with the
// step of the frame after the tap's, sent with the next one. The tap's own
// frame only takes the pager down.
const char* const kTapGoEventKey = "tapGoEvent";

// Counts the scheduler's steps: 0 does nothing, 1 makes the parameters, 2 sends them and ends the
// timer. The event name is kept as a bare pointer, so it must stay valid until then; the callers
// pass string literals.
void sendInTheFramesAfter(const char* event, std::function<eng::Dictionary*()> parameters) {
    eng::Scheduler* scheduler = eng::Director::getInstance()->getScheduler();
    // The timer belongs to the shared controller and not to the pager, which is taken down before
    // the event is sent.
    const void* target = KXCommonController::getInstance();
    auto stepsSeen = std::make_shared<int>(0);
    // Held between the two steps; let go of with the timer should it never send.
    auto made = std::make_shared<std::shared_ptr<eng::Dictionary>>();
    scheduler->schedule(
        [scheduler, target, stepsSeen, made, event, parameters](float) {
            // The first step is the tap's own frame's (or, outside a frame, the next one's).
            const int step = (*stepsSeen)++;
            if (step == 0) return;
            if (step == 1) {
                if (eng::Dictionary* params = parameters()) {
                    // The extra reference keeps the dictionary alive until the next step; the
                    // shared pointer's deleter gives it back. If the parameters come out null, the
                    // holder stays empty and the last step sends nothing.
                    params->retain();
                    made->reset(params, [](eng::Dictionary* held) { held->release(); });
                }
                return;
            }
            // Moved into a local, so the dictionary is let go of at the end of this step.
            const std::shared_ptr<eng::Dictionary> params = std::move(*made);
            scheduler->unschedule(kTapGoEventKey, target);
            if (params) GameManager::sharedGameManager()->_logEvent(event, params.get());
        },
        target, 0.0f, false, kTapGoEventKey);
}

// Without match start data the level counts as a tutorial, which takes the paged branch in init.
level_type runningLevelType() {
    MatchStartData* start = Match::getInstance()->getMatchStartData();
    return start ? start->getLevelType() : LEVEL_TYPE_TUTORIAL;
}
}  // namespace

PaginationMenu* PaginationMenu::create(PaginationMenuType type, HandleHUDVisibilityFunc hudVisibility) {
    return eng::create<PaginationMenu>([](PaginationMenu* pager, PaginationMenuType kind,
                                          HandleHUDVisibilityFunc hud) { return pager->init(kind, std::move(hud)); },
                                       type, std::move(hudVisibility));
}

// Differs from create for the paged types alone: their steps are queued and left to buildNextStep.
// The arcade events and last man standing are built whole inside init either way.
PaginationMenu* PaginationMenu::createInSteps(PaginationMenuType type, HandleHUDVisibilityFunc hudVisibility) {
    return eng::create<PaginationMenu>(
        [](PaginationMenu* pager, PaginationMenuType kind, HandleHUDVisibilityFunc hud) {
            return pager->init(kind, std::move(hud), true);
        },
        type, std::move(hudVisibility));
}

PaginationMenu::PaginationMenu() { eng::log("CONSTRUCTOR FINISH: PaginationMenu"); }

PaginationMenu::~PaginationMenu() {
    // Both are still held here if the pager is destroyed in the middle of its build.
    eng::safeRelease(pages);
    eng::safeRelease(cardInBuild);
    // The listener's callback uses this pager's raw pointer, so it must not outlive the pager. It
    // is null if retire has already removed it.
    if (eliminationListener)
        eng::Director::getInstance()->getEventDispatcher()->removeEventListener(eliminationListener);
    eng::log("DESTRUCTOR FINISH: PaginationMenu");
}

bool PaginationMenu::init(PaginationMenuType kind, HandleHUDVisibilityFunc hudVisibility, bool inSteps) {
    if (!KXBaseLayer::init(NavigationCallback(), std::move(hudVisibility))) return false;
    // Set before anything is built, because the go button's picture, the choice of cards and the
    // start page depend on it.
    type = kind;
    screenName = SCREEN_PAGINATION_MENU;
    switch (runningLevelType()) {
        case LEVEL_TYPE_NO_DOTS:
        case LEVEL_TYPE_SIX_DERBY:
        case LEVEL_TYPE_TIME_ATTACK:
            buildFrame();
            // The event's logo on one card, without pages.
            if (auto* card = createScreenOf<BowlerIntro>(SCREEN_BOWLER_INTRO, BowlerIntroArguments{}, "PaginationMenu"))
                safeAreaLayer->addChild(card);
            break;
        case LEVEL_TYPE_LAST_MAN_STANDING:
            buildFrame();
            if (LMSScorecard* card = LMSScorecard::create(type == PAGINATION_MENU_MATCH_END))
                safeAreaLayer->addChild(card);
            // After the first over the button stays hidden until the elimination has played out.
            // Before that there is nobody to eliminate, so it can be tapped at once. The frame
            // must exist by now, or there would be no button to hide.
            if (Match::getInstance()->getOversCompleted() > 0) hideGoButtonForLMS();
            break;
        default:
            planPages();
            if (!inSteps) build.runAll();
            break;
    }
    return true;
}

// The layout comes first, since loadGoButton looks up the button that addElement stores. The
// elimination listener is registered for every level type, not just last man standing.
void PaginationMenu::buildFrame() {
    populateBaseScreen(eng::String::create(kLayoutName));
    startTransitionWithOrientation(false);
    blockTouchesToLowerLayers(true);
    loadGoButton();

    eliminationListener = eng::EventListenerCustom::create(
        kEliminationCompletedEvent, [this](eng::EventCustom* event) { eliminationCompleted(event); });
    eng::Director::getInstance()->getEventDispatcher()->addEventListenerWithFixedPriority(eliminationListener,
                                                                                          kEliminationListenerPriority);
}

void PaginationMenu::onEnter() {
    KXBaseLayer::onEnter();
    setKeypadEnabled(true);
}

// Lets the base class build the element, then gives the go button a menu of its own that calls
// goBtnPressedCallback. Other elements pass through unchanged.
void PaginationMenu::addElement(eng::Dictionary* element, eng::Node* parent) {
    KXBaseLayer::addElement(element, parent);
    if (!element || !parent) return;
    const LayoutElement* reading = LayoutElement::of(element);
    if (reading->type != LayoutElement::Type::Button || reading->name != kGoButtonName) return;
    // When the parent is itself a menu, the button is hung on that menu's item instead. Without
    // such an item no button is made.
    if (dynamic_cast<eng::Menu*>(parent)) parent = parent->getChildByName(KXLayoutManager::kMenuItemName);
    if (!parent) return;
    eng::Menu* button = KXLayoutManager::getInstance()->createMenuButton(
        element, [this](eng::Ref* sender) { goBtnPressedCallback(sender); });
    if (!button) return;
    parent->addChild(button, kGoButtonZOrder);
    // From here the name leads to the new menu, which is where loadGoButton looks for the item to
    // animate.
    elements->setObject(button, kGoButtonName);
}

void PaginationMenu::loadGoButton() {
    eng::Node* menu = getElement(kGoButtonName);
    // The stored element is the menu; the item inside it carries the pictures and the tag. A
    // missing item leaves goButton null, which its users check for.
    goButton =
        menu ? dynamic_cast<eng::MenuItemSprite*>(menu->getChildByName(KXLayoutManager::kMenuItemName)) : nullptr;
    if (!goButton) {
        eng::log("ERROR: PaginationMenu has no go button");
        return;
    }
    // The tag serves as the countdown's counter; animateGoButton lowers it.
    goButton->setTag(kCountdownStart);
    // At the end of the match the same button reads as a continue button in all three of its
    // states.
    if (type != PAGINATION_MENU_MATCH_END) return;
    goButton->setNormalImage(eng::Sprite::create(kContinuePicture));
    goButton->setSelectedImage(eng::Sprite::create(kContinuePicture));
    goButton->setDisabledImage(eng::Sprite::create(kContinuePicture));
}

void PaginationMenu::planPages() {
    eng::safeRelease(pages);
    // Made while planning and not in the first step, because isBuilt takes a null array to mean
    // that the pager is whole.
    pages = eng::Array::create();
    pages->retain();
    build.add([this] {
        buildFrame();
        return true;
    });
    std::vector<Page> order = {Page::Batting};
    // No bowler is introduced once the match is over, so that pager has two pages and the others
    // have three.
    if (type != PAGINATION_MENU_MATCH_END) order.push_back(Page::Bowler);
    order.push_back(Page::Bowling);
    for (Page page : order) {
        // Made in the step that begins its build; built a step at a time; then a page.
        build.add([this, page] {
            // The card outlives a single run of this step: returning false leaves it in
            // cardInBuild, and the next run carries on with it. A card that cannot be made is
            // passed over, leaving one page fewer.
            if (!cardInBuild) {
                cardInBuild = makeCard(page);
                if (!cardInBuild) return true;
                cardInBuild->retain();
            }
            // A card that does not build in steps becomes a page straight away.
            auto* steps = dynamic_cast<CardInSteps*>(cardInBuild);
            if (steps && !steps->buildNextStep()) return false;
            pages->addObject(cardInBuild);
            // The array now holds the card. The pointer has to be null again before the next
            // page's step, which would otherwise take this card for its own.
            eng::safeRelease(cardInBuild);
            return true;
        });
    }
    build.add([this] {
        finishScrollView();
        return true;
    });
}

// Safe to call on a pager that was built whole: the arcade and last-man-standing kinds never set
// the page array, so they report true with no step run.
bool PaginationMenu::buildNextStep() {
    if (isBuilt()) return true;
    return build.runNext();
}

// Gives back a card without retaining it; the build step takes the reference. The cards start
// unbuilt, so making one does not yet lay it out.
eng::Node* PaginationMenu::makeCard(Page page) {
    eng::Node* card = nullptr;
    const char* name = "";
    switch (page) {
        case Page::Batting:
            card = PartnershipBattingScorecard::createInSteps();
            name = "PartnershipBattingScorecard";
            break;
        case Page::Bowler: {
            MatchStartData* start = Match::getInstance()->getMatchStartData();
            std::string description;
            // The infinite partnership has its own copy text; other types use the level's short
            // description. It stays empty when there is no start data or level.
            if (runningLevelType() == LEVEL_TYPE_INFINITE_PARTNERSHIP)
                description = KXCommonController::getInstance()->getTextFromCopyData("partnership_short_description");
            else if (CLevelData* level = start ? start->getLevelData() : nullptr)
                description = level->getShortDescription();
            card = BowlerIntro::createInSteps(description);
            name = "BowlerIntro";
            break;
        }
        case Page::Bowling:
            card = BowlingScorecard::createInSteps();
            name = "BowlingScorecard";
            break;
    }
    if (!card) eng::log("ERROR: PaginationMenu failed to make %s", name);
    return card;
}

void PaginationMenu::finishScrollView() {
    // The start of an over opens on page 2 and the other kinds on page 1.
    const int startPage = type == PAGINATION_MENU_OVER_START ? 2 : 1;
    ScrollLayer* scroller = ScrollLayer::create();
    if (scroller && scroller->layerWithLayers(pages, startPage, true, kUnusedScrollArgument, kPageWidth)) {
        scrollLayer = scroller;
        scrollLayer->setPosition(0.0f, 0.0f);
        safeAreaLayer->addChild(scrollLayer, kScrollLayerZOrder);
        scrollLayer->initializePageIndicator(nullptr, true);
        // The dots become children of the pager and not of the safe area, so the area's left edge
        // is added to their x. An area 2048 wide and 1000 high that begins at x = 40 puts them at
        // (1064, 65).
        scrollLayer->addPageIndicatorsToParent(this);
        if (eng::Layer* dots = scrollLayer->getPageIndicatorLayer()) {
            const eng::Rect area = safeAreaLayer->getBoundingBox();
            const eng::Size size = safeAreaLayer->getContentSize();
            dots->setPosition(area.origin.x + size.width / 2.0f, size.height * kIndicatorHeightFraction);
        }
    }
    // Done even when the scroll view could not be made, so that isBuilt turns true and a caller
    // stepping the build comes to an end.
    eng::safeRelease(pages);
}

// Can be called more than once. Clearing the pointer also keeps the destructor from removing the
// listener again.
void PaginationMenu::retire() {
    if (!eliminationListener) return;
    eng::Director::getInstance()->getEventDispatcher()->removeEventListener(eliminationListener);
    eliminationListener = nullptr;
}

void PaginationMenu::removePaginationMenu(eng::Ref*) {
    // Has to run before the close, which may free the pager together with this callback.
    if (hudVisibilityCallback) hudVisibilityCallback(false, false, SCREEN_PAGINATION_MENU, false);
    closeThroughParent();
}

void PaginationMenu::closeThroughParent() {
    // The scene removes and frees the pager here: nothing of it is touched afterwards.
    if (auto* scene = dynamic_cast<GamePlay*>(getParent()))
        scene->removePaginationMenu(type);
    else
        eng::log("ERROR: PaginationMenu closed outside the match scene");
    // Sent whether or not the parent was the match scene. It needs no member of the pager, just a
    // static name.
    eng::Director::getInstance()->getEventDispatcher()->dispatchCustomEvent(kUpdateBatsmenEvent, nullptr);
}

void PaginationMenu::hideGoButtonForLMS() {
    if (goButton) goButton->setVisible(false);
}

// Logs the tap according to how the match stands, then closes the pager. All figures are read up
// front and captured by value, so the delayed events report the state at the tap.
void PaginationMenu::goBtnPressedCallback(eng::Ref*) {
    Match* match = Match::getInstance();
    const bool ended = match->didMatchEnd();
    const level_type levelType = runningLevelType();
    const unsigned wickets = match->getWicketsFallen();
    const unsigned balls = match->getBallsPlayed();
    const auto oversText = [balls] { return eng::format("%f", oversWithBallsAsTenths(balls)); };
    KXCommonController* common = KXCommonController::getInstance();
    // An ended match logs its event immediately, except in the infinite partnership, which logs
    // nothing here.
    if (ended) {
        // The result screen follows in this frame: its events come after this one.
        if (levelType != LEVEL_TYPE_INFINITE_PARTNERSHIP)
            common->logChallengeEndEvent("Continue", wickets, oversText());
    } else if (levelType != LEVEL_TYPE_INFINITE_PARTNERSHIP) {
        sendInTheFramesAfter("Challenge_Start", [common, wickets, oversText] {
            return common->challengeStartParameters("tap_go", wickets, oversText());
        });
    } else {
        sendInTheFramesAfter("Partnership_Start", [common, wickets, oversText] {
            return common->partnershipStartParameters("tap_go", wickets, oversText());
        });
    }
    // Comes last because the pager may be freed in it.
    removePaginationMenu(goButton);
}

void PaginationMenu::onKeyReleased(eng::KeyCode keyCode, eng::Event*) {
    if (keyCode != eng::KeyCode::BACK) return;
    // A hidden button blocks the back key, so a last-man-standing elimination cannot be skipped
    // while it plays.
    if (!goButton || !goButton->isVisible() || getBackgroundState()) return;
    goButton->runAction(eng::Sequence::create(eng::DelayTime::create(kBackKeyDelay),
                                              eng::CallFunc::create([this] { removeOnBackKey(); })));
}

// Closes as a tap does but logs no go event.
void PaginationMenu::removeOnBackKey() { removePaginationMenu(goButton); }

void PaginationMenu::eliminationCompleted(eng::EventCustom*) {
    if (!goButton) return;
    // At the end of the match there is no next over to count down to: the button appears and waits
    // for a tap.
    if (type == PAGINATION_MENU_MATCH_END) {
        goButton->setVisible(true);
        return;
    }
    schedule([this](float dt) { animateGoButton(dt); }, 1.0f, 2, 0.0f, "animateGoButton");
    // Disabled so that it cannot be tapped during the countdown and shows its disabled image, the
    // one animateGoButton changes.
    goButton->setEnabled(false);
    // Shows the first picture at once instead of after the timer's first second.
    animateGoButton(0.0f);
}

// Shows the picture for the current tag, then lowers the tag. The call that finds 0 leaves it
// there and schedules the close 0.2 seconds later.
void PaginationMenu::animateGoButton(float) {
    if (!goButton) return;
    goButton->setVisible(true);
    if (type == PAGINATION_MENU_MATCH_END) return;
    const int tag = goButton->getTag();
    const char* picture = countdownPictureFor(tag);
    if (!picture) return;
    goButton->setDisabledImage(eng::Sprite::create(picture));
    if (tag > 0)
        goButton->setTag(tag - 1);
    else
        scheduleOnce([this](float dt) { goToGamePlay(dt); }, 0.2f, "goToGamePlay");
}

// Skips removePaginationMenu, so a countdown that runs out neither calls the HUD callback nor logs
// a go event.
void PaginationMenu::goToGamePlay(float) { closeThroughParent(); }

UIOverlay* PaginationMenu::createFromContext(const ScreenContext& context) {
    const auto* arguments = screenArguments<PaginationMenuArguments>(context, "PaginationMenu::create");
    // Arguments that cannot be read from the context give no pager.
    if (!arguments) return nullptr;
    return arguments->inSteps ? createInSteps(arguments->type, context.hudVisibility)
                              : create(arguments->type, context.hudVisibility);
}
