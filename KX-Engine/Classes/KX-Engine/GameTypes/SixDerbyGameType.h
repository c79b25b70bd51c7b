#pragma once
// The arcade game type of the six derby: a six scores a point, every other
// ball costs a life; a ball on the stumps is shown and timed like a dot ball.
#include "KX-Engine/Classes/KX-Engine/GameTypes/GameType.h"

class SixDerbyGameType : public GameType {
public:
    void init(eng::Node* scene) override;
    void setupGameplayScene(eng::Node* scene) override;
    void resetState(eng::Node* scene) override;
    void bowl(eng::Node* scene) override;
    void ballHitStumpsEvent(eng::Node* scene) override;
    void playBallScoreAnimation(eng::Node* scene) override;
    void updateStatesOnBowlCompletion(eng::Node* scene) override;
    void updateGameStateAfterBowlCompletion(eng::Node* scene, int runs, int ballInOver) override;
    void removePaginationMenu(eng::Node* scene, PaginationMenuType type) override;
    void delayIntervalExpiredEventListener(eng::Node* scene, eng::EventCustom* event) override;
    void bowled(eng::Node* scene) override;
    void setupStadium(eng::Node* stadiumLayer) override;
    void hideIngameObjectsBasedOnLevelType(eng::Node* scene) override;
    void playBowlerAnimation(eng::Node* scene) override;
    void ballScoreAnimationCompleted(eng::Node* scene) override;
};
