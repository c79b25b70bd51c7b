#pragma once
// The credits screen: the "credits" copy text scrolling under its title, over
// the settings screen, until its back button closes it.
#include "Classes/Screens/Home/KXScrollingTextScreen.h"

class KXCreditsScreen : public KXScrollingTextScreen {
public:
    static UIOverlay* createFromContext(const ScreenContext& context);
    ~KXCreditsScreen() override;

private:
    friend struct eng::Construction;
    KXCreditsScreen() : KXScrollingTextScreen(kPage) {}

    static const Page kPage;
};
