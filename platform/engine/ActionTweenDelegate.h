#pragma once
// What a value tween's target implements to hear the values.
#include <string>

namespace eng {

class ActionTweenDelegate {
public:
    virtual ~ActionTweenDelegate() = default;
    // The tween calls this one; by default it hands the value on as a float.
    virtual void updateTweenActionWithDoubleValue(double value, const std::string& key) {
        updateTweenAction(static_cast<float>(value), key);
    }
    virtual void updateTweenAction(float, const std::string&) {}
};

}  // namespace eng
