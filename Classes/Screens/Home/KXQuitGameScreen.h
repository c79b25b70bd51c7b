#pragma once
// The older main scene's quit confirmation: yes writes the player's save and
// asks the activity to quit the app; no takes the popup away. Its owner adds
// it as a child of its own and removes it on the next back key. The save is
// the one of the services it is made with.
#include "Classes/Screens/Home/HomeLayoutElements.h"
#include "Classes/Screens/KXBaseLayer.h"

class KXQuitGameScreen : public KXBaseLayer {
public:
    static constexpr const char* kLayoutName = "quit_game";
    static constexpr const char* kYesName = LayoutElements::quit_game::BTN_Yes;
    static constexpr const char* kNoName = LayoutElements::quit_game::BTN_No;
    static constexpr uint8_t kDimOpacity = 190;

    static KXQuitGameScreen* create(const ScreenContext& context);
    ~KXQuitGameScreen() override;

    bool initializeQuitGameScreen(const ScreenContext& context);
    void yesButtonCallback(eng::Ref* sender);
    void noButtonCallback(eng::Ref* sender);

protected:
    bool prepareScreen(const ScreenContext& context) override;
    ScreenButtons screenButtons() override;

private:
    friend struct eng::Construction;
    KXQuitGameScreen() { hasBanner = false; }
};
