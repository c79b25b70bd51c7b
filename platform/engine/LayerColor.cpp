/*
 * Splits an RGBA fill between the node's colour and opacity, and joins the two again when the fill
 * is read: (255, 0, 0, 128) becomes colour (255, 0, 0) and opacity 128.
 */
#include "engine/LayerColor.h"

#include "engine/Director.h"

namespace eng {

LayerColor* LayerColor::create(const Color4B& color) {
    const Size win = Director::getInstance()->getWinSize();
    return create(color, win.width, win.height);
}

bool LayerColor::initWithColor(const Color4B& color, float width, float height) {
    if (!Layer::init()) return false;
    setColor(Color3B(color.r, color.g, color.b));
    setOpacity(color.a);
    setContentSize(Size(width, height));
    return true;
}

Color4B LayerColor::getFillColor() const {
    const Color3B& c = getColor();
    return Color4B(c.r, c.g, c.b, getOpacity());
}

}  // namespace eng
