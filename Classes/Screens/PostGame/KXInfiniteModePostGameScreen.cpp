/*
 * Shows the outcome of an endless partnership and pays its dollars before leaving.
 * createFromContext makes the screen and hands the model to showResults, which fills the labels
 * and submits the score. Either button enters startPayout, which pays and schedules the coin
 * flight; timers and callbacks then carry control through rewardAnimCompleted, an interstitial if
 * one opens, showNextScreen and leave. toMainMenu remembers which button was pressed, while
 * rewardCompleted and the base class's payout state hold off repeated completions.
 */
#include "Classes/Screens/PostGame/KXInfiniteModePostGameScreen.h"

#include "Classes/PresentationModels/KXPostGameScreenModel.h"
#include "Classes/Screens/KXLayoutManager.h"
#include "Classes/Screens/PostGame/PostGameLayoutElements.h"
#include "Classes/Screens/Widgets/KXSkeletonAnimation.h"
#include "KX-Common/DataModels/MatchEndData.h"
#include "KX-Common/KXCommonController.h"
#include "KX-Common/Utilities/KXHelper.h"
#include "KX-Common/Utilities/ScreenState.h"
#include "KX-Engine/Classes/KX-Engine/EngineEntities/BattingStats.h"
#include "KX-Engine/Classes/KX-Engine/EngineEntities/Player.h"
#include "engine/CallFunc.h"
#include "engine/DataTree.h"
#include "engine/DelayTime.h"
#include "engine/LayerColor.h"
#include "engine/Sequence.h"

namespace layout = LayoutElements::infinite_mode_post_game_screen;

namespace {

// Timer keys: unscheduling the flight and asking whether the way out is scheduled work only with
// the same key the step was scheduled under.
constexpr const char* kFlyStep = "playRewardCollectionAnimation";
constexpr const char* kAdsStep = "openAdsScreenIfAvailable";
constexpr const char* kLeaveStep = "showNextScreen";
constexpr const char* kTavinStep = "animateTavinAvatarWithDelay";
constexpr int kAvatarZOrder = 2;

// A missing list, an index past its end, a missing player or stats and a negative score all read
// as 0, so the labels always get a number.
unsigned batsmanRuns(eng::Array* batsmen, size_t index) {
    if (!batsmen || index >= batsmen->count()) return 0;
    auto* player = batsmen->at<Player>(index);
    BattingStats* stats = player ? player->getBattingStats() : nullptr;
    return stats && stats->getScore() > 0 ? static_cast<unsigned>(stats->getScore()) : 0;
}

}  // namespace

bool KXInfiniteModePostGameScreen::prepareScreen(const ScreenContext& context) {
    if (!KXPostGameScreen::prepareScreen(context)) return false;
    // std::get throws when the context holds another kind of arguments; createFromContext looks
    // them up first and makes no screen without them.
    partnershipsPlayed = std::get<PostGameArguments>(context.arguments).partnershipsPlayed;
    addCurrencyFunc = context.services.addCurrency;
    return true;
}

KXBaseLayer::ScreenButtons KXInfiniteModePostGameScreen::screenButtons() {
    return {{kReplayButton, handler(&KXInfiniteModePostGameScreen::playAgainButtonPressCallback)},
            {kMainMenuButton, handler(&KXInfiniteModePostGameScreen::mainMenuButtonPressCallback)},
            // Never shown: the leaderboards are not offered from here.
            {kLeaderboardsButton, [](eng::Ref*) {}}};
}

void KXInfiniteModePostGameScreen::screenStarted() {
    if (eng::Node* leaderboards = getElement(kLeaderboardsButton)) leaderboards->setVisible(false);
    addSpineAvatars();
}

void KXInfiniteModePostGameScreen::addSpineAvatars() {
    const eng::Size area = ScreenState::getInstance()->getVisibleSize(false);
    const std::string json = std::string(kAvatarSkeleton) + ".json";
    const std::string atlas = std::string(kAvatarSkeleton) + ".atlas";
    if (KXSkeletonAnimation* orsel = KXSkeletonAnimation::create(json, atlas, 1.0f)) {
        // The two x factors add up to 1, so the avatars stand mirrored about the middle: on a
        // width of 1000 Orsel is at 271 and Tavin at 729.
        orsel->setPosition(0.271f * area.width, 0.678f * area.height);
        orsel->setScale(0.54f);
        safeAreaLayer->addChild(orsel, kAvatarZOrder);
        orsel->setSkin("Orsel");
        orsel->setAnimation(0, "idle", true);
    }
    if (KXSkeletonAnimation* tavin = KXSkeletonAnimation::create(json, atlas, 1.0f)) {
        tavin->setPosition(0.729f * area.width, 0.678f * area.height);
        // The negative x scale flips the shared skeleton so that Tavin faces the other way.
        tavin->setScaleX(-0.54f);
        tavin->setScaleY(0.54f);
        // The delayed step finds the avatar again by this name instead of keeping a pointer to it.
        tavin->setName(kTavinAvatarName);
        safeAreaLayer->addChild(tavin, kAvatarZOrder);
        tavin->setSkin("Tavin");
        // Tavin's idle loop starts 0.7 seconds after Orsel's, so the two do not move in step.
        scheduleOnce([this](float dt) { animateTavinAvatarWithDelay(dt); }, 0.7f, kTavinStep);
    }
}

void KXInfiniteModePostGameScreen::animateTavinAvatarWithDelay(float) {
    if (auto* tavin = dynamic_cast<eng::SkeletonAnimation*>(safeAreaLayer->getChildByName(kTavinAvatarName)))
        tavin->setAnimation(0, "idle", true);
}

void KXInfiniteModePostGameScreen::showResults(KXPostGameScreenModel* shown) {
    // Once: the leaderboard gets the score a single time.
    if (!keepModel(shown)) return;
    // The match data may be null: the batsmen and overs then read 0 and the total comes from the
    // model itself.
    MatchEndData* end = model->getMatchEndData();
    if (eng::Node* record = getElement(kNewHighScoreLabel)) record->setVisible(end && end->getIsNewHighScoreAchieved());
    eng::Array* batsmen = end ? end->getBatsmenList() : nullptr;
    // The order of the list decides whose runs these are: entry 0 is shown for Orsel, entry 1 for
    // Tavin.
    setLabelText(layout::label_orsel_score, std::to_string(batsmanRuns(batsmen, 0)));
    setLabelText(layout::label_tavin_score, std::to_string(batsmanRuns(batsmen, 1)));
    const unsigned score = end ? end->getMatchScore() : model->getMatchScore();
    const unsigned balls = end ? end->getBallsPlayed() : 0;
    setLabelText(layout::label_total_runs, "TOTAL RUNS: " + std::to_string(score));
    // Six balls make an over and the rest follows the point: 15 balls read "2.3", 12 balls "2.0".
    setLabelText(layout::label_overs, "OVERS: " + std::to_string(balls / 6) + "." + std::to_string(balls % 6));
    setLabelText(layout::label_dollars_earned_value, std::to_string(model->getBaseReward()));
    KX::Helper::submitLeaderboardsScore(static_cast<int32_t>(score));
}

unsigned KXInfiniteModePostGameScreen::reward() const { return model ? model->getBaseReward() : 0; }

void KXInfiniteModePostGameScreen::startPayout(bool mainMenu) {
    // The first press, whatever the amount, is the only one that counts.
    if (!beginPayout()) return;
    // Set after the gate above, so a later press of the other button cannot change the
    // destination.
    toMainMenu = mainMenu;
    // The shell's model takes the reward off what the save owes in the same write.
    if (reward() > 0 && model && model->paysRewards())
        payThroughModel(OwedRewards::Kind::Base, reward());
    else if (addCurrencyFunc && reward() > 0)
        addCurrencyFunc(reward());
    // Scheduled for a reward of 0 as well: the first step then ends the flight itself and the
    // screen still leaves.
    scheduleFlight([this](float dt) { playRewardCollectionAnimation(dt); }, kFlyStep, kFlight);
}

void KXInfiniteModePostGameScreen::playAgainButtonPressCallback(eng::Ref*) { startPayout(false); }

void KXInfiniteModePostGameScreen::mainMenuButtonPressCallback(eng::Ref*) { startPayout(true); }

void KXInfiniteModePostGameScreen::playRewardCollectionAnimation(float) {
    if (reward() == 0) {
        // Without coins no arrival would end the flight, so the timer and the flight are dropped
        // and completion is called directly with null.
        unschedule(kFlyStep);
        flights.abandoned(kFlight);
        rewardAnimCompleted(nullptr);
        return;
    }
    eng::Node* panel = getElement(layout::PANEL_Partnership_White);
    flyDollar(getElement(layout::ICON_Dollar), panel ? panel->getLocalZOrder() : 0, SCREEN_INFINITE_POST_GAME, kFlight);
}

void KXInfiniteModePostGameScreen::rewardAnimCompleted(eng::EventCustom* event) {
    // The claim comes first, so the base class handles a claimed event even when the other two
    // checks stop this stage.
    if (!claimCompletion(event) || !isPayoutStarted() || rewardCompleted) return;
    // The way out waits until the save holds the reward.
    if (waitsForPayment([this] { rewardAnimCompleted(nullptr); })) return;
    // Set only after the wait: the deferred call enters this method again and would be turned away
    // if the flag were already up.
    rewardCompleted = true;
    scheduleOnce([this](float dt) { openAdsScreenIfAvailable(dt); }, kLeaveDelay, kAdsStep);
}

// Exactly one side schedules the way out: this method when there is no delegate or it returns
// false, otherwise the close callback.
void KXInfiniteModePostGameScreen::openAdsScreenIfAvailable(float) {
    const bool shown = ads && ads(ADVERTISEMENT_TYPE_INTERSTITIAL, [this](bool w) { onInterstitialAdClose(w); });
    if (!shown) scheduleOnce([this](float dt) { showNextScreen(dt); }, kLeaveDelay, kLeaveStep);
}

// Leaves whether or not the ad was watched. A second close during the delay finds the step
// scheduled and adds nothing.
void KXInfiniteModePostGameScreen::onInterstitialAdClose(bool) {
    if (!isScheduled(kLeaveStep)) scheduleOnce([this](float dt) { showNextScreen(dt); }, kLeaveDelay, kLeaveStep);
}

void KXInfiniteModePostGameScreen::showNextScreen(float) {
    if (hasLeft()) return;
    // Logged before leave, since the screen may be closed during that call. A replay logs nothing
    // here.
    if (toMainMenu) firebasePartnershipEndEvent();
    leave(toMainMenu);
}

void KXInfiniteModePostGameScreen::firebasePartnershipEndEvent() {
    MatchEndData* end = model ? model->getMatchEndData() : nullptr;
    KXCommonController::getInstance()->logPartnershipEndEvent("Main_Menu", end && end->getIsNewHighScoreAchieved(),
                                                              reward(), end ? end->getWicketsFallen() : 0,
                                                              oversText(end ? end->getBallsPlayed() : 0));
}

UIOverlay* KXInfiniteModePostGameScreen::createFromContext(const ScreenContext& context) {
    const auto* arguments = screenArguments<PostGameArguments>(context, "KXInfiniteModePostGameScreen::create");
    if (!arguments) return nullptr;
    auto* screen = makeScreen<KXInfiniteModePostGameScreen>(SCREEN_INFINITE_POST_GAME, context);
    if (!screen) return nullptr;
    // Shown once the screen is made, because the results are written into its elements. Without a
    // model the screen is still returned, with a reward of 0.
    if (arguments->model) screen->showResults(arguments->model);
    return screen;
}
