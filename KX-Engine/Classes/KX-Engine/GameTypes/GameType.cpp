#include "KX-Engine/Classes/KX-Engine/GameTypes/GameType.h"

#include "Classes/Managers/KXSoundManager.h"
#include "KX-Engine/Classes/KX-Engine/GameState/Singletons/Match.h"
#include "KX-Engine/Classes/KX-Engine/Screens/GamePlayScene.h"
#include "engine/String.h"

GamePlay* GameType::sceneOf(eng::Node* scene) { return dynamic_cast<GamePlay*>(scene); }

void GameType::onEnter(eng::Node* scene) {
    GamePlay* gamePlay = sceneOf(scene);
    if (!gamePlay) return;
    gamePlay->scheduleOnce([gamePlay](float dt) { gamePlay->setupGameplayScene(dt); }, 1.0f, "setupGameplayScene");
}

void GameType::tapButtonPressed(eng::Node* scene) {
    GamePlay* gamePlay = sceneOf(scene);
    if (gamePlay && gamePlay->gamePlayState == STATE_BALL_LIVE) gamePlay->setTapMenuEnabled(false);
}

void GameType::displayMatchEndScreen(eng::Node* scene) {
    GamePlay* gamePlay = sceneOf(scene);
    if (gamePlay && gamePlay->isMatchForfeited) return;
    Match::getInstance()->dispatchMatchEndEvent();
}

void GameType::bowled(eng::Node* scene) {
    GamePlay* gamePlay = sceneOf(scene);
    if (!gamePlay) return;
    KXSoundManager::sharedManager()->playSoundEffect(eng::String::create("stumps"));
    gamePlay->scheduleOnce([gamePlay](float dt) { gamePlay->playAppeal(dt); }, 0.2f, "playAppeal");
    gamePlay->scheduleOnce([gamePlay](float dt) { gamePlay->playCheer(dt); }, 0.2f, "playCheer");
}
