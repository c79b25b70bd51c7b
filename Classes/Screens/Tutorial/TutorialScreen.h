#pragma once
// The scene of the very first launch: a scripted two-ball match of the level
// "TUTORIAL" on the real match scene, with a narrative card before the first
// ball and after the last; the welcome card's tap sends the bowler in (the
// steps of the pre-game popup and the appreciation card are kept, but no
// step of the flow leads to them). The tutorial forces both deliveries and
// their results, stops each ball at a fixed frame and shows a panel that
// points at the hit button to tap; the ball goes on only on that tap. Nine
// custom events advance its state machine, one step each whatever the event.
//
// Its end stores "isTutorialPlayed" and hands over to the shell flow: a new
// shell scene with the home screen and the challenge selection over it. A
// tutorial left before its end runs again from its beginning at the next
// launch; its match is booked at most once, even when an earlier run was
// killed between the booking and the end card.
//
// It is a step of the shell's own flow (the catalogues, the teams, the match
// start, the overlay stack and the flow after it), so it is made with the
// shell controller that runs it and reaches the shell only through it.
#include <array>
#include <string>

#include "Classes/KXShellController.h"
#include "Classes/Screens/NavigationData.h"
#include "Classes/Screens/ScreenName.h"
#include "engine/Scene.h"

namespace eng {
class EventCustom;
class EventListenerCustom;
}  // namespace eng

class GamePlay;
class UIOverlay;

class TutorialScreen : public eng::Scene {
public:
    static constexpr const char* kLevelId = "TUTORIAL";
    static constexpr int kMatchLayerTag = 4;
    static constexpr int kCardTag = 1;
    static constexpr int kPreGamePopupTag = 2;
    static constexpr int kHitPanelTag = 10;
    static constexpr int kOverlayZOrder = 2147483646;
    static constexpr int kFirstBowlCode = 1232;
    static constexpr int kFirstForcedResult = 3;
    static constexpr int kSecondBowlCode = 1222;
    static constexpr int kSecondForcedResult = 6;
    static constexpr const char* kRightPanelPicture = "GameIntro/PANEL_Tutorial_HitR.png";
    static constexpr const char* kLeftPanelPicture = "GameIntro/PANEL_Tutorial_HitL.png";
    static constexpr const char* kMusic = "menu_music_loop.mp3";
    static constexpr float kMusicFadeSeconds = 3.0f;
    static constexpr unsigned kUnlockedChallenges = 1;
    // The nine events, in the order of their listeners' priorities 8 to 16.
    static constexpr int kEventCount = 9;
    static constexpr int kFirstEventPriority = 8;
    static const char* const kEventNames[kEventCount];

    // A new autoreleased tutorial scene run by the shell, or null when its
    // initialisation fails.
    static TutorialScreen* create(KXShellController* shell);
    ~TutorialScreen() override;
    using eng::Scene::init;
    bool init(KXShellController* shell);

    // Tutorial mode on, the listeners added, the match started.
    void onEnter() override;
    // The listeners removed, every child gone.
    void onExit() override;

    KXShellController::FuncLogFlurryEvent getFuncLogFlurryEvent() const { return funcLogFlurryEvent; }
    void setFuncLogFlurryEvent(KXShellController::FuncLogFlurryEvent function) {
        funcLogFlurryEvent = std::move(function);
    }

    // The one handler of the nine events: the step of the current state.
    void changeGameIntroState(eng::EventCustom* event);
    void startGameplay();
    void showWelcomeIntroLayer();
    // False when no popup could be made; the tutorial then goes on without it.
    bool showPreGamePopup();
    void showHitToRightOverly();
    void showHitToLeftOverlay();
    void showAppreciationIntroLayer();
    void showEndIntroLayer();
    void replaceSceneTutorialEnd();
    void initiatePostTutorialUIFlow();
    // The pre-game popup's navigation: whatever the target, the tutorial goes on.
    void preGameScreenButtonPressed(UIOverlay* source, ScreenName target, const NavigationData& data);
    void addEventListeners();
    void removeEventListeners();

    int getState() const { return state; }
    int getCorrectHitCount() const { return correctHitCount; }
    GamePlay* getMatchLayer() const { return matchLayer; }
    // Whether an earlier run booked this tutorial's match without reaching its end.
    bool isMatchBookedBefore() const { return matchBookedBefore; }

private:
    friend struct eng::Construction;
    TutorialScreen() = default;

    void logPublisherEvent(const char* action);
    // Both hit buttons take taps or not; the defend button is left alone.
    void setHitButtonsEnabled(bool enabled);
    // The forced row of the bowl code on the match scene's ball.
    void setDelivery(int bowlCode, int forcedResult);
    // A hit panel at the top centre of the playing area; the tap controls fade in.
    void showHitPanel(const char* picture);
    // The panel off, the hit buttons disabled and the tap controls faded out.
    void closeHitPanel();
    // A card of the stage at the tutorial's card place; false when it cannot be made.
    bool showCard(int stage, bool withAnalytics);
    // The pre-game popup through its screen row; null, with a log line, while
    // no screen can be made for it.
    UIOverlay* makePreGamePopup();

    int state = 0;
    int correctHitCount = 0;
    GamePlay* matchLayer = nullptr;
    std::array<eng::EventListenerCustom*, kEventCount> listeners{};
    KXShellController::FuncLogFlurryEvent funcLogFlurryEvent;
    bool matchBookedBefore = false;
    KXShellController* shellController = nullptr;  // lives for the whole run
};
