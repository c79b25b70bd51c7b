#pragma once
// Reference-counted text of the data tree. Every scalar of a document is one.
#include <atomic>
#include <cstdint>
#include <string>

#include "engine/Ref.h"

namespace eng {

class String final : public Ref {
public:
    static String* create(const std::string& text);
    static String* create(std::string&& text);
    static String* createWithFormat(const char* format, ...) __attribute__((format(printf, 1, 2)));

    const char* getCString() const { return _text.c_str(); }
    const std::string& getText() const { return _text; }
    size_t length() const { return _text.size(); }
    // Changes the text in place, keeping the object.
    void setText(const std::string& text) {
        _text = text;
        ++_edits;
        s_edits.fetch_add(1, std::memory_order_relaxed);
    }
    // How often this text, and any text at all, has been changed in place:
    // what was worked out from texts holds while the counts stand.
    uint32_t getEditCount() const { return _edits; }
    static uint64_t editCountOfAll() { return s_edits.load(std::memory_order_relaxed); }

    // The object as a string, as dynamic_cast would give it (nothing derives from it).
    static String* cast(Ref* object);
    static const String* cast(const Ref* object);

    bool isEqual(const String* other) const { return other && other->_text == _text; }
    int compare(const char* text) const { return _text.compare(text ? text : ""); }

    // Leading white space, optional sign, leading digits; 0 without digits.
    int intValue() const;
    unsigned uintValue() const;
    float floatValue() const;
    double doubleValue() const;
    // False only for "", "0" and "false".
    bool boolValue() const;

    String* clone() const;

    // The same readings on plain text.
    static int64_t parseInteger64(const std::string& text);
    static int intOf(const std::string& text);
    static unsigned uintOf(const std::string& text);
    // The same parse held at the type's bounds instead of wrapping:
    // "5000000000" gives 4294967295 and "-1" gives 0 as unsigned.
    static int clampedIntOf(const std::string& text);
    static unsigned clampedUintOf(const std::string& text);
    static double doubleOf(const std::string& text);
    static bool boolOf(const std::string& text);

private:
    friend struct Construction;
    String() = default;
    std::string _text;
    uint32_t _edits = 0;
    static std::atomic<uint64_t> s_edits;
};

}  // namespace eng
