#include "engine/Integer.h"

namespace eng {

Integer* Integer::create(int value) {
    Integer* i = new Integer();
    i->_value = value;
    i->autorelease();
    return i;
}

}  // namespace eng
