/*
 * Shows one centred label naming the kind of ad it was created for. The factory stores the
 * requested type before the base class sets the screen up, and the start hook then picks the text
 * from it, asks Match to hide the currency display and blocks touches to the layers below.
 */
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
    ScreenContext context;
    context.navigation = navigation;
    KXEngineAdScreen* screen = eng::create<KXEngineAdScreen>([&](KXEngineAdScreen* made) {
        // Set ahead of initScreen, so a hook that reads adType during set-up sees the requested
        // kind and not the interstitial default.
        made->adType = type;
        return made->initScreen(SCREEN_ENGINE_AD, context);
    });
    if (!screen) eng::log("FAILED to create KXEngineAdScreen object");
    return screen;
}

void KXEngineAdScreen::screenStarted() {
    loadScreenAssets();
    Match::getInstance()->toggleCurrencyHUDVisibility(false, false, SCREEN_NONE, true);
    blockTouchesToLowerLayers(true);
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
    // Without a safe area layer the screen's own size is used. The text box takes 80% of the width
    // and the full height, so an area 1000 wide gives a box 800 wide, and centring both ways puts
    // the text in the middle.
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
