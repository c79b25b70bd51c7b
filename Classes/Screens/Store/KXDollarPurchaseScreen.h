#pragma once
// The currency store: one list whose first row offers a free video worth 200
// dollars and whose further rows are the currency bundles. A bundle credits
// its amount at once; a watched video credits 200 and flies coins to the
// currency display. Leaving tells the shell with "true" or "false" whether
// anything was credited, so that a not-enough-currency popup beneath closes.
#include "Classes/Screens/KXBaseLayer.h"
#include "Classes/Screens/Widgets/RewardFlightTracker.h"
#include "engine/TableView.h"

namespace eng {
class Array;
}

class KXDollarPurchaseScreen : public KXBaseLayer, public eng::TableViewDataSource, public eng::TableViewDelegate {
public:
    static constexpr const char* kVideoRowPicture = "ICON_currency_cash_00.png";
    static constexpr const char* kCoinPicture = "HUD_cash.png";
    static constexpr const char* kRowPanelPicture = "PANEL_IAP_Help.png";
    static constexpr const char* kFlight = "match_fee_anim";
    static constexpr unsigned kVideoReward = 200;

    // The table's factory: the bundles of its arguments (KXDollarPurchaseCellViewModel, in the
    // store's order; none is an empty list), the shell's credit and ads services.
    static UIOverlay* createFromContext(const ScreenContext& context);
    ~KXDollarPurchaseScreen() override;

    void backButtonPressed(eng::Ref* sender) override;
    void rewardAnimIterated(unsigned int total, std::string id) override;
    void rewardAnimCompleted(eng::EventCustom* event) override;

    void setAddCurrencyToUserData(std::function<void(unsigned)> addCurrency) {
        addCurrencyFunc = std::move(addCurrency);
    }
    void setOpenAdsScreenDelegate(const OpenAdsScreenFunc& delegate);

    eng::Size cellSizeForTable(eng::TableView* table) override;
    eng::TableViewCell* tableCellAtIndex(eng::TableView* table, ssize_t idx) override;
    ssize_t numberOfCellsInTableView(eng::TableView* table) override;
    void tableCellTouched(eng::TableView* table, eng::TableViewCell* cell) override;

    void buyButtonPressCallback(eng::Ref* sender);
    void rewardedVideoButtonPressCallback(eng::Ref* sender);
    void collectRewardCallback(bool watched);
    void playRewardCollectAnimation(float dt);
    // The pressed video button's place in the safe-area layer; (-1, -1) without one.
    eng::Vec2 getGlobalPositionOfRewardedVideoButton() const;

    eng::TableView* getTableView() const { return tableView; }
    bool getCurrencyChanged() const { return currencyChanged; }

protected:
    bool prepareScreen(const ScreenContext& context) override;
    ScreenButtons screenButtons() override;
    void screenStarted() override;

private:
    friend struct eng::Construction;
    KXDollarPurchaseScreen() = default;
    void addTableView();
    eng::Size rowSize() const;

    eng::TableView* tableView = nullptr;
    eng::Array* bundles = nullptr;
    // Retained: the table may drop the cell that holds it.
    eng::Node* pressedVideoButton = nullptr;
    OpenAdsScreenFunc adsDelegate;
    std::function<void(unsigned)> addCurrencyFunc;
    bool currencyChanged = false;
    RewardFlightTracker flights;
};
