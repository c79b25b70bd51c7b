/*
 * Asks the player to rate the app, building its buttons, pictures and banner choice from a layout
 * entry. Creation adds the background, then the elements, and only then starts listening for turns
 * of the device, the closing of the store view and touches. Rating stores a flag and opens the
 * store but leaves the layer up; cancelling and the closing of the store view share one path,
 * which counts the dismissal, plays the exit transitions and after a short delay announces the
 * end. The banner flag set while building also decides whether the destructor hides the banner.
 */
#include "Classes/Screens/Info/KXRatingLayer.h"

#include <vector>

#include "Classes/Managers/StoreLinkSettings.h"
#include "Classes/Screens/KXLayoutManager.h"
#include "Classes/Screens/KXScreensManager.h"
#include "KX-Common/Utilities/KXHelper.h"
#include "KX-Common/Utilities/ScreenState.h"
#include "KX-Common/Utilities/SettingsKeys.h"
#include "engine/CallFunc.h"
#include "engine/DataTree.h"
#include "engine/DelayTime.h"
#include "engine/Director.h"
#include "engine/EventDispatcher.h"
#include "engine/EventListenerTouch.h"
#include "engine/Log.h"
#include "engine/Menu.h"
#include "engine/Sequence.h"
#include "engine/Sprite.h"
#include "engine/String.h"
#include "engine/UserDefault.h"

namespace {
// The background is centred, so a scale of 1.1 makes it reach 5% of its own width and height
// further out on each side.
constexpr float kBackgroundScale = 1.1f;
constexpr int kElementZOrder = 1;
}  // namespace

KXRatingLayer* KXRatingLayer::create() {
    KXRatingLayer* layer = eng::create<KXRatingLayer>();
    if (layer) eng::Director::getInstance()->getEventDispatcher()->dispatchCustomEvent("shellScreenHop");
    return layer;
}

KXRatingLayer::~KXRatingLayer() {
    // A layer that asked for no banner leaves the banner's state alone when it goes.
    if (hasBanner) ScreenState::getInstance()->hideBannerAd();
    if (touchListener) eng::Director::getInstance()->getEventDispatcher()->removeEventListener(touchListener);
}

bool KXRatingLayer::init() {
    if (!eng::Layer::init()) return false;
    eng::Director* director = eng::Director::getInstance();
    if (eng::Sprite* background = eng::Sprite::create(kBackground)) {
        const eng::Vec2 origin = director->getVisibleOrigin();
        const eng::Size visible = director->getVisibleSize();
        background->setPosition(origin.x + visible.width / 2, origin.y + visible.height / 2);
        background->setScale(kBackgroundScale);
        addChild(background, 0);
    }
    populateScreen();
    eng::EventDispatcher* events = director->getEventDispatcher();
    events->addCustomEventListenerWithSceneGraphPriority(
        "OrientationChange", [this](eng::EventCustom*) { rotateScene(); }, this);
    // So spelled by the platform.
    events->addCustomEventListenerWithSceneGraphPriority(
        "product_view_close_notifcation", [this](eng::EventCustom*) { backFromAppsStoreCallBack(); }, this);
    // Hidden, it takes no touch.
    touchListener = eng::EventListenerTouch::create();
    // Returning false while the layer or an ancestor is hidden lets the touch pass on; when shown,
    // the claim together with swallowing keeps it from listeners further back.
    touchListener->onTouchBegan = [this](eng::Touch* touch, eng::Event* event) {
        return isVisibleWithAncestors() && onTouchBegan(touch, event);
    };
    touchListener->onTouchMoved = [this](eng::Touch* touch, eng::Event* event) { onTouchMoved(touch, event); };
    touchListener->setSwallowTouches(true);
    events->addEventListenerWithSceneGraphPriority(touchListener, this);
    return true;
}

bool KXRatingLayer::onTouchBegan(eng::Touch*, eng::Event*) { return true; }

void KXRatingLayer::onTouchMoved(eng::Touch*, eng::Event*) {}

void KXRatingLayer::populateScreen() {
    KXScreensManager* screens = KXScreensManager::sharedManager();
    // The manager hands out the properties of the entry selected last, so the selection has to
    // come before getAssetsProp.
    screens->setAssetsInfoDict(eng::String::create(kLayoutName));
    eng::Dictionary* entry = screens->getAssetsProp();
    std::vector<eng::Dictionary*> elements;
    // Without an entry the list stays empty: the layer then shows just its background and the
    // banner is hidden. Items that aren't dictionaries are passed over.
    if (entry)
        for (const auto& item : *entry)
            if (auto* element = dynamic_cast<eng::Dictionary*>(item.object)) elements.push_back(element);
    KXLayoutManager* layout = KXLayoutManager::getInstance();
    for (eng::Dictionary* element : elements) {
        const std::string type = element->textForKey("type");
        const std::string name = element->textForKey("name");
        eng::Node* built = nullptr;
        if (type == "banner") {
            // A banner element builds no node; it only sets the flag that is read after the loop.
            // Buttons with names other than the two below, and elements of other types, are
            // skipped.
            hasBanner = true;
        } else if (type == "sprite") {
            built = layout->createSprite(element);
        } else if (type == "button" && name == kCancelName) {
            built = layout->createMenuButton(element, [this](eng::Ref* sender) { backButtonCallback(sender); });
        } else if (type == "button" && name == kRateName) {
            built = layout->createMenuButton(element, [this](eng::Ref* sender) { rateButtonCallback(sender); });
        }
        if (built) addChild(built, kElementZOrder);
    }
    if (hasBanner)
        ScreenState::getInstance()->showBannerAd();
    else
        ScreenState::getInstance()->hideBannerAd();
    // Runs last, because it moves only the children already added.
    startTransitionWithOrientation(false);
}

void KXRatingLayer::startTransitionWithOrientation(bool isOrientationChange) {
    KXLayoutManager* layout = KXLayoutManager::getInstance();
    // A copy of the list, so the loop stays valid even if a transition adds or removes children.
    const std::vector<eng::Node*> children = getChildren();
    for (eng::Node* child : children) {
        // A button is a menu wrapped around its item, and it is the item that gets moved. A menu
        // without a child of that name yields null and is skipped.
        eng::Node* target =
            dynamic_cast<eng::Menu*>(child) ? child->getChildByName(KXLayoutManager::kMenuItemName) : child;
        if (target) layout->startTransitionIn(target, isOrientationChange, eng::Size(0, 0));
    }
}

void KXRatingLayer::transitionOutAllChildren() { KXLayoutManager::getInstance()->transitionOutAllChildren(this); }

void KXRatingLayer::rateButtonCallback(eng::Ref*) {
    eng::UserDefault* settings = eng::UserDefault::getInstance();
    // Records the press, not a finished rating: it is stored and flushed before the store is
    // opened, and also when no page opens at all.
    settings->setBoolForKey(SettingsKeys::kRated, true);
    settings->flush();
    const int category = KX::Helper::getOSVersionCategory();
    if (category == 0) {
        eng::log("Unknown System Version");
        return;
    }
    // A category without a link opens nothing; the layer stays until the
    // store view closes or the player cancels.
    const std::string link = StoreLinkSettings::getInstance()->getRatingLayerLink(category);
    if (!link.empty()) KX::Helper::openAppStore(link);
}

void KXRatingLayer::backButtonCallback(eng::Ref*) {
    eng::UserDefault* settings = eng::UserDefault::getInstance();
    // A missing count reads as 1, so the first dismissal stores 2 and the next one 3. Coming back
    // from the store counts here too, as that callback ends in this one.
    settings->setIntegerForKey(SettingsKeys::kRatingCount,
                               settings->getIntegerForKey(SettingsKeys::kRatingCount, 1) + 1);
    settings->flush();
    transitionOutAllChildren();
    // The 0.2 s delay lets the exit transitions show before listeners hear of the dismissal and
    // may remove the layer.
    runAction(eng::Sequence::create(eng::DelayTime::create(kDismissDelay),
                                    eng::CallFunc::create([this] { delayedReplaceScene(); })));
}

void KXRatingLayer::delayedReplaceScene() {
    // No scene is replaced here; the event is the only outcome, and the layer stays in place until
    // its owner acts on it.
    eng::Director::getInstance()->getEventDispatcher()->dispatchCustomEvent(kDismissedEvent);
}
