#pragma once
#include "engine/Ref.h"

namespace eng {

// A boxed int, created autoreleased.
class Integer : public Ref {
public:
    static Integer* create(int value);
    int getValue() const { return _value; }
    void setValue(int value) { _value = value; }

private:
    friend struct Construction;
    Integer() = default;
    int _value = 0;
};

}  // namespace eng
