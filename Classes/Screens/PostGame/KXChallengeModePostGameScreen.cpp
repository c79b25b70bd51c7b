#include "Classes/Screens/PostGame/KXChallengeModePostGameScreen.h"

#include "Classes/KXShellController.h"
#include "Classes/LevelManager/CLevelData.h"
#include "Classes/LevelManager/CLevelDataManager.h"
#include "Classes/PresentationModels/KXPostGameScreenModel.h"
#include "Classes/Screens/KXLayoutManager.h"
#include "Classes/Screens/PostGame/PostGameLayoutElements.h"
#include "Classes/Screens/PostGame/PostGameSpineAnimator.h"
#include "KX-Common/KXCommonController.h"
#include "KX-Common/Utilities/KXHelper.h"
#include "KX-Common/Utilities/support.h"
#include "engine/DataTree.h"
#include "engine/Director.h"
#include "engine/EventDispatcher.h"
#include "engine/FadeIn.h"
#include "engine/Label.h"
#include "engine/LayerColor.h"
#include "engine/Log.h"
#include "engine/Menu.h"

namespace layout = LayoutElements::challenge_mode_post_game_screen;

namespace {

constexpr int kAnimatorZOrder = 998;
constexpr int kResultZOrder = 999;
constexpr int kPanelCount = 5;
constexpr const char* kValuesStep = "showValuesLabels";
constexpr const char* kTitleLabels[kPanelCount] = {layout::panel_one_title_label, layout::panel_two_title_label,
                                                   layout::panel_three_title_label, layout::panel_four_title_label,
                                                   layout::panel_five_title_label};

std::string panelName(const char* format, int index) {
    char name[32];
    std::snprintf(name, sizeof name, format, index);
    return name;
}

std::string valueLabel(int index) { return panelName("panel_%d_value_label", index); }

std::string copyText(const char* id) { return KXCommonController::getInstance()->getTextFromCopyData(id); }

}  // namespace

KXChallengeModePostGameScreen::~KXChallengeModePostGameScreen() {
    if (KXShellController* shell = KXShellController::getExistingInstance()) shell->clearUnlockedItemsQueue();
}

bool KXChallengeModePostGameScreen::prepareScreen(const ScreenContext& context) {
    if (!KXPostGameScreen::prepareScreen(context)) return false;
    animator = PostGameSpineAnimator::create();
    return animator != nullptr;
}

KXBaseLayer::ScreenButtons KXChallengeModePostGameScreen::screenButtons() {
    return {{kNextButton, handler(&KXChallengeModePostGameScreen::nextButtonCallback)},
            {kReplayButton, handler(&KXChallengeModePostGameScreen::replayButtonCallback)},
            {kDoubleRewardButton, handler(&KXChallengeModePostGameScreen::doubleRewardButtonPressCallback)},
            {kSkipButton, handler(&KXChallengeModePostGameScreen::skipButtonPressCallback)}};
}

void KXChallengeModePostGameScreen::screenStarted() {
    blockTouchesToLowerLayers(true);
    eng::Node* panel = getElement(kGameOverPanel);
    if (!panel) panel = safeAreaLayer;
    animator->setPosition(panel->getContentSize().width / 2, 0);
    animator->setAnchorPoint(eng::Vec2(0.5f, 0.5f));
    panel->addChild(animator, kAnimatorZOrder);
    animator->setStarAnimCompletedCallback([this] { starAnimationCompleted(); });
    loadScreenAssets();
    toggleTransitionPanelsVisibility(false);
}

void KXChallengeModePostGameScreen::loadScreenAssets() {
    if (eng::Node* offer = getElement(kDoubleRewardPanel)) offer->setVisible(false);
}

CLevelData* KXChallengeModePostGameScreen::selectedLevel() const {
    // Fetched through the shell each time: the level objects may have been rebuilt.
    KXShellController* shell = KXShellController::getExistingInstance();
    CLevelDataManager* levels = shell ? shell->getLevelDataControllerObject() : nullptr;
    return levels ? levels->getSelectedChallengeModel() : nullptr;
}

eng::Node* KXChallengeModePostGameScreen::rewardPanel(int index) const {
    return getElement(panelName("Panel_Reward_%d", index));
}

void KXChallengeModePostGameScreen::showResults(KXPostGameScreenModel* shown) {
    if (!keepModel(shown)) return;
    if (eng::Node* calculating = getElement(kCalculatingLabel)) {
        calculating->removeFromParent();
        elements->removeObjectForKey(kCalculatingLabel);
    }
    CLevelData* level = selectedLevel();
    setBestPerformanceLabel(level ? level->getPersonalBest() : 0, model->getMatchScore(), model->getIsNewRecord());
    setMatchEndAccomplishmentLabel(model->getMatchScore());
    bool playing = false;
    if (level) {
        playing = setupStumpsAnimation(level->getStarsEarned(), level->getPreviousStarsEarned());
        level->updateStarsPreviousEarned(level->getStarsEarned());
    }
    populateRewards(model->getBaseReward(), model->getPerformanceBonusReward(), model->getFirstTimeBonusReward());
    // Without its animation no "Star_ani_end" would come: the player still needs the panels and a way on.
    if (!playing) starAnimationCompleted();
}

void KXChallengeModePostGameScreen::setBestPerformanceLabel(unsigned best, unsigned, bool isNewRecord) {
    char text[32];
    std::snprintf(text, sizeof text, "BEST %u", best);
    bestLabel = createLabel(isNewRecord ? "NEW RECORD!" : text, FONT_SIZE_TITLE_3, FONT_STYLE_3, eng::Color3B::WHITE,
                            KXLayoutManager::kLabelFont);
    if (!bestLabel) return;
    const eng::Size area = safeAreaLayer->getContentSize();
    bestLabel->setPosition(0.5f * area.width, 0.215f * area.height);
    bestLabel->setAnchorPoint(eng::Vec2(0.5f, 0.5f));
    safeAreaLayer->addChild(bestLabel, kResultZOrder);
}

std::string KXChallengeModePostGameScreen::accomplishmentText(level_type type, unsigned value, bool& shown) {
    shown = true;
    std::string figure = std::to_string(value);
    switch (type) {
        case LEVEL_TYPE_SLOG:
        case LEVEL_TYPE_TIME_ATTACK:
            return figure + " RUNS";
        case LEVEL_TYPE_SURVIVE:
            return figure + " WICKETS REMAINING";
        case LEVEL_TYPE_CHASE:
        case LEVEL_TYPE_INDIVIDUAL_SLOG_BOTH:
        case LEVEL_TYPE_INDIVIDUAL_SLOG_QUARNE:
        case LEVEL_TYPE_INDIVIDUAL_SLOG_MENTRY:
        case LEVEL_TYPE_INDIVIDUAL_SLOG_EITHER:
            return figure + " BALLS";
        case LEVEL_TYPE_BOUNDARIES:
            return figure + " BOUNDARIES";
        case LEVEL_TYPE_SIXES:
        case LEVEL_TYPE_SIX_DERBY:
            return figure + " SIXES";
        case LEVEL_TYPE_CONSECUTIVE_BOUNDARIES:
            return figure + " CONSECUTIVE FOURS";
        case LEVEL_TYPE_CONSECUTIVE_SIXES:
            return figure + " CONSECUTIVE SIXES";
        case LEVEL_TYPE_NO_DOTS:
            return figure + " HITS";
        case LEVEL_TYPE_LAST_MAN_STANDING:
            return figure + (value == 1 ? "st " : value == 2 ? "nd " : value == 3 ? "rd " : "th ") + "PLACE";
        default:
            shown = false;
            return std::string();
    }
}

void KXChallengeModePostGameScreen::setMatchEndAccomplishmentLabel(unsigned value) {
    CLevelData* level = selectedLevel();
    if (!level) {
        eng::log("ERROR: Failed to get LevelData object for the match played.");
        return;
    }
    bool shown = false;
    const std::string text = accomplishmentText(level->getLevelType(), value, shown);
    if (!shown) return;
    accomplishmentLabel =
        createLabel(text, FONT_SIZE_BODY_XL, FONT_STYLE_3, eng::Color3B::WHITE, KXLayoutManager::kLabelFont);
    if (!accomplishmentLabel) return;
    const eng::Size area = safeAreaLayer->getContentSize();
    accomplishmentLabel->setPosition(0.5f * area.width, 0.445f * area.height);
    // Hangs well below that point.
    accomplishmentLabel->setAnchorPoint(eng::Vec2(0.5f, 5.5f));
    safeAreaLayer->addChild(accomplishmentLabel, kResultZOrder);
}

bool KXChallengeModePostGameScreen::setupStumpsAnimation(unsigned stars, unsigned previousStars) {
    switch (stars) {
        case 0:
            stumpsAnimation = "0 stumps";
            break;
        case 1:
            stumpsAnimation = "1 stump";
            break;
        case 2:
            stumpsAnimation = "2 stumps";
            break;
        case 3:
            stumpsAnimation = previousStars == 3 ? "3 stumps already" : "3 stumps";
            break;
        default:
            eng::log("ERROR: Unknown value passed to KXChallengeModePostGameScreen::setStumpsImage.");
            return false;
    }
    return animator && animator->playPostGameSpineAnimation(stumpsAnimation.c_str());
}

void KXChallengeModePostGameScreen::populateRewards(unsigned base, unsigned performance, unsigned firstTime) {
    firstTimeLayout = firstTime > 0;
    const std::string stars = std::to_string(model ? model->getCurrentStarsEarned() : 0) + " ";
    if (firstTimeLayout) {
        setLabelText(kTitleLabels[0], copyText("first_time_bonus_label"));
        setLabelText(kTitleLabels[1], stars + copyText("perfect_bouns_label"));
        setLabelText(kTitleLabels[2], copyText("base_label"));
        setLabelText(valueLabel(1).c_str(), std::to_string(firstTime));
        setLabelText(valueLabel(2).c_str(), std::to_string(performance));
        setLabelText(valueLabel(3).c_str(), std::to_string(base));
    } else {
        setLabelText(kTitleLabels[3], stars + copyText("perfect_bouns_label"));
        setLabelText(kTitleLabels[4], copyText("base_label"));
        setLabelText(valueLabel(4).c_str(), std::to_string(performance));
        setLabelText(valueLabel(5).c_str(), std::to_string(base));
    }
    for (int i = 1; i <= kPanelCount; ++i)
        if (eng::Node* value = getElement(valueLabel(i))) value->setOpacity(0);
}

void KXChallengeModePostGameScreen::starAnimationCompleted() { toggleTransitionPanelsVisibility(true); }

void KXChallengeModePostGameScreen::toggleTransitionPanelsVisibility(bool visible) {
    if (visible) {
        startTransitionWithOrientation(false);
        if (!isScheduled(kValuesStep))
            scheduleOnce([this](float dt) { showValuesLabels(dt); }, kValuesRevealDelay, kValuesStep);
    }
    // Once the payout has begun its buttons stay hidden.
    setNavigationButtonsVisibility(visible && !isPayoutStarted());
    for (int i = 1; i <= kPanelCount; ++i) {
        eng::Node* panel = rewardPanel(i);
        if (!panel) continue;
        if (visible) panel->setLocalZOrder(kResultZOrder);
        panel->setVisible(visible && (firstTimeLayout ? i <= 3 : i > 3));
    }
    if (eng::Node* offer = getElement(kDoubleRewardPanel))
        offer->setVisible(visible && !offerClosed && !isPayoutStarted() && KX::Helper::isInternetConnected());
}

void KXChallengeModePostGameScreen::setNavigationButtonsVisibility(bool visible) {
    for (const char* name : {kReplayButton, kDoubleRewardButton, kNextButton})
        if (eng::Node* button = getElement(name)) button->setVisible(visible);
}

void KXChallengeModePostGameScreen::showValuesLabels(float) {
    for (int i = 1; i <= kPanelCount; ++i)
        if (eng::Node* value = getElement(valueLabel(i))) value->runAction(eng::FadeIn::create(0.5f));
}

UIOverlay* KXChallengeModePostGameScreen::createFromContext(const ScreenContext& context) {
    const auto* arguments = screenArguments<PostGameArguments>(context, "KXChallengeModePostGameScreen::create");
    if (!arguments) return nullptr;
    auto* screen = makeScreen<KXChallengeModePostGameScreen>(SCREEN_CHALLENGE_POST_GAME, context);
    if (!screen) return nullptr;
    eng::Director::getInstance()->getEventDispatcher()->dispatchCustomEvent("shellScreenHop");
    if (arguments->model) screen->showResults(arguments->model);
    return screen;
}
