/*
 * Runs the JsonCpp reader over a whole string and reports an exception thrown while parsing as a
 * plain false, just like malformed text.
 */
#include "Classes/GameDataUtility/GameDataJson.h"

#include <exception>
#include <memory>

namespace gamedata {

bool parseJsonText(const std::string& text, Json::Value& root, std::string& errors) {
    Json::CharReaderBuilder builder;
    builder["collectComments"] = true;
    builder["allowComments"] = true;
    std::unique_ptr<Json::CharReader> reader(builder.newCharReader());
    try {
        return reader->parse(text.data(), text.data() + text.size(), &root, &errors);
    } catch (const std::exception& e) {
        // Overwrites messages already collected in errors.
        errors = e.what();
        return false;
    }
}

}  // namespace gamedata
