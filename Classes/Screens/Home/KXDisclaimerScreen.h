#pragma once
// The disclaimer screen: the "disclaimer" copy text scrolling under its title, over
// the settings screen, until its back button closes it.
#include "Classes/Screens/Home/KXScrollingTextScreen.h"

class KXDisclaimerScreen : public KXScrollingTextScreen {
public:
    static constexpr const char* kLayoutName = "disclaimer";

    static KXDisclaimerScreen* create(const NavigationCallback& navigation, const HandleHUDVisibilityFunc& hud);
    static UIOverlay* createFromContext(const ScreenContext& context);
    ~KXDisclaimerScreen() override;

    using KXScrollingTextScreen::init;
    bool init(NavigationCallback navigation, HandleHUDVisibilityFunc hud) override;

private:
    friend struct eng::Construction;
    KXDisclaimerScreen() = default;

    static const Page kPage;
};
