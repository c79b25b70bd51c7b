#pragma once
// The announcement that the endless partnership is open, shown once. Play
// hands it to the shell, which closes it and opens the partnership's
// pre-game screen; skip leaves through the skip button's own target. The
// back key does nothing here.
#include "Classes/Screens/KXBaseLayer.h"
#include "Classes/Screens/Prompts/PromptsLayoutElements.h"

class KXPartnershipUnlockedSplashScreen : public KXBaseLayer {
public:
    static constexpr const char* kPlayName = LayoutElements::partnership_unlocked_splash::BTN_Play;
    static constexpr const char* kSkipName = LayoutElements::partnership_unlocked_splash::BTN_Blank_Small;

    static UIOverlay* createFromContext(const ScreenContext& context);
    ~KXPartnershipUnlockedSplashScreen() override;

    void playButtonPressCallback(eng::Ref* sender);
    void skipButtonPressCallback(eng::Ref* sender);

protected:
    ScreenButtons screenButtons() override;
    BackKey backKey() override { return {nullptr, false, nullptr}; }

private:
    friend struct eng::Construction;
    KXPartnershipUnlockedSplashScreen() = default;
};
