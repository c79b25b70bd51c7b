#pragma once
// A named event with user data that is neither owned nor inspected.
#include <string>

#include "engine/Event.h"

namespace eng {

class EventCustom : public Event {
public:
    explicit EventCustom(const std::string& name, void* userData = nullptr)
        : Event(Type::Custom), _name(name), _userData(userData) {}

    const std::string& getEventName() const { return _name; }
    void* getUserData() const { return _userData; }
    void setUserData(void* userData) { _userData = userData; }

private:
    std::string _name;
    void* _userData;
};

}  // namespace eng
