#pragma once
// Parses outside JSON text with the JSON library's reader without letting its
// exceptions escape; errors receive the reader's formatted messages.
#include <json/json.h>

#include <string>

namespace gamedata {

bool parseJsonText(const std::string& text, Json::Value& root, std::string& errors);

}  // namespace gamedata
