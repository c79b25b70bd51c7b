#pragma once
// The screen fixture with the host-app stand-in as the Java side, for the
// whole scenes of the older cluster: it runs a scene and finds the screen of
// the running one.
#include "Screens/HostScreenFixture.h"
#include "engine/Director.h"
#include "engine/Scene.h"

namespace kxtest {

class OlderSceneTest : public HostScreenFixture {
protected:
    OlderSceneTest() : HostScreenFixture({{"isInternetConnected", true}}) {}
    void TearDown() override {
        eng::Director::getInstance()->replaceScene(eng::Scene::create());
        stepSeconds(0.05);
        HostScreenFixture::TearDown();
    }

    void run(eng::Scene* next) {
        ASSERT_NE(next, nullptr);
        eng::Director::getInstance()->replaceScene(next);
        eng::Director::getInstance()->stepFrame();
    }
    template <class Screen>
    Screen* running() const {
        eng::Scene* now = eng::Director::getInstance()->getRunningScene();
        if (!now) return nullptr;
        for (eng::Node* child : now->getChildren())
            if (auto* screen = dynamic_cast<Screen*>(child)) return screen;
        return nullptr;
    }
};

}  // namespace kxtest
