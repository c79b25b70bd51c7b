#pragma once
// The credits screen: the "credits" copy text scrolling under its title, over
// the settings screen, until its back button closes it.
#include "Classes/Screens/Home/KXScrollingTextScreen.h"

class KXCreditsScreen : public KXScrollingTextScreen {
public:
    static constexpr const char* kLayoutName = "credits";

    static KXCreditsScreen* create(const NavigationCallback& navigation, const HandleHUDVisibilityFunc& hud);
    static UIOverlay* createFromContext(const ScreenContext& context);
    ~KXCreditsScreen() override;

    using KXScrollingTextScreen::init;
    bool init(NavigationCallback navigation, HandleHUDVisibilityFunc hud) override;

private:
    friend struct eng::Construction;
    KXCreditsScreen() = default;

    static const Page kPage;
};
