/*
 * Fills one store row from a model that is needed only during construction. The model and row are
 * stored before initScreen, the button is wired from the model's callback, and screenStarted
 * writes the values into the nodes and then forgets the model. Presses go straight to the callback
 * the model supplied, and the row is found again through the item's tag.
 */
#include "Classes/Screens/Store/KXDollarPurchaseCellView.h"

#include <climits>

#include "Classes/PresentationModels/KXDollarPurchaseCellViewModel.h"
#include "Classes/Screens/KXLayoutManager.h"
#include "Classes/Screens/Store/StoreLayoutElements.h"
#include "KX-Common/Utilities/support.h"
#include "engine/DataTree.h"
#include "engine/Label.h"
#include "engine/Log.h"
#include "engine/Menu.h"
#include "engine/MenuItemSprite.h"
#include "engine/Sprite.h"

namespace layout = LayoutElements::dollar_purchase_cell_view;

KXDollarPurchaseCellView* KXDollarPurchaseCellView::create(KXDollarPurchaseCellViewModel* cellModel, int shownRow) {
    return eng::create<KXDollarPurchaseCellView>([&](KXDollarPurchaseCellView* made) {
        // Both must be set before initScreen, because the hooks that build the cell read them.
        made->model = cellModel;
        made->row = shownRow;
        // The cell neither navigates nor asks for the currency display itself.
        return made->initScreen(SCREEN_DOLLAR_PURCHASE_CELL, ScreenContext());
    });
}

KXBaseLayer::ScreenButtons KXDollarPurchaseCellView::screenButtons() {
    // A local copy, so the button keeps a working callback after the model pointer is cleared.
    KXDollarPurchaseCellViewModel::SelectorCallback callback = model ? model->getSelectorCallback() : nullptr;
    if (!callback) return {};
    return {{kButtonName, std::move(callback)}};
}

void KXDollarPurchaseCellView::addElement(eng::Dictionary* element, eng::Node* parent) {
    KXBaseLayer::addElement(element, parent);
    if (!element || !parent || element->textForKey("type") != "button" || element->textForKey("name") != kButtonName)
        return;
    if (!model || !model->getSelectorCallback()) eng::log("Callback is not set for button press");
}

void KXDollarPurchaseCellView::screenStarted() {
    loadScreenAssets(row);
    removeLayerOffset();
    // The model is not retained here, so the pointer is dropped once its values are shown. A later
    // loadScreenAssets call would only update the tag.
    model = nullptr;
}

void KXDollarPurchaseCellView::loadScreenAssets(int row) {
    eng::Node* button = getElement(kButtonName);
    auto* item =
        button ? dynamic_cast<eng::MenuItemSprite*>(button->getChildByName(KXLayoutManager::kMenuItemName)) : nullptr;
    // The store's buy handler reads this tag to find the bundle: tag 3 means the bundle at index
    // 2.
    if (item) item->setTag(row);
    if (!model) return;
    if (auto* cash = dynamic_cast<eng::Sprite*>(getElement(layout::HUD_cash)))
        cash->setTexture(model->getSoftCurrencyAssetName());
    if (row == 0) {
        if (eng::Node* cost = getElement(layout::bundle_cost_label)) cost->setVisible(false);
        if (item) {
            item->setNormalImage(eng::Sprite::create(kFreePicture));
            item->setSelectedImage(eng::Sprite::create(kFreePicture));
            // A literal: it outlives the item.
            item->setUserData(const_cast<char*>(kVideoRowTarget));
        }
    }
    const unsigned amount = model->getSoftCurrencyValue();
    // The formatter is given an int, so larger amounts are capped: 3000000000 is shown as
    // 2147483647 with commas. If it returns null, the plain uncapped digits are shown instead.
    eng::String* shown = formatNumberByAddingCommas(amount > INT_MAX ? INT_MAX : static_cast<int>(amount));
    if (auto* value = dynamic_cast<eng::Label*>(getElement(layout::bundle_value_label)))
        value->setString(shown ? shown->getText() : std::to_string(amount));
}

UIOverlay* KXDollarPurchaseCellView::createFromContext(const ScreenContext& context) {
    const auto* arguments = screenArguments<DollarPurchaseCellArguments>(context, "KXDollarPurchaseCellView::create");
    return arguments ? create(arguments->model, arguments->row) : nullptr;
}
