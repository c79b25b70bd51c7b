/*
 * Keeps a frame size and an optional design size, and derives scale and visible area from them on
 * each call, so a change to either takes effect at once. Until a design size is accepted, the
 * scale is 1 and the frame itself is the visible area. The setters refuse zero and negative sizes
 * and keep the old values, so the divisions here don't meet a zero.
 */
#include "engine/GLView.h"

#include <algorithm>

#include "engine/Log.h"

namespace eng {

namespace {
GLContextAttrs g_attrs;
Size g_defaultFrameSize(1080.0f, 1920.0f);
}  // namespace

GLView* GLView::createWithName(const std::string& name) { return eng::create<GLView>(&GLView::initWithName, name); }

bool GLView::initWithName(const std::string& name) {
    _name = name;
    _frameSize = g_defaultFrameSize;
    return true;
}

void GLView::setFrameSize(float width, float height) {
    if (width <= 0.0f || height <= 0.0f) {
        log("GLView: frame size %gx%g refused", width, height);
        return;
    }
    _frameSize = Size(width, height);
}

void GLView::setDesignResolutionSize(float width, float height, ResolutionPolicy policy) {
    if (width <= 0.0f || height <= 0.0f) {
        log("GLView: design resolution %gx%g refused", width, height);
        return;
    }
    _designSize = Size(width, height);
    _policy = policy;
    _hasDesign = true;
}

Size GLView::getDesignResolutionSize() const { return _hasDesign ? _designSize : _frameSize; }

float GLView::getScaleX() const {
    if (!_hasDesign) return 1.0f;
    const float sx = _frameSize.width / _designSize.width;
    const float sy = _frameSize.height / _designSize.height;
    // A 1080x1920 frame with a 1536x2048 design gives sx 0.703 and sy 0.9375: NO_BORDER takes
    // 0.9375 and fills the frame, cropping the design's sides, while SHOW_ALL takes 0.703 and fits
    // all of it.
    switch (_policy) {
        case ResolutionPolicy::NO_BORDER:
            return std::max(sx, sy);
        case ResolutionPolicy::SHOW_ALL:
            return std::min(sx, sy);
        case ResolutionPolicy::EXACT_FIT:
            return sx;
    }
    return 1.0f;
}

float GLView::getScaleY() const {
    if (!_hasDesign) return 1.0f;
    // Only EXACT_FIT scales the axes independently; the other policies share one factor, which
    // keeps proportions.
    if (_policy == ResolutionPolicy::EXACT_FIT) return _frameSize.height / _designSize.height;
    return getScaleX();
}

Size GLView::getVisibleSize() const {
    if (!_hasDesign) return _frameSize;
    if (_policy != ResolutionPolicy::NO_BORDER) return _designSize;
    // In double, so 2048/(2048/1536) comes out as 1536 exactly.
    const double scale =
        std::max(double(_frameSize.width) / _designSize.width, double(_frameSize.height) / _designSize.height);
    // For that 1080x1920 frame and 1536x2048 design, the scale 0.9375 gives 1152x2048 visible.
    return Size(static_cast<float>(_frameSize.width / scale), static_cast<float>(_frameSize.height / scale));
}

Vec2 GLView::getVisibleOrigin() const {
    if (!_hasDesign || _policy != ResolutionPolicy::NO_BORDER) return Vec2::ZERO;
    const Size visible = getVisibleSize();
    // Centres the visible part in the design area: with 1152 of 1536 visible, x starts at 192 and
    // y at 0.
    return Vec2((_designSize.width - visible.width) / 2.0f, (_designSize.height - visible.height) / 2.0f);
}

void GLView::setGLContextAttrs(GLContextAttrs attrs) { g_attrs = attrs; }

GLContextAttrs GLView::getGLContextAttrs() { return g_attrs; }

void GLView::setDefaultFrameSize(float width, float height) {
    // A bad size is ignored without a log line, and the previous default stays.
    if (width > 0.0f && height > 0.0f) g_defaultFrameSize = Size(width, height);
}

Size GLView::getDefaultFrameSize() { return g_defaultFrameSize; }

void GLView::resetDefaultsForTests() {
    g_attrs = GLContextAttrs{};
    g_defaultFrameSize = Size(1080.0f, 1920.0f);
}

}  // namespace eng
