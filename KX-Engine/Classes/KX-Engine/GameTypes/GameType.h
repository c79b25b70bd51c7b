#pragma once
// The rules of one level type inside the match scene. The scene calls one of
// these operations at each step of its set-up, its per-frame loop and its
// delivery cycle, always passing itself; the game type answers by driving the
// scene and the match state. Scoring and end rules stay with Match. Game
// types keep no state and are not reference counted: the scene owns and
// deletes its game type.
#include <string>

#include "KX-Engine/Classes/KX-Engine/Screens/GamePlayEnums.h"

namespace eng {
class EventCustom;
class Node;
}  // namespace eng

class GamePlay;

class GameType {
public:
    virtual ~GameType() = default;

    // Last step of the scene's init, after its listeners are registered.
    virtual void init(eng::Node* scene) = 0;
    // The scene entered the stage: its set-up follows 1.0 s later.
    virtual void onEnter(eng::Node* scene);
    virtual void resumeAllSelectors() {}
    virtual void pauseAllSelectors() {}
    // Must schedule the scene's per-frame loop.
    virtual void setupGameplayScene(eng::Node* scene) = 0;
    virtual void setupStadium(eng::Node* stadiumLayer) { (void)stadiumLayer; }
    virtual void hideIngameObjectsBasedOnLevelType(eng::Node* scene) { (void)scene; }
    // Match start, replay and regained wicket: must schedule the loop again.
    virtual void resetState(eng::Node* scene) = 0;
    // For a result of 4, 6 or -1, before the umpire's signal.
    virtual void playUmpireAndFielderAnimationWithRuns(int runs, eng::Node* scene) {
        (void)runs;
        (void)scene;
    }
    virtual void playBowlerAnimation(eng::Node* scene) { (void)scene; }
    // Must leave a hitting-matrix row on the scene's ball.
    virtual void bowl(eng::Node* scene) = 0;
    virtual void ballSelectedShotEvent(eng::Node* scene, eng::EventCustom* event) {
        (void)scene;
        (void)event;
    }
    virtual void ballHitBatsmanEvent(eng::Node* scene, eng::EventCustom* event) {
        (void)scene;
        (void)event;
    }
    virtual void ballHitStumpsEvent(eng::Node* scene) = 0;
    virtual void batsmanCompletedAnimation(eng::Node* scene) { (void)scene; }
    virtual void batsmanWalkedOut(eng::Node* scene) { (void)scene; }
    // A hit button pressed while the ball is live: one tap per delivery.
    virtual void tapButtonPressed(eng::Node* scene);
    // Only for a four.
    virtual void bowlCompleted(eng::Node* scene) { (void)scene; }
    virtual void ballScoreAnimationCompleted(eng::Node* scene) { (void)scene; }
    // Once per ball: the result banner, or the dot-ball wait.
    virtual void playBallScoreAnimation(eng::Node* scene) = 0;
    // After the game-over banner of an ended match.
    virtual void updateStatesOnBowlCompletion(eng::Node* scene) = 0;
    // After a ball while the match goes on; ballInOver is 1 to 5, or 0 when the ball completed the over.
    virtual void updateGameStateAfterBowlCompletion(eng::Node* scene, int runs, int ballInOver) = 0;
    // The scene entered its match-over state: posts the end unless the match was forfeited.
    virtual void displayMatchEndScreen(eng::Node* scene);
    // The stumps were hit: their sound, then the appeal and the cheer.
    virtual void bowled(eng::Node* scene);
    virtual void setupBatsmanBowlingHand(eng::Node* scene) { (void)scene; }
    virtual void changeBatsmanBowlingHand(eng::Node* scene) { (void)scene; }
    virtual void overChange(eng::Node* scene) { (void)scene; }
    virtual void removePaginationMenu(eng::Node* scene, PaginationMenuType type) = 0;
    virtual void delayIntervalExpiredEventListener(eng::Node* scene, eng::EventCustom* event) {
        (void)scene;
        (void)event;
    }
    virtual void gameLoopArcade(eng::Node* scene) { (void)scene; }
    virtual void removeHighScoreScreen(eng::Node* popup, eng::Node* scene, int runs, int ballInOver) {
        (void)popup;
        (void)scene;
        (void)runs;
        (void)ballInOver;
    }

    // The scene behind the node every operation receives, or null.
    static GamePlay* sceneOf(eng::Node* scene);
    // Logs a level's analytics through the start record's function: the
    // first-occurrence name while the analytics gate accepts it (no
    // parameters), else the plain name with the unlocked challenge count.
    static void logLevelAnalyticsEvent(const std::string& firstOccurrenceName, const std::string& plainName);

protected:
    GameType() = default;
};
