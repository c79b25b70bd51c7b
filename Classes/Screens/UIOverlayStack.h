#pragma once
// What the match needs of the shell's overlay stack (UIOverlaysManager): when
// a match starts it hides every stacked overlay, and shortly after it moves
// the stack onto the match scene, so the shell's screens and popups can show
// over the match. The match and its start record see the stack only as this.
namespace eng {
class Node;
}

class UIOverlayStack {
public:
    virtual void hideAllOverlays() = 0;
    // The stack's own node, to be moved under another scene.
    virtual eng::Node* getOverlayStackNode() = 0;

protected:
    ~UIOverlayStack() = default;
};
