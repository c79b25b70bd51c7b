#pragma once
// The page about the attribute achievements: all of it comes from its layout
// entry; its back button leads where its layout says. It leaves the currency
// display as it is.
#include "Classes/Screens/KXBaseLayer.h"

class KXAttributesAchievementScreen : public KXBaseLayer {
public:
    static UIOverlay* createFromContext(const ScreenContext& context);

    void backButtonPressed(eng::Ref* sender) override { changeScreenButtonCallback(sender); }

protected:
    bool tellsCurrencyDisplay() const override { return false; }

private:
    friend struct eng::Construction;
    KXAttributesAchievementScreen() = default;
};
