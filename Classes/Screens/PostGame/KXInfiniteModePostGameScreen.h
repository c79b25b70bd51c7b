#pragma once
// The endless partnership's post-game screen: the partnership's reward, paid
// through the callback the shell gives it.
#include "Classes/Screens/PostGame/KXPostGameScreen.h"

class KXInfiniteModePostGameScreen : public KXPostGameScreen {
public:
    static KXInfiniteModePostGameScreen* create(const NavigationCallback& navigation,
                                                const HandleHUDVisibilityFunc& hud, unsigned partnershipsPlayed,
                                                const AdCallback& ads) {
        return eng::create<KXInfiniteModePostGameScreen>([&](KXInfiniteModePostGameScreen* s) {
            s->_partnershipsPlayed = partnershipsPlayed;
            return s->init(SCREEN_INFINITE_POST_GAME, navigation, hud, ads);
        });
    }

    // The table's factory: the booked match's model shown at once, paid through the shell.
    static UIOverlay* createFromContext(const ScreenContext& context);

    void setAddCurrencyCallbacks(const AddCurrencyCallback& f) override { _addCurrency = f; }
    unsigned getPartnershipsPlayed() const { return _partnershipsPlayed; }

protected:
    unsigned rewardTotal() const override;
    AddCurrencyCallback payer() const override { return _addCurrency; }

private:
    friend struct eng::Construction;
    KXInfiniteModePostGameScreen() = default;

    unsigned _partnershipsPlayed = 0;
    AddCurrencyCallback _addCurrency;
};
