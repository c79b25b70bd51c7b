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

class Dictionary : public Ref {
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

private:
    friend struct Construction;
    Dictionary() = default;
    bool acceptKind(KeyKind kind);
    void insert(DictElement element);

    KeyKind _kind = KeyKind::Undecided;
    std::list<DictElement> _entries;
    std::unordered_map<std::string, std::list<DictElement>::iterator> _byText;
    std::unordered_map<intptr_t, std::list<DictElement>::iterator> _byInt;
};

}  // namespace eng
