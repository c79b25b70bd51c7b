/*
 * Builds one table row from a game's data and wires its buttons to KX::Helper. Creation runs init,
 * which keeps the game and the panel sprite and then calls showContent once to fill the panel.
 * Whether the game's package can be opened is asked once there, and the answer picks both the
 * description text and the button at the lower right. The button callbacks read the game again at
 * press time, so the cell holds a reference to it until its destructor.
 */
#include "Classes/Screens/OlderScenes/KXMoreGamesCell.h"

#include "Classes/MoreGamesManager/MoreGamesData.h"
#include "Classes/Screens/KXLayoutManager.h"
#include "KX-Common/Utilities/KXHelper.h"
#include "KX-Common/Utilities/support.h"
#include "engine/Director.h"
#include "engine/FileUtils.h"
#include "engine/GLView.h"
#include "engine/Label.h"
#include "engine/Menu.h"
#include "engine/MenuItemLabel.h"
#include "engine/MenuItemSprite.h"
#include "engine/Sprite.h"

namespace {

// A frame of exactly this size draws the icons at twice the scale.
bool isLargeFrame() {
    // With no view the size is 0 by 0, which fails the comparison and gives the smaller icon
    // scale.
    eng::GLView* view = eng::Director::getInstance()->getOpenGLView();
    const eng::Size frame = view ? view->getFrameSize() : eng::Size(0, 0);
    return frame.width == 2048.0f && frame.height == 1536.0f;
}

// Moves the item inside the menu, not the menu. creatMenuButton leaves the menu at 0,0, so the
// item's position can be read as a position on the panel. A null menu is accepted, so callers can
// pass on a button that failed to build.
void placeItem(eng::Menu* menu, float x, float y) {
    if (!menu || menu->getChildren().empty()) return;
    menu->getChildren().front()->setPosition(x, y);
}

}  // namespace

KXMoreGamesCell* KXMoreGamesCell::create(MoreGamesData* game, const std::string& iconFileName) {
    return eng::create<KXMoreGamesCell>([&](KXMoreGamesCell* made) { return made->init(game, iconFileName); });
}

// Balances the retain in init; game is still null when init returned before taking it.
KXMoreGamesCell::~KXMoreGamesCell() { eng::safeRelease(game); }

bool KXMoreGamesCell::init(MoreGamesData* data, const std::string& icon) {
    // This check comes before game is assigned, so a refused game is never retained and the
    // destructor has nothing to give back.
    if (!data || !eng::Node::init()) return false;
    game = data;
    game->retain();
    iconFileName = icon;
    eng::Sprite* picture = eng::Sprite::create(kPanelPicture);
    if (!picture) return false;
    // Must be set before showContent, which places every element as a fraction of this size.
    setContentSize(picture->getContentSize());
    panel = picture;
    showContent();
    return true;
}

// Returns null when the picture cannot be loaded, so callers test the result before adding it. The
// same picture serves both states, and the layout manager is given both sprites to set up the
// pressed look.
eng::Menu* KXMoreGamesCell::creatMenuButton(const std::string& picture,
                                            const std::function<void(eng::Ref*)>& callback) {
    eng::Sprite* normal = eng::Sprite::create(picture);
    eng::Sprite* selected = eng::Sprite::create(picture);
    if (!normal || !selected) return nullptr;
    eng::MenuItemSprite* item = eng::MenuItemSprite::create(normal, selected, callback);
    KXLayoutManager::getInstance()->applyScaleOnPressedImg(normal, selected, item);
    // The item is named after the picture without its extension: "BTN_Trailer.png" gives
    // "BTN_Trailer". A name without a dot is kept whole.
    item->setName(picture.substr(0, picture.rfind('.')));
    eng::Menu* menu = eng::Menu::createWithItem(item);
    menu->setPosition(0.0f, 0.0f);
    return menu;
}

// Needs panel and the content size already set, and is meant to run once per cell because it adds
// the panel as a child.
void KXMoreGamesCell::showContent() {
    const eng::Size size = getContentSize();
    const float w = size.width, h = size.height;
    panel->setAnchorPoint(eng::Vec2(0.5f, 0.5f));
    panel->setPosition(w / 2.0f, h / 2.0f);
    addChild(panel);

    eng::FileUtils* files = eng::FileUtils::getInstance();
    const std::string iconPath = files->getWritablePath() + iconFileName;
    // The empty name is tested first because the path would then be just the writable directory.
    // Without an icon file the row is still built, only with no icon.
    if (!iconFileName.empty() && files->isFileExist(iconPath)) {
        if (eng::Sprite* icon = eng::Sprite::create(iconPath)) {
            icon->setAnchorPoint(eng::Vec2(0.0f, 1.0f));
            icon->setPosition(0.08f * w, 0.8f * h);
            icon->setScale(isLargeFrame() ? 0.6f : 0.3f);
            panel->addChild(icon);
        }
    }
    KXLayoutManager* layout = KXLayoutManager::getInstance();
    if (eng::Label* name = layout->createLabelTTF(nullptr, FONT_SIZE_TITLE_3, FONT_STYLE_1, game->getGameName())) {
        name->setAnchorPoint(eng::Vec2(0.0f, 0.5f));
        name->setPosition(0.08f * w, 0.85f * h);
        name->setColor(eng::Color3B::WHITE);
        panel->addChild(name);
    }
    eng::Menu* screenshots =
        creatMenuButton(kScreenshotsPicture, [this](eng::Ref* sender) { screenShotBtnPressed(sender); });
    placeItem(screenshots, 0.23f * w, 0.35f * h);
    if (screenshots) panel->addChild(screenshots);
    eng::Menu* trailer = creatMenuButton(kTrailerPicture, [this](eng::Ref* sender) { trailerBtnPressed(sender); });
    placeItem(trailer, 0.225f * w, 0.15f * h);
    if (trailer) panel->addChild(trailer);

    const std::string package = game->getPackageNameOfGame();
    // Fixed for the life of this cell; a game installed later shows as such once the table builds
    // a new row for it.
    const bool installed = KX::Helper::canOpenURL(package, package);
    eng::Label* description = layout->createLabelTTF(
        nullptr, FONT_SIZE_BODY, FONT_STYLE_0, installed ? game->getWhatsNewDescription() : game->getGameDescription());
    if (description) {
        description->setAnchorPoint(eng::Vec2(0.0f, 1.0f));
        description->setPosition(0.28f * w, 0.795f * h);
        // Anchored at its top left, the text box runs from 0.28 to 0.9 of the width and from 0.795
        // down to 0.395 of the height.
        description->setDimensions(0.62f * w, 0.4f * h);
        description->setColor(eng::Color3B::WHITE);
        panel->addChild(description);
    }
    if (installed) {
        eng::Label* open =
            createLabel("OPEN", FONT_SIZE_TITLE_2, FONT_STYLE_1, eng::Color3B::WHITE, KXLayoutManager::kLabelFont);
        if (!open) return;
        eng::MenuItemLabel* item = eng::MenuItemLabel::create(open, [this](eng::Ref* sender) { openPressed(sender); });
        item->setName("OPEN");
        item->setPosition(0.7f * w, 0.26f * h);
        eng::Menu* menu = eng::Menu::createWithItem(item);
        menu->setPosition(0.0f, 0.0f);
        panel->addChild(menu);
        // Leaving here keeps the free badge and the store button off an installed game.
        return;
    }
    if (!game->isPaidGame()) {
        if (eng::Sprite* badge = eng::Sprite::create(kFreeBadgePicture)) {
            badge->setName("BADGE_Free");
            badge->setAnchorPoint(eng::Vec2(1.0f, 1.0f));
            badge->setPosition(0.99f * w, h);
            panel->addChild(badge);
        }
    }
    eng::Menu* store = creatMenuButton(kStorePicture, [this](eng::Ref* sender) { openAppStore(sender); });
    // The same spot as "OPEN" above; the two never appear together.
    placeItem(store, 0.7f * w, 0.26f * h);
    if (store) panel->addChild(store);
}

void KXMoreGamesCell::openPressed(eng::Ref*) { KX::Helper::openApp(game->getPackageNameOfGame()); }

void KXMoreGamesCell::screenShotBtnPressed(eng::Ref*) { KX::Helper::openAppStore(game->getGameStoreUrl()); }

void KXMoreGamesCell::openAppStore(eng::Ref*) { KX::Helper::openAppStore(game->getGameStoreUrl()); }

void KXMoreGamesCell::trailerBtnPressed(eng::Ref*) { KX::Helper::playTrailer(game->getGameTrailerUrl()); }
