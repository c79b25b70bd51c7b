#include "Classes/Screens/Leaderboard/KXHighestScoreScreen.h"

#include "Classes/Screens/KXLayoutManager.h"
#include "Classes/Screens/Widgets/KXSkeletonAnimation.h"
#include "KX-Common/Utilities/ScreenState.h"
#include "engine/DataTree.h"
#include "engine/Label.h"
#include "engine/LayerColor.h"
#include "engine/Menu.h"
#include "engine/String.h"

KXHighestScoreScreen* KXHighestScoreScreen::create(const NavigationCallback& navigation, HighScoreScreenType type,
                                                   unsigned score) {
    return eng::create<KXHighestScoreScreen>(
        [&](KXHighestScoreScreen* screen) { return screen->init(navigation, type, score); });
}

bool KXHighestScoreScreen::init(const NavigationCallback& navigation, HighScoreScreenType type, unsigned value) {
    if (!KXBaseLayer::init(navigation, HandleHUDVisibilityFunc())) return false;
    screenName = SCREEN_HIGHEST_SCORE;
    score = value;
    highScoreType = type;
    populateBaseScreen(eng::String::create(kLayoutName));
    startTransitionWithOrientation(false);
    loadScreenAssets(score);
    blockTouchesToLowerLayers(true);
    return true;
}

void KXHighestScoreScreen::addElement(eng::Dictionary* element, eng::Node* parent) {
    KXBaseLayer::addElement(element, parent);
    if (!element || !parent || element->textForKey("type") != "button") return;
    const std::string name = element->textForKey("name");
    if (name != kContinueName && name != kShareName) return;
    KXLayoutManager::PressCallback handler = [](eng::Ref*) {};
    if (name == kContinueName) handler = [this](eng::Ref* sender) { continueButtonPressCallback(sender); };
    eng::Menu* button = addLayoutButton(element, parent, handler);
    // Sharing is not offered: the button stays hidden for the screen's whole life.
    if (button && name == kShareName) {
        button->setVisible(false);
        button->setEnabled(false);
    }
}

void KXHighestScoreScreen::loadScreenAssets(unsigned value) {
    const eng::Size visible = ScreenState::getInstance()->getVisibleSize(false);
    if (auto* label = dynamic_cast<eng::Label*>(getElement(kScoreLabelName))) {
        label->setLocalZOrder(2);
        label->setString(eng::String::createWithFormat("%u  Not out!", value)->getText());
    }
    KXSkeletonAnimation* celebration = KXSkeletonAnimation::create("Celebration.json", "Celebration.atlas", 1.0f);
    if (!celebration || !safeAreaLayer) return;
    celebration->setName(kCelebrationName);
    celebration->setPosition(visible.width * 0.5f, visible.height * 0.5f);
    safeAreaLayer->addChild(celebration, 1);
    celebration->setAnimation(1, highScoreType == HIGH_SCORE_SCREEN_WEEKLY ? "Weekly_HighScore" : "AllTime_HighScore",
                              false);
}

void KXHighestScoreScreen::continueButtonPressCallback(eng::Ref* sender) {
    if (funcLogFlurryEvent) {
        eng::Dictionary* params = eng::Dictionary::create();
        params->setObject(eng::String::createWithFormat("%u", unlockedChallenges), "level_complete");
        funcLogFlurryEvent("Partnership_High_Score_Continue", params, false);
    }
    changeScreenButtonCallback(sender);
}

UIOverlay* KXHighestScoreScreen::createFromContext(const ScreenContext& context) {
    HighestScoreArguments celebration;
    if (!std::holds_alternative<std::monostate>(context.arguments)) {
        const auto* arguments = screenArguments<HighestScoreArguments>(context, "KXHighestScoreScreen::create");
        if (!arguments) return nullptr;
        celebration = *arguments;
    }
    KXHighestScoreScreen* screen = create(context.navigation, celebration.type, celebration.score);
    if (!screen) return nullptr;
    screen->setFuncLogFlurryEvent(context.analytics);
    screen->setUnlockedChallenges(celebration.unlockedChallenges);
    return screen;
}
