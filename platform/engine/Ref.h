#pragma once
// Reference-counted base of every engine object and game model.
// The count starts at 1; release deletes at 0; autorelease hands one release
// to the pool that the director drains at the end of every frame step.
#include <atomic>
#include <cstddef>

namespace eng {

class Ref {
public:
    Ref(const Ref&) = delete;
    Ref& operator=(const Ref&) = delete;
    virtual ~Ref();

    void retain();
    void release();
    Ref* autorelease();
    unsigned getReferenceCount() const { return _referenceCount; }

    // Debug count of every live reference-counted object.
    static long liveObjectCount();

protected:
    Ref();

private:
    unsigned _referenceCount = 1;
    static std::atomic<long> s_live;
};

// The pool of pending releases; one per process, main thread only.
class AutoreleasePool {
public:
    static void add(Ref* object);
    // Releases every object added before this call, once per autorelease.
    static void drain();
    // Drains until nothing is pending (objects released may autorelease others).
    static void drainAll();
    static size_t pendingCount();
};

// Two-phase creation: construct, run the initialiser, autorelease on success.
template <typename T, typename... Args>
T* createAutoreleased(bool (T::*init)(Args...), Args... args) {
    T* object = new T();
    if ((object->*init)(args...)) {
        object->autorelease();
        return object;
    }
    delete object;
    return nullptr;
}

template <typename T>
inline void safeRelease(T*& object) {
    if (object) {
        object->release();
        object = nullptr;
    }
}

template <typename T>
inline void safeRetain(T* object) {
    if (object) object->retain();
}

}  // namespace eng
