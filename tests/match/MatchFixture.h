#pragma once
// Fixture of the match-state, team-manager and game-type tests: the engine
// fixture, the singletons that live for the whole run made before the
// live-object baseline, the packaged team and level catalogues installed in
// the shell, and levels of any type and numbers built from inline entries.
#include <functional>
#include <initializer_list>
#include <string>
#include <vector>

#include "KX-Common/DataModels/LevelEnums.h"
#include "support/EngineTest.h"

class CLevelData;
class MatchStartData;

namespace matchtest {

struct LevelShape {
    std::string type = "slog";
    int overs = 2;
    unsigned target = 0;
    // False: the entry has no "target" at all, as the endless level's has none.
    bool hasTarget = true;
    std::string bowlingIndex = "1,2";
    std::string bowlingTeam = "zim";
    std::string hud = "";
    unsigned freeRegains = 0;
    unsigned oneStar = 30;
    unsigned twoStar = 20;
    unsigned threeStar = 10;
};

class MatchFixture : public kxtest::EngineTest {
protected:
    void SetUp() override;
    void TearDown() override;

    // A level with the packaged user team batting and the named team bowling; kept for the test.
    CLevelData* makeLevel(const LevelShape& levelShape);
    // A packaged challenge with its teams set.
    CLevelData* packagedLevel(const std::string& id);
    // Dispatches "startMatchNotification" with a new start record of the level.
    // In logic-only mode (tutorial mode) Match builds no game type and no scene.
    MatchStartData* startMatch(CLevelData* level, bool logicOnly);

    // Books one delivery as the scene and the banner would: Match first, then the figures.
    static void playBall(int result);
    static void playBalls(std::initializer_list<int> results);
    // The over start that the scene's new-over step makes.
    static void startOver();
    // Steps frames until the condition holds; false when it has not within the limit.
    static bool stepUntil(const std::function<bool()>& condition, int maxFrames = 2000);

private:
    std::vector<CLevelData*> _levels;
};

}  // namespace matchtest
