#pragma once
// A Java object reference handed across the bridge (a local reference). Only
// the bridge makes and deletes them, so it can count the ones still alive.
#include "engine/JniType.h"

namespace eng {

class JniBridge;

class JniObject {
public:
    JniObject(const JniObject&) = delete;
    JniObject& operator=(const JniObject&) = delete;
    JniType type() const { return _type; }

protected:
    explicit JniObject(JniType type) : _type(type) {}
    virtual ~JniObject() = default;

private:
    friend class JniBridge;
    JniType _type;
};

}  // namespace eng
