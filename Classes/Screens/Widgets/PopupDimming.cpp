/*
 * Covers a layer with a single translucent black child.
 */
#include "Classes/Screens/Widgets/PopupDimming.h"

#include <algorithm>

#include "engine/Director.h"
#include "engine/Layer.h"
#include "engine/LayerColor.h"

void addLayerColorWithOpacity(eng::Layer* layer, uint8_t opacity) {
    if (!layer) return;
    const eng::Size window = eng::Director::getInstance()->getWinSize();
    // The longer side serves both ways: a 1024 x 768 window gets a 1024 x 1024 square.
    const float side = std::max(window.width, window.height);
    eng::LayerColor* square = eng::LayerColor::create(eng::Color4B(0, 0, 0, 255), side, side);
    square->setAnchorPoint(eng::Vec2(0.5f, 0.5f));
    // While the anchor is ignored, the position would place the square's corner, not its middle,
    // at the layer's centre.
    square->setIgnoreAnchorPointForPosition(false);
    square->setPosition(layer->getContentSize().width / 2, layer->getContentSize().height / 2);
    square->setOpacity(opacity);
    layer->addChild(square);
}
