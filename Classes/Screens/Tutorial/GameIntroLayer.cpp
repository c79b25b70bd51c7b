/*
 * Builds a full-screen card from a picture and a centred label, and turns a touch on it into the
 * "gameIntroTappedEvent" custom event. create runs init, which sets up the base overlay, then the
 * picture, then the label through addAssetsForIntroType. onTouchBegan ends the card's life: it
 * sends the event first and only then takes the card off its parent.
 */
#include "Classes/Screens/Tutorial/GameIntroLayer.h"

#include "Classes/Screens/KXLayoutManager.h"
#include "KX-Common/Utilities/support.h"
#include "engine/Director.h"
#include "engine/EventDispatcher.h"
#include "engine/Label.h"
#include "engine/Sprite.h"

namespace {
// One below the largest 32-bit signed value, so the label is drawn over the picture, which is
// added at the default order.
constexpr int kLabelZOrder = 2147483646;
}

// Takes a plain int, so a value outside the enum, such as 4, reaches the default and gives an
// empty text.
std::string GameIntroLayer::introText(int type) {
    switch (type) {
        case GAME_INTRO_WELCOME:
            return "Welcome!";
        case GAME_INTRO_GREAT_JOB:
            return "Great Job!\nLets see how you went...";
        case GAME_INTRO_THATS_IT:
        case GAME_INTRO_END:
            return "That's it!\nPlay Well.\nEarn Rewards.\nUnlock Levels!";
        default:
            return "";
    }
}

GameIntroLayer* GameIntroLayer::create(e_GameIntroType type) {
    return eng::create<GameIntroLayer>([type](GameIntroLayer* made) { return made->init(type); });
}

GameIntroLayer::~GameIntroLayer() { removeAllChildrenWithCleanup(true); }

bool GameIntroLayer::init(e_GameIntroType type) {
    if (!KXBaseLayer::init(NavigationCallback(), HandleHUDVisibilityFunc())) return false;
    // The overlay's own touch listener, made swallowing, calls onTouchBegan.
    blockTouchesToLowerLayers(true);
    const eng::Size window = eng::Director::getInstance()->getWinSize();
    // A picture that cannot be loaded does not fail init: the card then shows its text alone and
    // still takes the tap.
    if (eng::Sprite* picture = eng::Sprite::create(kPicture)) {
        picture->setPosition(window.width / 2, window.height / 2);
        addChild(picture);
    }
    addAssetsForIntroType(type);
    return true;
}

void GameIntroLayer::addAssetsForIntroType(e_GameIntroType type) {
    introLabel =
        createLabel("", FONT_SIZE_BODY, FONT_STYLE_1, eng::Color3B(255, 255, 255), KXLayoutManager::kLabelFont);
    if (!introLabel) return;
    introLabel->setString(introText(type));
    introLabel->setAnchorPoint(eng::Vec2(0.5f, 0.5f));
    const eng::Size window = eng::Director::getInstance()->getWinSize();
    introLabel->setPosition(window.width / 2, window.height / 2);
    introLabel->setColor(eng::Color3B(0, 0, 0));
    addChild(introLabel, kLabelZOrder);
}

bool GameIntroLayer::onTouchBegan(eng::Touch*, eng::Event*) {
    // The card lasts to the end of the frame: its listener is still at work.
    retain();
    eng::Director::getInstance()->getEventDispatcher()->dispatchCustomEvent("gameIntroTappedEvent");
    removeFromParentAndCleanup(true);
    autorelease();
    return true;
}
