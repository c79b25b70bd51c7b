#pragma once
// The behaviour that the arcade game types (no dots, six derby, time attack)
// share: the arcade loop, a random delivery of the bowler's own style, a new
// random bowler after every shot, the step after each ball with no over
// banner or scorecard, and the straight run to the end of the match.
#include "KX-Engine/Classes/KX-Engine/Screens/GamePlayEnums.h"

namespace eng {
class EventCustom;
class Node;
}  // namespace eng

class GamePlay;

class ArcadeGameFlow {
public:
    ArcadeGameFlow() = delete;

    static void scheduleArcadeLoop(GamePlay* scene);
    // The current bowler's stored style, never swapped for the striker's hand.
    static void bowl(GamePlay* scene);
    // Six derby and time attack: the banner by runs; true when a banner is due (kind not 15).
    static bool playBannerByRuns(GamePlay* scene);
    static void updateGameStateAfterBowlCompletion(GamePlay* scene, int runs, int ballInOver);
    static void updateStatesOnBowlCompletion(GamePlay* scene);
    static void removePaginationMenu(GamePlay* scene, PaginationMenuType type);
    static void delayIntervalExpiredEventListener(GamePlay* scene, eng::EventCustom* event);
    // Two net bowlers beside the field, in the bowling team's kit, each playing its own animation.
    static void addNetBowlers(eng::Node* stadiumLayer);
    // The match end without a scorecard.
    static void endMatch(GamePlay* scene);
};
