#pragma once
// One row of the currency store, laid out from its own layout entry: the
// currency picture, the amount with thousands commas and the row's button,
// whose item carries the row index as its tag. Row 0, the free video, shows
// the "free" picture and names the reward confirmation popup as its target.
#include "Classes/Screens/KXBaseLayer.h"
#include "Classes/Screens/Store/StoreLayoutElements.h"

class KXDollarPurchaseCellViewModel;

class KXDollarPurchaseCellView : public KXBaseLayer {
public:
    static constexpr const char* kButtonName = LayoutElements::dollar_purchase_cell_view::BTN_Blank_Small;
    static constexpr const char* kFreePicture = "BTN_Free.png";
    static constexpr const char* kVideoRowTarget = "reward_confirmation_popup";

    static KXDollarPurchaseCellView* create(KXDollarPurchaseCellViewModel* model, int row);
    // The table's factory: the cell of its arguments' model and row.
    static UIOverlay* createFromContext(const ScreenContext& context);
    ~KXDollarPurchaseCellView() override = default;

    // The button is the model's; without its callback it is not built.
    void addElement(eng::Dictionary* element, eng::Node* parent) override;
    void loadScreenAssets(int row);

protected:
    ScreenButtons screenButtons() override;
    void screenStarted() override;

private:
    friend struct eng::Construction;
    KXDollarPurchaseCellView() = default;

    int row = 0;

    // Read while the cell is built only.
    KXDollarPurchaseCellViewModel* model = nullptr;
};
