/*
 * Remembers an action's target from start to stop; fractions do nothing by default.
 */
#include "engine/Action.h"

namespace eng {

void Action::startWithTarget(Node* target) { _target = target; }

void Action::stop() { _target = nullptr; }

void Action::update(float) {}

}  // namespace eng
