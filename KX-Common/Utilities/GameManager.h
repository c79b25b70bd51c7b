#pragma once
// The bridge to the publisher's mediation SDK on the Java side: rewarded video
// and interstitials, whether either is ready, a toast, and the publisher
// analytics channel. Main thread only; the SDK's video reports and the
// activity's analytics session id arrive on a Java thread and are handed over.
#include <string>

#include "engine/DataTree.h"

// Static calls on the mediation SDK class. A missing method logs one line;
// a query then gives false and an action does nothing.
namespace DorvexMediationSDK {
void showVideo();
bool isVideoAvailable();
void showInterstitial();
bool isAdsReady();
void showToast(const std::string& text);
void logEvent(const std::string& name, const std::string& parameters);
}  // namespace DorvexMediationSDK

class GameManager : public eng::Ref {
public:
    static GameManager* sharedGameManager();
    // Registers the video reports and the analytics session id with the Java bridge.
    static void registerNatives();
    ~GameManager() override;

    void _showVideo();
    void _showInterstitial();
    // Both need the SDK's answer and a connection.
    bool _isVideoAvailable();
    bool _isAdsReady();
    void _showToast(const char* text);
    // Sends the event with its parameters as indented JSON ("" for none).
    // Every call is sent: this channel has no gate.
    void _logEvent(const std::string& name, eng::Dictionary* params);
    // The SDK loads videos by itself on this platform.
    void _loadVideoAds() {}

    static void resetForTests();

private:
    GameManager() = default;
};
