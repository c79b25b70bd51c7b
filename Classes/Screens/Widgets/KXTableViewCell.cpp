#include "Classes/Screens/Widgets/KXTableViewCell.h"

#include "Classes/HelpDataManager/HelpData.h"
#include "Classes/Screens/Widgets/KXResourceNames.h"
#include "engine/Label.h"
#include "engine/Sprite.h"

namespace {

const char* const kPanelPicture = "PANEL_Help.png";
const char* const kTierPicture = "TILE_Tier01.png";
// The body size of the layout's font table.
constexpr float kBodyFontSize = 32.0f;

}  // namespace

void KXTableViewCell::setupHelpCell(HelpData* tip) {
    eng::Sprite* panel = eng::Sprite::create(kPanelPicture);
    if (!panel || !tip) return;
    const eng::Size panelSize = panel->getContentSize();
    setContentSize(panelSize);
    panel->setPosition(eng::Vec2(panelSize.width / 2, panelSize.height / 2));
    addChild(panel);

    if (eng::Sprite* icon = KXResourceNames::createSprite(tip->getHelpNodeIconFile())) {
        icon->setPosition(eng::Vec2(0.15f * panelSize.width, 0.55f * panelSize.height));
        panel->addChild(icon);
    }
    eng::Label* title = eng::Label::createWithTTF(tip->getHelpNodeTitle(), "", kBodyFontSize);
    title->setAnchorPoint(eng::Vec2(0, 0.5f));
    title->setPosition(eng::Vec2(0.25f * panelSize.width, 0.75f * panelSize.height));
    panel->addChild(title);

    eng::Label* description = eng::Label::createWithTTF(tip->getHelpNodeDescription(), "", kBodyFontSize);
    description->setAnchorPoint(eng::Vec2(0, 1));
    description->setPosition(
        eng::Vec2(title->getPositionX(), title->getPositionY() - title->getContentSize().height / 2));
    description->setDimensions(0.7f * panelSize.width, panelSize.height);
    panel->addChild(description);
}

void KXTableViewCell::setupTierItem(eng::Sprite* sprite) {
    eng::Sprite* tile = eng::Sprite::create(kTierPicture);
    if (!tile || !sprite) return;
    const eng::Size size = tile->getContentSize();
    setContentSize(size);
    sprite->setPosition(eng::Vec2(size.width / 2, size.height / 2));
    addChild(sprite);
}
