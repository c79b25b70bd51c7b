#pragma once
// The native methods the app's Java side calls into the library for sign-in,
// Facebook, leaderboards, achievements and the advertising SDK's readiness
// reports, and the registration of every native of the advertising and
// video bridges.
//
// Each native runs on a Java thread. It copies its texts there and hands its
// effect to the main thread through the engine's main-thread queue; nothing
// else happens on the Java thread but the copying and debug log lines.
class KXNativeCallbacks {
public:
    // Registers the natives with the Java bridge; called once when the library starts.
    static void registerNatives();

    // Keys of the advertising SDK's 0.1 s steps on ScreenState.
    static constexpr const char* kInterstitialDismissedStep = "interstitialDismissedCallback";
    static constexpr const char* kSdkInitializedStep = "dorvexSDKInitializedCallback";
    static constexpr const char* kFirstAdLoadedStep = "dorvexFirstAdLoadedCallback";
};
