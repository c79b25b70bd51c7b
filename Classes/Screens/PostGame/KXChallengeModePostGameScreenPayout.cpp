// The money flow of the challenge result: the double-reward offer, the three
// paid stages with their dollar flights, the interstitial and leaving.
#include "Classes/PresentationModels/KXPostGameScreenModel.h"
#include "Classes/Screens/KXLayoutManager.h"
#include "Classes/Screens/PostGame/KXChallengeModePostGameScreen.h"
#include "Classes/Screens/PostGame/PostGameLayoutElements.h"
#include "Classes/Screens/Widgets/KXSkeletonAnimation.h"
#include "KX-Common/Analytics/KXFlurryWrapper.h"
#include "KX-Common/DataModels/MatchEndData.h"
#include "KX-Common/KXCommonController.h"
#include "KX-Common/Utilities/GameManager.h"
#include "KX-Common/Utilities/KXHelper.h"
#include "KX-Common/Utilities/ScreenState.h"
#include "engine/CallFunc.h"
#include "engine/DataTree.h"
#include "engine/DelayTime.h"
#include "engine/LayerColor.h"
#include "engine/Log.h"
#include "engine/Sequence.h"

namespace layout = LayoutElements::challenge_mode_post_game_screen;

namespace {

constexpr const char* kFirstTimeStep = "playFirstTimeRewardAnim";
constexpr const char* kPerformanceStep = "playPerformanceRewardAnim";
constexpr const char* kMatchFeeStep = "playMatchFeeAnim";
constexpr const char* kLeaveStep = "showNextScreen";
constexpr int kDoublingZOrder = 2;

}  // namespace

void KXChallengeModePostGameScreen::pay(Reward reward, unsigned amount) {
    // A reward of 0 is paid too: the stage runs its course whatever it pays.
    payThroughModel(owedKindOf(reward), amount);
}

OwedRewards::Kind KXChallengeModePostGameScreen::owedKindOf(Reward reward) {
    switch (reward) {
        case Reward::FirstTime:
            return OwedRewards::Kind::FirstTime;
        case Reward::Performance:
            return OwedRewards::Kind::Performance;
        case Reward::Base:
            break;
    }
    return OwedRewards::Kind::Base;
}

bool KXChallengeModePostGameScreen::isPaid(Reward reward) const {
    // The stages pay in the order first-time, performance, base, each as the stage number passes it.
    switch (reward) {
        case Reward::FirstTime:
            return rewardStage >= 1;
        case Reward::Performance:
            return rewardStage >= 2;
        case Reward::Base:
            break;
    }
    return rewardStage >= 3;
}

void KXChallengeModePostGameScreen::startPayout(bool toNext) {
    // A second press, or the back key's delayed press, must not pay again.
    if (!beginPayout()) return;
    setNavigationButtonsVisibility(false);
    // The offer cannot be taken once the rewards are being paid.
    offerClosed = true;
    if (eng::Node* offer = getElement(kDoubleRewardPanel)) offer->setVisible(false);
    leavingToNext = toNext;
    scheduleFlight([this](float dt) { playFirstTimeRewardAnim(dt); }, kFirstTimeStep, kFirstTimeFlight);
    rewardStage = 1;
    pay(Reward::FirstTime, model ? model->getFirstTimeBonusReward() : 0);
}

void KXChallengeModePostGameScreen::nextButtonCallback(eng::Ref*) {
    if (isPayoutStarted()) return;
    startPayout(true);
    firebaseChallengeEndEvent("End_Continue");
}

void KXChallengeModePostGameScreen::replayButtonCallback(eng::Ref*) { startPayout(false); }

void KXChallengeModePostGameScreen::skipButtonPressCallback(eng::Ref* sender) {
    offerClosed = true;
    if (eng::Node* offer = getElement(kDoubleRewardPanel)) offer->setVisible(false);
    nextButtonCallback(sender);
}

void KXChallengeModePostGameScreen::doubleRewardButtonPressCallback(eng::Ref*) {
    if (isPayoutStarted() || offerClosed) return;
    firebaseChallengeEndEvent("2x_Reward_Tapped");
    bool shown = false;
    if (ads && KX::Helper::isInternetConnected() && GameManager::sharedGameManager()->_isVideoAvailable())
        shown = ads(ADVERTISEMENT_TYPE_REWARDED_VIDEO, [this](bool watched) { videoRewardCallback(watched); });
    if (!shown) {
        if (navigationCallback) navigationCallback(this, SCREEN_REWARD_CONFIRMATION, NavigationData());
        return;
    }
    if (!funcLogFlurryEvent) return;
    const char* first = "First_L1_Challenge_Complete_2xreward";
    if (KXFlurryWrapper::getInstance()->isEventAvailable(first)) {
        funcLogFlurryEvent(first, nullptr, false);
    } else {
        eng::Dictionary* parameters = eng::Dictionary::create();
        parameters->setObject(eng::String::createWithFormat("%u", unlockedChallenges()), "level_complete");
        funcLogFlurryEvent("Challenge_End2xreward", parameters, false);
    }
}

void KXChallengeModePostGameScreen::videoRewardCallback(bool watched) {
    offerClosed = true;
    if (eng::Node* offer = getElement(kDoubleRewardPanel)) offer->setVisible(false);
    videoWatched = watched;
    if (watched) playDoubleRewardAnimation();
}

void KXChallengeModePostGameScreen::playDoubleRewardAnimation() {
    using Listener = void (KXChallengeModePostGameScreen::*)(int, const eng::SkeletonEvent&);
    struct Doubling {
        Reward reward;
        Listener listener;
        int track;
        const char* animation;
    };
    const Doubling doublings[] = {
        {Reward::Base, &KXChallengeModePostGameScreen::baseRewardDoubled, 1, "double_reward_amount_slot_1"},
        {Reward::Performance, &KXChallengeModePostGameScreen::performanceRewardDoubled, 2,
         "double_reward_amount_slot_2"},
        {Reward::FirstTime, &KXChallengeModePostGameScreen::firstTimeBonusDoubled, 2, "double_reward_amount_slot_2"}};
    for (const Doubling& doubling : doublings) {
        if (rewardAmount(doubling.reward) == 0) continue;
        KXSkeletonAnimation* skeleton = KXSkeletonAnimation::create(std::string(kDoublingSkeleton) + ".json",
                                                                    std::string(kDoublingSkeleton) + ".atlas", 1.0f);
        if (skeleton) {
            skeleton->setPosition(safeAreaLayer->convertToNodeSpace(ScreenState::getInstance()->getVisibleCenter()));
            safeAreaLayer->addChild(skeleton, kDoublingZOrder);
            const Listener listener = doubling.listener;
            skeleton->setCustomEventListener(
                [this, listener](int track, const eng::SkeletonEvent& event) { (this->*listener)(track, event); });
        }
        // A watched video is owed its doubling even when its animation cannot play.
        if (!skeleton || !skeleton->setAnimation(doubling.track, doubling.animation, false))
            doubleReward(doubling.reward);
    }
    firebaseChallengeEndEvent("2x_Reward_Earned");
}

unsigned KXChallengeModePostGameScreen::rewardAmount(Reward reward) const {
    if (!model) return 0;
    switch (reward) {
        case Reward::Base:
            return model->getBaseReward();
        case Reward::Performance:
            return model->getPerformanceBonusReward();
        case Reward::FirstTime:
            return model->getFirstTimeBonusReward();
    }
    return 0;
}

namespace {
const char* const kNoModelLine = "FATAL ERROR: Presentation Model is null [KXChallengeModePostGameScreen]";
}  // namespace

void KXChallengeModePostGameScreen::baseRewardDoubled(int, const eng::SkeletonEvent& event) {
    rewardDoubled(Reward::Base, event, kNoModelLine);
}

void KXChallengeModePostGameScreen::performanceRewardDoubled(int, const eng::SkeletonEvent& event) {
    rewardDoubled(Reward::Performance, event, kNoModelLine);
}

void KXChallengeModePostGameScreen::firstTimeBonusDoubled(int, const eng::SkeletonEvent& event) {
    rewardDoubled(Reward::FirstTime, event,
                  "FATAL ERROR: KXChallengeModePostGameScreen::firstTimeBonusDoubled failed! m_ptrPresentationModel "
                  "is null");
}

void KXChallengeModePostGameScreen::rewardDoubled(Reward reward, const eng::SkeletonEvent& event,
                                                  const char* noModelLine) {
    // Only the skeleton's change event doubles, once the model is there.
    if (event.name != kDoublingEvent) return;
    if (!model) {
        eng::log("%s", noModelLine);
        return;
    }
    doubleReward(reward);
}

void KXChallengeModePostGameScreen::doubleReward(Reward reward) {
    if (!model) return;
    // What the save still owes grows with a reward whose stage has not paid
    // yet; a stage already paid keeps what it paid.
    if (!isPaid(reward)) model->rewardRaised(owedKindOf(reward), rewardAmount(reward));
    switch (reward) {
        case Reward::Base:
            model->setBaseReward(model->getBaseReward() * 2);
            setLabelText(firstTimeLayout ? layout::panel_3_value_label : layout::panel_5_value_label,
                         std::to_string(model->getBaseReward()));
            break;
        case Reward::Performance:
            model->setPerformanceBonusReward(model->getPerformanceBonusReward() * 2);
            setLabelText(firstTimeLayout ? layout::panel_2_value_label : layout::panel_4_value_label,
                         std::to_string(model->getPerformanceBonusReward()));
            break;
        case Reward::FirstTime:
            model->setFirstTimeBonusReward(model->getFirstTimeBonusReward() * 2);
            if (firstTimeLayout)
                setLabelText(layout::panel_1_value_label, std::to_string(model->getFirstTimeBonusReward()));
            break;
    }
}

void KXChallengeModePostGameScreen::flyFromPanel(int firstTimePanel, int otherPanel, const char* id) {
    const int panel = firstTimeLayout ? firstTimePanel : otherPanel;
    eng::Node* gameOver = getElement(kGameOverPanel);
    char cash[32];
    std::snprintf(cash, sizeof cash, "panel%d_cash_sp", panel);
    flyDollar(getElement(cash), gameOver ? gameOver->getLocalZOrder() : 0, SCREEN_CHALLENGE_POST_GAME, id);
}

void KXChallengeModePostGameScreen::playFirstTimeRewardAnim(float) {
    if (firstTimeLayout) {
        flyFromPanel(1, 1, kFirstTimeFlight);
        return;
    }
    unschedule(kFirstTimeStep);
    flights.abandoned(kFirstTimeFlight);
    rewardAnimCompleted(nullptr);
}

void KXChallengeModePostGameScreen::playPerformanceRewardAnim(float) { flyFromPanel(2, 4, kPerformanceFlight); }

void KXChallengeModePostGameScreen::playMatchFeeAnim(float) { flyFromPanel(3, 5, kMatchFeeFlight); }

void KXChallengeModePostGameScreen::rewardAnimCompleted(eng::EventCustom* event) {
    // Another screen's coins landing is no stage of this payout.
    if (!claimCompletion(event)) return;
    if (rewardStage == 0) return;
    // The next stage, or the way out, waits until the save holds what was paid.
    if (waitsForPayment([this] { rewardAnimCompleted(nullptr); })) return;
    const bool performance = model && model->getPerformanceBonusReward() > 0;
    const bool base = model && model->getBaseReward() > 0;
    if (rewardStage == 1) {
        rewardStage = 2;
        if (performance) {
            scheduleFlight([this](float dt) { playPerformanceRewardAnim(dt); }, kPerformanceStep, kPerformanceFlight);
            pay(Reward::Performance, model->getPerformanceBonusReward());
            return;
        }
    }
    if (rewardStage == 2) {
        rewardStage = 3;
        if (base) {
            scheduleFlight([this](float dt) { playMatchFeeAnim(dt); }, kMatchFeeStep, kMatchFeeFlight);
            pay(Reward::Base, model->getBaseReward());
            return;
        }
    }
    if (finishing) return;
    finishing = true;
    bool shown = false;
    if (!videoWatched && ads)
        shown = ads(ADVERTISEMENT_TYPE_INTERSTITIAL, [this](bool w) { onInterstitialAdClose(w); });
    if (!shown) scheduleOnce([this](float dt) { showNextScreen(dt); }, kLeaveDelay, kLeaveStep);
}

void KXChallengeModePostGameScreen::onInterstitialAdClose(bool) {
    if (!isScheduled(kLeaveStep)) scheduleOnce([this](float dt) { showNextScreen(dt); }, kLeaveDelay, kLeaveStep);
}

void KXChallengeModePostGameScreen::showNextScreen(float) {
    if (leavingToNext) KXCommonController::getInstance()->setPreChallengeUpgradeDone(false);
    leave(leavingToNext);
}

void KXChallengeModePostGameScreen::firebaseChallengeEndEvent(const std::string& action) {
    MatchEndData* end = model ? model->getMatchEndData() : nullptr;
    KXCommonController::getInstance()->logChallengeEndEvent(action, end ? end->getWicketsFallen() : 0,
                                                            oversText(end ? end->getBallsPlayed() : 0));
}
