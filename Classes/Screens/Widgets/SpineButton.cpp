/*
 * Builds a push button from two children: a skeleton that is seen and a fully transparent colour
 * layer whose box decides what counts as a hit. Once init has made both and registered the
 * listener, a touch goes to onTouchBegan, which claims it or lets it pass, and then to
 * onTouchEnded, which runs the callback if the finger is still inside. The swallow flag on the
 * listener is the only state carried between the two. The animation methods pass straight to the
 * skeleton, so they need an init that succeeded.
 */
#include "Classes/Screens/Widgets/SpineButton.h"

#include "engine/EventDispatcher.h"
#include "engine/EventListenerTouch.h"
#include "engine/LayerColor.h"
#include "engine/Log.h"
#include "engine/SkeletonAnimation.h"
#include "engine/SkeletonTrackEntry.h"
#include "engine/Touch.h"

SpineButton* SpineButton::create(const std::string& skeletonFile, const std::string& atlasFile,
                                 const Callback& callback, const eng::Size& hitSize, const std::string& skin,
                                 const eng::Color4B& hitColor, float) {
    SpineButton* button = eng::create<SpineButton>(
        [&](SpineButton* b) { return b->init(skeletonFile, atlasFile, callback, hitSize, skin, hitColor); });
    if (!button) eng::log("Spine button initialization failed");
    return button;
}

// The listener is still null when init gave up early. Otherwise it is taken off the dispatcher
// first, because its handlers hold a bare pointer to this button.
SpineButton::~SpineButton() {
    if (_touchListener) {
        getEventDispatcher()->removeEventListener(_touchListener);
        _touchListener->release();
    }
    eng::log("destructor for spine button called");
}

bool SpineButton::init(const std::string& skeletonFile, const std::string& atlasFile, const Callback& callback,
                       const eng::Size& hitSize, const std::string& skin, const eng::Color4B& hitColor) {
    if (!eng::Layer::init()) return false;
    _skeleton = eng::SkeletonAnimation::create(skeletonFile, atlasFile, 1.0f);
    if (!_skeleton) return false;
    const eng::Size& size = getContentSize();
    _skeleton->setAnchorPoint(eng::Vec2(0, 0));
    _skeleton->setIgnoreAnchorPointForPosition(false);
    // Both children are placed by fractions of this layer's own size, not of the hit size. With a
    // height of 1000 the skeleton stands at y 385, and a hit layer 200 high, anchored at its
    // vertical middle, covers y 235 to 435.
    _skeleton->setPosition(eng::Vec2(0.479f * size.width, 0.385f * size.height));
    _skeleton->setSkin(skin);
    addChild(_skeleton);
    _callback = callback;
    _hitLayer = eng::LayerColor::create(hitColor, hitSize.width, hitSize.height);
    if (!_hitLayer) return false;
    _hitLayer->setIgnoreAnchorPointForPosition(false);
    _hitLayer->setAnchorPoint(eng::Vec2(0, 0.5f));
    _hitLayer->setPosition(eng::Vec2(0, 0.335f * size.height));
    _hitLayer->setOpacity(0);
    addChild(_hitLayer);
    _touchListener = eng::EventListenerTouch::create();
    _touchListener->onTouchBegan = [this](eng::Touch* t, eng::Event* e) { return onTouchBegan(t, e); };
    _touchListener->onTouchMoved = [this](eng::Touch* t, eng::Event* e) { onTouchMoved(t, e); };
    _touchListener->onTouchEnded = [this](eng::Touch* t, eng::Event* e) { onTouchEnded(t, e); };
    // A cancelled touch only gives up swallowing; the callback does not run.
    _touchListener->onTouchCancelled = [this](eng::Touch*, eng::Event*) { _touchListener->setSwallowTouches(false); };
    // Our own reference keeps the pointer valid for the destructor's removal.
    _touchListener->retain();
    getEventDispatcher()->addEventListenerWithSceneGraphPriority(_touchListener, _hitLayer);
    return true;
}

bool SpineButton::insideHitLayer(eng::Touch* touch) const {
    // The hit layer's bounding box is in the coordinates of its parent, this button, so the touch
    // is converted to the button's space and not to the hit layer's.
    return _hitLayer->getBoundingBox().containsPoint(convertToNodeSpace(touch->getLocation()));
}

bool SpineButton::onTouchBegan(eng::Touch* touch, eng::Event*) {
    // A button hidden by itself or through a parent refuses the touch, which stays free for
    // whatever lies below.
    if (!insideHitLayer(touch) || !isVisibleWithAncestors()) return false;
    _touchListener->setSwallowTouches(true);
    return true;
}

void SpineButton::onTouchEnded(eng::Touch* touch, eng::Event*) {
    // Swallowing ends before the hit test, so a release outside the box resets it too.
    _touchListener->setSwallowTouches(false);
    if (insideHitLayer(touch) && _callback) {
        // The callback may remove this button from its parent; the extra reference keeps the
        // object, and the function being run, alive until it returns.
        retain();
        _callback(this);
        release();
    }
}

void SpineButton::setAnimation(const std::string& name) { _skeleton->setAnimation(1, name, true); }

void SpineButton::setAnimation(int track, const std::string& name, bool loop) {
    _skeleton->setAnimation(track, name, loop);
}

void SpineButton::addAnimation(int track, const std::string& name, bool loop) {
    _skeleton->addAnimation(track, name, loop, 0.0f);
}

void SpineButton::setEndListener(const EndListener& listener) {
    // The lambda holds its own copy of the listener, so the caller's may go away. An empty one is
    // accepted and skipped when a track ends.
    _skeleton->setEndListener([listener](int track, eng::SkeletonTrackEntry*) {
        if (listener) listener(track);
    });
}
