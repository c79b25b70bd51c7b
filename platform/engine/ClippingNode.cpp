/*
 * Keeps a retained stencil node beside the children and passes enter, exit and cleanup on to it,
 * checking isRunning first so that it is not entered or exited twice in a row.
 */
#include "engine/ClippingNode.h"

namespace eng {

ClippingNode::~ClippingNode() { safeRelease(_stencil); }

bool ClippingNode::initWithStencil(Node* stencil) {
    if (!Node::init()) return false;
    setStencil(stencil);
    return true;
}

void ClippingNode::setStencil(Node* stencil) {
    if (stencil == _stencil) return;
    // Retained before the old stencil goes, since that release could drop the last other reference
    // to it.
    safeRetain(stencil);
    Node* old = _stencil;
    _stencil = stencil;
    if (old) {
        if (old->isRunning()) old->onExit();
        old->release();
    }
    if (_stencil && isRunning() && !_stencil->isRunning()) _stencil->onEnter();
}

void ClippingNode::onEnter() {
    Node::onEnter();
    if (_stencil && !_stencil->isRunning()) _stencil->onEnter();
}

void ClippingNode::onExit() {
    if (_stencil && _stencil->isRunning()) _stencil->onExit();
    Node::onExit();
}

void ClippingNode::cleanup() {
    if (_stencil) _stencil->cleanup();
    Node::cleanup();
}

}  // namespace eng
