/*
 * Turns the screen's arguments into a score label and a one-shot celebration animation, and
 * reports the press of the continue button. prepareScreen copies the arguments into fields that
 * screenStarted and the button callback read later, so it has to run before them.
 */
#include "Classes/Screens/Leaderboard/KXHighestScoreScreen.h"

#include "Classes/Screens/KXLayoutManager.h"
#include "Classes/Screens/Widgets/KXSkeletonAnimation.h"
#include "KX-Common/Utilities/ScreenState.h"
#include "engine/DataTree.h"
#include "engine/Label.h"
#include "engine/LayerColor.h"
#include "engine/Menu.h"
#include "engine/String.h"

bool KXHighestScoreScreen::prepareScreen(const ScreenContext& context) {
    // Without arguments: the weekly celebration of a score of 0.
    HighestScoreArguments celebration;
    // get_if gives null when the context holds no HighestScoreArguments, and the default-made
    // celebration then stands.
    if (const auto* arguments = std::get_if<HighestScoreArguments>(&context.arguments)) celebration = *arguments;
    score = celebration.score;
    highScoreType = celebration.type;
    unlockedChallenges = celebration.unlockedChallenges;
    return true;
}

KXBaseLayer::ScreenButtons KXHighestScoreScreen::screenButtons() {
    return {{kContinueName, handler(&KXHighestScoreScreen::continueButtonPressCallback)},
            {kShareName, [](eng::Ref*) {}}};
}

void KXHighestScoreScreen::screenBuilt() {
    // Sharing is not offered: the button stays hidden for the screen's whole life.
    if (auto* share = dynamic_cast<eng::Menu*>(getElement(kShareName))) {
        share->setVisible(false);
        share->setEnabled(false);
    }
}

void KXHighestScoreScreen::screenStarted() {
    loadScreenAssets(score);
    blockTouchesToLowerLayers(true);
}

void KXHighestScoreScreen::loadScreenAssets(unsigned value) {
    const eng::Size visible = ScreenState::getInstance()->getVisibleSize(false);
    if (auto* label = dynamic_cast<eng::Label*>(getElement(kScoreLabelName))) {
        label->setLocalZOrder(2);
        // A score of 57 reads "57  Not out!", with two spaces.
        label->setString(eng::String::createWithFormat("%u  Not out!", value)->getText());
    }
    KXSkeletonAnimation* celebration = KXSkeletonAnimation::create("Celebration.json", "Celebration.atlas", 1.0f);
    // The label is already filled here, so a failed animation still leaves the score on screen.
    if (!celebration || !safeAreaLayer) return;
    celebration->setName(kCelebrationName);
    celebration->setPosition(visible.width * 0.5f, visible.height * 0.5f);
    safeAreaLayer->addChild(celebration, 1);
    // Every type but the weekly one plays the all-time animation, HIGH_SCORE_SCREEN_NONE included.
    celebration->setAnimation(1, highScoreType == HIGH_SCORE_SCREEN_WEEKLY ? "Weekly_HighScore" : "AllTime_HighScore",
                              false);
}

void KXHighestScoreScreen::continueButtonPressCallback(eng::Ref* sender) {
    // Without an analytics function only the report is skipped; the press still reaches
    // changeScreenButtonCallback.
    if (funcLogFlurryEvent) {
        eng::Dictionary* params = eng::Dictionary::create();
        params->setObject(eng::String::createWithFormat("%u", unlockedChallenges), "level_complete");
        funcLogFlurryEvent("Partnership_High_Score_Continue", params, false);
    }
    changeScreenButtonCallback(sender);
}

UIOverlay* KXHighestScoreScreen::createFromContext(const ScreenContext& context) {
    // Absent arguments are accepted, but arguments of another kind end here, since prepareScreen
    // would quietly replace them with its defaults.
    if (!std::holds_alternative<std::monostate>(context.arguments) &&
        !screenArguments<HighestScoreArguments>(context, "KXHighestScoreScreen::create"))
        return nullptr;
    return makeScreen<KXHighestScoreScreen>(SCREEN_HIGHEST_SCORE, context);
}
