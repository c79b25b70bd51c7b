#pragma once
// Runs a function object when reached.
#include <functional>

#include "engine/ActionInstant.h"

namespace eng {

class CallFunc : public ActionInstant {
public:
    // Null without a function.
    static CallFunc* create(const std::function<void()>& function);

protected:
    void execute() override;

private:
    friend struct Construction;
    CallFunc() = default;
    bool initWithFunction(const std::function<void()>& function);

    std::function<void()> _function;
};

}  // namespace eng
