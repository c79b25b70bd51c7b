#pragma once
// The file form of the settings store and the credential store: one JSON
// object whose members are texts. Texts keep their bytes exactly, including
// bytes that are not UTF-8 (a device id is raw bytes), so a value reads back
// as it was set however often the file is rewritten.
#include <map>
#include <string>

namespace eng {

class KeyValueText {
public:
    using Table = std::map<std::string, std::string>;

    // False when the text is no JSON object; members that are not texts are
    // left out.
    static bool parse(const std::string& text, Table& table);
    static std::string format(const Table& table);
};

}  // namespace eng
