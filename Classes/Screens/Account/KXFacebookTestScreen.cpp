#include "Classes/Screens/Account/KXFacebookTestScreen.h"

#include "Classes/Screens/Widgets/KXMenuItemSprite.h"
#include "engine/DataTree.h"
#include "engine/Label.h"
#include "engine/LayerColor.h"
#include "engine/Log.h"
#include "engine/Menu.h"

UIOverlay* KXFacebookTestScreen::createFromContext(const ScreenContext& context) {
    return makeScreen<KXFacebookTestScreen>(SCREEN_FACEBOOK_TEST, context);
}

KXFacebookTestScreen::~KXFacebookTestScreen() = default;

void KXFacebookTestScreen::loadScreenAssets() {
    const eng::Size size = getSafeAreaLayer()->getContentSize();
    if (auto* title = dynamic_cast<eng::Label*>(getElement(kTitleLabel))) title->setString("FACEBOOK TEST SCREEN");
    KXMenuItemSprite* login = KXMenuItemSprite::create([this](eng::Ref* sender) { buttonPressedCallback(sender); },
                                                       kLoginPicture, kLoginPicture);
    if (!login) return;
    login->setTag(kLoginTag);
    login->setAnchorPoint(eng::Vec2(0.5f, 0.5f));
    login->setPosition(size.width * 0.2f, size.height * 0.7f);
    eng::Menu* menu = eng::Menu::createWithItem(login);
    menu->setAnchorPoint(eng::Vec2(0.0f, 0.0f));
    menu->setPosition(0.0f, 0.0f);
    getSafeAreaLayer()->addChild(menu);
}

void KXFacebookTestScreen::buttonPressedCallback(eng::Ref* sender) {
    auto* node = dynamic_cast<eng::Node*>(sender);
    if (node && node->getTag() == kLoginTag) eng::log("LOGIN");
}

void KXFacebookTestScreen::backButtonPressed(eng::Ref* sender) { changeScreenButtonCallback(sender); }
