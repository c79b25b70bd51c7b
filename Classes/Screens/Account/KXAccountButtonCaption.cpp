#include "Classes/Screens/Account/KXAccountButtonCaption.h"

#include "Classes/Screens/KXLayoutManager.h"
#include "engine/Label.h"
#include "engine/Menu.h"
#include "engine/MenuItemSprite.h"

void KXAccountButtonCaption::add(eng::Menu* button, const std::string& text, FontSize size) {
    auto* item =
        button ? dynamic_cast<eng::MenuItemSprite*>(button->getChildByName(KXLayoutManager::kMenuItemName)) : nullptr;
    if (!item) return;
    eng::Label* caption = KXLayoutManager::getInstance()->createLabelTTF(nullptr, size, FONT_STYLE_0, text);
    if (!caption) return;
    caption->setHorizontalAlignment(eng::TextHAlignment::CENTER);
    caption->setColor(eng::Color3B::WHITE);
    eng::Node* normal = item->getNormalImage();
    const eng::Size picture = normal ? normal->getContentSize() : item->getContentSize();
    caption->setPosition(picture.width * 0.5f, picture.height * 0.52f);
    item->addChild(caption);
}
