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
    static constexpr const char* kLayoutName = "dollar_purchase_cell_view";
    static constexpr const char* kButtonName = LayoutElements::dollar_purchase_cell_view::BTN_Blank_Small;
    static constexpr const char* kFreePicture = "BTN_Free.png";
    static constexpr const char* kVideoRowTarget = "reward_confirmation_popup";

    static KXDollarPurchaseCellView* create(KXDollarPurchaseCellViewModel* model, int row);
    // The table's factory: the cell of its arguments' model and row.
    static UIOverlay* createFromContext(const ScreenContext& context);
    ~KXDollarPurchaseCellView() override = default;

    using KXBaseLayer::init;
    bool init(KXDollarPurchaseCellViewModel* model, int row);
    void addElement(eng::Dictionary* element, eng::Node* parent) override;
    void loadScreenAssets(int row);

private:
    friend struct eng::Construction;
    KXDollarPurchaseCellView() = default;

    // Read while the cell is built only.
    KXDollarPurchaseCellViewModel* model = nullptr;
};
