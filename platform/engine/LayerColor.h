#pragma once
// A layer filled with one colour: RGB as the node colour, alpha as its opacity.
#include "engine/Layer.h"

namespace eng {

class LayerColor : public Layer {
public:
    // Window size.
    static LayerColor* create(const Color4B& color);
    static LayerColor* create(const Color4B& color, float width, float height);
    bool initWithColor(const Color4B& color, float width, float height);

    Color4B getFillColor() const;

protected:
    friend struct Construction;
    LayerColor() = default;
};

}  // namespace eng
