#pragma once
// Dims what lies behind a popup: a black square as large as the window's
// longer side, centred on the layer, at the given opacity.
#include <cstdint>

namespace eng {
class Layer;
}

void addLayerColorWithOpacity(eng::Layer* layer, uint8_t opacity);
