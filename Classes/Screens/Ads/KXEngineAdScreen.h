#pragma once
// A placeholder overlay that names an ad kind in one label and offers one
// button, which reaches its layout target through the navigation callback.
#include "Classes/Screens/Ads/AdsLayoutElements.h"
#include "Classes/Screens/KXBaseLayer.h"
#include "KX-Engine/Classes/KX-Engine/GameState/Singletons/MatchEnums.h"

class KXEngineAdScreen : public KXBaseLayer {
public:
    static constexpr const char* kLabelName = LayoutElements::engine_ad_screen::eas_screen_label;
    static constexpr const char* kButtonName = LayoutElements::engine_ad_screen::BTN_Play_small;

    static KXEngineAdScreen* create(const NavigationCallback& navigation, AdvertisementType type);
    // The table's factory: the interstitial placeholder.
    static UIOverlay* createFromContext(const ScreenContext& context);

    void loadScreenAssets();
    void nextButtonPressed(eng::Ref* sender);

    AdvertisementType getAdType() const { return adType; }

protected:
    ScreenButtons screenButtons() override { return {{kButtonName, handler(&KXEngineAdScreen::nextButtonPressed)}}; }
    void screenStarted() override;
    bool tellsCurrencyDisplay() const override { return false; }

private:
    friend struct eng::Construction;
    KXEngineAdScreen() = default;

    AdvertisementType adType = ADVERTISEMENT_TYPE_INTERSTITIAL;
};
