#pragma once
// The page about the attribute achievements: all of it comes from its layout
// entry; its back button leads where its layout says.
#include "Classes/Screens/KXBaseLayer.h"

class KXAttributesAchievementScreen : public KXBaseLayer {
public:
    static constexpr const char* kLayoutName = "attributes_achievement_screen";

    static KXAttributesAchievementScreen* create(const NavigationCallback& navigation);
    // The table's factory: the navigation alone (the currency display stays as it is).
    static UIOverlay* createFromContext(const ScreenContext& context);

    using KXBaseLayer::init;
    bool init(NavigationCallback navigation) override;
    void backButtonPressed(eng::Ref* sender) override { changeScreenButtonCallback(sender); }

private:
    friend struct eng::Construction;
    KXAttributesAchievementScreen() = default;
};
