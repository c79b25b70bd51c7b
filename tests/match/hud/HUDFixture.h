#pragma once
// Fixture of the HUD tests: a match started in logic-only mode, a running
// scene holding the two top panels and the HUD that TManager builds on them,
// as the match scene places them.
#include <map>
#include <string>
#include <vector>

#include "KX-Common/DataModels/LevelEnums.h"
#include "match/MatchFixture.h"

namespace eng {
class Label;
class Node;
class Scene;
}  // namespace eng

class KXHUDInterface;
class Player;

namespace matchtest {

class HUDFixture : public MatchFixture {
protected:
    void SetUp() override;

    // A level of the type, bowled by the first five bowlers in turn.
    static LevelShape levelOf(const std::string& type, int overs, unsigned target);
    // Starts the level without a match scene and runs the first over's start
    // after building the HUD, as the scene's set-up does.
    void startWithHud(const LevelShape& levelShape, hud_type type);
    // A last-man-standing match against opponents who score the same on every ball, with its HUD.
    void startLastManStandingWithHud(int overs, const std::map<std::string, std::string>& perBall, hud_type type);
    // TManager's HUD of the type on two new panels, added to the running scene at z 13, tag 409.
    KXHUDInterface* buildHud(hud_type type);
    void stepFrames(int frames);

    // The match's sound table, with the audio record emptied.
    static void useMatchSounds();
    // The effect files played since, in order.
    static std::vector<std::string> soundsPlayed();
    static Player* batsmanAt(size_t position);
    static std::string upper(const std::string& text);

    eng::Scene* _scene = nullptr;
    eng::Node* _battingPanel = nullptr;
    eng::Node* _bowlingPanel = nullptr;
};

}  // namespace matchtest
