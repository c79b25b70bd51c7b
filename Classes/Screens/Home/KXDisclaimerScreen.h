#pragma once
// The disclaimer screen: the "disclaimer" copy text scrolling under its title, over
// the settings screen, until its back button closes it.
#include "Classes/Screens/Home/KXScrollingTextScreen.h"

class KXDisclaimerScreen : public KXScrollingTextScreen {
public:
    static UIOverlay* createFromContext(const ScreenContext& context);
    ~KXDisclaimerScreen() override;

private:
    friend struct eng::Construction;
    KXDisclaimerScreen() : KXScrollingTextScreen(kPage) {}

    static const Page kPage;
};
