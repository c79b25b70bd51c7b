#pragma once
// Ordered, retaining array of the data tree. Index-of and contains compare by identity.
#include <vector>

#include "engine/Ref.h"

namespace eng {

class Array : public Ref {
public:
    static constexpr size_t npos = static_cast<size_t>(-1);

    static Array* create();
    static Array* createWithCapacity(size_t capacity);

    ~Array() override;

    void addObject(Ref* object);
    void insertObject(Ref* object, size_t index);

    size_t count() const { return _items.size(); }
    bool empty() const { return _items.empty(); }
    Ref* getObjectAtIndex(size_t index) const;
    Ref* getFirstObject() const { return _items.empty() ? nullptr : _items.front(); }
    Ref* getLastObject() const { return _items.empty() ? nullptr : _items.back(); }
    // A random element drawn from the uniform source; null when empty.
    Ref* getRandomObject() const;

    size_t getIndexOfObject(const Ref* object) const;
    bool containsObject(const Ref* object) const { return getIndexOfObject(object) != npos; }

    void removeObject(Ref* object);
    void removeObjectAtIndex(size_t index);
    void removeLastObject();
    void removeAllObjects();
    void exchangeObjectAtIndex(size_t first, size_t second);

    // New autoreleased copies: deep copies nested dictionaries, arrays and
    // strings (other objects are shared); shallow shares every element.
    Array* clone() const;
    Array* shallowCopy() const;

    std::vector<Ref*>::const_iterator begin() const { return _items.begin(); }
    std::vector<Ref*>::const_iterator end() const { return _items.end(); }
    const std::vector<Ref*>& items() const { return _items; }

    template <typename T>
    T* at(size_t index) const {
        return dynamic_cast<T*>(getObjectAtIndex(index));
    }

private:
    friend struct Construction;
    Array() = default;
    std::vector<Ref*> _items;
};

}  // namespace eng
