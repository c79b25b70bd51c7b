#pragma once
// Frees trees taken off the scene a few nodes a frame, the nodes under a
// node before it, so that taking down a large tree (a pager of cards)
// weighs on no frame. A tree handed over must be off the stage: its nodes
// are cleaned up as they go, and nothing else may hold on to them.
#include <cstddef>
#include <deque>

namespace eng {
class Node;
}

class GradualRelease {
public:
    GradualRelease() = default;
    GradualRelease(const GradualRelease&) = delete;
    GradualRelease& operator=(const GradualRelease&) = delete;
    // What is left goes at once.
    ~GradualRelease() { releaseAll(); }

    // Takes over one reference the caller holds on the tree's root.
    void add(eng::Node* root);
    // Frees `nodes` nodes, each after the nodes under it (one held elsewhere
    // as well is only taken off, bare); true while some are left.
    bool releaseSome(size_t nodes);
    void releaseAll();
    bool isEmpty() const { return roots.empty(); }

private:
    static void drop(eng::Node* root);

    std::deque<eng::Node*> roots;
};
