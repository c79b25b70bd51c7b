#pragma once
// The screen fixture with the Java side's stand-in in place, as the running
// app has it (ads and videos ready, online), for screens that talk to the
// Java side or log publisher events. publisherEvents() lists the publisher
// events sent so far with their parameters.
#include <string>
#include <utility>
#include <vector>

#include "KX-Common/Utilities/KXHelper.h"
#include "Screens/ScreenFixture.h"
#include "engine/JniBridge.h"
#include "host-app/HostApp.h"
#include "support/EngineTest.h"

namespace kxtest {

class HostScreenFixture : public ScreenFixture {
protected:
    void SetUp() override {
        ScreenFixture::SetUp();
        host().resetForTests();
        eng::JniBridge::getInstance()->resetForTests();
        host().install();
        KX::Helper::registerNatives();
        for (const char* flag : {"isAdsReady", "isVideoAvailable", "isInternetConnected"})
            host().registry().setBoolean(flag, true);
    }
    void TearDown() override {
        EXPECT_TRUE(host().waitForJavaThread());
        host().resetForTests();
        host().uninstall();
        eng::JniBridge::getInstance()->resetForTests();
        ScreenFixture::TearDown();
    }
    static hostapp::HostApp& host() { return *hostapp::HostApp::getInstance(); }

    // (name, JSON parameters) of every publisher event so far.
    static std::vector<std::pair<std::string, std::string>> publisherEvents() {
        host().waitForJavaThread();
        std::vector<std::pair<std::string, std::string>> events;
        for (const auto& record : host().effects().snapshot().analytics)
            if (record.channel == "sdk") events.emplace_back(record.name, record.parameters);
        return events;
    }
    // The publisher events of that name, with their parameters.
    static std::vector<std::string> publisherEvents(const std::string& name) {
        std::vector<std::string> found;
        for (const auto& event : publisherEvents())
            if (event.first == name) found.push_back(event.second);
        return found;
    }
};

}  // namespace kxtest
