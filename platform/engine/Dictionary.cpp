#include "engine/Dictionary.h"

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

void Dictionary::insert(DictElement element) {
    ++_version;
    element.object->retain();
    _entries.push_back(std::move(element));
    auto it = std::prev(_entries.end());
    if (_kind == KeyKind::Text)
        _byText[it->textKey] = it;
    else
        _byInt[it->intKey] = it;
}

void Dictionary::setObject(Ref* object, const std::string& key) {
    if (!object || !acceptKind(KeyKind::Text)) return;
    object->retain();  // the old entry may hold the only reference to it
    removeObjectForKey(key);
    DictElement element;
    element.textKey = key;
    element.object = object;
    insert(std::move(element));
    object->release();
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
    if (_kind != KeyKind::Text) return nullptr;
    auto it = _byText.find(key);
    return it == _byText.end() ? nullptr : it->second->object;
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
    if (_kind != KeyKind::Text) return;
    auto it = _byText.find(key);
    if (it == _byText.end()) return;
    Ref* object = it->second->object;
    ++_version;
    _entries.erase(it->second);
    _byText.erase(it);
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
    _byText.clear();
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
