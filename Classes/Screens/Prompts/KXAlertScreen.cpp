/*
 * Builds a modal message box from a layout entry and closes it on OK or the back key. init stores
 * the texts, populateScreen creates the elements parents first, and setTextOnButton captions the
 * finished button. alertElements maps names to built nodes and is what every later step looks them
 * up in, so an element has to be registered there before its children can be attached. While
 * visible, the alert swallows touches, so they do not reach what lies behind.
 */
#include "Classes/Screens/Prompts/KXAlertScreen.h"

#include "Classes/KXShellController.h"
#include "Classes/Screens/KXLayoutManager.h"
#include "Classes/Screens/KXScreensManager.h"
#include "Classes/Screens/LayoutParents.h"
#include "Classes/Screens/UIOverlaysManager.h"
#include "engine/CallFunc.h"
#include "engine/DataTree.h"
#include "engine/DelayTime.h"
#include "engine/Director.h"
#include "engine/EventDispatcher.h"
#include "engine/EventListenerTouch.h"
#include "engine/Label.h"
#include "engine/LayerColor.h"
#include "engine/Log.h"
#include "engine/Menu.h"
#include "engine/Sequence.h"
#include "engine/Sprite.h"

namespace {
// Far above the 1 given to sprites and buttons, so text stays on top of its siblings.
constexpr int kLabelZOrder = 999;
// Out of 255, so the layer behind the alert is about three quarters opaque.
constexpr uint8_t kDimOpacity = 190;
}  // namespace

KXAlertScreen* KXAlertScreen::create(std::string message, std::string title) {
    return eng::create<KXAlertScreen>([&](KXAlertScreen* alert) { return alert->init(message, title); });
}

KXAlertScreen::KXAlertScreen() {
    alertElements = eng::Dictionary::create();
    // Keeps the dictionary past the current frame's autorelease; the destructor gives the
    // reference back.
    alertElements->retain();
}

KXAlertScreen::~KXAlertScreen() {
    eng::safeRelease(alertElements);
    // The listener's lambda captures this alert, so it must not outlive it.
    if (alertTouchListener) eng::Director::getInstance()->getEventDispatcher()->removeEventListener(alertTouchListener);
}

bool KXAlertScreen::init(std::string messageText, std::string titleText) {
    if (!KXBaseLayer::init(NavigationCallback(), HandleHUDVisibilityFunc())) return false;
    // Stored before populateScreen, which copies them into the labels as it builds them.
    message = std::move(messageText);
    title = std::move(titleText);
    addLayerColorWithOpacity(this, kDimOpacity);
    populateScreen();
    // Needs the button that populateScreen has just built.
    setTextOnButton();
    // Hidden, it takes no touch.
    alertTouchListener = eng::EventListenerTouch::create();
    alertTouchListener->onTouchBegan = [this](eng::Touch* touch, eng::Event* event) {
        return isVisibleWithAncestors() && onTouchBegan(touch, event);
    };
    // Together with onTouchBegan returning true, this keeps a touch on the alert from going on to
    // listeners of lower priority.
    alertTouchListener->setSwallowTouches(true);
    eng::Director::getInstance()->getEventDispatcher()->addEventListenerWithSceneGraphPriority(alertTouchListener,
                                                                                               this);
    return true;
}

bool KXAlertScreen::onTouchBegan(eng::Touch*, eng::Event*) { return true; }

void KXAlertScreen::populateScreen() {
    KXScreensManager* screens = KXScreensManager::sharedManager();
    // Selects the layout that the next call returns, so the two must stay in this order.
    screens->setAssetsInfoDict(eng::String::create(kLayoutName));
    layoutEntry = screens->getAssetsProp();
    layoutParents = LayoutParents(layoutEntry, alertElements);
    if (layoutEntry) {
        std::vector<eng::Dictionary*> visit;
        for (const auto& entry : *layoutEntry)
            if (auto* element = dynamic_cast<eng::Dictionary*>(entry.object)) visit.push_back(element);
        // The entry's order need not put parents first. An element already built as somebody's
        // parent is skipped, so it is not created twice.
        for (eng::Dictionary* element : visit)
            if (!alertElements->hasKey(element->textForKey("name"))) addChildFromDict(element);
    }
    // Runs after the whole tree is built, since it moves the children present at that moment.
    startTransitionWithOrientation(false);
}

// An element without a parent goes on the safe area layer, and one whose parent exists goes
// straight onto it. Otherwise the chain of parents is built down to the element itself.
void KXAlertScreen::addChildFromDict(eng::Dictionary* element) {
    if (!element) {
        eng::log("ERROR: Invalid argument passed to KXAlertScreen::addChildFromDict(Dictionary *a_ptrDict)");
        return;
    }
    const std::string parentName = element->textForKey("parent");
    if (parentName.empty()) {
        addElement(element, safeAreaLayer);
        return;
    }
    if (auto* parent = alertElements->get<eng::Node>(parentName)) {
        addElement(element, parent);
        return;
    }
    // Its parents are built first, the topmost first.
    const LayoutParents::Chain chain = layoutParents.chainOf(element);
    if (chain.end == LayoutParents::End::Cycle) {
        eng::log(
            "ERROR: KXAlertScreen::addChildFromDict: the element \"%s\" is among its own parents; it is not "
            "built.",
            element->textForKey("name").c_str());
        return;
    }
    if (chain.end == LayoutParents::End::MissingParent) return;
    // The chain runs from the element upwards, so it is walked backwards: for a label on a panel
    // it holds label, panel, and the panel is built and registered before the label looks it up.
    for (auto link = chain.elements.rbegin(); link != chain.elements.rend(); ++link) {
        const std::string under = (*link)->textForKey("parent");
        addElement(*link, under.empty() ? safeAreaLayer : alertElements->get<eng::Node>(under));
    }
}

void KXAlertScreen::addElement(eng::Dictionary* element, eng::Node* parent) {
    if (!element || !parent) {
        eng::log(
            "ERROR: Invalid argument passed to KXAlertScreen::addElement(Dictionary *a_ptrDict, Node "
            "*a_ptrParent)");
        return;
    }
    // Children of a button go onto the item inside the menu, so they move with it; a menu without
    // that item takes none.
    if (dynamic_cast<eng::Menu*>(parent)) {
        parent = parent->getChildByName(KXLayoutManager::kMenuItemName);
        if (!parent) return;
    }
    KXLayoutManager* layout = KXLayoutManager::getInstance();
    const std::string type = element->textForKey("type");
    const std::string name = element->textForKey("name");
    if (type == "sprite") {
        if (eng::Sprite* sprite = layout->createSprite(element)) {
            parent->addChild(sprite, 1);
            alertElements->setObject(sprite, name);
        }
    } else if (type == "button") {
        // The OK button is the one button built; any other in the layout is ignored.
        if (name != kOkButtonName) return;
        if (eng::Menu* button =
                layout->createMenuButton(element, [this](eng::Ref* sender) { okButtonCallback(sender); })) {
            parent->addChild(button, 1);
            alertElements->setObject(button, name);
        }
    } else if (type == "label") {
        eng::Label* label = layout->createLabelTTF(element, FONT_SIZE_TITLE_3, FONT_STYLE_0, "");
        if (!label) return;
        parent->addChild(label, kLabelZOrder);
        auto* panel = alertElements->get<eng::Node>(kPanelName);
        // Text wraps within 95% of the panel: a panel 600 wide gives 570. The panel is looked up
        // at this moment, and one not yet registered gives a width of 0.
        label->setDimensions(panel ? panel->getContentSize().width * 0.95f : 0.0f, 0);
        label->setHorizontalAlignment(eng::TextHAlignment::CENTER);
        if (name == kMessageName) label->setString(message);
        if (name == kTitleName) label->setString(title);
    }
}

void KXAlertScreen::setTextOnButton() {
    auto* button = alertElements->get<eng::Node>(kOkButtonName);
    eng::Node* item = button ? button->getChildByName(KXLayoutManager::kMenuItemName) : nullptr;
    // A layout without the OK button gets no caption, and the alert still opens.
    if (!item) return;
    eng::Label* label =
        createLabel("Ok", FONT_SIZE_TITLE_1, FONT_STYLE_1, eng::Color3B(255, 255, 255), KXLayoutManager::kLabelFont);
    if (!label) return;
    // Half the item's size puts the caption in its middle: an item of 200 by 80 gives (100, 40).
    label->setPosition(item->getContentSize().width / 2, item->getContentSize().height / 2);
    item->addChild(label);
}

void KXAlertScreen::startTransitionWithOrientation(bool isOrientationChange) {
    KXLayoutManager* layout = KXLayoutManager::getInstance();
    // A copy of the list, so the loop is unaffected if a transition changes the layer's children.
    // Nested elements travel with their parents.
    const std::vector<eng::Node*> children = safeAreaLayer->getChildren();
    for (eng::Node* child : children) {
        // For a button the item inside the menu is moved, not the menu itself.
        eng::Node* target =
            dynamic_cast<eng::Menu*>(child) ? child->getChildByName(KXLayoutManager::kMenuItemName) : child;
        if (target) layout->startTransitionIn(target, isOrientationChange, eng::Size(0, 0));
    }
}

void KXAlertScreen::transitionOutAllChildren() {
    KXLayoutManager::getInstance()->transitionOutAllChildren(safeAreaLayer);
}

void KXAlertScreen::okButtonCallback(eng::Ref*) {
    // An alert raised before the shell exists has no stack to look at.
    KXShellController* shell = KXShellController::getExistingInstance();
    UIOverlaysManager* stack = shell ? shell->getUIOverlaysManager() : nullptr;
    // Done before the removal, while the alert is certain to exist.
    if (UIOverlay* top = stack ? stack->getTopOverlay() : nullptr) top->setBackgroundState(false);
    // Must stay last: it may drop the final reference to the alert, after which no member may be
    // touched.
    removeFromParentAndCleanup(true);
}

void KXAlertScreen::onKeyReleased(eng::KeyCode keyCode, eng::Event*) {
    // Other keys are ignored, and so is the back key while the screen is busy.
    if (keyCode != eng::KeyCode::BACK || busy) return;
    // The back key ends in the same handler as the button, after a short delay. The action runs on
    // the alert itself, so it goes away with it.
    runAction(eng::Sequence::create(eng::DelayTime::create(kBackKeyDelay),
                                    eng::CallFunc::create([this] { okButtonCallback(nullptr); })));
}
