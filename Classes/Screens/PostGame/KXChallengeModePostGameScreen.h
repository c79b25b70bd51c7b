#pragma once
// The challenge result: the level's best, what the match achieved, the
// stumps animation and, once its stars part is over, the reward panels, the
// navigation buttons and the double-reward offer. Next or Replay pays the
// rewards in three stages (first-time bonus, performance bonus, base
// reward), each flown to the currency display, offers an interstitial and
// leaves with "next" or "restart". A watched video doubles every reward
// before it is paid.
//
// Results in KXChallengeModePostGameScreen.cpp, the payout in
// KXChallengeModePostGameScreenPayout.cpp.
#include <string>

#include "Classes/Screens/PostGame/KXPostGameScreen.h"
#include "Classes/Screens/PostGame/PostGameLayoutElements.h"
#include "Classes/UserDataManager/OwedRewards.h"
#include "KX-Common/DataModels/LevelEnums.h"

namespace eng {
class Label;
struct SkeletonEvent;
}  // namespace eng
class CLevelData;
class PostGameSpineAnimator;

class KXChallengeModePostGameScreen : public KXPostGameScreen {
public:
    static constexpr const char* kGameOverPanel = LayoutElements::challenge_mode_post_game_screen::Panel_Gameover;
    static constexpr const char* kCalculatingLabel =
        LayoutElements::challenge_mode_post_game_screen::calculating_results_label;
    static constexpr const char* kDoubleRewardPanel =
        LayoutElements::challenge_mode_post_game_screen::double_reward_panel;
    static constexpr const char* kNextButton = LayoutElements::challenge_mode_post_game_screen::BTN_NextScreen;
    static constexpr const char* kReplayButton = LayoutElements::challenge_mode_post_game_screen::BTN_Game_Replay;
    static constexpr const char* kDoubleRewardButton =
        LayoutElements::challenge_mode_post_game_screen::BTN_Double_Reward;
    static constexpr const char* kSkipButton = LayoutElements::challenge_mode_post_game_screen::BTN_Skip;
    static constexpr const char* kFirstTimeFlight = "first_time_reward_anim";
    static constexpr const char* kPerformanceFlight = "performance_reward_anim";
    static constexpr const char* kMatchFeeFlight = "match_fee_anim";
    static constexpr const char* kDoublingSkeleton = "ani_collectCurrency";
    static constexpr const char* kDoublingEvent = "ani_change_amount";
    static constexpr float kValuesRevealDelay = 2.6f;

    // The table's factory: the booked match's model shown at once; announces the change of
    // screen ("shellScreenHop") when it is made.
    static UIOverlay* createFromContext(const ScreenContext& context);
    ~KXChallengeModePostGameScreen() override;

    void showResults(KXPostGameScreenModel* model) override;
    void rewardAnimCompleted(eng::EventCustom* event) override;

    // The stumps animation's stars part is over: the panels show.
    void starAnimationCompleted();
    void setBestPerformanceLabel(unsigned best, unsigned score, bool isNewRecord);
    void setMatchEndAccomplishmentLabel(unsigned value);
    // Whether an animation started; stars outside 0 to 3 play none.
    bool setupStumpsAnimation(unsigned stars, unsigned previousStars);
    void populateRewards(unsigned base, unsigned performance, unsigned firstTime);
    void toggleTransitionPanelsVisibility(bool visible);
    void setNavigationButtonsVisibility(bool visible);
    void loadScreenAssets();
    void showValuesLabels(float dt);

    void nextButtonCallback(eng::Ref* sender);
    void replayButtonCallback(eng::Ref* sender);
    void doubleRewardButtonPressCallback(eng::Ref* sender);
    void skipButtonPressCallback(eng::Ref* sender);
    void videoRewardCallback(bool watched);
    void onInterstitialAdClose(bool watched);
    void baseRewardDoubled(int trackIndex, const eng::SkeletonEvent& event);
    void performanceRewardDoubled(int trackIndex, const eng::SkeletonEvent& event);
    void firstTimeBonusDoubled(int trackIndex, const eng::SkeletonEvent& event);
    void playFirstTimeRewardAnim(float dt);
    void playPerformanceRewardAnim(float dt);
    void playMatchFeeAnim(float dt);
    void showNextScreen(float dt);
    void playDoubleRewardAnimation();
    void firebaseChallengeEndEvent(const std::string& action);

    // The accomplishment's words after its figure for a level type; "" where none is shown.
    static std::string accomplishmentText(level_type type, unsigned value, bool& shown);

    PostGameSpineAnimator* getStumpsAnimator() const { return animator; }
    eng::Label* getBestLabel() const { return bestLabel; }
    eng::Label* getAccomplishmentLabel() const { return accomplishmentLabel; }
    int getRewardStage() const { return rewardStage; }
    bool getFirstTimeLayout() const { return firstTimeLayout; }
    bool getVideoWatched() const { return videoWatched; }
    const std::string& getStumpsAnimationName() const { return stumpsAnimation; }

protected:
    // Refuses the screen when its star animator cannot be made.
    bool prepareScreen(const ScreenContext& context) override;
    ScreenButtons screenButtons() override;
    void screenStarted() override;
    BackKey backKey() override {
        return {kNextButton, true, handler(&KXChallengeModePostGameScreen::nextButtonCallback)};
    }

private:
    friend struct eng::Construction;
    KXChallengeModePostGameScreen() = default;

    enum class Reward { Base, Performance, FirstTime };

    void startPayout(bool toNext);
    void pay(Reward reward, unsigned amount);
    static OwedRewards::Kind owedKindOf(Reward reward);
    // Whether the reward's stage has paid it.
    bool isPaid(Reward reward) const;
    void flyFromPanel(int firstTimePanel, int otherPanel, const char* id);
    void rewardDoubled(Reward reward, const eng::SkeletonEvent& event, const char* noModelLine);
    void doubleReward(Reward reward);
    unsigned rewardAmount(Reward reward) const;
    CLevelData* selectedLevel() const;
    eng::Node* rewardPanel(int index) const;

    PostGameSpineAnimator* animator = nullptr;
    eng::Label* bestLabel = nullptr;
    eng::Label* accomplishmentLabel = nullptr;
    int rewardStage = 0;
    bool leavingToNext = false;
    bool firstTimeLayout = false;
    bool videoWatched = false;
    bool offerClosed = false;
    bool finishing = false;
    std::string stumpsAnimation;
};
