#pragma once
// The full-screen overlay that stands in front of the game while an
// interstitial or a video plays. It starts the ad while it is created, so a
// screen exists only when an ad really started; it reports once, 0.1 s after
// the first played or closed event, whether the ad was watched to the end,
// and then hands itself to its navigation callback, whose owner removes it.
#include <functional>
#include <string>
#include <vector>

#include "Classes/Screens/KXBaseLayer.h"
#include "KX-Engine/Classes/KX-Engine/GameState/Singletons/MatchEnums.h"

class KXAdsScreen : public KXBaseLayer {
public:
    using CompletionCallback = std::function<void(bool)>;

    static constexpr float kReportDelay = 0.1f;

    // The table's factory: the ad of its arguments (an interstitial without a completion when
    // it has none); null when none can start.
    static UIOverlay* createFromContext(const ScreenContext& context);
    ~KXAdsScreen() override;

    // Starts the ad; whether it started.
    bool loadScreenAssets();

    void videoAdPlayedEvent(eng::EventCustom* event);
    void adClosedEvent(eng::EventCustom* event);
    void adPlayedCallback(float dt);
    void adClosedCallback(float dt);

    void firebaseAdCompletedEvent();
    void firebaseAdClosedEvent();
    // The "Ads" event's parameters for that action.
    eng::Dictionary* getAdsFirebaseDictionary(const std::string& action) const;

    AdvertisementType getAdType() const { return adType; }
    const std::string& getAdLocation() const { return adLocation; }

protected:
    // Starts the ad of the arguments; false when none can start.
    bool prepareScreen(const ScreenContext& context) override;
    void screenStarted() override;

private:
    friend struct eng::Construction;
    KXAdsScreen() = default;

    void finish(bool watched);
    void listen(const char* name, void (KXAdsScreen::*handler)(eng::EventCustom*));

    AdvertisementType adType = ADVERTISEMENT_TYPE_INTERSTITIAL;
    CompletionCallback completionCallback;
    std::string adLocation;
    std::vector<eng::EventListenerCustom*> listeners;
};
