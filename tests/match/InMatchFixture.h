#pragma once
// The match fixture with a started match whose scene is running, and presses
// of the in-match popups' layout buttons.
#include <string>

#include "match/MatchFixture.h"

class GamePlay;
class KXBaseLayer;

namespace matchtest {

class InMatchFixture : public MatchFixture {
protected:
    // Starts a match of the level and runs frames until its scene is up; null when none came.
    GamePlay* startScene(const LevelShape& levelShape);
    // Activates the item of the named layout button (its "menuitem").
    static bool pressButton(KXBaseLayer* screen, const std::string& name);
    static bool isShown(KXBaseLayer* screen, const std::string& name);
};

}  // namespace matchtest
