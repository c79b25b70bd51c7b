/*
 * Joins recorded arguments in order: "7" and "x" give "7, x", none gives "".
 */
#include "host-app/CallRecord.h"

namespace hostapp {

std::string CallRecord::argumentsText() const {
    std::string text;
    for (size_t i = 0; i < arguments.size(); ++i) {
        if (i) text += ", ";
        text += arguments[i];
    }
    return text;
}

}  // namespace hostapp
