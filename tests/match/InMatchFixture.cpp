/*
 * Starts a match and steps frames until its scene replaces any earlier one, then lets tests press
 * and inspect layout elements of the popups shown over it.
 */
#include "match/InMatchFixture.h"

#include "Classes/Screens/KXBaseLayer.h"
#include "KX-Engine/Classes/KX-Engine/Screens/GamePlayScene.h"
#include "Screens/ScreenFixture.h"
#include "engine/Director.h"
#include "host/MatchDriver.h"

namespace matchtest {

GamePlay* InMatchFixture::startScene(const LevelShape& levelShape) {
    // Remembered because the old scene can still be the running one just after the start, and must
    // not be returned as new.
    GamePlay* earlier = autoplay::MatchDriver::scene();
    if (!startMatch(makeLevel(levelShape), false)) return nullptr;
    // The new scene replaces the running one at the next frame.
    for (int frame = 0; frame < 10; ++frame) {
        GamePlay* scene = autoplay::MatchDriver::scene();
        if (scene && scene != earlier) return scene;
        eng::Director::getInstance()->stepFrame();
    }
    return nullptr;
}

bool InMatchFixture::pressButton(KXBaseLayer* screen, const std::string& name) {
    return kxtest::pressLayoutButton(screen, name);
}

bool InMatchFixture::isShown(KXBaseLayer* screen, const std::string& name) {
    // A null screen or unknown name counts as not shown.
    eng::Node* node = screen ? screen->getElement(name) : nullptr;
    return node && node->isVisible();
}

}  // namespace matchtest
