#pragma once
// The banner and the interstitial that the app's activity hosts. Requests
// become static calls on the activity; the one fact kept here is whether a
// banner is loaded, which follows the activity's reports. Main thread only;
// the two banner reports arrive on a Java thread and are handed over.
#include <cstdint>

#include "KX-Common/InterstitialType.h"
#include "engine/Ref.h"

// Static calls on the activity; a missing method logs its line and does nothing.
void static_showMenuAd();
void static_hideBannerAd();
void static_removeMenuAd();
void static_loadInterstitial(InterstitialType placement);
void static_displayInterstitialAd();
bool static_isInterstitialLoaded();
void static_showInGameAd();

namespace KX {

class Ads : public eng::Ref {
public:
    static Ads* getInstance();
    // Registers the activity's two banner reports with the Java bridge.
    static void registerNatives();
    ~Ads() override;

    bool shouldShowAds() const { return true; }
    void showBannerAd();
    void hideBannerAd();
    void removeBannerAd();
    void repositionBannerAd(int angle);
    void loadInterstitialAd(InterstitialType placement);
    bool isInterstitialAdLoaded();
    void showInterstitialAd();

    bool isBannerLoaded() const { return bannerLoaded; }
    void setBannerLoaded(bool loaded) { bannerLoaded = loaded; }

    // The main-thread steps of the banner reports, 0.1 s after each.
    void adViewDidLoadAdJNICall(float dt);
    void adViewDidFailToLoadAdJNICall(float dt);

    // Log-only callbacks of other platforms.
    void adViewDidLoadAd();
    void adViewDidFailToLoadAd();
    void interstitialDidLoadAd();
    void interstitialDidFailToLoadAd();
    void interstitialWillAppear();
    void interstitialDidAppear();
    void interstitialWillDisappear();
    void interstitialDidDisappear();
    void interstitialDidExpire();

    // Main thread: schedules the step of a report on this object.
    void scheduleBannerLoadedStep();
    void scheduleBannerFailedStep();

    // A fresh instance at the next getInstance.
    static void resetForTests();

private:
    Ads() = default;
    bool bannerLoaded = false;
};

}  // namespace KX
