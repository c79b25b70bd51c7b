#pragma once
// The activity's half of the Fyber rewarded video: the three static calls,
// and the forwarding of the network's five results (natives arriving on a
// Java thread) to FyberHelper on the main thread.
#include "engine/Ref.h"

class FyberHelper_android : public eng::Ref {
public:
    static FyberHelper_android* sharedHelper();
    // Registers the five result natives with the Java bridge.
    static void registerNatives();
    ~FyberHelper_android() override;

    void loadFyberVideoAd();
    // False when the activity has no such method.
    bool isFyberVideoAdLoaded();
    void playFyberVideoAd();

    // Main thread: forward to FyberHelper.
    void fyberDidLoadVideoAd();
    void fyberDidFailToLoadVideoAd();
    void fyberAdCompleted();
    void fyberAdDismissed();
    void fyberAdError();

    static void resetForTests();

private:
    FyberHelper_android() = default;
};
