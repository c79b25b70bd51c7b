#pragma once
// The headless GL view: frame size in pixels, design resolution with its
// policy, and the visible area that follows from them.
#include <string>

#include "engine/Ref.h"
#include "engine/Types.h"

namespace eng {

struct GLContextAttrs {
    int red = 0;
    int green = 0;
    int blue = 0;
    int alpha = 0;
    int depth = 0;
    int stencil = 0;
};

class GLView : public Ref {
public:
    // A new autoreleased view with the default frame size.
    static GLView* createWithName(const std::string& name);

    const std::string& getViewName() const { return _name; }

    void setFrameSize(float width, float height);
    Size getFrameSize() const { return _frameSize; }

    void setDesignResolutionSize(float width, float height, ResolutionPolicy policy);
    // The frame size until a design resolution is set.
    Size getDesignResolutionSize() const;
    ResolutionPolicy getResolutionPolicy() const { return _policy; }
    bool hasDesignResolution() const { return _hasDesign; }

    // The part of the design area that the frame shows, and where it starts.
    Size getVisibleSize() const;
    Vec2 getVisibleOrigin() const;
    // Frame pixels per design point along each axis.
    float getScaleX() const;
    float getScaleY() const;

    static void setGLContextAttrs(GLContextAttrs attrs);
    static GLContextAttrs getGLContextAttrs();

    // Frame size given to views made from now on (1080x1920 at start).
    static void setDefaultFrameSize(float width, float height);
    static Size getDefaultFrameSize();
    // Default attributes and default frame size.
    static void resetDefaultsForTests();

private:
    friend struct Construction;
    GLView() = default;
    bool initWithName(const std::string& name);

    std::string _name;
    Size _frameSize;
    Size _designSize;
    ResolutionPolicy _policy = ResolutionPolicy::NO_BORDER;
    bool _hasDesign = false;
};

}  // namespace eng
