#pragma once
// The screen fixture with the Java side's stand-in in place, as the running
// app has it (ads and videos ready, online) unless the test's fixture gives
// other answers, for screens that talk to the Java side or log publisher
// events. publisherEvents() lists the publisher events sent so far with their
// parameters.
#include <string>
#include <utility>
#include <vector>

#include "Screens/ScreenFixture.h"
#include "hostapp/HostAppStandIn.h"
#include "support/EngineTest.h"

namespace kxtest {

class HostScreenFixture : public ScreenFixture {
protected:
    explicit HostScreenFixture(HostAnswers answers = runningAppAnswers()) : answers(std::move(answers)) {}

    void SetUp() override {
        ScreenFixture::SetUp();
        HostAppStandIn::install(answers);
    }
    void TearDown() override {
        EXPECT_TRUE(HostAppStandIn::uninstall());
        ScreenFixture::TearDown();
    }
    static hostapp::HostApp& host() { return HostAppStandIn::host(); }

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

private:
    HostAnswers answers;
};

}  // namespace kxtest
