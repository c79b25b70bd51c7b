#include "engine/Dictionary.h"

#include <functional>
#include <typeinfo>

#include "engine/Array.h"
#include "engine/DataTree.h"
#include "engine/Integer.h"
#include "engine/Log.h"
#include "engine/String.h"

namespace eng {

Dictionary* Dictionary::create() {
    return eng::create<Dictionary>([](Dictionary*) {});
}

Dictionary::~Dictionary() {
    removeAllObjects();
    safeRelease(_memo);
}

void Dictionary::setMemo(const void* owner, Ref* memo) {
    safeRetain(memo);
    Ref* old = _memo;
    _memo = memo;
    _memoOwner = owner;
    _memoVersion = _version;
    if (old) old->release();
}

Dictionary* Dictionary::cast(Ref* object) {
    return object && typeid(*object) == typeid(Dictionary) ? static_cast<Dictionary*>(object) : nullptr;
}

const Dictionary* Dictionary::cast(const Ref* object) {
    return object && typeid(*object) == typeid(Dictionary) ? static_cast<const Dictionary*>(object) : nullptr;
}

bool Dictionary::acceptKind(KeyKind kind) {
    if (_kind == KeyKind::Undecided) {
        _kind = kind;
        return true;
    }
    if (_kind == kind) return true;
    ENG_ASSERT(false, kind == KeyKind::Text ? "Dictionary: a text key used in a dictionary keyed by integers"
                                            : "Dictionary: an integer key used in a dictionary keyed by texts");
    return false;
}

namespace {
size_t hashOf(const std::string& key) { return std::hash<std::string>{}(key); }
}  // namespace

bool Dictionary::findText(const std::string& key, Entry& found) const {
    if (_kind != KeyKind::Text) return false;
    auto& entries = const_cast<std::list<DictElement>&>(_entries);
    if (_textIndex.empty()) {
        for (auto it = entries.begin(); it != entries.end(); ++it) {
            if (it->textKey == key) {
                found = it;
                return true;
            }
        }
        return false;
    }
    const size_t hash = hashOf(key);
    const size_t mask = _textIndex.size() - 1;
    for (size_t i = hash & mask; _textIndex[i].used; i = (i + 1) & mask) {
        const Slot& slot = _textIndex[i];
        if (slot.hash == hash && slot.entry->textKey == key) {
            found = slot.entry;
            return true;
        }
    }
    return false;
}

void Dictionary::rebuildTextIndex(size_t slots) {
    _textIndex.assign(slots, Slot{});
    const size_t mask = slots - 1;
    for (auto it = _entries.begin(); it != _entries.end(); ++it) {
        const size_t hash = hashOf(it->textKey);
        size_t i = hash & mask;
        while (_textIndex[i].used) i = (i + 1) & mask;
        _textIndex[i] = Slot{hash, it, true};
    }
}

void Dictionary::indexText(Entry entry) {
    // The entry is in the list already.
    if (_textIndex.empty()) {
        if (_entries.size() > kWalkedKeys) rebuildTextIndex(4 * kWalkedKeys);
        return;
    }
    if (_entries.size() * 2 > _textIndex.size()) {
        rebuildTextIndex(_textIndex.size() * 2);
        return;
    }
    const size_t hash = hashOf(entry->textKey);
    const size_t mask = _textIndex.size() - 1;
    size_t i = hash & mask;
    while (_textIndex[i].used) i = (i + 1) & mask;
    _textIndex[i] = Slot{hash, entry, true};
}

void Dictionary::unindexText(Entry entry) {
    // The entry is still in the list.
    if (_textIndex.empty()) return;
    const size_t mask = _textIndex.size() - 1;
    const size_t hash = hashOf(entry->textKey);
    size_t i = hash & mask;
    while (_textIndex[i].used && _textIndex[i].entry != entry) i = (i + 1) & mask;
    if (!_textIndex[i].used) return;
    // Later keys of the run move back into the hole, so that no search stops short of them.
    for (size_t j = (i + 1) & mask; _textIndex[j].used; j = (j + 1) & mask) {
        const size_t wanted = _textIndex[j].hash & mask;
        const bool stays = i <= j ? (i < wanted && wanted <= j) : (i < wanted || wanted <= j);
        if (stays) continue;
        _textIndex[i] = _textIndex[j];
        i = j;
    }
    _textIndex[i] = Slot{};
}

void Dictionary::insert(DictElement element) {
    ++_version;
    element.object->retain();
    _entries.push_back(std::move(element));
    auto it = std::prev(_entries.end());
    if (_kind == KeyKind::Text)
        indexText(it);
    else
        _byInt[it->intKey] = it;
}

void Dictionary::setObject(Ref* object, const std::string& key) {
    if (!object || !acceptKind(KeyKind::Text)) return;
    Entry found;
    if (findText(key, found)) {
        // A key set again moves to the end with its new object: its entry
        // moves as it is, so that neither the key nor the index is made anew.
        ++_version;
        object->retain();
        Ref* old = found->object;
        found->object = object;
        _entries.splice(_entries.end(), _entries, found);
        old->release();
        return;
    }
    DictElement element;
    element.textKey = key;
    element.object = object;
    insert(std::move(element));
}

void Dictionary::setObject(Ref* object, intptr_t key) {
    if (!object || !acceptKind(KeyKind::Integer)) return;
    object->retain();
    removeObjectForKey(key);
    DictElement element;
    element.intKey = key;
    element.object = object;
    insert(std::move(element));
    object->release();
}

Ref* Dictionary::objectForKey(const std::string& key) const {
    Entry found;
    return findText(key, found) ? found->object : nullptr;
}

Ref* Dictionary::objectForKey(intptr_t key) const {
    if (_kind != KeyKind::Integer) return nullptr;
    auto it = _byInt.find(key);
    return it == _byInt.end() ? nullptr : it->second->object;
}

std::string Dictionary::textForKey(const std::string& key) const {
    auto* s = dynamic_cast<String*>(objectForKey(key));
    return s ? s->getText() : std::string();
}

std::string Dictionary::textForKey(intptr_t key) const {
    auto* s = dynamic_cast<String*>(objectForKey(key));
    return s ? s->getText() : std::string();
}

void Dictionary::removeObjectForKey(const std::string& key) {
    Entry found;
    if (!findText(key, found)) return;
    Ref* object = found->object;
    ++_version;
    unindexText(found);
    _entries.erase(found);
    object->release();
}

void Dictionary::removeObjectForKey(intptr_t key) {
    if (_kind != KeyKind::Integer) return;
    auto it = _byInt.find(key);
    if (it == _byInt.end()) return;
    Ref* object = it->second->object;
    ++_version;
    _entries.erase(it->second);
    _byInt.erase(it);
    object->release();
}

void Dictionary::removeAllObjects() {
    ++_version;
    std::list<DictElement> old;
    old.swap(_entries);
    _textIndex.clear();
    _byInt.clear();
    for (auto& element : old) element.object->release();
}

Array* Dictionary::allKeys() const {
    Array* keys = Array::createWithCapacity(_entries.size());
    for (const auto& element : _entries) {
        if (_kind == KeyKind::Integer)
            keys->addObject(Integer::create(static_cast<int>(element.intKey)));
        else
            keys->addObject(String::create(element.textKey));
    }
    return keys;
}

std::vector<std::string> Dictionary::textKeys() const {
    std::vector<std::string> keys;
    if (_kind != KeyKind::Text) return keys;
    keys.reserve(_entries.size());
    for (const auto& element : _entries) keys.push_back(element.textKey);
    return keys;
}

std::vector<intptr_t> Dictionary::intKeys() const {
    std::vector<intptr_t> keys;
    if (_kind != KeyKind::Integer) return keys;
    keys.reserve(_entries.size());
    for (const auto& element : _entries) keys.push_back(element.intKey);
    return keys;
}

Dictionary* Dictionary::clone() const {
    Dictionary* copy = create();
    for (const auto& element : _entries) {
        if (_kind == KeyKind::Integer)
            copy->setObject(deepCopyOf(element.object), element.intKey);
        else
            copy->setObject(deepCopyOf(element.object), element.textKey);
    }
    return copy;
}

Dictionary* Dictionary::shallowCopy() const {
    Dictionary* copy = create();
    for (const auto& element : _entries) {
        if (_kind == KeyKind::Integer)
            copy->setObject(element.object, element.intKey);
        else
            copy->setObject(element.object, element.textKey);
    }
    return copy;
}

}  // namespace eng
