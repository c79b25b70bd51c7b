#pragma once
// The root of a tree that the director runs. Created with the window size
// as its content size; sits by its corner.
#include "engine/Node.h"

namespace eng {

class Scene : public Node {
public:
    static Scene* create();
    bool init() override;

protected:
    friend struct Construction;
    Scene() = default;
};

}  // namespace eng
