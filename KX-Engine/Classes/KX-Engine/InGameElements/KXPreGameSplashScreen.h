#pragma once
// The full-screen splash with a turning loading mark that covers the match
// scene while it sets itself up. It lives inside the match scene (never on
// the shell's overlay stack) and has no buttons.
#include "Classes/Screens/KXBaseLayer.h"
#include "KX-Engine/Classes/KX-Engine/InGameElements/InGameElementsLayoutElements.h"

class KXPreGameSplashScreen : public KXBaseLayer {
public:
    static constexpr const char* kLayoutName = "preGame_splash_screen";
    static constexpr const char* kBackgroundName = LayoutElements::preGame_splash_screen::BG_Splash;

    static KXPreGameSplashScreen* create();
    // Made by its row of the screen table.
    static UIOverlay* createFromContext(const ScreenContext& context);
    ~KXPreGameSplashScreen() override;

    using KXBaseLayer::init;
    bool init() override;

private:
    friend struct eng::Construction;
    KXPreGameSplashScreen() = default;
};
