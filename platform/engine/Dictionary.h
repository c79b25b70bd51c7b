#pragma once
// Retaining dictionary of the data tree. Keys are texts or integers (the first
// insertion fixes the kind); iteration follows insertion order, and a key set
// again keeps its entry and moves it to the end with its new object.
#include <cstddef>
#include <cstdint>
#include <iterator>
#include <string>
#include <vector>

#include "engine/Ref.h"

namespace eng {

class Array;
class String;

struct DictElement {
    std::string textKey;
    intptr_t intKey = 0;
    Ref* object = nullptr;
};

class Dictionary final : public Ref {
public:
    enum class KeyKind { Undecided, Text, Integer };

    static Dictionary* create();
    ~Dictionary() override;

    void setObject(Ref* object, const std::string& key);
    void setObject(Ref* object, std::string&& key);
    void setObject(Ref* object, intptr_t key);
    Ref* objectForKey(const std::string& key) const;
    Ref* objectForKey(intptr_t key) const;
    template <typename T>
    T* get(const std::string& key) const {
        return dynamic_cast<T*>(objectForKey(key));
    }
    template <typename T>
    T* get(intptr_t key) const {
        return dynamic_cast<T*>(objectForKey(key));
    }
    // The string's text, or "" when absent or not a string.
    std::string textForKey(const std::string& key) const;
    std::string textForKey(intptr_t key) const;
    bool hasKey(const std::string& key) const { return objectForKey(key) != nullptr; }

    void removeObjectForKey(const std::string& key);
    void removeObjectForKey(intptr_t key);
    void removeAllObjects();
    size_t count() const { return _entries.size() - _holes; }
    // Room for this many entries in all, for a caller that knows how many it will set.
    void reserve(size_t entries);
    KeyKind keyKind() const { return _kind; }

    // A new autoreleased array of the keys in order (strings, or boxed integers).
    Array* allKeys() const;
    std::vector<std::string> textKeys() const;
    std::vector<intptr_t> intKeys() const;

    Dictionary* clone() const;
    Dictionary* shallowCopy() const;

    // Walks the entries in order. An entry set during the walk is reached as
    // well; one removed during it is passed over. While a walk lasts the
    // entries keep their places (holes are not closed under it).
    class const_iterator {
    public:
        using iterator_category = std::forward_iterator_tag;
        using value_type = DictElement;
        using difference_type = std::ptrdiff_t;
        using pointer = const DictElement*;
        using reference = const DictElement&;

        const_iterator() = default;
        const_iterator(const const_iterator& other) : _owner(other._owner), _at(other._at) { join(); }
        const_iterator& operator=(const const_iterator& other) {
            if (this == &other) return *this;
            leave();
            _owner = other._owner;
            _at = other._at;
            join();
            return *this;
        }
        ~const_iterator() { leave(); }
        reference operator*() const { return _owner->_entries[_at]; }
        pointer operator->() const { return &_owner->_entries[_at]; }
        const_iterator& operator++() {
            ++_at;
            skipHoles();
            return *this;
        }
        const_iterator operator++(int) {
            const_iterator before = *this;
            ++*this;
            return before;
        }
        bool operator==(const const_iterator& other) const {
            return atEnd() == other.atEnd() && (atEnd() || _at == other._at);
        }
        bool operator!=(const const_iterator& other) const { return !(*this == other); }

    private:
        friend class Dictionary;
        const_iterator(const Dictionary* owner, size_t at) : _owner(owner), _at(at) {
            join();
            skipHoles();
        }
        void join() {
            if (_owner) ++_owner->_walks;
        }
        void leave() {
            if (_owner) --_owner->_walks;
        }
        bool atEnd() const { return !_owner || _at >= _owner->_entries.size(); }
        void skipHoles() {
            while (!atEnd() && !_owner->_entries[_at].object) ++_at;
        }
        const Dictionary* _owner = nullptr;
        size_t _at = 0;
    };
    const_iterator begin() const { return const_iterator(this, 0); }
    // Past whatever the last entry is when it is compared.
    const_iterator end() const { return const_iterator(); }

    // Counts the changes of this dictionary's own entries (not of the objects they hold).
    uint32_t getVersion() const { return _version; }
    // A value worked out from this dictionary by `owner`, kept (retained) with
    // it until the dictionary next changes; null for another owner or once a
    // change has made it stale.
    void setMemo(const void* owner, Ref* memo);
    Ref* getMemo(const void* owner) const {
        return _memo && _memoOwner == owner && _memoVersion == _version ? _memo : nullptr;
    }

    // The object as a dictionary, as dynamic_cast would give it (nothing derives from it).
    static Dictionary* cast(Ref* object);
    static const Dictionary* cast(const Ref* object);

private:
    friend struct Construction;
    Dictionary() = default;
    bool acceptKind(KeyKind kind);
    void append(DictElement element);
    // Pushes an entry whose object is retained already and indexes it.
    void place(DictElement element);
    void setAgain(size_t at, Ref* object);
    // The place of the key's live entry in _entries, or kNone.
    size_t find(const std::string& key) const;
    size_t find(intptr_t key) const;
    void removeAt(size_t at);

    // The lookup index: open addressing over the places of the entries.
    size_t hashOf(const DictElement& element) const;
    void indexPlace(size_t at);
    void unindexPlace(size_t at);
    void rebuildIndex(size_t capacity);
    void compact();

    static constexpr size_t kNone = static_cast<size_t>(-1);

    KeyKind _kind = KeyKind::Undecided;
    uint32_t _version = 0;
    Ref* _memo = nullptr;
    const void* _memoOwner = nullptr;
    uint32_t _memoVersion = 0;
    // In insertion order; a removed entry leaves a hole (a null object)
    // until there are enough holes to close them.
    std::vector<DictElement> _entries;
    size_t _holes = 0;
    // Empty while the dictionary is small enough to be searched in order;
    // otherwise a power of two of slots, each 0 or a place in _entries plus one.
    std::vector<uint32_t> _slots;
    // The walks under way, which holes must not be closed under.
    mutable uint32_t _walks = 0;
};

}  // namespace eng
