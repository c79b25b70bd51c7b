// One store row: the amount with thousands commas, the row index on its
// button, and the free-video row's own picture and target.
#include <string>

#include "Classes/PresentationModels/KXDollarPurchaseCellViewModel.h"
#include "Classes/Screens/KXLayoutManager.h"
#include "Classes/Screens/Store/KXDollarPurchaseCellView.h"
#include "Screens/ScreenFixture.h"
#include "engine/Label.h"
#include "engine/MenuItemSprite.h"
#include "engine/Sprite.h"
#include "engine/Texture2D.h"

namespace {

using Cell = KXDollarPurchaseCellView;

class DollarPurchaseCellTest : public kxtest::ScreenFixture {
protected:
    // The callback has to be on the model before the cell is made, because a cell built from a
    // model without one gets no button.
    Cell* open(unsigned amount, int row, bool withCallback = true) {
        KXDollarPurchaseCellViewModel* model = KXDollarPurchaseCellViewModel::create("ICON_Dollar.png", amount);
        if (withCallback) model->setSelectorCallback([this](eng::Ref* sender) { pressed.push_back(sender); });
        return dynamic_cast<Cell*>(openScreen(SCREEN_DOLLAR_PURCHASE_CELL, DollarPurchaseCellArguments{model, row}));
    }
    // The named element only holds the button; the menu item that is pressed, tagged and given a
    // target is its child. Gives null when either is missing.
    static eng::MenuItemSprite* item(Cell* cell) {
        eng::Node* button = cell->getElement(Cell::kButtonName);
        return button ? dynamic_cast<eng::MenuItemSprite*>(button->getChildByName(KXLayoutManager::kMenuItemName))
                      : nullptr;
    }
    // Senders in the order of the presses; a sender is the menu item itself, not the cell around
    // it.
    std::vector<eng::Ref*> pressed;
};

TEST_F(DollarPurchaseCellTest, TheAmountReadsWithCommasAndTheButtonCarriesItsRow) {
    // No comma, one and two: 200 stays as it is, 1500 becomes "1,500" and 1000000 becomes
    // "1,000,000".
    const std::pair<unsigned, const char*> amounts[] = {
        {0, "0"}, {200, "200"}, {1500, "1,500"}, {1000000, "1,000,000"}};
    // Starts at 1 because row 0 is the free-video row, which has a cost label and target rules of
    // its own.
    int row = 1;
    for (const auto& [amount, text] : amounts) {
        Cell* cell = open(amount, row);
        ASSERT_NE(cell, nullptr);
        auto* value = dynamic_cast<eng::Label*>(cell->getElement("bundle_value_label"));
        ASSERT_NE(value, nullptr);
        EXPECT_EQ(value->getString(), text);
        ASSERT_NE(item(cell), nullptr);
        EXPECT_EQ(item(cell)->getTag(), row);
        EXPECT_TRUE(cell->getElement("bundle_cost_label")->isVisible());
        EXPECT_EQ(item(cell)->getUserData(), nullptr) << "a bundle row keeps the layout's target";
        item(cell)->activate();
        ASSERT_FALSE(pressed.empty());
        EXPECT_EQ(pressed.back(), item(cell));
        ++row;
    }
}

TEST_F(DollarPurchaseCellTest, TheVideoRowShowsTheFreeButtonWithoutACostAndNamesTheRewardPopup) {
    Cell* cell = open(200, 0);
    ASSERT_NE(cell, nullptr);
    EXPECT_FALSE(cell->getElement("bundle_cost_label")->isVisible());
    ASSERT_NE(item(cell), nullptr);
    EXPECT_EQ(item(cell)->getTag(), 0);
    ASSERT_NE(item(cell)->getUserData(), nullptr);
    // The user data is an untyped pointer read here as a C string with a screen's name, so it is
    // turned back into a ScreenName before the comparison.
    EXPECT_EQ(stringToScreenType(static_cast<const char*>(item(cell)->getUserData())), SCREEN_REWARD_CONFIRMATION);
    auto* normal = dynamic_cast<eng::Sprite*>(item(cell)->getNormalImage());
    ASSERT_NE(normal, nullptr);
    ASSERT_NE(normal->getTexture(), nullptr);
    // Looks for the file name alone, so the check holds whatever directory stands before it in the
    // path.
    EXPECT_NE(normal->getTexture()->getPath().find("BTN_Free.png"), std::string::npos);
}

TEST_F(DollarPurchaseCellTest, WithoutACallbackTheRowHasNoButton) {
    Cell* cell = open(500, 1, false);
    // The row itself is still built; only its button is left out, and the log tells why.
    ASSERT_NE(cell, nullptr);
    EXPECT_EQ(cell->getElement(Cell::kButtonName), nullptr);
    EXPECT_TRUE(logs->contains("Callback is not set for button press"));
}

}  // namespace
