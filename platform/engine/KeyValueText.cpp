#include "engine/KeyValueText.h"

#include <json/json.h>

#include <exception>
#include <memory>

namespace eng {

bool KeyValueText::parse(const std::string& text, Table& table) {
    Json::CharReaderBuilder builder;
    std::unique_ptr<Json::CharReader> reader(builder.newCharReader());
    Json::Value root;
    std::string errors;
    Table read;
    try {
        if (!reader->parse(text.data(), text.data() + text.size(), &root, &errors) || !root.isObject()) return false;
        for (const std::string& key : root.getMemberNames())
            if (root[key].isString()) read[key] = root[key].asString();
    } catch (const std::exception&) {
        return false;
    }
    table = std::move(read);
    return true;
}

std::string KeyValueText::format(const Table& table) {
    Json::Value root(Json::objectValue);
    for (const auto& entry : table) root[entry.first] = entry.second;
    Json::StreamWriterBuilder builder;
    builder["indentation"] = "";
    // Bytes above 0x7f are written as they are: escaping them would read them
    // as UTF-8 and change any that are not.
    builder["emitUTF8"] = true;
    return Json::writeString(builder, root);
}

}  // namespace eng
