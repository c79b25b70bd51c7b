#pragma once
// The behaviour that the standard game types share: the standard loop, a
// delivery drawn at random for the bowler's style, the dismissal banners,
// the result banner, the step after each ball, the end-of-match scorecard and
// the stadium mirrored for a left-handed striker. Each standard class hands
// its calls here with the profile of what sets it apart.
#include "KX-Engine/Classes/KX-Engine/Screens/GamePlayEnums.h"

namespace eng {
class EventCustom;
}

class GamePlay;

struct StandardGameProfile {
    // When "scoreAnimationStarted" is posted before a result banner.
    enum class ScoreCounter { Never, Boundaries, Sixes, BoundaryStreak, SixStreak };

    ScoreCounter counter = ScoreCounter::Never;
    // The challenge events when the first over banner and the end scorecard close.
    bool logsChallengeAnalytics = false;
    // The log line when the end scorecard closes.
    bool logsScorecardRemovedAtEnd = false;
};

class StandardGameFlow {
public:
    StandardGameFlow() = delete;

    static void scheduleStandardLoop(GamePlay* scene);
    static void bowl(GamePlay* scene);
    // A new over, or a wicket seen at the shot, the body or the stumps: the
    // tap controls and the flair indicator fade out until the next run-up.
    static void fadeOutControls(GamePlay* scene);
    static void ballSelectedShotEvent(GamePlay* scene, eng::EventCustom* event);
    static void ballHitBatsmanEvent(GamePlay* scene, eng::EventCustom* event);
    static void ballHitStumpsEvent(GamePlay* scene);
    static void playUmpireAndFielderAnimationWithRuns(int runs, GamePlay* scene);
    static void batsmanCompletedAnimation(GamePlay* scene);
    static void batsmanWalkedOut(GamePlay* scene);
    static void bowlCompleted(GamePlay* scene);
    static void playBallScoreAnimation(GamePlay* scene, const StandardGameProfile& profile);
    static void updateGameStateAfterBowlCompletion(GamePlay* scene, int runs, int ballInOver);
    static void updateStatesOnBowlCompletion(GamePlay* scene);
    static void removePaginationMenu(GamePlay* scene, PaginationMenuType type, const StandardGameProfile& profile);
    static void setupBatsmanBowlingHand(GamePlay* scene);
    static void changeBatsmanBowlingHand(GamePlay* scene);
    // After a wicket the bowler appeals in 0.6 s and the fielders 0.2 s, 0.4 s, then at once.
    static void playAppeals(GamePlay* scene);
    // The new batsman's kit on both figures.
    static void updateBatsmenKit(GamePlay* scene);
    // The banner of the scene's kind on the result animator; the hat-trick the scene plays itself.
    static void playBanner(GamePlay* scene);

    // The banner kind for a result, keeping the preset kind of a dot or a wicket.
    static e_HUD_Spine_Animation bannerForResult(int result, e_HUD_Spine_Animation preset, bool& isPerfectOver);
    // Whether the profile's counter moves for the ball just booked.
    static bool postsScoreAnimationStarted(const StandardGameProfile& profile, int result);
};
