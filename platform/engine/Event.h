#pragma once
// Base of every event the dispatcher delivers.

namespace eng {

class Event {
public:
    enum class Type { Custom, Touch, Keyboard };

    explicit Event(Type type) : _type(type) {}
    virtual ~Event() = default;
    Event(const Event&) = delete;
    Event& operator=(const Event&) = delete;

    Type getType() const { return _type; }

private:
    Type _type;
};

}  // namespace eng
