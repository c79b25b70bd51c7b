#pragma once
// Deletes a bridge local reference when it goes out of scope.
#include "engine/JniBridge.h"

namespace eng {

template <typename T>
class JniLocalRef {
public:
    explicit JniLocalRef(T* object = nullptr) : _object(object) {}
    ~JniLocalRef() { reset(); }
    JniLocalRef(const JniLocalRef&) = delete;
    JniLocalRef& operator=(const JniLocalRef&) = delete;

    T* get() const { return _object; }
    explicit operator bool() const { return _object != nullptr; }
    void reset(T* object = nullptr) {
        if (_object) JniBridge::getInstance()->deleteLocalRef(_object);
        _object = object;
    }

private:
    T* _object;
};

}  // namespace eng
