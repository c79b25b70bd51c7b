#include "KX-Engine/Classes/KX-Engine/GameTypes/WDGameType.h"

#include "KX-Engine/Classes/KX-Engine/Screens/GamePlayScene.h"

const StandardGameProfile& WDGameType::profile() {
    static const StandardGameProfile rules{StandardGameProfile::ScoreCounter::Never, false, true};
    return rules;
}

void WDGameType::onEnter(eng::Node* scene) {
    GamePlay* gamePlay = sceneOf(scene);
    if (!gamePlay) return;
    // Scheduled before the set-up, so the wheel goes up first at the same moment.
    gamePlay->scheduleOnce([gamePlay](float dt) { gamePlay->startSpinWheel(dt); }, 1.0f, "startSpinWheel");
    GameType::onEnter(scene);
}

void WDGameType::updateStatesOnBowlCompletion(eng::Node* scene) {
    if (GamePlay* gamePlay = sceneOf(scene)) gamePlay->gamePlayState = STATE_BALL_DONE;
}
