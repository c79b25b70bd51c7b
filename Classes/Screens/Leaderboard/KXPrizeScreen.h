#pragma once
// The page about the leaderboard prizes: all of it comes from its layout
// entry; its back button leads where its layout says.
#include "Classes/Screens/KXBaseLayer.h"

class KXPrizeScreen : public KXBaseLayer {
public:
    static UIOverlay* createFromContext(const ScreenContext& context);

    void backButtonPressed(eng::Ref* sender) override { changeScreenButtonCallback(sender); }

private:
    friend struct eng::Construction;
    KXPrizeScreen() = default;
};
