/*
 * Builds help cells from small JSON records and checks the layout of the panel inside, with an
 * icon that can be shown and with icon names that are refused.
 */
#include <gtest/gtest.h>

#include "Classes/HelpDataManager/HelpData.h"
#include "Classes/Screens/Widgets/KXTableViewCell.h"
#include "KX-Common/Utilities/support.h"
#include "Screens/Widgets/WidgetTest.h"
#include "engine/Label.h"
#include "engine/Sprite.h"

namespace {

using KXTableViewCellTest = kxtest::WidgetTest;

TEST_F(KXTableViewCellTest, AHelpCellShowsTheIconAndWrapsTheDescriptionUnderTheTitle) {
    struct Case {
        const char* icon;
        size_t panelChildren;  // icon, title, description
    } cases[] = {{"HUD_cash.png", 3}, {"../CommonAssets/HUD_cash.png", 2}, {"/tmp/HUD_cash.png", 2}};
    // The first row has a usable icon. The other two climb out of the resource folder or start at
    // the root, so the icon is left out, but the cell is still built with its texts.
    for (const Case& c : cases) {
        SCOPED_TRACE(c.icon);
        HelpData* tip = HelpData::create(convertJsonStringToDictionary(
            std::string(R"({"title": "Timing", "copy": "Tap late for a long and well placed drive", "icon": ")") +
            c.icon + "\"}"));
        ASSERT_NE(tip, nullptr);
        KXTableViewCell* cell = KXTableViewCell::create();
        cell->setupHelpCell(tip);
        ASSERT_EQ(cell->getChildren().size(), 1u);
        eng::Node* panel = cell->getChildren()[0];
        EXPECT_EQ(cell->getContentSize().width, panel->getContentSize().width);
        ASSERT_EQ(panel->getChildren().size(), c.panelChildren);
        // Title and description are the last two children, so counting from the end finds them
        // whether or not an icon comes first.
        auto* title = dynamic_cast<eng::Label*>(panel->getChildren()[c.panelChildren - 2]);
        auto* description = dynamic_cast<eng::Label*>(panel->getChildren()[c.panelChildren - 1]);
        ASSERT_TRUE(title && description);
        EXPECT_EQ(title->getString(), "Timing");
        for (eng::Label* label : {title, description}) {
            EXPECT_EQ(label->getFontFile(), "Helvetica-Bold.otf");
            EXPECT_FLOAT_EQ(label->getFontSize(), 42.0f) << "the body size of the layout's fonts";
        }
        // The fixed width makes the description wrap, at seven tenths of the panel.
        EXPECT_FLOAT_EQ(description->getDimensions().width, 0.7f * panel->getContentSize().width);
        EXPECT_FLOAT_EQ(description->getPositionX(), title->getPositionX());
        // The description hangs from its top left corner, placed half a title height below the
        // title's position, so a longer text grows downwards and does not run into the title.
        EXPECT_FLOAT_EQ(description->getPositionY(), title->getPositionY() - title->getContentSize().height / 2);
        EXPECT_EQ(description->getAnchorPoint(), eng::Vec2(0, 1));
    }
}

}  // namespace
