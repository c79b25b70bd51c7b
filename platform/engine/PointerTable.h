#pragma once
// A map from object addresses to values whose entries never move: a value
// stays where it is until its key is erased, as in a node-based map. Keys sit
// in an open-addressed table of twice their number or more; values live in
// pooled blocks that an erase hands back for the next key, so a program that
// keeps adding and dropping keys (a node paused on leaving the scene and
// forgotten when it goes) allocates nothing once the pool has grown to its
// peak. The null address is never a key. Not thread-safe.
#include <cstddef>
#include <cstdint>
#include <memory>
#include <vector>

namespace eng {

template <typename T>
class PointerTable {
public:
    PointerTable() = default;
    PointerTable(const PointerTable&) = delete;
    PointerTable& operator=(const PointerTable&) = delete;

    // The value of the key, or null.
    T* find(const void* key) const {
        if (!key || _count == 0) return nullptr;
        for (size_t i = home(key);; i = (i + 1) & mask()) {
            const Slot& slot = _slots[i];
            if (slot.key == key) return slot.value;
            if (!slot.key) return nullptr;
        }
    }

    // The value of the key, made (value-initialised) when the key is new.
    T& findOrAdd(const void* key, bool& added) {
        added = false;
        if (T* value = find(key)) return *value;
        if ((_count + 1) * 2 > _slots.size()) grow();
        size_t i = home(key);
        while (_slots[i].key) i = (i + 1) & mask();
        T* value = take();
        _slots[i] = Slot{key, value};
        ++_count;
        added = true;
        return *value;
    }

    T& operator[](const void* key) {
        bool added = false;
        return findOrAdd(key, added);
    }

    // Whether the key was there.
    bool erase(const void* key) {
        if (!key || _count == 0) return false;
        size_t i = home(key);
        for (;; i = (i + 1) & mask()) {
            if (_slots[i].key == key) break;
            if (!_slots[i].key) return false;
        }
        give(_slots[i].value);
        // Later keys of the run move back into the hole, so that no search stops short of them.
        for (size_t j = (i + 1) & mask(); _slots[j].key; j = (j + 1) & mask()) {
            const size_t wanted = home(_slots[j].key);
            const bool stays = i <= j ? (i < wanted && wanted <= j) : (i < wanted || wanted <= j);
            if (stays) continue;
            _slots[i] = _slots[j];
            i = j;
        }
        _slots[i] = Slot{};
        --_count;
        return true;
    }

    // Erases every key for which predicate(key, value) holds.
    template <typename Predicate>
    void eraseIf(Predicate predicate) {
        std::vector<const void*> doomed;
        for (const Slot& slot : _slots)
            if (slot.key && predicate(slot.key, *slot.value)) doomed.push_back(slot.key);
        for (const void* key : doomed) erase(key);
    }

    void clear() {
        for (Slot& slot : _slots) {
            if (slot.key) give(slot.value);
            slot = Slot{};
        }
        _count = 0;
    }

    size_t size() const { return _count; }
    bool empty() const { return _count == 0; }

private:
    struct Slot {
        const void* key = nullptr;
        T* value = nullptr;
    };
    static constexpr size_t kBlock = 64;

    size_t mask() const { return _slots.size() - 1; }
    size_t home(const void* key) const {
        uint64_t bits = static_cast<uint64_t>(reinterpret_cast<uintptr_t>(key));
        bits ^= bits >> 33;
        bits *= 0xff51afd7ed558ccdULL;
        bits ^= bits >> 33;
        return static_cast<size_t>(bits) & mask();
    }
    void grow() {
        std::vector<Slot> old(_slots.size() < 16 ? 32 : _slots.size() * 2);
        old.swap(_slots);
        for (const Slot& slot : old) {
            if (!slot.key) continue;
            size_t i = home(slot.key);
            while (_slots[i].key) i = (i + 1) & mask();
            _slots[i] = slot;
        }
    }
    T* take() {
        if (_spare.empty()) {
            _blocks.emplace_back(new T[kBlock]);
            for (size_t i = kBlock; i > 0; --i) _spare.push_back(&_blocks.back()[i - 1]);
        }
        T* value = _spare.back();
        _spare.pop_back();
        *value = T();
        return value;
    }
    void give(T* value) { _spare.push_back(value); }

    std::vector<Slot> _slots;
    size_t _count = 0;
    std::vector<std::unique_ptr<T[]>> _blocks;
    std::vector<T*> _spare;
};

}  // namespace eng
