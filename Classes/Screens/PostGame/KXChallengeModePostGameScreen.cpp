#include "Classes/Screens/PostGame/KXChallengeModePostGameScreen.h"

#include "Classes/LevelManager/CLevelData.h"
#include "Classes/LevelManager/CLevelDataManager.h"
#include "Classes/PresentationModels/KXPostGameScreenModel.h"

KXChallengeModePostGameScreen::~KXChallengeModePostGameScreen() {
    if (KXShellController* shell = KXShellController::getExistingInstance()) shell->clearUnlockedItemsQueue();
}

void KXChallengeModePostGameScreen::showResults(KXPostGameScreenModel* model) {
    KXPostGameScreen::showResults(model);
    if (!_model) return;
    // Fetched through the shell each time: the level objects may have been rebuilt.
    CLevelDataManager* levels = KXShellController::getInstance()->getLevelDataControllerObject();
    CLevelData* level = levels ? levels->getSelectedChallengeModel() : nullptr;
    if (level && _model->getCurrentStarsEarned() > level->getPreviousStarsEarned())
        level->updateStarsPreviousEarned(_model->getCurrentStarsEarned());
}

unsigned KXChallengeModePostGameScreen::rewardTotal() const {
    return _model->getBaseReward() + _model->getPerformanceBonusReward() + _model->getFirstTimeBonusReward();
}

UIOverlay* KXChallengeModePostGameScreen::createFromContext(const ScreenContext& context) {
    const auto* arguments = screenArguments<PostGameArguments>(context, "KXChallengeModePostGameScreen::create");
    if (!arguments) return nullptr;
    KXChallengeModePostGameScreen* screen =
        create(context.navigation, context.hudVisibility, context.services.openAdsScreen);
    if (!screen) return nullptr;
    screen->setFuncLogFlurryEvent(context.analytics);
    if (arguments->model) screen->showResults(arguments->model);
    return screen;
}
