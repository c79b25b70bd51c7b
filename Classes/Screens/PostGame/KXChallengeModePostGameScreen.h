#pragma once
// The challenge post-game screen: stars, record and the three challenge
// rewards of the booked match.
#include "Classes/KXShellController.h"
#include "Classes/Screens/PostGame/KXPostGameScreen.h"

class KXChallengeModePostGameScreen : public KXPostGameScreen {
public:
    static KXChallengeModePostGameScreen* create(const NavigationCallback& navigation,
                                                 const HandleHUDVisibilityFunc& hud, const AdCallback& ads) {
        return eng::create<KXChallengeModePostGameScreen>([&](KXChallengeModePostGameScreen* s) {
            return s->init(SCREEN_CHALLENGE_POST_GAME, navigation, hud, ads);
        });
    }
    // The table's factory: the booked match's model shown at once.
    static UIOverlay* createFromContext(const ScreenContext& context);
    ~KXChallengeModePostGameScreen() override;

    // Shows the model and raises the level's previous stars to the stars shown.
    void showResults(KXPostGameScreenModel* model) override;

protected:
    unsigned rewardTotal() const override;

private:
    friend struct eng::Construction;
    KXChallengeModePostGameScreen() = default;
};
