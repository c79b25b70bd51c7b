/*
 * Takes a layout-built screen from init to its entry transitions and looks after it while it is
 * shown. runLife is the spine: it initialises the base, lets the subclass prepare, turns the
 * layout entry into nodes and starts them moving. The elements dictionary ties the steps together,
 * as it resolves parents, keeps an element built early from being built twice and finds the back
 * key's button. Banner and currency flags are gathered during the build and acted on after the
 * last element. Reward steps are counted by id and their completion is sent out through the event
 * dispatcher.
 */
#include "Classes/Screens/KXBaseLayer.h"

#include "Classes/Screens/KXLayoutManager.h"
#include "Classes/Screens/KXScreensManager.h"
#include "Classes/Screens/LayoutElement.h"
#include "Classes/Screens/LayoutParents.h"
#include "KX-Common/KXCommonController.h"
#include "KX-Common/Utilities/KXAds.h"
#include "KX-Common/Utilities/ScreenState.h"
#include "engine/CallFunc.h"
#include "engine/DataTree.h"
#include "engine/DelayTime.h"
#include "engine/Director.h"
#include "engine/EventCustom.h"
#include "engine/EventDispatcher.h"
#include "engine/EventListenerCustom.h"
#include "engine/EventListenerKeyboard.h"
#include "engine/Label.h"
#include "engine/LayerColor.h"
#include "engine/Log.h"
#include "engine/Menu.h"
#include "engine/Sequence.h"
#include "engine/Sprite.h"

namespace {
constexpr int kElementZOrder = 1;
}

// The dictionary is made here rather than in init, so getElement can already be called on a screen
// whose init has not run or has failed.
KXBaseLayer::KXBaseLayer() {
    elements = eng::Dictionary::create();
    elements->retain();
}

// rewardCounters is still null if init never got that far, and ownLayoutElements is null outside a
// build over frames. The listeners are taken off by hand because their lambdas capture this.
KXBaseLayer::~KXBaseLayer() {
    eng::safeRelease(elements);
    eng::safeRelease(ownLayoutElements);
    eng::safeRelease(rewardCounters);
    eng::EventDispatcher* dispatcher = eng::Director::getInstance()->getEventDispatcher();
    if (rewardListener) dispatcher->removeEventListener(rewardListener);
    if (keyboardListener) dispatcher->removeEventListener(keyboardListener);
}

bool KXBaseLayer::init(NavigationCallback navigation, HandleHUDVisibilityFunc hudVisibility) {
    if (!UIOverlay::init(std::move(navigation))) return false;
    rewardCounters = eng::Dictionary::create();
    rewardCounters->retain();
    // The callback holds a bare this, so whoever takes it through getRewardStepCallback must not
    // call it once the screen is gone.
    rewardStepCallback = [this](unsigned int total, std::string id) { rewardAnimIterated(total, std::move(id)); };
    eng::EventDispatcher* dispatcher = eng::Director::getInstance()->getEventDispatcher();
    rewardListener = eng::EventListenerCustom::create(kRewardCompletedEvent,
                                                      [this](eng::EventCustom* event) { rewardAnimCompleted(event); });
    // A fixed priority does not tie the listener to this node's place in the scene, so the screen
    // also hears completions dispatched by other live screens.
    dispatcher->addEventListenerWithFixedPriority(rewardListener, 25);
    hudVisibilityCallback = std::move(hudVisibility);
    keyboardListener = eng::EventListenerKeyboard::create();
    keyboardListener->onKeyReleased = [this](eng::KeyCode code, eng::Event* event) { onKeyReleased(code, event); };
    dispatcher->addEventListenerWithSceneGraphPriority(keyboardListener, this);
    return true;
}

bool KXBaseLayer::initScreen(ScreenName screen, const ScreenContext& context) {
    const ScreenEntry* row = screenEntryFor(screen);
    return row && runLife(screen, row->layoutName, context);
}

bool KXBaseLayer::initLayout(const char* layoutName, const ScreenContext& context) {
    return runLife(SCREEN_NONE, layoutName, context);
}

bool KXBaseLayer::runLife(ScreenName screen, const char* layoutName, const ScreenContext& context) {
    // The qualified call runs this class's init even if a subclass overrides it. A screen that
    // does not tell the currency display gets an empty function, which turns the requests in
    // checkAndDisplayHUDs and transitionOutAllChildren into no-ops.
    if (!KXBaseLayer::init(context.navigation,
                           tellsCurrencyDisplay() ? context.hudVisibility : HandleHUDVisibilityFunc()))
        return false;
    screenName = screen;
    funcLogFlurryEvent = context.analytics;
    services = context.services;
    if (!prepareScreen(context)) return false;
    // Asked after prepareScreen, so the table may depend on the arguments, and before the build,
    // because bindTableButton searches it as each button comes up.
    tableButtons = screenButtons();
    const char* entry = layoutEntry();
    populateBaseScreen(eng::String::create(entry ? entry : layoutName));
    screenBuilt();
    // refuseScreen only sets a flag, so it is read twice: here, before the transitions start, and
    // again after screenStarted, when they are already running.
    if (refused) return false;
    startTransitionWithOrientation(false);
    screenStarted();
    return !refused;
}

unsigned KXBaseLayer::unlockedChallenges() const {
    return services.unlockedChallenges ? services.unlockedChallenges() : 0;
}

eng::Node* KXBaseLayer::getElement(const std::string& name) const { return elements->get<eng::Node>(name); }

void KXBaseLayer::populateBaseScreen(eng::String* name) {
    beginPopulating(name, false);
    // The count covers the whole list, so one call finishes the build. With an empty list this is
    // populateSome(0), which still runs the closing steps: the banner is hidden and the currency
    // display request goes out.
    populateSome(elementsToBuild.size());
}

void KXBaseLayer::beginPopulating(eng::String* name, bool overFrames) {
    const std::string text = name ? name->getText() : std::string();
    setName(text);
    layoutName = text;
    currencyHudNeeded = false;
    rewardBtnVisible = true;
    storeBtnEnabled = true;
    KXCommonController::getInstance()->setLastScreenName(text);
    KXScreensManager* screens = KXScreensManager::sharedManager();
    // The name has to be handed over before getAssetsProp is asked for the list that goes with it.
    screens->setAssetsInfoDict(name);
    layoutElements = screens->getAssetsProp();
    if (overFrames && layoutElements) {
        // The manager's list is the next screen's as soon as one is read: the
        // build keeps its own (which holds the elements) until it is done.
        eng::safeRelease(ownLayoutElements);
        ownLayoutElements = layoutElements->shallowCopy();
        ownLayoutElements->retain();
        layoutElements = ownLayoutElements;
    }
    // Made after the list has been chosen, so that parent chains are looked up in the same list
    // that elementsToBuild is filled from.
    layoutParents = LayoutParents(layoutElements, elements);
    hasBanner = false;
    // Collected first: building an element out of order does not disturb the walk.
    elementsToBuild.clear();
    nextElementToBuild = 0;
    if (!layoutElements) return;
    elementsToBuild.reserve(layoutElements->count());
    for (const auto& entry : *layoutElements)
        if (auto* element = eng::Dictionary::cast(entry.object)) elementsToBuild.push_back(element);
}

// Elements that only set a flag count towards the number too. With 10 elements and a count of 4,
// the calls handle 4, 4 and 2, and the third returns true. The closing steps run in the same call
// as the last element, so no extra call is needed.
bool KXBaseLayer::populateSome(size_t count) {
    for (size_t built = 0; built < count && nextElementToBuild < elementsToBuild.size(); ++built) {
        eng::Dictionary* element = elementsToBuild[nextElementToBuild++];
        const LayoutElement* reading = LayoutElement::of(element);
        switch (reading->type) {
            case LayoutElement::Type::Banner:
                hasBanner = true;
                break;
            case LayoutElement::Type::DisableLayerOffset:
                removeLayerOffset();
                break;
            case LayoutElement::Type::CurrencyHud:
                currencyHudNeeded = true;
                if (reading->rewardButtonHidden) rewardBtnVisible = false;
                if (reading->storeButtonDisabled) storeBtnEnabled = false;
                break;
            case LayoutElement::Type::PopUp:
                isPopup = true;
                break;
            default:
                // The name may be registered already, because an earlier element needed this one
                // as a parent. The check also means that of two elements sharing a name, the
                // second is skipped once the first has been built.
                if (!elements->hasKey(reading->name)) addChildFromDict(element);
                break;
        }
    }
    if (nextElementToBuild < elementsToBuild.size()) return false;
    elementsToBuild.clear();
    nextElementToBuild = 0;
    if (ownLayoutElements) {
        // Built: the screen is left as one built at once, on the manager's list.
        layoutElements = KXScreensManager::sharedManager()->getAssetsProp();
        // Remade before the copy is released, so the chains no longer refer to a list that is
        // about to go.
        layoutParents = LayoutParents(layoutElements, elements);
        eng::safeRelease(ownLayoutElements);
    }
    if (hasBanner)
        ScreenState::getInstance()->showBannerAd();
    else
        ScreenState::getInstance()->hideBannerAd();
    checkAndDisplayHUDs();
    return true;
}

// An element without a parent goes straight on the safe area, and one whose parent is built goes
// under it. Otherwise the whole chain is built now, and populateSome later skips those links
// because their names are registered.
void KXBaseLayer::addChildFromDict(eng::Dictionary* element) {
    if (!element) return;
    const std::string& parentName = LayoutElement::of(element)->parent;
    if (parentName.empty()) {
        addElement(element, safeAreaLayer);
        return;
    }
    if (eng::Node* parent = getElement(parentName)) {
        addElement(element, parent);
        return;
    }
    // The parent comes later in the entry (or is missing): its parents are built first, the topmost first.
    const LayoutParents::Chain chain = layoutParents.chainOf(element);
    if (chain.end == LayoutParents::End::Cycle) {
        eng::log(
            "ERROR: KXBaseLayer::addChildFromDict: the element \"%s\" of \"%s\" is among its own parents; it "
            "is not built.",
            element->textForKey("name").c_str(), layoutName.c_str());
        return;
    }
    if (chain.end == LayoutParents::End::MissingParent) return;
    // If C lies in B and B in A, and none is built yet, the reverse walk puts A on the safe area,
    // B in A and C in B. If a link yields no node, getElement returns null for the next one and
    // addElement drops it, so nothing is attached to the wrong parent.
    for (auto link = chain.elements.rbegin(); link != chain.elements.rend(); ++link) {
        const std::string under = (*link)->textForKey("parent");
        addElement(*link, under.empty() ? safeAreaLayer : getElement(under));
    }
}

void KXBaseLayer::addElement(eng::Dictionary* element, eng::Node* parent) {
    if (!element || !parent) return;
    // Children of a button go under its item, not under the menu, which stays at the origin; that
    // way they move and scale with the button.
    if (dynamic_cast<eng::Menu*>(parent)) {
        parent = parent->getChildByName(KXLayoutManager::kMenuItemName);
        if (!parent) return;
    }
    KXLayoutManager* layout = KXLayoutManager::getInstance();
    const LayoutElement* reading = LayoutElement::of(element);
    eng::Node* built = nullptr;
    int zOrder = kElementZOrder;
    switch (reading->type) {
        case LayoutElement::Type::Sprite:
            built = layout->createSprite(element);
            break;
        case LayoutElement::Type::Label:
            built = layout->createLabelTTF(element, FONT_SIZE_BODY, FONT_STYLE_0, "");
            break;
        case LayoutElement::Type::Button:
            // The back button is the one button built here. Others leave built null and go on to
            // bindTableButton, so a table row named kBackButtonName is consulted only if this
            // creation returns null.
            if (reading->name != kBackButtonName) break;
            built = layout->createMenuButton(element, [this](eng::Ref* sender) { backButtonPressed(sender); });
            zOrder = kTopZOrder;
            break;
        case LayoutElement::Type::LayerColor:
            built = layout->createLayerColor(element);
            break;
        case LayoutElement::Type::PlaceholderNode:
            built = layout->createPlaceHolderNode(element);
            break;
        default:
            break;
    }
    if (built) {
        parent->addChild(built, zOrder);
        // For a button the registered node is the menu; code that needs the pressed item must
        // fetch its kMenuItemName child.
        elements->setObject(built, reading->name);
        return;
    }
    if (reading->type == LayoutElement::Type::Button) bindTableButton(element, parent);
}

// The first row with the element's name wins, and rows with a null name are passed over. A button
// without a row gets no node, so elements that name it as their parent are not built either.
void KXBaseLayer::bindTableButton(eng::Dictionary* element, eng::Node* parent) {
    const std::string& name = LayoutElement::of(element)->name;
    for (const ScreenButton& button : tableButtons)
        if (button.name && name == button.name) {
            addLayoutButton(element, parent, button.handler, button.kind, button.zOrder);
            return;
        }
}

eng::Menu* KXBaseLayer::addLayoutButton(eng::Dictionary* element, eng::Node* parent,
                                        const std::function<void(eng::Ref*)>& callback, ButtonKind kind, int zOrder) {
    if (!element || !parent) return nullptr;
    // addElement has already swapped a menu for its item, but a subclass may call this directly
    // with a menu. An item is not a menu, so a parent already swapped passes through unchanged.
    if (dynamic_cast<eng::Menu*>(parent)) parent = parent->getChildByName(KXLayoutManager::kMenuItemName);
    if (!parent) return nullptr;
    KXLayoutManager* layout = KXLayoutManager::getInstance();
    eng::Menu* button = kind == ButtonKind::Toggle ? layout->createToggleButton(element, callback)
                                                   : layout->createMenuButton(element, callback);
    if (!button) return nullptr;
    parent->addChild(button, zOrder);
    elements->setObject(button, element->textForKey("name"));
    return button;
}

void KXBaseLayer::checkAndDisplayHUDs() {
    if (hudVisibilityCallback)
        hudVisibilityCallback(currencyHudNeeded, rewardBtnVisible, stringToScreenType(layoutName), storeBtnEnabled);
}

void KXBaseLayer::startTransitionWithOrientation(bool isOrientationChange) {
    KXLayoutManager* layout = KXLayoutManager::getInstance();
    // Copied, not referenced, so a transition that adds or removes children cannot upset the loop.
    const std::vector<eng::Node*> children = safeAreaLayer->getChildren();
    for (eng::Node* child : children) {
        eng::Node* target =
            dynamic_cast<eng::Menu*>(child) ? child->getChildByName(KXLayoutManager::kMenuItemName) : child;
        // The zero size marks a top-level node: the layout manager then measures positions against
        // the safe area instead of a parent element.
        if (target) layout->startTransitionIn(target, isOrientationChange, eng::Size(0, 0));
    }
    if (hasBanner) KX::Ads::getInstance()->repositionBannerAd(ScreenState::getInstance()->getRotationAngle());
}

void KXBaseLayer::transitionOutAllChildren() {
    // On the way out the reward and store buttons are switched off whatever the entry said, while
    // the need for the currency display is repeated as it was.
    if (hudVisibilityCallback) hudVisibilityCallback(currencyHudNeeded, false, stringToScreenType(layoutName), false);
    KXLayoutManager::getInstance()->transitionOutAllChildren(safeAreaLayer);
}

// Called once for each arrival. With a total of 3, the first two calls only count and the third
// completes; a total of 0 or 1 completes on the first call.
void KXBaseLayer::rewardAnimIterated(unsigned int total, std::string id) {
    auto* counter = rewardCounters->get<eng::Integer>(id);
    if (!counter) {
        counter = eng::Integer::create(0);
        rewardCounters->setObject(counter, id);
    }
    counter->setValue(counter->getValue() + 1);
    if (static_cast<unsigned int>(counter->getValue()) < total) return;
    // Dropped before the event goes out, so a listener that starts the same id again counts from
    // zero.
    rewardCounters->removeObjectForKey(id);
    eng::String* payload = eng::String::create(id);
    eng::Director::getInstance()->getEventDispatcher()->dispatchCustomEvent(kRewardCompletedEvent, payload);
}

// Completion may also come from elsewhere while this screen has a partial count for the id;
// removing it keeps old arrivals out of the next round.
void KXBaseLayer::rewardAnimCompleted(eng::EventCustom* event) {
    if (!event) return;
    // The sender puts an engine string there.
    auto* text = static_cast<eng::String*>(event->getUserData());
    if (text && text->length() > 0) rewardCounters->removeObjectForKey(text->getText());
}

void KXBaseLayer::onKeyReleased(eng::KeyCode keyCode, eng::Event*) {
    if (keyCode != eng::KeyCode::BACK) return;
    // The key is ignored while the screen is busy, not showing or in the background state, before
    // backKey is even asked.
    if (busy || !showing || backgroundState) return;
    BackKey key = backKey();
    eng::Node* button = key.button ? getElement(key.button) : nullptr;
    if (!button || (key.mustBeVisible && !button->isVisible())) return;
    if (key.takenLine) eng::log("%s", key.takenLine);
    // A BackKey without a press falls back to the virtual backButtonPressed, so a screen can
    // override that method alone.
    if (!key.press) key.press = [this](eng::Ref* sender) { backButtonPressed(sender); };
    // An action of the button: removing the button or stopping it drops the call.
    button->runAction(eng::Sequence::create(eng::DelayTime::create(kBackKeyDelay),
                                            eng::CallFunc::create([press = std::move(key.press), button] {
                                                press(button->getChildByName(KXLayoutManager::kMenuItemName));
                                            })));
}
