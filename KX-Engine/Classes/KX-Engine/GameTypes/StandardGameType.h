/*
 * Turns virtual game type calls into calls on the shared flow, so that a level type needs little
 * more than a constructor and a rule set. The rules reach the flow in two calls,
 * playBallScoreAnimation and removePaginationMenu; the other overrides behave alike whatever the
 * profile.
 */
#pragma once
// The common base of the standard game types: every call goes to the shared
// standard flow with the profile of what sets the level type apart.
#include "KX-Engine/Classes/KX-Engine/GameTypes/GameType.h"
#include "KX-Engine/Classes/KX-Engine/GameTypes/StandardGameFlow.h"

class StandardGameType : public GameType {
public:
    // Keeps a reference, not a copy, so the profile must outlive the object. The derived types
    // pass a function-local static, which also exists before their own construction.
    explicit StandardGameType(const StandardGameProfile& profile) : _profile(profile) {}

    void init(eng::Node* scene) override;
    void setupGameplayScene(eng::Node* scene) override;
    void resetState(eng::Node* scene) override;
    void playUmpireAndFielderAnimationWithRuns(int runs, eng::Node* scene) override;
    void bowl(eng::Node* scene) override;
    void ballSelectedShotEvent(eng::Node* scene, eng::EventCustom* event) override;
    void ballHitBatsmanEvent(eng::Node* scene, eng::EventCustom* event) override;
    void ballHitStumpsEvent(eng::Node* scene) override;
    void batsmanCompletedAnimation(eng::Node* scene) override;
    void batsmanWalkedOut(eng::Node* scene) override;
    void bowlCompleted(eng::Node* scene) override;
    void playBallScoreAnimation(eng::Node* scene) override;
    void updateStatesOnBowlCompletion(eng::Node* scene) override;
    void updateGameStateAfterBowlCompletion(eng::Node* scene, int runs, int ballInOver) override;
    void setupBatsmanBowlingHand(eng::Node* scene) override;
    void changeBatsmanBowlingHand(eng::Node* scene) override;
    void overChange(eng::Node* scene) override;
    void removePaginationMenu(eng::Node* scene, PaginationMenuType type) override;

private:
    // Being a reference, it cannot be pointed at another profile later, and it rules out
    // assignment between objects of this type.
    const StandardGameProfile& _profile;
};
