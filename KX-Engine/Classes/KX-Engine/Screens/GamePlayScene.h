#pragma once
// The match scene: one layer holding the stadium, the characters, the tap
// controls, the timing bar, the pause buttons and the HUD. It runs the
// per-frame scene loop and drives every delivery from run-up to outcome; the
// game type decides what each step leads to. Its code is split by concern:
// GamePlayScene.cpp (creation, listeners, entering and leaving),
// GamePlayLoop.cpp (state machine, delays, overs and pagers),
// GamePlayDelivery.cpp (one delivery), GamePlaySetup.cpp (set-up, stadium,
// characters), GamePlayLayout.cpp (controls, timing bar, pause buttons) and
// GamePlayEnd.cpp (pause, restart, regain and match end).
#include <memory>
#include <string>
#include <vector>

#include "Classes/Screens/ScreenName.h"
#include "Classes/TeamManager/CStadium.h"
#include "KX-Common/DataModels/LevelEnums.h"
#include "KX-Common/Utilities/ScreenState.h"
#include "KX-Engine/Classes/KX-Engine/Screens/GamePlayEnums.h"
#include "KX-Engine/Classes/KX-Engine/Screens/GradualRelease.h"
#include "engine/Layer.h"
#include "engine/Types.h"

namespace eng {
class EventCustom;
class EventListenerCustom;
class MenuItemSprite;
class Menu;
class Ref;
class Scene;
class Sprite;
}  // namespace eng

class Ball;
class Batsman;
class Bowler;
class CDelayUtility;
class Fielder;
class MenuCustom;
class PaginationMenu;
class ScoreResultAnimator;
class Umpire;
class WDSpinWheelLayer;
class GameState;
class GameType;
class MatchStartData;
class MatchWarmUp;
class Player;
class UIOverlay;
struct BallOutput;

// The three tap controls of the scene.
enum TapControl {
    TAP_CONTROL_LEFT = 0,
    TAP_CONTROL_RIGHT = 1,
    TAP_CONTROL_DEFEND = 2,
};

class GamePlay : public eng::Layer {
public:
    // A scene holding a new match layer named "gamePlay"; the layer owns the game type.
    static eng::Scene* createGamePlayScene(GameType* gameType);
    static GamePlay* create(GameType* gameType);
    using eng::Layer::init;
    bool init(GameType* gameType);
    ~GamePlay() override;

    void onEnter() override;
    void onExit() override;

    // ---- Scene operations, in the order of the match scene ----
    virtual void playBowlerAnimation();
    virtual void playCheer(float dt);
    virtual void playCheerOnFour(float dt);
    virtual void playCheerOnSix(float dt);
    virtual void checkDuck();
    virtual void soundDuck(float dt);
    virtual void removeDuck();
    virtual void setupStadium();
    virtual void changeBatsmanBowlingHand();
    virtual void displayScorecard();
    // The pager of that kind closed.
    virtual void removePaginationMenu(PaginationMenuType type);
    virtual void gameLoopStandard(float dt);
    virtual void gameLoopArcade(float dt);
    virtual void setupInGamePauseButton();
    virtual void displayMatchEndScreen();

    // ---- Set-up ----
    void setupGameplayScene(float dt);
    void playBackgroundMusic(float dt);
    void timerOneSecondTick(float dt);
    void setupAllFielders(eng::Node* stadiumLayer);
    void resetAllFielders();
    void setupControls();
    void setupTimingBar();
    // The pause menu switched the controls type: the tap buttons move to the new layout in 0.5 s.
    void repositionTapButtons();
    void setPauseButtonTextures(hud_type type);
    void hideHud();
    void showHideTapMenu(bool show);
    void showHideFlairIndicator(bool show);
    void setStumps(bool force);
    // The controls layout the scene uses for the stored setting ("auto" is laid out as classic).
    static controlsType layoutControlsType();
    // The tap items' picture names before their layout suffix, for the level's button art.
    std::string tapArtBase() const;
    // Whether the level shows the timing bar.
    bool isTimingBarShown() const;
    // Every picture the controls, the timing bar and the pause items of this match use.
    std::vector<std::string> controlPictureFiles() const;
    // The stadium's pictures, as the set-up loads them.
    std::vector<std::string> stadiumPictureFiles() const;
    // The files the set-up and the first over read, queued to be read while the splash is up.
    std::unique_ptr<MatchWarmUp> makeAssetWarmUp() const;
    // The warm-up of this time on the stage, or null once the scene has left it.
    const MatchWarmUp* assetWarmUp() const { return _warmUp.get(); }
    // The set-up comes this long after the scene enters the stage, under the pre-game splash.
    static constexpr float kSetUpDelaySeconds = 1.0f;

    // ---- One delivery ----
    void bowlerThrownBall(eng::EventCustom* event);
    void bowlDelivery(float dt);
    void bowl();
    // Callback of the three tap items; taken only while the ball is live.
    void tapButtonPressed(eng::Ref* sender);
    void ballHitBatsmanEvent(eng::EventCustom* event);
    void ballSelectedShotEvent(eng::EventCustom* event);
    void ballHitStumpsEvent(eng::EventCustom* event);
    void ballBouncedEvent(eng::EventCustom* event);
    void ballMissedBatsmanEvent(eng::EventCustom* event);
    void ballMissedEvent(eng::EventCustom* event);
    void ballDeliveryEndedEvent(eng::EventCustom* event);
    void ballReachedBatEvent(eng::EventCustom* event);
    // The bowler's "batsmanStance": the striker braces or, with flair, steps.
    void batsmanShouldTakeStance(eng::EventCustom* event);
    // The ball's "shakeScreenForSix": the scene trembles for 0.4 s.
    void playShakeScreenAnimation(eng::EventCustom* event);
    // The bowler's "react_crouch_<fielder>": that fielder crouches.
    void fielderCrouchEvent(eng::EventCustom* event);
    void batsmanCompletedShotEvent(eng::EventCustom* event);
    void batsmanCompletedAnimation(eng::EventCustom* event);
    void batsmanWalkedOut(eng::EventCustom* event);
    void hudSpineDispatchedEvent(eng::EventCustom* event);
    void matchPerfectOverEvent(eng::EventCustom* event);
    void delayIntervalExpiredEventListener(eng::EventCustom* event);
    void bowlCompleted(float dt);
    void playBallScoreAnimation();
    void playUmpireAndFielderAnimationWithRuns(int runs);
    void showHatrick();
    // Plays the banner of the kind on the result animator, when there is one.
    void playScoreBanner(e_HUD_Spine_Animation kind);
    void updateHud();
    void ballScoreAnimationCompleted();
    void playMatchEndAnimation();
    void updateStatesOnBowlCompletion();
    void updateGameStateAfterBowlCompletion(int runs, int ballInOver);
    void bowled(float dt);
    void playAppeal(float dt);
    void startNewOver();
    void overChange();
    void setupBatsmanBowlingHand();
    void updateBatsmanState(float dt);
    void updateTimingIndicatorPosition(int result, bool isEarly);
    void hideTimingIndicator();
    void displayIncorrectButtonLabel();
    void removeIncorrectButtonLabel();
    // An empty callback the game types may schedule.
    void fastFadeOut(float dt) { (void)dt; }

    // ---- Restart and end ----
    void restartGame();
    // World domination: the target wheel goes up over the scene; it sets the
    // target in the start record and posts "target_set_forWD" as it goes.
    void startSpinWheel(float dt);
    void targetSetForWD(eng::EventCustom* event);
    // "timeAttackMatchEndEvent": the clock ran out; a ball in play finishes first.
    void timeAttackEnded(eng::EventCustom* event);
    // Match took the last wicket back: step the scene back one ball and bowl it again after the over banner.
    void regainWicket();
    void resetState();
    // Freeze and thaw the scene's animated nodes; the per-frame loop goes on.
    void pauseAllSelectors();
    void resumeAllSelectors();
    void updateStatesOnMatchEnd(bool stopBanner);
    void stopSoundAtGameEnd();
    void stopAllAnimations(bool stopBanner);
    // Whether an ads screen was opened inside the match: never.
    bool openAdsScreen();

    // ---- Pause, quit, replay and the regain offer ----
    // The pause items, "pauseMatchNotification" and each loop frame while a pause is requested.
    virtual void pauseButtonPressed(eng::Ref* sender);
    void resumeMatchAndDismissPauseMenu(eng::Ref* sender);
    void removePauseMenu();
    // The back key: closes the pause menu, or pauses a match in play.
    void onKeyReleased(eng::KeyCode keyCode, eng::Event* event) override;
    // The pause menu's quit, confirmed: the match ends as forfeited.
    void forfeitPressed();
    // The pause menu's replay: the match ends and "restartMatchNotification" follows.
    void restartButtonPressed(eng::Ref* sender);
    // The out banner reached its out point and the level offers a regain.
    void showRegainWicketPopup(eng::EventCustom* event);
    unsigned calculateRegainWicketCost();
    void regainWicketClosedCallback(bool regained);
    // The endless partnership's celebration and ads screen closed.
    void highScoreUICallback(UIOverlay* overlay, ScreenName screen, const NavigationData& data);
    void engineAdUICallback(UIOverlay* overlay, ScreenName screen, const NavigationData& data);
    void removeEngineAdScreen(UIOverlay* overlay, GamePlay* scene, int result, int ballInOver);

    // The pause items take presses or not; nothing without a pause-button menu.
    void setPauseButtonsEnabled(bool enabled);

    static constexpr int kPauseMenuTag = 400;
    static constexpr int kPauseMenuZOrder = 800;
    static constexpr int kRegainPopupTag = 412;
    static constexpr int kRegainPopupZOrder = 800;
    static constexpr int kPauseButtonMenuTag = 403;
    static constexpr int kDuckTag = 147;
    static constexpr unsigned kDefaultRegainCost = 1000;

    // The enabled state of the tap-control menu: a disabled menu takes no tap.
    void setTapMenuEnabled(bool enabled);
    bool isTapMenuEnabled() const { return _tapMenuEnabled; }

    // Whether a pager is on screen.
    bool isPaginationMenuShown() const { return paginationMenu != nullptr; }
    // Whether a pager is on screen or being built to go up: the match waits for it either way.
    bool isPaginationMenuUp() const { return paginationMenu || pendingPaginationMenu; }
    static constexpr int kPaginationMenuZOrder = 500;
    static constexpr const char* kBuildPaginationMenuKey = "buildPaginationMenu";
    static constexpr const char* kReleaseTakenDownKey = "releaseTakenDown";
    // The nodes of pagers taken down freed in a frame.
    static constexpr size_t kTakenDownNodesAFrame = 20;

    // ---- Members the game types read and write ----
    GameType* gameType = nullptr;
    // The time-attack game type's end listener (retained); removed when the scene leaves the stage.
    eng::EventListenerCustom* timeAttackEndListener = nullptr;
    MatchStartData* matchStartData = nullptr;
    GameState* gameState = nullptr;
    CDelayUtility* delayUtility = nullptr;
    GamePlayState gamePlayState = STATE_NEW_OVER;
    // Holds the stadium; its horizontal scale is -1 while laid out for a left-handed striker.
    eng::Layer* gameLayer = nullptr;
    // The stadium pictures kept for later changes; sky, stadium and fence are mirrored with the game layer.
    eng::Sprite* skyBackground = nullptr;
    eng::Sprite* stadiumBackground = nullptr;
    eng::Sprite* fenceBackground = nullptr;
    eng::Sprite* battingStumps = nullptr;
    eng::Sprite* bowlingStumps = nullptr;
    eng::Sprite* footworkIndicator = nullptr;
    // The characters, children of the stadium layer (null until the set-up).
    Batsman* batsman = nullptr;
    Batsman* nonStriker = nullptr;
    Bowler* bowler = nullptr;
    Umpire* umpire = nullptr;
    std::vector<Fielder*> fielders;
    // The result banner, a child of the scene.
    ScoreResultAnimator* scoreResultAnimator = nullptr;
    // The pager on screen, or null.
    PaginationMenu* paginationMenu = nullptr;
    // The pager being built, a little a frame, before it goes up (retained), or null.
    PaginationMenu* pendingPaginationMenu = nullptr;
    // Pagers taken down, being freed; the steps to wait before the next share.
    GradualRelease takenDown;
    int takenDownWait = 0;
    // The HUD's two top panels, which are also the pause buttons, and their menu.
    eng::MenuItemSprite* pauseButtonLeft = nullptr;
    eng::MenuItemSprite* pauseButtonRight = nullptr;
    eng::Menu* pauseButtonMenu = nullptr;
    // The tap controls; the defend button only with batsman confidence.
    eng::MenuItemSprite* leftTapButton = nullptr;
    eng::MenuItemSprite* rightTapButton = nullptr;
    eng::MenuItemSprite* defendButton = nullptr;
    MenuCustom* tapMenu = nullptr;
    WDSpinWheelLayer* spinWheelLayer = nullptr;
    Ball* ball = nullptr;
    eng::Size visibleSize;
    int ballResult = 0;
    BallOutput* lastBallOutput = nullptr;
    int ballInOver = 0;
    int displayedBallInOver = 0;
    int oversCompleted = 0;
    int wicketsFallen = 0;
    std::string batHand;
    std::string previousBatHand;
    std::string bowlHand;
    std::string previousBowlHand;
    std::string bowlStyle;
    e_HUD_Spine_Animation scoreBannerKind = HUD_None;
    bool isSplashShowing = false;
    bool isSpinWheelShowing = false;
    bool isPauseRequested = false;
    bool isGamePaused = false;
    bool isRegainPopupShown = false;
    bool isMatchEnded = false;
    bool isMatchForfeited = false;
    bool isMatchRestarted = false;
    bool isPlayingBowlerAnimation = false;
    bool isBowlCompleted = false;
    bool isAwaitingShotDelay = false;
    bool isPerfectOver = false;

    // The named delays of the scene.
    static constexpr const char* kDelayAfterBowlingBanner = "delayAfterBowlingBanner";
    static constexpr const char* kDelayAfterBatsmanShot = "delayAfterBatsmanShot";
    static constexpr const char* kDelayAfterBallReachedBat = "delayAfterBallReachedBat";
    static constexpr const char* kDelayAfterZeroRuns = "delayAfterZeroRuns";

private:
    friend struct eng::Construction;
    GamePlay() = default;

    static void playEffect(const std::string& name);
    static std::string batHandOf(Player* player);
    // The timing bar's indicator, or null with its log line when the bar or the indicator is missing.
    eng::Node* timingIndicator();
    // A copy of the start record's stadium (the defaults without a record).
    CStadium stadium() const;

    void addListener(const std::string& name, int priority, void (GamePlay::*handler)(eng::EventCustom*));
    void removeListeners();
    // Puts a new pager of that kind up; null when it could not be made. It is
    // built a little a frame (no frame of an over change is heavy), and goes
    // up whole once it is built.
    PaginationMenu* showPaginationMenu(PaginationMenuType type);
    // The next step of the pager being built; up it goes once it is whole.
    void buildPendingPaginationMenu();
    // The pager on screen or being built goes, without a word to anyone: off
    // the stage at once, freed a few nodes a frame from the frame after.
    void dropPaginationMenu();
    void takeDown(eng::Node* node);
    void createBall();
    // A new result animator in the old one's place (the scene, z-order 20, without one).
    void createScoreResultAnimator();
    // Bowler back to his waiting pose, striker to his idle stance, umpire to rest.
    void resetCharacterAnimations(bool strikerToDefaultPose);
    // The duck's actions stop and it leaves the scene.
    void stopAndRemoveDuck();
    // "pauseMatchNotification": the app went to the background.
    void pauseMatchEvent(eng::EventCustom* event);
    // The scene's nodes are gone (it left the stage): drop the pointers.
    void forgetNodes();
    // Whether an out banner's out point offers the regain of the wicket.
    bool shouldOfferRegainWicket();
    // The striker has flair and the level allows flair shots.
    bool strikerMayStep() const;
    int partialOversBowled() const;
    // Quit and replay share this: nothing while the splash or a pager is up or the match has ended.
    bool stopMatchFromPauseMenu();
    // The pause items and the HUD on them, built anew.
    void rebuildPauseButtonsAndHud();
    // The match is in play again: not ended, paused, forfeited or waiting on a ball.
    void clearPlayFlags();

    std::vector<eng::EventListenerCustom*> _listeners;
    std::unique_ptr<MatchWarmUp> _warmUp;
    float _warmUpSeconds = 0.0f;  // since the scene entered, as the warm-up counts its frames
    bool _tapMenuEnabled = false;
};
