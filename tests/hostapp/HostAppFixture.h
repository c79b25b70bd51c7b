#pragma once
// The engine fixture with the host-app stand-in installed as the Java side,
// reset to its defaults, and the library's natives registered.
#include <thread>

#include "engine/JniBridge.h"
#include "host-app/HostApp.h"
#include "support/EngineTest.h"

namespace kxtest {

class HostAppTest : public EngineTest {
protected:
    void SetUp() override;
    void TearDown() override;

    hostapp::HostApp& host() { return *hostapp::HostApp::getInstance(); }
    eng::JniBridge& bridge() { return *eng::JniBridge::getInstance(); }
    // Fires natives on the Java thread and waits until it has run them.
    void fireAndWait(const hostapp::NativeInvocation& native);
    void stepFrames(int n = 1);

    std::thread::id _mainThread;
};

}  // namespace kxtest
