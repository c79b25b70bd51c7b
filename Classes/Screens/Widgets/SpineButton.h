#pragma once
// An animated skeleton with an invisible rectangle that takes the touches.
// It swallows a touch only while a press that began inside goes on.
#include <functional>
#include <string>

#include "engine/Layer.h"
#include "engine/Types.h"

namespace eng {
class EventListenerTouch;
class LayerColor;
class SkeletonAnimation;
class Touch;
class Event;
}  // namespace eng

class SpineButton : public eng::Layer {
public:
    using Callback = std::function<void(eng::Node* sender)>;
    using EndListener = std::function<void(int trackIndex)>;

    // The float is kept for callers and has no effect: the skeleton is always
    // loaded at scale 1.0. Null, with a log line, on failure.
    static SpineButton* create(const std::string& skeletonFile, const std::string& atlasFile, const Callback& callback,
                               const eng::Size& hitSize, const std::string& skin, const eng::Color4B& hitColor,
                               float unused);
    ~SpineButton() override;

    virtual bool onTouchBegan(eng::Touch* touch, eng::Event* event);
    virtual void onTouchMoved(eng::Touch*, eng::Event*) {}
    virtual void onTouchEnded(eng::Touch* touch, eng::Event* event);
    using eng::Layer::init;
    virtual bool init(const std::string& skeletonFile, const std::string& atlasFile, const Callback& callback,
                      const eng::Size& hitSize, const std::string& skin, const eng::Color4B& hitColor);

    // Plays the animation on track 1, looping.
    void setAnimation(const std::string& name);
    void setAnimation(int track, const std::string& name, bool loop);
    void addAnimation(int track, const std::string& name, bool loop);
    void setEndListener(const EndListener& listener);

    eng::SkeletonAnimation* getSkeleton() const { return _skeleton; }
    eng::LayerColor* getHitLayer() const { return _hitLayer; }

private:
    friend struct eng::Construction;
    SpineButton() = default;
    bool insideHitLayer(eng::Touch* touch) const;

    eng::SkeletonAnimation* _skeleton = nullptr;
    eng::EventListenerTouch* _touchListener = nullptr;
    Callback _callback;
    eng::LayerColor* _hitLayer = nullptr;
};
