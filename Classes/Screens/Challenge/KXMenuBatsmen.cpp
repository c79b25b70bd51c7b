/*
 * Makes the pair of animated batsman buttons and turns a press into navigation. addButtons builds
 * both through makeButton, then places, scales and animates them; the caller's callbacks decide
 * what a press does, and openAttributesOf is the answer they can share. No state is kept between
 * calls.
 */
#include "Classes/Screens/Challenge/KXMenuBatsmen.h"

#include "Classes/Managers/KXSoundManager.h"
#include "Classes/Screens/UIOverlay.h"
#include "Classes/Screens/Widgets/SpineButton.h"
#include "engine/LayerColor.h"
#include "engine/Random.h"
#include "engine/String.h"

namespace KXMenuBatsmen {

namespace {

constexpr float kScale = 1.35f;
constexpr const char* kSkeleton = "menuBatsman.json";
constexpr const char* kAtlas = "menuBatsman.atlas";
// A fresh node carrying this layout name as user data is the sender of a
// code-built button that leads to the attributes screen.
constexpr const char* kAttributesTarget = "attributes_screen";

// The touch area is a fraction of the layer: 200 by 270 on a layer of 1000 by 600, before the
// caller scales the button. The callback is captured by value, so it outlives the caller's
// temporary.
SpineButton* makeButton(eng::Node* layer, const char* skin, const eng::Color4B& hitColour, const char* name,
                        const std::function<void()>& pressed) {
    const eng::Size& size = layer->getContentSize();
    SpineButton* button = SpineButton::create(
        kSkeleton, kAtlas, [pressed](eng::Node*) { pressed(); }, eng::Size(0.2f * size.width, 0.45f * size.height),
        skin, hitColour, 1.0f);
    if (!button) return nullptr;
    button->setAnchorPoint(eng::Vec2(0, 0));
    button->setIgnoreAnchorPointForPosition(false);
    button->setName(name);
    // The hit layer gets the name too, so a search by name can find the touch area itself.
    if (button->getHitLayer()) button->getHitLayer()->setName(name);
    layer->addChild(button, 1);
    return button;
}

}  // namespace

Buttons addButtons(eng::Node* layer, const std::function<void()>& tavinPressed,
                   const std::function<void()>& orselPressed) {
    Buttons buttons;
    if (!layer) return buttons;
    buttons.tavin = makeButton(layer, "Tavin", eng::Color4B(0, 0, 255, 255), kTavinButtonName, tavinPressed);
    buttons.orsel = makeButton(layer, "Orsel", eng::Color4B(255, 0, 0, 255), kOrselButtonName, orselPressed);
    if (buttons.tavin) {
        buttons.tavin->setPosition(eng::Vec2(0, 0));
        buttons.tavin->setScale(kScale);
    }
    if (buttons.orsel) {
        // Mirrored in the right corner, facing the other batsman.
        buttons.orsel->setPosition(eng::Vec2(layer->getContentSize().width, 0));
        // A negative scale flips the button about its left-hand anchor, so it extends leftwards
        // from the right edge. At width 200 on a 1000 wide layer it covers x 730 to 1000.
        buttons.orsel->setScaleX(-kScale);
        buttons.orsel->setScaleY(kScale);
    }
    // One bit serves both buttons, so the two never start on the same idle: 1 gives Orsel "Idle2"
    // and Tavin "Idle", 0 the reverse.
    const bool orselAlternates = (eng::random::uniform32() & 1u) == 1u;
    if (buttons.orsel) buttons.orsel->setAnimation(orselAlternates ? "Idle2" : "Idle");
    if (buttons.tavin) buttons.tavin->setAnimation(orselAlternates ? "Idle" : "Idle2");
    return buttons;
}

void openAttributesOf(UIOverlay* screen, const char* shortName) {
    if (!screen) return;
    KXSoundManager::sharedManager()->playSoundEffect("button_standard");
    eng::Node* sender = eng::Node::create();
    // The node keeps only the pointer, so the text must have static lifetime, as this constant
    // has. The cast merely fits the parameter type; nothing may write through it.
    sender->setUserData(const_cast<char*>(kAttributesTarget));
    screen->changeScreenButtonCallback(sender, NavigationData(eng::String::create(shortName)));
}

}  // namespace KXMenuBatsmen
