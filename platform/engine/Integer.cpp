/*
 * Boxes an int, storing the value through the construction callback.
 */
#include "engine/Integer.h"

namespace eng {

Integer* Integer::create(int value) {
    return eng::create<Integer>([value](Integer* boxed) { boxed->_value = value; });
}

}  // namespace eng
