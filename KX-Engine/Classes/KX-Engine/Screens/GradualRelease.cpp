#include "KX-Engine/Classes/KX-Engine/Screens/GradualRelease.h"

#include "engine/Node.h"

void GradualRelease::add(eng::Node* root) {
    if (root) roots.push_back(root);
}

bool GradualRelease::releaseSome(size_t nodes) {
    for (size_t freed = 0; freed < nodes && !roots.empty(); ++freed) {
        eng::Node* root = roots.front();
        if (root->getChildren().empty()) {
            roots.pop_front();
            drop(root);
            continue;
        }
        // The last node of the last branch: every node goes after the nodes
        // under it. One held elsewhere as well goes bare, with its holder.
        eng::Node* parent = root;
        while (!parent->getChildren().back()->getChildren().empty()) parent = parent->getChildren().back();
        parent->removeChild(parent->getChildren().back(), true);
    }
    return !roots.empty();
}

void GradualRelease::releaseAll() {
    while (!roots.empty()) {
        eng::Node* root = roots.front();
        roots.pop_front();
        drop(root);
    }
}

void GradualRelease::drop(eng::Node* root) {
    // As a removal with clean-up would: an action still held on it holds it too.
    root->cleanup();
    root->release();
}
