#include "Classes/Screens/Ads/KXEngineAdScreen.h"

#include "Classes/Screens/KXLayoutManager.h"
#include "KX-Engine/Classes/KX-Engine/GameState/Singletons/Match.h"
#include "engine/DataTree.h"
#include "engine/Label.h"
#include "engine/LayerColor.h"
#include "engine/Log.h"
#include "engine/Menu.h"
#include "engine/String.h"

KXEngineAdScreen* KXEngineAdScreen::create(const NavigationCallback& navigation, AdvertisementType type) {
    KXEngineAdScreen* screen =
        eng::create<KXEngineAdScreen>([&](KXEngineAdScreen* made) { return made->init(navigation, type); });
    if (!screen) eng::log("FAILED to create KXEngineAdScreen object");
    return screen;
}

bool KXEngineAdScreen::init(const NavigationCallback& navigation, AdvertisementType type) {
    if (!KXBaseLayer::init(navigation, HandleHUDVisibilityFunc())) {
        eng::log("FAILED to init KXEngineAdScreen");
        return false;
    }
    screenName = SCREEN_ENGINE_AD;
    adType = type;
    populateBaseScreen(eng::String::create(kLayoutName));
    startTransitionWithOrientation(false);
    loadScreenAssets();
    Match::getInstance()->toggleCurrencyHUDVisibility(false, false, SCREEN_NONE, true);
    blockTouchesToLowerLayers(true);
    return true;
}

void KXEngineAdScreen::addElement(eng::Dictionary* element, eng::Node* parent) {
    KXBaseLayer::addElement(element, parent);
    if (!element || !parent || element->textForKey("type") != "button") return;
    const std::string name = element->textForKey("name");
    if (name == kButtonName) addLayoutButton(element, parent, [this](eng::Ref* sender) { nextButtonPressed(sender); });
}

void KXEngineAdScreen::loadScreenAssets() {
    auto* label = dynamic_cast<eng::Label*>(getElement(kLabelName));
    if (!label) return;
    switch (adType) {
        case ADVERTISEMENT_TYPE_INTERSTITIAL:
            label->setString("INTERSTATIAL AD");
            break;
        case ADVERTISEMENT_TYPE_REWARDED_VIDEO:
            label->setString("INCENT VIDEO");
            break;
        case ADVERTISEMENT_TYPE_REWARDED_VIDEO_ALT:
            label->setString("VIDEO AD");
            break;
        default:
            label->setString("ENGINE AD SCREEN");
            break;
    }
    const eng::Size area = safeAreaLayer ? safeAreaLayer->getContentSize() : getContentSize();
    label->setDimensions(area.width * 0.8f, area.height);
    label->setHorizontalAlignment(eng::TextHAlignment::CENTER);
    label->setVerticalAlignment(eng::TextVAlignment::CENTER);
    label->setNoLineBreakInsideWords(true);
}

void KXEngineAdScreen::nextButtonPressed(eng::Ref* sender) { changeScreenButtonCallback(sender); }

UIOverlay* KXEngineAdScreen::createFromContext(const ScreenContext& context) {
    return create(context.navigation, ADVERTISEMENT_TYPE_INTERSTITIAL);
}
