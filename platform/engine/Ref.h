#pragma once
// Reference-counted base of every engine object and game model.
// The count starts at 1; release deletes at 0; autorelease hands one release
// to the pool that the director drains at the end of every frame step.
#include <atomic>
#include <cstddef>
#include <functional>
#include <type_traits>
#include <utility>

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

// Reaches constructors, initialisers and destructors that a class keeps
// private: such a class declares `friend struct eng::Construction;`.
struct Construction {
    template <typename T>
    static T* make() {
        return new T();
    }
    template <typename T>
    static bool initialise(T* object) {
        return object->init();
    }
    template <typename T, typename Init, typename... Args>
    static bool initialise(T* object, Init&& init, Args&&... args) {
        if constexpr (std::is_void_v<std::invoke_result_t<Init, T*, Args...>>) {
            std::invoke(std::forward<Init>(init), object, std::forward<Args>(args)...);
            return true;
        } else {
            return static_cast<bool>(std::invoke(std::forward<Init>(init), object, std::forward<Args>(args)...));
        }
    }
    template <typename T>
    static void destroy(T* object) {
        delete object;
    }
};

// Two-phase creation behind every `create`: construct, run the initialiser,
// autorelease on success; on failure delete and give null.
//   static Foo* create() { return eng::create<Foo>(); }                  // runs init()
//   static Foo* create(int n) { return eng::create<Foo>(&Foo::initWithCount, n); }
// The initialiser is a member function pointer or any callable taking T*; a
// lambda picks one overload of an overloaded init.
template <typename T, typename... Args>
T* create(Args&&... args) {
    T* object = Construction::make<T>();
    if (Construction::initialise(object, std::forward<Args>(args)...)) {
        object->autorelease();
        return object;
    }
    Construction::destroy(object);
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
