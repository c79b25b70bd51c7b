#pragma once
// The game type of the first-play tutorial: the arcade loop without over
// banners; the tutorial screen chooses each delivery (it answers
// "ingameBallSelection" with a forced row) and ends the match itself.
#include "KX-Engine/Classes/KX-Engine/GameTypes/GameType.h"

class TutorialGameType : public GameType {
public:
    void init(eng::Node* scene) override;
    void setupGameplayScene(eng::Node* scene) override;
    void resetState(eng::Node* scene) override;
    void playBowlerAnimation(eng::Node* scene) override;
    void bowl(eng::Node* scene) override;
    void ballHitStumpsEvent(eng::Node* scene) override;
    void batsmanWalkedOut(eng::Node* scene) override;
    void tapButtonPressed(eng::Node* scene) override;
    void bowlCompleted(eng::Node* scene) override;
    void playBallScoreAnimation(eng::Node* scene) override;
    void updateStatesOnBowlCompletion(eng::Node* scene) override;
    void updateGameStateAfterBowlCompletion(eng::Node* scene, int runs, int ballInOver) override;
    void displayMatchEndScreen(eng::Node* scene) override;
    void changeBatsmanBowlingHand(eng::Node* scene) override;
    void removePaginationMenu(eng::Node* scene, PaginationMenuType type) override;
};
