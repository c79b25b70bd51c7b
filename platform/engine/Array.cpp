/*
 * Keeps an ordered list of objects and owns one reference per slot, so an object added twice is
 * retained twice. Null is refused on the way in, which lets the other methods use the elements
 * unchecked.
 */
#include "engine/Array.h"

#include "engine/DataTree.h"
#include "engine/Random.h"

namespace eng {

Array* Array::create() {
    return eng::create<Array>([](Array*) {});
}

Array* Array::createWithCapacity(size_t capacity) {
    Array* a = create();
    a->_items.reserve(capacity);
    return a;
}

Array::~Array() { removeAllObjects(); }

void Array::addObject(Ref* object) {
    if (!object) return;
    object->retain();
    _items.push_back(object);
}

void Array::insertObject(Ref* object, size_t index) {
    if (!object) return;
    // An index past the end appends: 9 in an array of 3 becomes 3.
    if (index > _items.size()) index = _items.size();
    object->retain();
    _items.insert(_items.begin() + static_cast<long>(index), object);
}

Ref* Array::getObjectAtIndex(size_t index) const { return index < _items.size() ? _items[index] : nullptr; }

Ref* Array::getRandomObject() const {
    if (_items.empty()) return nullptr;
    return _items[random::uniform32() % _items.size()];
}

size_t Array::getIndexOfObject(const Ref* object) const {
    for (size_t i = 0; i < _items.size(); ++i)
        if (_items[i] == object) return i;
    return npos;
}

// Removes the first match alone; a second slot with the same object stays.
void Array::removeObject(Ref* object) {
    size_t index = getIndexOfObject(object);
    if (index != npos) removeObjectAtIndex(index);
}

void Array::removeObjectAtIndex(size_t index) {
    if (index >= _items.size()) return;
    Ref* object = _items[index];
    // The slot goes before the release, which may destroy the object, so the array never holds a
    // dangling pointer.
    _items.erase(_items.begin() + static_cast<long>(index));
    object->release();
}

void Array::removeLastObject() {
    if (!_items.empty()) removeObjectAtIndex(_items.size() - 1);
}

void Array::removeAllObjects() {
    std::vector<Ref*> old;
    // Emptied before the releases, so code run by a destroyed element finds an empty array.
    old.swap(_items);
    for (Ref* object : old) object->release();
}

void Array::exchangeObjectAtIndex(size_t first, size_t second) {
    if (first < _items.size() && second < _items.size()) std::swap(_items[first], _items[second]);
}

Array* Array::clone() const {
    Array* copy = createWithCapacity(_items.size());
    for (Ref* object : _items) copy->addObject(deepCopyOf(object));
    return copy;
}

Array* Array::shallowCopy() const {
    Array* copy = createWithCapacity(_items.size());
    for (Ref* object : _items) copy->addObject(object);
    return copy;
}

}  // namespace eng
