#pragma once
// The endless partnership's result: both batsmen idling, each one's runs,
// the total, the overs, a new high score and the dollars earned; the total
// goes to the leaderboard once. Play again or main menu pays the dollars at
// once, flies them to the currency display, offers an interstitial and
// leaves with "restart" or "next".
#include "Classes/Screens/PostGame/KXPostGameScreen.h"
#include "Classes/Screens/PostGame/PostGameLayoutElements.h"

namespace eng {
class SkeletonAnimation;
}

class KXInfiniteModePostGameScreen : public KXPostGameScreen {
public:
    static constexpr const char* kNewHighScoreLabel =
        LayoutElements::infinite_mode_post_game_screen::is_new_highscore_label;
    static constexpr const char* kReplayButton = LayoutElements::infinite_mode_post_game_screen::BTN_Game_Replay;
    static constexpr const char* kMainMenuButton = LayoutElements::infinite_mode_post_game_screen::MainMenu;
    static constexpr const char* kLeaderboardsButton = LayoutElements::infinite_mode_post_game_screen::BTN_Leaderboards;
    static constexpr const char* kFlight = "reward_anim";
    static constexpr const char* kAvatarSkeleton = "ani_avatarSpine";
    static constexpr const char* kTavinAvatarName = "TavinSpine";

    // The table's factory: the booked match's model shown at once, paid through the shell.
    static UIOverlay* createFromContext(const ScreenContext& context);
    ~KXInfiniteModePostGameScreen() override = default;

    void rewardAnimCompleted(eng::EventCustom* event) override;
    void showResults(KXPostGameScreenModel* model) override;
    void setAddCurrencyCallbacks(std::function<void(unsigned)> addCurrency) override {
        addCurrencyFunc = std::move(addCurrency);
    }

    void playAgainButtonPressCallback(eng::Ref* sender);
    void mainMenuButtonPressCallback(eng::Ref* sender);
    void animateTavinAvatarWithDelay(float dt);
    void playRewardCollectionAnimation(float dt);
    void openAdsScreenIfAvailable(float dt);
    void showNextScreen(float dt);
    void onInterstitialAdClose(bool watched);
    void addSpineAvatars();
    void firebasePartnershipEndEvent();

    unsigned getPartnershipsPlayed() const { return partnershipsPlayed; }
    bool getToMainMenu() const { return toMainMenu; }

protected:
    bool prepareScreen(const ScreenContext& context) override;
    ScreenButtons screenButtons() override;
    void screenStarted() override;
    BackKey backKey() override {
        return {kMainMenuButton, true, handler(&KXInfiniteModePostGameScreen::mainMenuButtonPressCallback)};
    }

private:
    friend struct eng::Construction;
    KXInfiniteModePostGameScreen() = default;

    void startPayout(bool mainMenu);
    unsigned reward() const;

    unsigned partnershipsPlayed = 0;
    std::function<void(unsigned)> addCurrencyFunc;
    bool toMainMenu = false;
    bool rewardCompleted = false;
};
