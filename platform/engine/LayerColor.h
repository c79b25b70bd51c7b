#pragma once
// A layer filled with one colour: RGB as the node colour, alpha as its
// opacity. At opacity 0 it keeps its size and bounding box, so an invisible
// colour layer still marks out a touch area.
#include "engine/Layer.h"

namespace eng {

class LayerColor : public Layer {
public:
    // Window size.
    static LayerColor* create(const Color4B& color);
    static LayerColor* create(const Color4B& color, float width, float height) {
        return eng::create<LayerColor>(&LayerColor::initWithColor, color, width, height);
    }
    bool initWithColor(const Color4B& color, float width, float height);

    Color4B getFillColor() const;

protected:
    friend struct eng::Construction;
    LayerColor() = default;
};

}  // namespace eng
