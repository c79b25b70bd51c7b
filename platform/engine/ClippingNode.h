#pragma once
// A node whose children show only where its stencil is opaque enough.
// Nothing is clipped here: the node records its stencil (retained; it enters,
// exits and is cleaned up with the clipping node, but is not a child) and
// its alpha threshold, and its children are its content.
#include "engine/Node.h"

namespace eng {

class ClippingNode : public Node {
public:
    static ClippingNode* create() { return eng::create<ClippingNode>(); }
    static ClippingNode* create(Node* stencil) {
        return eng::create<ClippingNode>(&ClippingNode::initWithStencil, stencil);
    }
    ~ClippingNode() override;

    bool initWithStencil(Node* stencil);

    void setStencil(Node* stencil);
    Node* getStencil() const { return _stencil; }
    // Stencil pixels with alpha above the threshold let the content show; 1 by default.
    void setAlphaThreshold(float threshold) { _alphaThreshold = threshold; }
    float getAlphaThreshold() const { return _alphaThreshold; }

    void onEnter() override;
    void onExit() override;
    void cleanup() override;

protected:
    friend struct eng::Construction;
    ClippingNode() = default;

private:
    Node* _stencil = nullptr;
    float _alphaThreshold = 1.0f;
};

}  // namespace eng
