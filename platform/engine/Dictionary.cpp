/*
 * Keeps entries in a vector in the order they were last set, with keys either all text or all
 * integers. Lookups go through find, which walks a small vector and otherwise probes _slots, a
 * hash index holding an entry's place plus one, with 0 for a free slot. Removing or re-setting an
 * entry in the middle leaves a hole, an entry with a null object, which place squeezes out later.
 * Each live entry holds one reference to its object, and each change to the entries raises
 * _version, against which the memo is dated.
 */
#include "engine/Dictionary.h"

#include <functional>
#include <string_view>
#include <typeinfo>

#include "engine/Array.h"
#include "engine/DataTree.h"
#include "engine/Integer.h"
#include "engine/Log.h"
#include "engine/String.h"

namespace eng {

namespace {

// Up to this many places a key is found by walking the entries, which is
// quicker than hashing it; past it the dictionary keeps an index.
constexpr size_t kSearchedInOrder = 8;

size_t textHash(const std::string& key) { return std::hash<std::string_view>()(key); }

// Only the low bits survive the index's mask, so the high half of the product is folded into them.
size_t integerHash(intptr_t key) {
    uint64_t mixed = static_cast<uint64_t>(key) * 0x9E3779B97F4A7C15ull;
    return static_cast<size_t>(mixed ^ (mixed >> 32));
}

// The index's size for this many entries: a power of two at least twice it.
size_t slotsFor(size_t entries) {
    // 9 entries give 32 slots and 17 give 64. An index at most half full has a free slot at which
    // each probe can end.
    size_t capacity = 16;
    while (capacity < entries * 2) capacity *= 2;
    return capacity;
}

}  // namespace

Dictionary* Dictionary::create() {
    return eng::create<Dictionary>([](Dictionary*) {});
}

Dictionary::~Dictionary() {
    removeAllObjects();
    safeRelease(_memo);
}

void Dictionary::setMemo(const void* owner, Ref* memo) {
    // Retained first, so that setting the same memo again cannot destroy it. The recorded _version
    // stops matching at the next change to the entries; owner is kept as a bare pointer, not
    // retained.
    safeRetain(memo);
    Ref* old = _memo;
    _memo = memo;
    _memoOwner = owner;
    _memoVersion = _version;
    if (old) old->release();
}

// Needs the exact type: an object of a derived class gives null here, though kindOf would report
// it as a Dictionary.
Dictionary* Dictionary::cast(Ref* object) {
    return object && typeid(*object) == typeid(Dictionary) ? static_cast<Dictionary*>(object) : nullptr;
}

const Dictionary* Dictionary::cast(const Ref* object) {
    return object && typeid(*object) == typeid(Dictionary) ? static_cast<const Dictionary*>(object) : nullptr;
}

// The first key stored fixes the kind, and removeAllObjects does not reopen it. A key of the other
// kind is refused, and setObject then changes nothing.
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

void Dictionary::append(DictElement element) {
    element.object->retain();
    place(std::move(element));
}

// Takes over the reference the element already carries, so append retains before calling it, and
// so does setAgain.
void Dictionary::place(DictElement element) {
    ++_version;
    // Compacting gives entries new places, so it waits until no walk is running and holes exceed
    // half: 10 entries with 6 holes shrink to 4, which also drops the index.
    if (_walks == 0 && _holes > 0 && _holes * 2 > _entries.size()) compact();
    _entries.push_back(std::move(element));
    if (_slots.empty() && _entries.size() <= kSearchedInOrder) return;
    // Without a reserve, the ninth entry builds the first index with 32 slots; the seventeenth, as
    // 34 exceeds 32, rebuilds it with 64.
    if (_entries.size() * 2 > _slots.size())
        rebuildIndex(slotsFor(_entries.size()));
    else
        indexPlace(_entries.size() - 1);
}

void Dictionary::setAgain(size_t at, Ref* object) {
    object->retain();  // the old entry may hold the only reference to it
    Ref* old = _entries[at].object;
    if (at + 1 == _entries.size()) {
        ++_version;
        _entries[at].object = object;
    } else {
        // The entry moves to the end as it is, its key with it.
        if (!_slots.empty()) unindexPlace(at);
        DictElement moved = std::move(_entries[at]);
        _entries[at] = DictElement();
        ++_holes;
        moved.object = object;
        place(std::move(moved));
    }
    // Last, since the release may run code that reads this dictionary.
    old->release();
}

void Dictionary::setObject(Ref* object, const std::string& key) {
    // A null object is ignored: it neither removes an existing entry nor fixes the key kind.
    if (!object || !acceptKind(KeyKind::Text)) return;
    const size_t found = find(key);
    if (found != kNone) return setAgain(found, object);
    DictElement element;
    element.textKey = key;
    element.object = object;
    append(std::move(element));
}

void Dictionary::setObject(Ref* object, std::string&& key) {
    if (!object || !acceptKind(KeyKind::Text)) return;
    const size_t found = find(key);
    if (found != kNone) return setAgain(found, object);
    DictElement element;
    // The key is moved from only when it is new; for a key already present the caller's string is
    // left as it was.
    element.textKey = std::move(key);
    element.object = object;
    append(std::move(element));
}

void Dictionary::setObject(Ref* object, intptr_t key) {
    if (!object || !acceptKind(KeyKind::Integer)) return;
    const size_t found = find(key);
    if (found != kNone) return setAgain(found, object);
    DictElement element;
    element.intKey = key;
    element.object = object;
    append(std::move(element));
}

void Dictionary::reserve(size_t entries) {
    if (entries > _entries.size()) _entries.reserve(entries);
    // An index made ahead is used even while entries are few: reserve(20) gives 64 slots, which
    // place can fill with up to 32 entries before growing it.
    if (entries > kSearchedInOrder && slotsFor(entries) > _slots.size()) rebuildIndex(slotsFor(entries));
}

size_t Dictionary::find(const std::string& key) const {
    if (_kind != KeyKind::Text) return kNone;
    if (_slots.empty()) {
        // Holes are skipped by their null object, since their default key could equal the one
        // sought.
        for (size_t at = 0; at < _entries.size(); ++at)
            if (_entries[at].object && _entries[at].textKey == key) return at;
        return kNone;
    }
    // Holes are not in the index, so no object check is needed; the probe ends at a match or a
    // free slot.
    const size_t mask = _slots.size() - 1;
    for (size_t slot = textHash(key) & mask;; slot = (slot + 1) & mask) {
        const uint32_t place = _slots[slot];
        if (place == 0) return kNone;
        if (_entries[place - 1].textKey == key) return place - 1;
    }
}

size_t Dictionary::find(intptr_t key) const {
    if (_kind != KeyKind::Integer) return kNone;
    if (_slots.empty()) {
        for (size_t at = 0; at < _entries.size(); ++at)
            if (_entries[at].object && _entries[at].intKey == key) return at;
        return kNone;
    }
    const size_t mask = _slots.size() - 1;
    for (size_t slot = integerHash(key) & mask;; slot = (slot + 1) & mask) {
        const uint32_t place = _slots[slot];
        if (place == 0) return kNone;
        if (_entries[place - 1].intKey == key) return place - 1;
    }
}

void Dictionary::removeAt(size_t at) {
    Ref* object = _entries[at].object;
    ++_version;
    if (!_slots.empty()) unindexPlace(at);
    // While a walk runs the vector must not shrink here, so even the last entry becomes a hole.
    // Otherwise trailing holes go too: with B already a hole in A, B, C, removing C leaves only A.
    if (at + 1 == _entries.size() && _walks == 0) {
        _entries.pop_back();
        while (!_entries.empty() && !_entries.back().object) {
            _entries.pop_back();
            --_holes;
        }
    } else {
        _entries[at] = DictElement();
        ++_holes;
    }
    // Last, since the release may run code that reads this dictionary.
    object->release();
}

size_t Dictionary::hashOf(const DictElement& element) const {
    return _kind == KeyKind::Integer ? integerHash(element.intKey) : textHash(element.textKey);
}

void Dictionary::indexPlace(size_t at) {
    const size_t mask = _slots.size() - 1;
    size_t slot = hashOf(_entries[at]) & mask;
    while (_slots[slot] != 0) slot = (slot + 1) & mask;
    _slots[slot] = static_cast<uint32_t>(at + 1);
}

// Needs the entry's key still in place, since hashOf finds the start of its run from it; callers
// blank or move the entry afterwards.
void Dictionary::unindexPlace(size_t at) {
    const size_t mask = _slots.size() - 1;
    size_t hole = hashOf(_entries[at]) & mask;
    while (_slots[hole] != at + 1) hole = (hole + 1) & mask;
    // Linear probing without tombstones: pull back every later slot of the
    // run whose home does not lie between the hole and itself.
    for (size_t next = (hole + 1) & mask; _slots[next] != 0; next = (next + 1) & mask) {
        const size_t home = hashOf(_entries[_slots[next] - 1]) & mask;
        // The second form is for a run that wraps past the last slot. With 16 slots, hole 14 and
        // next 2, home 15 stays, while home 13 moves to 14, or a probe from 13 would stop at the
        // gap.
        const bool staysPut = hole < next ? (home > hole && home <= next) : (home > hole || home <= next);
        if (staysPut) continue;
        _slots[hole] = _slots[next];
        hole = next;
    }
    _slots[hole] = 0;
}

void Dictionary::rebuildIndex(size_t capacity) {
    _slots.assign(capacity, 0);
    for (size_t at = 0; at < _entries.size(); ++at)
        if (_entries[at].object) indexPlace(at);
}

// Slides live entries down in order. The index stores places, so it must be rebuilt or dropped
// afterwards.
void Dictionary::compact() {
    size_t kept = 0;
    for (size_t at = 0; at < _entries.size(); ++at) {
        if (!_entries[at].object) continue;
        if (kept != at) _entries[kept] = std::move(_entries[at]);
        ++kept;
    }
    _entries.resize(kept);
    _holes = 0;
    if (kept <= kSearchedInOrder)
        std::vector<uint32_t>().swap(_slots);
    else
        rebuildIndex(slotsFor(kept));
}

Ref* Dictionary::objectForKey(const std::string& key) const {
    const size_t at = find(key);
    return at == kNone ? nullptr : _entries[at].object;
}

Ref* Dictionary::objectForKey(intptr_t key) const {
    const size_t at = find(key);
    return at == kNone ? nullptr : _entries[at].object;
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
    const size_t at = find(key);
    if (at != kNone) removeAt(at);
}

void Dictionary::removeObjectForKey(intptr_t key) {
    const size_t at = find(key);
    if (at != kNone) removeAt(at);
}

void Dictionary::removeAllObjects() {
    ++_version;
    // Emptied before the first release, so code that a release runs finds an empty dictionary
    // instead of entries being dropped.
    std::vector<DictElement> old;
    old.swap(_entries);
    std::vector<uint32_t>().swap(_slots);
    _holes = 0;
    for (auto& element : old)
        if (element.object) element.object->release();
}

Array* Dictionary::allKeys() const {
    Array* keys = Array::createWithCapacity(count());
    for (const auto& element : *this) {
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
    keys.reserve(count());
    for (const auto& element : *this) keys.push_back(element.textKey);
    return keys;
}

std::vector<intptr_t> Dictionary::intKeys() const {
    std::vector<intptr_t> keys;
    if (_kind != KeyKind::Integer) return keys;
    keys.reserve(count());
    for (const auto& element : *this) keys.push_back(element.intKey);
    return keys;
}

// Entries are added in walking order, so the copy keeps it. The memo is not copied, and an empty
// source gives a copy whose key kind is still open.
Dictionary* Dictionary::clone() const {
    Dictionary* copy = create();
    copy->reserve(count());
    for (const auto& element : *this) {
        if (_kind == KeyKind::Integer)
            copy->setObject(deepCopyOf(element.object), element.intKey);
        else
            copy->setObject(deepCopyOf(element.object), element.textKey);
    }
    return copy;
}

// Both dictionaries share the same objects, each holding its own reference.
Dictionary* Dictionary::shallowCopy() const {
    Dictionary* copy = create();
    copy->reserve(count());
    for (const auto& element : *this) {
        if (_kind == KeyKind::Integer)
            copy->setObject(element.object, element.intKey);
        else
            copy->setObject(element.object, element.textKey);
    }
    return copy;
}

}  // namespace eng
