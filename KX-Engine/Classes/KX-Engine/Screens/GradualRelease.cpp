#include "KX-Engine/Classes/KX-Engine/Screens/GradualRelease.h"

#include "engine/Node.h"

namespace {

size_t nodesIn(const eng::Node* node) {
    size_t count = 1;
    for (const eng::Node* child : node->getChildren()) count += nodesIn(child);
    return count;
}

}  // namespace

void GradualRelease::add(eng::Node* root) {
    if (root) roots.push_back(root);
}

bool GradualRelease::releaseSome(size_t nodes) {
    size_t freed = 0;
    while (freed < nodes && !roots.empty()) {
        eng::Node* root = roots.front();
        if (root->getChildren().empty()) {
            roots.pop_front();
            root->release();
            ++freed;
            continue;
        }
        // Down the last children to a subtree that fits in what is left of the
        // share and that its parent alone holds (one held elsewhere as well
        // would go whole when its other holder does).
        eng::Node* parent = root;
        for (;;) {
            eng::Node* child = parent->getChildren().back();
            const size_t size = nodesIn(child);
            const bool fits = size <= nodes - freed && child->getReferenceCount() == 1;
            if (fits || child->getChildren().empty()) {
                parent->removeChild(child, true);
                freed += size;
                break;
            }
            parent = child;
        }
    }
    return !roots.empty();
}

void GradualRelease::releaseAll() {
    while (!roots.empty()) {
        eng::Node* root = roots.front();
        roots.pop_front();
        root->release();
    }
}
