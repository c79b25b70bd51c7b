#include "engine/CallFunc.h"

#include "engine/Log.h"

namespace eng {

CallFunc* CallFunc::create(const std::function<void()>& function) {
    return eng::create<CallFunc>(&CallFunc::initWithFunction, function);
}

bool CallFunc::initWithFunction(const std::function<void()>& function) {
    if (!function) {
        log("CallFunc: no function to call");
        return false;
    }
    _function = function;
    return true;
}

void CallFunc::execute() {
    // The call may stop this action or remove its target; keep the function alive.
    const std::function<void()> function = _function;
    function();
}

}  // namespace eng
