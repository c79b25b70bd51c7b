#pragma once
// The page about the leaderboard prizes: all of it comes from its layout
// entry; its back button leads where its layout says.
#include "Classes/Screens/KXBaseLayer.h"

class KXPrizeScreen : public KXBaseLayer {
public:
    static constexpr const char* kLayoutName = "prize_screen";

    static KXPrizeScreen* create(const NavigationCallback& navigation, const HandleHUDVisibilityFunc& hud);
    static UIOverlay* createFromContext(const ScreenContext& context);

    using KXBaseLayer::init;
    bool init(NavigationCallback navigation, HandleHUDVisibilityFunc hud) override;
    void backButtonPressed(eng::Ref* sender) override { changeScreenButtonCallback(sender); }

private:
    friend struct eng::Construction;
    KXPrizeScreen() = default;
};
