/*
 * Makes a sprite answer to touches, either with its own picture or as an empty frame around a
 * given sprite; both ways end in setUp, which registers the listener. A press is the _isActived
 * flag: onTouchBegan sets it on a hit, onTouchMoved drops it after a sideways drag, and
 * onTouchEnded runs the callback only if it is still set. setActived keeps the flag and the
 * visible scale in step, so the handlers change the flag only through it.
 */
#include "Classes/Screens/Widgets/SpriteButton.h"

#include <cmath>

#include "Classes/Screens/Widgets/KXResourceNames.h"
#include "engine/Director.h"
#include "engine/EventDispatcher.h"
#include "engine/EventListenerTouch.h"
#include "engine/Log.h"
#include "engine/Touch.h"

SpriteButton* SpriteButton::create(const std::string& file, const Callback& callback) {
    return eng::create<SpriteButton>(
        [](SpriteButton* b, const std::string& f, const Callback& c) { return b->init(f, c); }, file, callback);
}

SpriteButton* SpriteButton::createWithSprite(eng::Sprite* sprite, const Callback& callback) {
    return eng::create<SpriteButton>(
        [](SpriteButton* b, eng::Sprite* s, const Callback& c) { return b->initWithSprite(s, c); }, sprite, callback);
}

SpriteButton::~SpriteButton() {
    // There is no listener if initialization stopped before setUp.
    if (_touchListener) {
        getEventDispatcher()->removeEventListener(_touchListener);
        _touchListener->release();
    }
    eng::log("DESTRUCTOR finished SpriteButton");
}

bool SpriteButton::init(const std::string& file, const Callback& callback) {
    // The name is checked first, so a refused one never reaches the file loading.
    if (!KXResourceNames::isSafeResourceName(file) || !initWithFile(file)) return false;
    setUp(callback);
    return true;
}

bool SpriteButton::initWithSprite(eng::Sprite* sprite, const Callback& callback) {
    if (!sprite || !eng::Sprite::init()) return false;
    // The button has no picture of its own here, so it takes the size of the sprite; the centre
    // below and the hit test both depend on it. A sprite of 80 by 40 is put at (40, 20), whatever
    // position and anchor it had before.
    setContentSize(sprite->getContentSize());
    sprite->setAnchorPoint(eng::Vec2(0.5f, 0.5f));
    sprite->setPosition(eng::Vec2(getContentSize().width / 2, getContentSize().height / 2));
    sprite->setName("child_sp");
    addChild(sprite, getLocalZOrder() + 1);
    setUp(callback);
    return true;
}

void SpriteButton::setUp(const Callback& callback) {
    _callback = callback;
    // Until this point the button counts as disabled.
    _isEnabled = true;
    _touchListener = eng::EventListenerTouch::create();
    _touchListener->onTouchBegan = [this](eng::Touch* t, eng::Event* e) { return onTouchBegan(t, e); };
    _touchListener->onTouchMoved = [this](eng::Touch* t, eng::Event* e) { onTouchMoved(t, e); };
    _touchListener->onTouchEnded = [this](eng::Touch* t, eng::Event* e) { onTouchEnded(t, e); };
    _touchListener->onTouchCancelled = [this](eng::Touch*, eng::Event*) { setActived(false); };
    // Our own reference keeps the pointer valid for the destructor's removal.
    _touchListener->retain();
    getEventDispatcher()->addEventListenerWithSceneGraphPriority(_touchListener, this);
    // Lets a fade of the button reach its child pictures, which would otherwise stay fully opaque.
    setCascadeOpacityEnabled(true);
}

void SpriteButton::setActived(bool actived) {
    _isActived = actived;
    // The scale is set outright, not multiplied: 0.9 while pressed and 1.0 after, so a scale given
    // from outside does not outlast a press.
    setScale(actived ? kPressedScale : 1.0f);
}

void SpriteButton::setEnabled(bool enabled) {
    _isEnabled = enabled;
    // The overlay is found by the name that setDisabledImage gives it; without one, only the flag
    // changes.
    if (eng::Node* disabled = getChildByName("disabled_imgSp")) disabled->setVisible(!enabled);
}

void SpriteButton::setDisabledImage(const std::string& file) {
    eng::Sprite* sprite = KXResourceNames::createSprite(file);
    // A picture that cannot be made leaves the button as it was. A good one is centred over the
    // button and starts hidden, to be shown by the next setEnabled(false).
    if (!sprite) return;
    sprite->setAnchorPoint(eng::Vec2(0.5f, 0.5f));
    sprite->setPosition(eng::Vec2(getContentSize().width / 2, getContentSize().height / 2));
    sprite->setName("disabled_imgSp");
    addChild(sprite, getLocalZOrder() + 1);
    sprite->setVisible(false);
}

bool SpriteButton::onTouchBegan(eng::Touch* touch, eng::Event*) {
    const bool visible = isVisibleWithAncestors();
    _touchStartLocation = touch->getLocation();
    const eng::Vec2 local = convertToNodeSpace(touch->getLocation());
    const eng::Rect box = getBoundingBox();
    // The touch is measured from the button's own corner, so the box is moved to the origin and
    // only its size is used.
    const eng::Rect hit(0, 0, box.size.width, box.size.height);
    if (hit.containsPoint(local) && _isEnabled && visible) setActived(true);
    // The touch is claimed even on a miss, so the later handlers run for it as well; they do
    // nothing visible then, because the flag was not set.
    return true;
}

void SpriteButton::onTouchMoved(eng::Touch* touch, eng::Event*) {
    // From a start at x 100, a move to 105 keeps the press and one to 106 drops it. Coming back
    // does not restore it, since only a new touch can set the flag.
    if (std::fabs(touch->getLocation().x - _touchStartLocation.x) > kDragTolerance) setActived(false);
}

void SpriteButton::onTouchEnded(eng::Touch*, eng::Event*) {
    if (!_isActived || !_isEnabled || !isVisibleWithAncestors()) return;
    // The button is back at rest before the callback runs, so the callback finds it unpressed. The
    // place of the release is not tested.
    setActived(false);
    if (_callback) {
        // Keeps the button alive if the callback removes it from its parent.
        retain();
        _callback(this);
        release();
    }
}
