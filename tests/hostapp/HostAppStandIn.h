#pragma once
// The host-app stand-in as the Java side, installed fresh for a test and taken
// away after it: the one set-up of every fixture that talks to the Java side
// (HostAppTest, HostScreenFixture, the world-domination wheel's).
#include <utility>
#include <vector>

#include "KX-Common/Utilities/KXHelper.h"
#include "engine/JniBridge.h"
#include "host-app/HostApp.h"

namespace kxtest {

// The Java side's answers set before a test: (static method, answer).
using HostAnswers = std::vector<std::pair<const char*, bool>>;

// The running app's: an interstitial and a video ready, online.
inline HostAnswers runningAppAnswers() {
    return {{"isAdsReady", true}, {"isVideoAvailable", true}, {"isInternetConnected", true}};
}

struct HostAppStandIn {
    static hostapp::HostApp& host() { return *hostapp::HostApp::getInstance(); }
    // With the game's native callbacks registered, as the app's launch does,
    // unless the test calls none of them.
    static void install(const HostAnswers& answers, bool nativeCallbacks = true) {
        host().resetForTests();
        eng::JniBridge::getInstance()->resetForTests();
        host().install();
        if (nativeCallbacks) KX::Helper::registerNatives();
        for (const auto& answer : answers) host().registry().setBoolean(answer.first, answer.second);
    }
    // Whether the Java thread had finished its work when the stand-in went.
    static bool uninstall() {
        const bool idle = host().waitForJavaThread();
        host().resetForTests();
        host().uninstall();
        eng::JniBridge::getInstance()->resetForTests();
        return idle;
    }
};

}  // namespace kxtest
