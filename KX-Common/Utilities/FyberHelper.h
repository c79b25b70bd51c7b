#pragma once
// Rewarded video of the Fyber network: load, query and play through the
// activity (FyberHelper_android), and the network's five results turned into
// four custom events dispatched on the main thread 0.1 s after the result.
// Main thread only.
#include <string>

#include "engine/Ref.h"

class FyberHelper : public eng::Ref {
public:
    static FyberHelper* sharedHelper();
    ~FyberHelper() override;

    // Asks the activity for a video unless one is loaded or the device is offline.
    void loadFyberVideoAd();
    bool isFyberVideoAdLoaded();
    // The outcome arrives later as one of the result events.
    void playFyberVideoAd();

    // Results of the network, each dispatched 0.1 s later.
    void fyberDidLoadVideoAd();
    void fyberDidFailToLoadVideoAd();
    void fyberAdCompleted();
    void fyberAdDismissed();
    void fyberAdError();

    void scheduledEventDispatch(float dt);
    // Nothing schedules it.
    void fyberLoadAdAfterDelay(float dt);

    const std::string& getPendingEventName() const { return pendingEventName; }

    static void resetForTests();

private:
    FyberHelper() = default;
    void recordResult(const char* eventName);

    std::string pendingEventName;
};
