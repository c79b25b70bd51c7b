/*
 * Puts a match, a running scene and a HUD together for the tests. SetUp makes the scene, which the
 * later steps need. startWithHud then starts the match, builds the HUD and begins the over, in
 * that order, so that the HUD is there when the over starts. buildHud hands two new panels to
 * TManager and adds the resulting HUD to the scene.
 */
#include "match/hud/HUDFixture.h"

#include "Classes/TeamManager/CPlayerData.h"
#include "KX-Common/Utilities/support.h"
#include "KX-Engine/Classes/KX-Engine/EngineEntities/Player.h"
#include "KX-Engine/Classes/KX-Engine/EngineEntities/Team.h"
#include "KX-Engine/Classes/KX-Engine/GameState/Singletons/TManager.h"
#include "KX-Engine/Classes/KX-Engine/InGameElements/KXHUDInterface.h"
#include "engine/Director.h"
#include "engine/Scene.h"
#include "engine/Sprite.h"

namespace matchtest {

void HUDFixture::SetUp() {
    MatchFixture::SetUp();
    _scene = eng::Scene::create();
    eng::Director::getInstance()->runWithScene(_scene);
    stepFrames(1);
}

void HUDFixture::startWithHud(const LevelShape& levelShape, hud_type type) {
    ASSERT_TRUE(startMatch(makeLevel(levelShape), true));
    ASSERT_TRUE(buildHud(type));
    startOver();
}

KXHUDInterface* HUDFixture::buildHud(hud_type type) {
    _battingPanel = eng::Sprite::create("HUD/HUD_T1_standard_batting.png");
    _bowlingPanel = eng::Sprite::create("HUD/HUD_T1_standard_bowling.png");
    _scene->addChild(_battingPanel, 14);
    _scene->addChild(_bowlingPanel, 14);
    TManager* teams = TManager::getInstance();
    teams->displayHUD(_battingPanel, _bowlingPanel, type);
    KXHUDInterface* hud = teams->getHud();
    // A failed build gives null and adds nothing. Tests use tag 409 to take the HUD off the stage.
    if (hud) _scene->addChild(hud, 13, 409);
    return hud;
}

void HUDFixture::stepFrames(int frames) { eng::Director::getInstance()->stepFrames(frames); }

Player* HUDFixture::batsmanAt(size_t position) {
    return TManager::getInstance()->getBattingTeam()->getBatsmenList()->at<Player>(position);
}

std::string HUDFixture::upper(const std::string& text) { return touppercc(text); }

}  // namespace matchtest
