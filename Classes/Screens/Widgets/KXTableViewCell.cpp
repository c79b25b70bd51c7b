/*
 * Fills a table cell in one of two ways: with a help panel carrying icon and texts, or with a
 * given sprite centred in a tile-sized cell. The background picture sets the cell's size in both,
 * and positions are fractions of it, so new artwork moves the contents along. Neither method
 * removes earlier children, so a second call adds to what is there.
 */
#include "Classes/Screens/Widgets/KXTableViewCell.h"

#include "Classes/HelpDataManager/HelpData.h"
#include "Classes/Screens/KXLayoutManager.h"
#include "Classes/Screens/Widgets/KXResourceNames.h"
#include "engine/Label.h"
#include "engine/Sprite.h"

namespace {

const char* const kPanelPicture = "PANEL_Help.png";
const char* const kTierPicture = "TILE_Tier01.png";

}  // namespace

void KXTableViewCell::setupHelpCell(HelpData* tip) {
    eng::Sprite* panel = eng::Sprite::create(kPanelPicture);
    if (!panel || !tip) return;
    const eng::Size panelSize = panel->getContentSize();
    setContentSize(panelSize);
    panel->setPosition(eng::Vec2(panelSize.width / 2, panelSize.height / 2));
    addChild(panel);

    if (eng::Sprite* icon = KXResourceNames::createSprite(tip->getHelpNodeIconFile())) {
        // For a 400 x 200 panel the icon goes to (60, 110) and the title starts at x 100, at
        // height 150.
        icon->setPosition(eng::Vec2(0.15f * panelSize.width, 0.55f * panelSize.height));
        panel->addChild(icon);
    }
    KXLayoutManager* layout = KXLayoutManager::getInstance();
    eng::Label* title = layout->createLabelTTF(nullptr, FONT_SIZE_BODY, FONT_STYLE_0, tip->getHelpNodeTitle());
    if (!title) return;
    title->setAnchorPoint(eng::Vec2(0, 0.5f));
    title->setPosition(eng::Vec2(0.25f * panelSize.width, 0.75f * panelSize.height));
    panel->addChild(title);

    eng::Label* description =
        layout->createLabelTTF(nullptr, FONT_SIZE_BODY, FONT_STYLE_0, tip->getHelpNodeDescription());
    if (!description) return;
    // Anchored by its top left corner, the text hangs from the title's lower edge: a title 30 high
    // at 150 puts the top at 135. It starts at 0.25 of the width and spans 0.7, leaving 0.05 free
    // on the right.
    description->setAnchorPoint(eng::Vec2(0, 1));
    description->setPosition(
        eng::Vec2(title->getPositionX(), title->getPositionY() - title->getContentSize().height / 2));
    description->setDimensions(0.7f * panelSize.width, panelSize.height);
    panel->addChild(description);
}

void KXTableViewCell::setupTierItem(eng::Sprite* sprite) {
    // The tile is only measured and never added; the cell shows just the given sprite.
    eng::Sprite* tile = eng::Sprite::create(kTierPicture);
    if (!tile || !sprite) return;
    const eng::Size size = tile->getContentSize();
    setContentSize(size);
    sprite->setPosition(eng::Vec2(size.width / 2, size.height / 2));
    addChild(sprite);
}
