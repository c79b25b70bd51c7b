#pragma once
// A picture that works as a push button without a menu. It never swallows,
// so a table under it still scrolls; only sideways movement cancels a press.
#include <functional>
#include <string>

#include "engine/Sprite.h"

namespace eng {
class EventListenerTouch;
class Touch;
class Event;
}  // namespace eng

class SpriteButton : public eng::Sprite {
public:
    using Callback = std::function<void(eng::Node* sender)>;
    static constexpr float kPressedScale = 0.9f;
    static constexpr float kDragTolerance = 5.0f;

    // Null when the picture cannot be made or its name is refused.
    static SpriteButton* create(const std::string& file, const Callback& callback);
    static SpriteButton* createWithSprite(eng::Sprite* sprite, const Callback& callback);
    ~SpriteButton() override;

    void setTexture(const std::string& filename) override { eng::Sprite::setTexture(filename); }
    using eng::Sprite::init;
    virtual bool init(const std::string& file, const Callback& callback);
    virtual bool initWithSprite(eng::Sprite* sprite, const Callback& callback);

    void setActived(bool actived);
    bool isActived() const { return _isActived; }
    void setEnabled(bool enabled);
    bool isButtonEnabled() const { return _isEnabled; }
    void setDisabledImage(const std::string& file);
    void setCallback(const Callback& callback) { _callback = callback; }

private:
    friend struct eng::Construction;
    SpriteButton() = default;
    void setUp(const Callback& callback);
    bool onTouchBegan(eng::Touch* touch, eng::Event* event);
    void onTouchMoved(eng::Touch* touch, eng::Event* event);
    void onTouchEnded(eng::Touch* touch, eng::Event* event);

    bool _isActived = false;
    bool _isEnabled = false;
    eng::Vec2 _touchStartLocation;
    eng::EventListenerTouch* _touchListener = nullptr;
    Callback _callback;
};
