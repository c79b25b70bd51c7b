#include "Classes/Screens/PostGame/KXInfiniteModePostGameScreen.h"

#include "Classes/PresentationModels/KXPostGameScreenModel.h"

unsigned KXInfiniteModePostGameScreen::rewardTotal() const { return _model->getBaseReward(); }
