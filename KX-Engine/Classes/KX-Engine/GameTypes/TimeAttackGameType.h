#pragma once
// The arcade game type of time attack: score what you can before the match
// clock runs out; the clock starts with the first ball and pauses with the scene.
#include "KX-Engine/Classes/KX-Engine/GameTypes/GameType.h"

class TimeAttackGameType : public GameType {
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
    void resumeAllSelectors() override;
    void pauseAllSelectors() override;
    void bowlCompleted(eng::Node* scene) override;
    void playBowlerAnimation(eng::Node* scene) override;
    void batsmanWalkedOut(eng::Node* scene) override;

private:
    static void registerEndListener(GamePlay* scene);
};
