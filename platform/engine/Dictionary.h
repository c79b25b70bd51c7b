#pragma once
// Retaining dictionary of the data tree. Keys are texts or integers (the first
// insertion fixes the kind); iteration follows insertion order, and setting an
// existing key drops the old entry and appends the new one at the end.
#include <cstdint>
#include <list>
#include <string>
#include <unordered_map>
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
    size_t count() const { return _entries.size(); }
    KeyKind keyKind() const { return _kind; }

    // A new autoreleased array of the keys in order (strings, or boxed integers).
    Array* allKeys() const;
    std::vector<std::string> textKeys() const;
    std::vector<intptr_t> intKeys() const;

    Dictionary* clone() const;
    Dictionary* shallowCopy() const;

    std::list<DictElement>::const_iterator begin() const { return _entries.begin(); }
    std::list<DictElement>::const_iterator end() const { return _entries.end(); }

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
    using Entry = std::list<DictElement>::iterator;
    // The text keys' index once there are more than a few; a few are found by walking them.
    struct Slot {
        size_t hash = 0;
        Entry entry;
        bool used = false;
    };
    static constexpr size_t kWalkedKeys = 8;

    Dictionary() = default;
    bool acceptKind(KeyKind kind);
    void insert(DictElement element);
    bool findText(const std::string& key, Entry& found) const;
    void indexText(Entry entry);
    void unindexText(Entry entry);
    void rebuildTextIndex(size_t slots);

    KeyKind _kind = KeyKind::Undecided;
    uint32_t _version = 0;
    Ref* _memo = nullptr;
    const void* _memoOwner = nullptr;
    uint32_t _memoVersion = 0;
    std::list<DictElement> _entries;
    // Open-addressed, a power of two at least twice the keys; empty while they are few.
    std::vector<Slot> _textIndex;
    std::unordered_map<intptr_t, std::list<DictElement>::iterator> _byInt;
};

}  // namespace eng
