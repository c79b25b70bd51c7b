/*
 * Holds the default answers to the scene's calls, which a level type inherits unless it overrides
 * them. They resolve the node with sceneOf, then work on that scene and the Match singleton:
 * entering the stage schedules the set-up, a tap during a live ball locks the hit buttons, and
 * broken stumps lead to sound, appeal and cheer.
 */
#include "KX-Engine/Classes/KX-Engine/GameTypes/GameType.h"

#include "Classes/Managers/KXSoundManager.h"
#include "Classes/TeamManager/CStadium.h"
#include "KX-Common/Analytics/KXFlurryWrapper.h"
#include "KX-Common/DataModels/MatchStartData.h"
#include "KX-Engine/Classes/KX-Engine/GameState/Singletons/Match.h"
#include "KX-Engine/Classes/KX-Engine/Screens/GamePlayScene.h"
#include "engine/DataTree.h"
#include "engine/Sprite.h"

// The dynamic_cast turns a null node and a node of another class alike into null, so callers must
// check the result.
GamePlay* GameType::sceneOf(eng::Node* scene) { return dynamic_cast<GamePlay*>(scene); }

void GameType::onEnter(eng::Node* scene) {
    GamePlay* gamePlay = sceneOf(scene);
    if (!gamePlay) return;
    gamePlay->scheduleOnce([gamePlay](float dt) { gamePlay->setupGameplayScene(dt); }, GamePlay::kSetUpDelaySeconds,
                           "setupGameplayScene");
    // The back key pauses and resumes the match.
    gamePlay->setKeypadEnabled(true);
}

void GameType::tapButtonPressed(eng::Node* scene) {
    GamePlay* gamePlay = sceneOf(scene);
    if (gamePlay && gamePlay->gamePlayState == STATE_BALL_LIVE) gamePlay->setTapMenuEnabled(false);
}

// A node that is not a GamePlay still posts the end; the event is held back just for a scene
// marked as forfeited.
void GameType::displayMatchEndScreen(eng::Node* scene) {
    GamePlay* gamePlay = sceneOf(scene);
    if (gamePlay && gamePlay->isMatchForfeited) return;
    Match::getInstance()->dispatchMatchEndEvent();
}

void GameType::bowled(eng::Node* scene) {
    GamePlay* gamePlay = sceneOf(scene);
    if (!gamePlay) return;
    MatchStartData* start = Match::getInstance()->getMatchStartData();
    // Without a start record a default CStadium supplies the image name, so a path is built either
    // way.
    const std::string broken =
        "Stadium/Batting_Broken_" + (start ? start->getStadiumVisualDetails() : CStadium()).getStumpsBGImageFile();
    // Loaded beforehand by the stadium's set-up.
    if (gamePlay->battingStumps) gamePlay->battingStumps->setTexture(broken);
    KXSoundManager::sharedManager()->playSoundEffect(eng::String::create("stumps"));
    gamePlay->scheduleOnce([gamePlay](float dt) { gamePlay->playAppeal(dt); }, 0.2f, "playAppeal");
    gamePlay->scheduleOnce([gamePlay](float dt) { gamePlay->playCheer(dt); }, 0.2f, "playCheer");
}

void GameType::logLevelAnalyticsEvent(const std::string& firstOccurrenceName, const std::string& plainName) {
    MatchStartData* start = Match::getInstance()->getMatchStartData();
    if (!start) return;
    auto logEvent = start->getFuncLogFlurryEvent();
    if (!logEvent) return;
    eng::Dictionary* parameters = eng::Dictionary::create();
    // The gate is asked on each call, and one call logs at most one of the two names.
    if (KXFlurryWrapper::getInstance()->isEventAvailable(firstOccurrenceName)) {
        logEvent(firstOccurrenceName, parameters, false);
        return;
    }
    // The count travels as text: 12 unlocked challenges are sent as "12".
    parameters->setObject(eng::String::createWithFormat("%u", start->getUnlockedChallenges()), "level_complete");
    logEvent(plainName, parameters, false);
}
