/*
 * Builds a button from one picture, with an optional second one for the disabled state, and shows
 * a press by scaling instead of swapping pictures. init() makes the sprites and centres them, so
 * that a later shrink closes in on the middle. selected() and unselected() then multiply and
 * divide the scale, and activate() plays the sound before the base class fires the callback.
 */
#include "Classes/Screens/Widgets/KXMenuItemSprite.h"

#include "Classes/Screens/KXScreensManager.h"
#include "Classes/Screens/Widgets/KXResourceNames.h"
#include "engine/Sprite.h"

KXMenuItemSprite* KXMenuItemSprite::create(const Callback& callback, const char* file, const char* disabledFile) {
    return eng::create<KXMenuItemSprite>(
        [](KXMenuItemSprite* item, const Callback& c, const char* f, const char* d) { return item->init(c, f, d); },
        callback, file, disabledFile);
}

bool KXMenuItemSprite::init(const Callback& callback, const char* file, const char* disabledFile) {
    // A null file becomes an empty name, which createSprite refuses, so init() fails instead of
    // building std::string from null.
    const std::string picture = file ? file : "";
    const std::string disabled = (disabledFile && *disabledFile) ? disabledFile : picture;
    eng::Sprite* normal = KXResourceNames::createSprite(picture);
    eng::Sprite* selectedSprite = KXResourceNames::createSprite(picture);
    eng::Sprite* disabledSprite = KXResourceNames::createSprite(disabled);
    if (!normal || !selectedSprite || !disabledSprite) return false;
    if (!initWithNormalSprite(normal, selectedSprite, disabledSprite, callback)) return false;
    setAnchorAndPosition();
    return true;
}

// Centres the pictures on the item: for a 100 x 40 box both anchors sit at (50, 20), so scaling a
// picture leaves its middle in place.
void KXMenuItemSprite::setAnchorAndPosition() {
    const eng::Rect box = getBoundingBox();
    const eng::Vec2 centre(box.size.width / 2, box.size.height / 2);
    for (eng::Node* picture : {getSelectedImage(), getNormalImage()}) {
        if (!picture) continue;
        picture->setAnchorPoint(eng::Vec2(0.5f, 0.5f));
        picture->setPosition(centre);
    }
}

void KXMenuItemSprite::applyPressScale(bool pressed) {
    auto scaled = [pressed](float scale) {
        return static_cast<float>(pressed ? scale * kPressScale : scale / kPressScale);
    };
    const eng::Vec2& anchor = getAnchorPoint();
    // The anchor must be the same at press and release, or the release would enlarge something the
    // press never shrank. 0.5 is exact in float, so the comparison is reliable.
    if (anchor.x != 0.5f || anchor.y != 0.5f) {
        for (eng::Node* child : getChildren()) child->setScale(scaled(child->getScale()));
    } else {
        setScale(scaled(getScale()));
    }
}

void KXMenuItemSprite::selected() {
    applyPressScale(true);
    eng::MenuItemSprite::selected();
}

void KXMenuItemSprite::unselected() {
    applyPressScale(false);
    eng::MenuItemSprite::unselected();
}

void KXMenuItemSprite::activate() {
    // The callback may remove the item from its parent; this reference keeps it alive until the
    // base call returns.
    retain();
    KXScreensManager::sharedManager()->playSoundEffect(this);
    eng::MenuItemSprite::activate();
    release();
}
