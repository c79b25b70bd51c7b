#pragma once
// A plain layer: the window size as content size, placed by its corner
// (the anchor does not count for position unless switched on).
#include "engine/Node.h"

namespace eng {

class Layer : public Node {
public:
    static Layer* create();
    bool init() override;

protected:
    friend struct Construction;
    Layer() = default;
};

}  // namespace eng
