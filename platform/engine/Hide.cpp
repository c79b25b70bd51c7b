/*
 * Hides the target when executed, and does nothing without one.
 */
#include "engine/Hide.h"

#include "engine/Node.h"

namespace eng {

Hide* Hide::create() { return eng::create<Hide>(); }

void Hide::execute() {
    if (_target) _target->setVisible(false);
}

}  // namespace eng
