#pragma once
// The common part of the two post-game screens: the result model they show,
// the reward they pay through the model's add-currency callback, and the
// player's way on ("next" or "restart") through the navigation callback.
#include <functional>
#include <string>

#include "Classes/Screens/KXBaseLayer.h"
#include "KX-Engine/Classes/KX-Engine/GameState/Singletons/MatchEnums.h"

class KXPostGameScreenModel;

class KXPostGameScreen : public KXBaseLayer {
public:
    using AdCallback = std::function<bool(AdvertisementType, std::function<void(bool)>)>;
    using AddCurrencyCallback = std::function<void(unsigned)>;

    ~KXPostGameScreen() override;

    // Retains the model and shows it.
    virtual void showResults(KXPostGameScreenModel* model);
    // Kept by the endless screen only; the challenge screen pays through the model.
    virtual void setAddCurrencyCallbacks(const AddCurrencyCallback&) {}

    KXPostGameScreenModel* getModel() const { return _model; }
    // The end of the reward animation: the rewards go into the balance, once.
    // Returns the amount paid.
    unsigned payRewards();
    // The player moves on: "next" or "restart" reaches the navigation callback
    // as this screen's own action.
    void moveOn(bool restart);

protected:
    using KXBaseLayer::init;
    bool init(ScreenName screen, const NavigationCallback& navigation, const HandleHUDVisibilityFunc& hud,
              const AdCallback& ads);
    virtual unsigned rewardTotal() const = 0;
    virtual AddCurrencyCallback payer() const;

    KXPostGameScreenModel* _model = nullptr;

private:
    AdCallback _ads;
    bool _rewardsPaid = false;
    std::string _moveOnText;
};
