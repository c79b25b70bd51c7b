/*
 * Holds a press's payload with manual reference counting: a copy retains the engine object, a move
 * hands the count over, and the destructor releases it.
 */
#include "Classes/Screens/NavigationData.h"

#include <utility>

#include "engine/Dictionary.h"
#include "engine/Ref.h"
#include "engine/String.h"

NavigationData::NavigationData(std::string text) : _kind(Kind::Text), _text(std::move(text)) {}

// A null object makes an empty value, so the kind Object implies a pointer.
NavigationData::NavigationData(eng::Ref* object) : _kind(object ? Kind::Object : Kind::None), _object(object) {
    if (_object) _object->retain();
}

NavigationData::NavigationData(const NavigationData& other)
    : _kind(other._kind), _text(other._text), _object(other._object) {
    if (_object) _object->retain();
}

NavigationData::NavigationData(NavigationData&& other) noexcept
    : _kind(other._kind), _text(std::move(other._text)), _object(other._object) {
    // The source gives up its pointer, or its destructor would release a count it no longer owns.
    other._kind = Kind::None;
    other._object = nullptr;
}

// The by-value argument leaves with the old state and releases the old object.
NavigationData& NavigationData::operator=(NavigationData other) noexcept {
    std::swap(_kind, other._kind);
    std::swap(_text, other._text);
    std::swap(_object, other._object);
    return *this;
}

NavigationData::~NavigationData() {
    if (_object) _object->release();
}

eng::String* NavigationData::engineString() const { return dynamic_cast<eng::String*>(_object); }

eng::Dictionary* NavigationData::dictionary() const { return dynamic_cast<eng::Dictionary*>(_object); }
