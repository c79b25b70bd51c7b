#pragma once
// What a button press carries to the shell's router besides its target:
// nothing, a text (a level id, "next", "restart", "skip", "true") or an
// engine object (a batsman's short name as an engine string, the stylish-shot
// dictionary). A handler asks for the kind it takes and gets null when the
// press carries another kind, so nothing is guessed from a bare pointer.
#include <string>

namespace eng {
class Dictionary;
class Ref;
class String;
}  // namespace eng

class NavigationData {
public:
    NavigationData() = default;
    explicit NavigationData(std::string text);
    // Retains the object for as long as this value (or a copy) lives.
    explicit NavigationData(eng::Ref* object);
    NavigationData(const NavigationData& other);
    NavigationData(NavigationData&& other) noexcept;
    NavigationData& operator=(NavigationData other) noexcept;
    ~NavigationData();

    bool empty() const { return _kind == Kind::None; }
    // The text, or null when the press carries none.
    const std::string* text() const { return _kind == Kind::Text ? &_text : nullptr; }
    // The engine object of the kind asked for, or null.
    eng::String* engineString() const;
    eng::Dictionary* dictionary() const;
    eng::Ref* object() const { return _object; }

private:
    enum class Kind { None, Text, Object };
    Kind _kind = Kind::None;
    std::string _text;
    eng::Ref* _object = nullptr;
};
