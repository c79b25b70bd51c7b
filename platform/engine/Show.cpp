/*
 * Works once per execute(), and does nothing without a target.
 */
#include "engine/Show.h"

#include "engine/Node.h"

namespace eng {

Show* Show::create() { return eng::create<Show>(); }

void Show::execute() {
    if (_target) _target->setVisible(true);
}

}  // namespace eng
