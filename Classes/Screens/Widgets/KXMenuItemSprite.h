#pragma once
// The push button of every screen: a picture item that shrinks to 0.9 while
// pressed and plays its layout element's "sound" when it fires.
#include <string>

#include "engine/MenuItemSprite.h"

class KXMenuItemSprite : public eng::MenuItemSprite {
public:
    static constexpr double kPressScale = 0.9;

    // An empty disabled name uses the picture itself. Null when a picture
    // cannot be made (or its name is refused).
    static KXMenuItemSprite* create(const Callback& callback, const char* file, const char* disabledFile);
    ~KXMenuItemSprite() override = default;

    using eng::MenuItemSprite::init;
    bool init(const Callback& callback, const char* file, const char* disabledFile);
    void setAnchorAndPosition();

    void activate() override;
    void selected() override;
    void unselected() override;

private:
    friend struct eng::Construction;
    KXMenuItemSprite() = default;
    // An item anchored off centre shrinks its children, so that its layout
    // position stays put; a centred one shrinks itself.
    void applyPressScale(bool pressed);
};
