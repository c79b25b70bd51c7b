#pragma once
// The match fixture with the app's picture folders searched too, so that the
// in-match popups build from the packaged layout document, and a started
// match whose scene is running.
#include <string>

#include "match/MatchFixture.h"

class GamePlay;
class KXBaseLayer;

namespace matchtest {

class InMatchFixture : public MatchFixture {
protected:
    void SetUp() override;

    // Starts a match of the level and runs frames until its scene is up; null when none came.
    GamePlay* startScene(const LevelShape& levelShape);
    // Activates the item of the named layout button (its "menuitem").
    static bool pressButton(KXBaseLayer* screen, const std::string& name);
    static bool isShown(KXBaseLayer* screen, const std::string& name);
};

}  // namespace matchtest
