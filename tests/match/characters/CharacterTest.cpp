/*
 * Prepares a running scene and a started match for the character tests, and records the custom
 * events that characters post. SetUp must come first, then startLevel, and only then are
 * characters created and frames stepped. PostedEvents listens from its construction to its
 * destruction, so it has to exist before the action under test.
 */
#include "match/characters/CharacterTest.h"

#include <algorithm>
#include <cmath>

#include "Classes/Managers/KXSoundManager.h"
#include "engine/AudioEngine.h"
#include "engine/Director.h"
#include "engine/EventCustom.h"
#include "engine/EventDispatcher.h"
#include "engine/EventListenerCustom.h"
#include "engine/FileUtils.h"
#include "engine/Scene.h"
#include "engine/String.h"

namespace chartest {

PostedEvents::PostedEvents(const std::vector<std::string>& names, const std::vector<std::string>& textEvents) {
    eng::EventDispatcher* events = eng::Director::getInstance()->getEventDispatcher();
    for (const std::string& name : names) {
        const bool hasText = std::find(textEvents.begin(), textEvents.end(), name) != textEvents.end();
        // The callback holds this, which is why the recorder cannot be copied. Text is copied at
        // once because its string does not outlive the frame.
        eng::EventListenerCustom* listener =
            events->addCustomEventListener(name, [this, name, hasText](eng::EventCustom* event) {
                posted.emplace_back(name, event->getUserData());
                if (hasText) texts.push_back(static_cast<eng::String*>(event->getUserData())->getText());
            });
        // This extra reference keeps the listener valid until the destructor has removed it from
        // the dispatcher and released it.
        listener->retain();
        _listeners.push_back(listener);
    }
}

PostedEvents::~PostedEvents() {
    for (eng::EventListenerCustom* listener : _listeners) {
        eng::Director::getInstance()->getEventDispatcher()->removeEventListener(listener);
        listener->release();
    }
}

std::vector<std::string> PostedEvents::names() const {
    std::vector<std::string> out;
    for (const auto& event : posted) out.push_back(event.first);
    return out;
}

int PostedEvents::count(const std::string& name) const {
    int n = 0;
    for (const auto& event : posted) n += event.first == name ? 1 : 0;
    return n;
}

void CharacterTest::SetUp() {
    MatchFixture::SetUp();
    // The non-striker's skeleton is packaged with the shell's common assets.
    std::vector<std::string> paths = eng::FileUtils::getInstance()->getSearchPaths();
    paths.push_back(kxtest::resourcesDir() + "/ShellResources/iPhonehd/CommonAssets/");
    eng::FileUtils::getInstance()->setSearchPaths(paths);
    KXSoundManager::sharedManager()->switchSoundEffects(false);
    scene = eng::Scene::create();
    eng::Director::getInstance()->runWithScene(scene);
    step(1);
}

void CharacterTest::startLevel(const std::string& levelType) {
    matchtest::LevelShape shape;
    shape.type = levelType;
    startLevel(shape);
}

void CharacterTest::startLevel(const matchtest::LevelShape& shape) {
    // A failed ASSERT returns from this function only: startOver is skipped, but the calling test
    // carries on.
    ASSERT_NE(startMatch(makeLevel(shape), true), nullptr);
    startOver();
}

void CharacterTest::step(int frames) { eng::Director::getInstance()->stepFrames(frames); }

// Rounding to the nearest frame keeps float error from dropping one: 0.7 s is 42 frames.
void CharacterTest::stepSeconds(float seconds) { step(static_cast<int>(std::lround(seconds * 60.0f))); }

std::vector<std::string> CharacterTest::effectsPlayed() {
    std::vector<std::string> files;
    for (const eng::AudioRecord& r : eng::AudioEngine::getInstance()->recordsOf(eng::AudioCall::PlayEffect))
        files.push_back(r.file);
    return files;
}

}  // namespace chartest
