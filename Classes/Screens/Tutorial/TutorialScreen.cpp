#include "Classes/Screens/Tutorial/TutorialScreen.h"

TutorialScreen* TutorialScreen::create() { return eng::create<TutorialScreen>(); }

bool TutorialScreen::init() { return eng::Scene::init(); }
