#include "Classes/Screens/PostGame/KXInfiniteModePostGameScreen.h"

#include "Classes/PresentationModels/KXPostGameScreenModel.h"

unsigned KXInfiniteModePostGameScreen::rewardTotal() const { return _model->getBaseReward(); }

UIOverlay* KXInfiniteModePostGameScreen::createFromContext(const ScreenContext& context) {
    const auto* arguments = screenArguments<PostGameArguments>(context, "KXInfiniteModePostGameScreen::create");
    if (!arguments) return nullptr;
    KXInfiniteModePostGameScreen* screen = create(context.navigation, context.hudVisibility,
                                                  arguments->partnershipsPlayed, context.services.openAdsScreen);
    if (!screen) return nullptr;
    screen->setAddCurrencyCallbacks(context.services.addCurrency);
    if (arguments->model) screen->showResults(arguments->model);
    return screen;
}
