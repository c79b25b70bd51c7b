#pragma once
// The arcade game type of no dots: every ball must score, so a dot ball or a
// wicket ends the match; each ball ends with a hit or a miss banner.
#include "KX-Engine/Classes/KX-Engine/GameTypes/GameType.h"

class NoDotsGameType : public GameType {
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
    void bowlCompleted(eng::Node* scene) override;
    void setupStadium(eng::Node* stadiumLayer) override;
    void hideIngameObjectsBasedOnLevelType(eng::Node* scene) override;
    void playBowlerAnimation(eng::Node* scene) override;
    void batsmanWalkedOut(eng::Node* scene) override;
};
