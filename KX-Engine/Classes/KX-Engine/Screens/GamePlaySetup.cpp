// GamePlay: the set-up one second after entering the stage, and the stadium
// with its pictures and characters.
#include "Classes/Managers/KXSoundManager.h"
#include "Classes/TeamManager/CStadium.h"
#include "KX-Common/DataModels/MatchStartData.h"
#include "KX-Engine/Classes/KX-Engine/EngineEntities/Ball.h"
#include "KX-Engine/Classes/KX-Engine/GameState/Singletons/GameState.h"
#include "KX-Engine/Classes/KX-Engine/GameState/Singletons/Match.h"
#include "KX-Engine/Classes/KX-Engine/GameTypes/GameType.h"
#include "KX-Engine/Classes/KX-Engine/Screens/GamePlayScene.h"
#include "engine/Director.h"
#include "engine/Log.h"
#include "engine/Sprite.h"
#include "engine/TextureCache.h"

namespace {

const int kGameLayerZOrder = 3;
const int kBallZOrder = 3;

// A stadium picture centred at its offset from the stadium layer's centre; null (logged) when it is missing.
eng::Sprite* addPicture(eng::Node* stadiumLayer, const std::string& file, float dy, int zOrder) {
    eng::Sprite* picture = eng::Sprite::create("Stadium/" + file);
    if (!picture) {
        eng::log("GamePlay::setupStadium: no picture \"Stadium/%s\"", file.c_str());
        return nullptr;
    }
    const eng::Size size = stadiumLayer->getContentSize();
    picture->setAnchorPoint(eng::Vec2(0.5f, 0.5f));
    picture->setPosition(size.width / 2.0f, size.height / 2.0f + dy);
    stadiumLayer->addChild(picture, zOrder);
    return picture;
}

}  // namespace

void GamePlay::setupGameplayScene(float) {
    if (gameType) gameType->setupGameplayScene(this);
    KXSoundManager* sounds = KXSoundManager::sharedManager();
    sounds->switchSoundEffects(false);
    sounds->stopBackgroundMusic(1.5f);
    scheduleOnce([this](float dt) { playBackgroundMusic(dt); }, 1.85f, "playBackgroundMusic");

    gameLayer = eng::Layer::create();
    gameLayer->retain();
    addChild(gameLayer, kGameLayerZOrder);
    setupStadium();
    setupControls();
    setupTimingBar();
    setupInGamePauseButton();
    if (gameType) gameType->hideIngameObjectsBasedOnLevelType(this);

    isPauseRequested = false;
    schedule([this](float dt) { timerOneSecondTick(dt); }, 1.0f, "timerOneSecondTick");
}

void GamePlay::setupStadium() {
    eng::Layer* stadiumLayer = eng::Layer::create();
    gameLayer->addChild(stadiumLayer);
    const CStadium venue = stadium();
    skyBackground = addPicture(stadiumLayer, venue.getSkyBGImageFile(), 532.0f, 0);
    stadiumBackground = addPicture(stadiumLayer, venue.getStadiumBGImageFile(), 530.0f, 0);
    addPicture(stadiumLayer, venue.getFieldBGImageFile(), -439.0f, 0);
    addPicture(stadiumLayer, venue.getSightScreenBGImageFile(), 203.0f, 0);
    fenceBackground = addPicture(stadiumLayer, venue.getFenceBGImageFile(), 79.0f, 0);
    addPicture(stadiumLayer, venue.getPitchBGImageFile(), 146.0f, 0);
    footworkIndicator = addPicture(stadiumLayer, "GRAPHIC_Footwork_Indicator.png", -390.0f, 0);
    if (footworkIndicator) footworkIndicator->setOpacity(0);

    bowlingStumps = addPicture(stadiumLayer, "Bowling_" + venue.getStumpsBGImageFile(), 11.0f, 2);
    // The bowled effect shows this picture mid-delivery: have it loaded beforehand.
    const std::string brokenStumps = "Stadium/Batting_Broken_" + venue.getStumpsBGImageFile();
    eng::TextureCache* textures = eng::Director::getInstance()->getTextureCache();
    textures->addImage(brokenStumps);
    setupAllFielders(stadiumLayer);

    ball = Ball::create(venue.getBallColorString());
    if (ball) stadiumLayer->addChild(ball, kBallZOrder);

    battingStumps = addPicture(stadiumLayer, "Batting_" + venue.getStumpsBGImageFile(), -318.0f, 5);
    textures->addImage(brokenStumps);

    if (gameType) gameType->setupStadium(stadiumLayer);
}

void GamePlay::setupAllFielders(eng::Node*) {}

void GamePlay::resetAllFielders() {}

void GamePlay::createBall() {
    eng::Node* parent = ball ? ball->getParent() : gameLayer;
    const int zOrder = ball ? ball->getLocalZOrder() : kBallZOrder;
    if (ball && parent) parent->removeChild(ball, true);
    ball = Ball::create(stadium().getBallColorString());
    if (ball && parent) parent->addChild(ball, zOrder);
}
