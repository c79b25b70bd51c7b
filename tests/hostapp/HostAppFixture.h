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
    // A static call as the library's bridge classes make one: look-up, Java
    // strings for the texts, the typed call, the result read and released.
    // A failed look-up gives the result type's default.
    eng::JniData callJava(const std::string& className, const std::string& method, const std::string& signature,
                          const std::vector<eng::JniData>& arguments = {});

    std::thread::id _mainThread;
};

}  // namespace kxtest
