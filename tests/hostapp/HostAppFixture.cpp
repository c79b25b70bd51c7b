#include "hostapp/HostAppFixture.h"

#include "KX-Common/Utilities/KXHelper.h"
#include "engine/Director.h"

namespace kxtest {

void HostAppTest::SetUp() {
    EngineTest::SetUp();
    _mainThread = std::this_thread::get_id();
    eng::Director::getInstance()->resetForTests();
    host().resetForTests();
    bridge().resetForTests();
    host().install();
    KX::Helper::registerNatives();
}

void HostAppTest::TearDown() {
    EXPECT_TRUE(host().waitForJavaThread());
    host().resetForTests();
    host().uninstall();
    bridge().resetForTests();
    eng::Director::getInstance()->resetForTests();
    EngineTest::TearDown();
}

void HostAppTest::fireAndWait(const hostapp::NativeInvocation& native) {
    host().fireNative(native);
    ASSERT_TRUE(host().waitForJavaThread());
}

void HostAppTest::stepFrames(int n) { eng::Director::getInstance()->stepFrames(n); }

}  // namespace kxtest
