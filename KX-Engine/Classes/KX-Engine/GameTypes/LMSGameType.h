#pragma once
// The game type of last man standing: the standard loop with its over pagers
// (the elimination scorecard), the arcade type's delivery and an over that
// goes on after a wicket, which costs five runs.
#include "KX-Engine/Classes/KX-Engine/GameTypes/GameType.h"

class LMSGameType : public GameType {
public:
    void init(eng::Node* scene) override;
    void setupGameplayScene(eng::Node* scene) override;
    void resetState(eng::Node* scene) override;
    void playUmpireAndFielderAnimationWithRuns(int runs, eng::Node* scene) override;
    void playBowlerAnimation(eng::Node* scene) override;
    void bowl(eng::Node* scene) override;
    void ballHitBatsmanEvent(eng::Node* scene, eng::EventCustom* event) override;
    void ballHitStumpsEvent(eng::Node* scene) override;
    void batsmanWalkedOut(eng::Node* scene) override;
    void bowlCompleted(eng::Node* scene) override;
    void playBallScoreAnimation(eng::Node* scene) override;
    void updateStatesOnBowlCompletion(eng::Node* scene) override;
    void updateGameStateAfterBowlCompletion(eng::Node* scene, int runs, int ballInOver) override;
    void setupBatsmanBowlingHand(eng::Node* scene) override;
    void changeBatsmanBowlingHand(eng::Node* scene) override;
    void overChange(eng::Node* scene) override;
    void removePaginationMenu(eng::Node* scene, PaginationMenuType type) override;
};
