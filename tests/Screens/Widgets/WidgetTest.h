#pragma once
// Fixture of the widget tests: the packaged pictures and layout on the search
// paths, a running scene to put widgets in, frames stepped by the test.
#include <string>
#include <vector>

#include "engine/AudioEngine.h"
#include "engine/Director.h"
#include "engine/Scene.h"
#include "support/EngineTest.h"
#include "support/GameSingletons.h"

namespace kxtest {

class WidgetTest : public EngineTest {
protected:
    void SetUp() override {
        EngineTest::SetUp();
        useSearchPaths({"ShellResources/iPhonehd/", "ShellResources/iPhonehd/CommonAssets/",
                        "EngineResources/iPhonehd/", "EngineResources/iPhonehd/PauseMenu/", "json/", ""});
        scene = eng::Scene::create();
        eng::Director::getInstance()->runWithScene(scene);
        eng::Director::getInstance()->stepFrame();
    }
    void TearDown() override {
        eng::Director::getInstance()->resetForTests();
        resetGameSingletons();
        EngineTest::TearDown();
    }
    // Frames of 1/60 s.
    void step(int frames) { eng::Director::getInstance()->stepFrames(frames); }

    // The files of the sound effects played, in order.
    static std::vector<std::string> effectsPlayed() {
        std::vector<std::string> files;
        for (const eng::AudioRecord& r : eng::AudioEngine::getInstance()->recordsOf(eng::AudioCall::PlayEffect))
            files.push_back(r.file);
        return files;
    }

    eng::Scene* scene = nullptr;
};

}  // namespace kxtest
