#include "match/hud/HUDFixture.h"

#include "Classes/Managers/KXSoundManager.h"
#include "Classes/TeamManager/CPlayerData.h"
#include "KX-Common/DataModels/MatchStartData.h"
#include "KX-Common/Utilities/support.h"
#include "KX-Engine/Classes/KX-Engine/EngineEntities/Player.h"
#include "KX-Engine/Classes/KX-Engine/EngineEntities/Team.h"
#include "KX-Engine/Classes/KX-Engine/GameState/Singletons/Match.h"
#include "KX-Engine/Classes/KX-Engine/GameState/Singletons/TManager.h"
#include "KX-Engine/Classes/KX-Engine/InGameElements/KXHUDInterface.h"
#include "engine/AudioEngine.h"
#include "engine/DataTree.h"
#include "engine/Director.h"
#include "engine/EventDispatcher.h"
#include "engine/Scene.h"
#include "engine/Sprite.h"

namespace matchtest {

void HUDFixture::SetUp() {
    MatchFixture::SetUp();
    _scene = eng::Scene::create();
    eng::Director::getInstance()->runWithScene(_scene);
    stepFrames(1);
}

LevelShape HUDFixture::levelOf(const std::string& type, int overs, unsigned target) {
    LevelShape shape;
    shape.type = type;
    shape.overs = overs;
    shape.target = target;
    shape.bowlingIndex = "1,2,3,4,5";
    return shape;
}

void HUDFixture::startWithHud(const LevelShape& levelShape, hud_type type) {
    LevelShape shape = levelShape;
    // The start record names the HUD type the HUD is built for, unless the test says otherwise.
    if (shape.hud.empty()) shape.hud = hudTypeText(type);
    ASSERT_TRUE(startMatch(makeLevel(shape), true));
    ASSERT_TRUE(buildHud(type));
    startOver();
}

void HUDFixture::startLastManStandingWithHud(int overs, const std::map<std::string, std::string>& perBall,
                                             hud_type type) {
    LevelShape shape;
    shape.type = "last_man_standing";
    shape.overs = overs;
    shape.hud = hudTypeText(type);
    MatchStartData* start = MatchStartData::create(makeLevel(shape), 1.0f);
    ASSERT_TRUE(start);
    eng::Dictionary* opponents = eng::Dictionary::create();
    for (const auto& [name, result] : perBall) {
        eng::Array* results = eng::Array::create();
        for (int ball = 0; ball < overs * 6; ++ball) results->addObject(eng::String::create(result));
        opponents->setObject(results, name);
    }
    start->updateLastManStandingOpponentsScores(opponents);
    Match::getInstance()->setIsTutorialMode(true);
    eng::Director::getInstance()->getEventDispatcher()->dispatchCustomEvent("startMatchNotification", start);
    ASSERT_TRUE(Match::getInstance()->getLMSObjects());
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
    if (hud) _scene->addChild(hud, 13, 409);
    return hud;
}

void HUDFixture::stepFrames(int frames) { eng::Director::getInstance()->stepFrames(frames); }

void HUDFixture::useMatchSounds() {
    KXSoundManager::sharedManager()->switchSoundEffects(false);
    eng::AudioEngine::getInstance()->clearRecords();
}

std::vector<std::string> HUDFixture::soundsPlayed() {
    std::vector<std::string> files;
    for (const eng::AudioRecord& record : eng::AudioEngine::getInstance()->recordsOf(eng::AudioCall::PlayEffect))
        files.push_back(record.file);
    return files;
}

Player* HUDFixture::batsmanAt(size_t position) {
    return TManager::getInstance()->getBattingTeam()->getBatsmenList()->at<Player>(position);
}

std::string HUDFixture::upper(const std::string& text) { return touppercc(text); }

}  // namespace matchtest
