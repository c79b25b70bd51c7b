#include "KX-Common/Json/KXJson.h"

#include <cinttypes>
#include <cstdio>
#include <cstring>
#include <exception>
#include <memory>
#include <utility>

#include "engine/JsonLexer.h"

namespace KX {

using eng::Array;
using eng::Dictionary;
using eng::Ref;
using eng::String;

Ref* KXJson::ParseJsonObject(const Json::Value& value) {
    switch (value.type()) {
        case Json::nullValue:
            return nullptr;
        case Json::intValue:
            // The 64-bit accessors keep numbers outside the 32-bit range whole.
            return String::createWithFormat("%" PRId64, static_cast<int64_t>(value.asInt64()));
        case Json::uintValue:
            return String::createWithFormat("%" PRIu64, static_cast<uint64_t>(value.asUInt64()));
        case Json::realValue:
            return String::createWithFormat("%f", value.asDouble());
        case Json::booleanValue:
            return String::create(value.asBool() ? "1" : "0");
        case Json::stringValue:
            return String::create(value.asString());
        case Json::arrayValue: {
            Array* array = Array::createWithCapacity(value.size());
            for (Json::ArrayIndex i = 0; i < value.size(); ++i) {
                Ref* element = ParseJsonObject(value[i]);
                if (element) array->addObject(element);
            }
            return array;
        }
        case Json::objectValue: {
            Dictionary* dictionary = Dictionary::create();
            for (auto it = value.begin(); it != value.end(); ++it) {
                Ref* member = ParseJsonObject(*it);
                if (member) dictionary->setObject(member, it.name());
            }
            return dictionary;
        }
    }
    return nullptr;
}

Json::Value* KXJson::SerializeCCObject(Ref* object) {
    if (!object) return nullptr;
    if (auto* dictionary = dynamic_cast<Dictionary*>(object)) {
        // An empty dictionary has no members, which the JSON library writes as null.
        auto* result = new Json::Value();
        for (const auto& element : *dictionary) {
            Json::Value* member = SerializeCCObject(element.object);
            std::string key = dictionary->keyKind() == Dictionary::KeyKind::Integer ? std::to_string(element.intKey)
                                                                                    : element.textKey;
            // Moved, not copied: a copy at every level would copy each subtree once per ancestor.
            (*result)[key] = member ? std::move(*member) : Json::Value();
            delete member;
        }
        return result;
    }
    if (auto* array = dynamic_cast<Array*>(object)) {
        auto* result = new Json::Value(Json::arrayValue);
        for (Ref* element : *array) {
            Json::Value* converted = SerializeCCObject(element);
            result->append(converted ? std::move(*converted) : Json::Value());
            delete converted;
        }
        return result;
    }
    if (auto* string = dynamic_cast<String*>(object)) return new Json::Value(string->getText());
    // No other kind has a JSON form; it is written as null.
    return new Json::Value();
}

namespace {

bool parseWith(const Json::CharReaderBuilder& builder, const std::string& text, Json::Value& root,
               std::string& errors) {
    std::unique_ptr<Json::CharReader> reader(builder.newCharReader());
    try {
        return reader->parse(text.data(), text.data() + text.size(), &root, &errors);
    } catch (const std::exception& e) {
        errors = e.what();
        return false;
    }
}

}  // namespace

bool KXJson::ParseText(const std::string& text, Json::Value& root, std::string& errors) {
    Json::CharReaderBuilder builder;
    builder["collectComments"] = true;
    builder["allowComments"] = true;
    return parseWith(builder, text, root, errors);
}

namespace {

bool isDigit(char c) { return c >= '0' && c <= '9'; }

// -?(0|[1-9][0-9]*)(.[0-9]+)?([eE][+-]?[0-9]+)?, the whole token.
bool isJsonNumber(const std::string& token) {
    eng::JsonLexer lexer(token);
    eng::JsonLexer::Number number;
    return lexer.number(number) && lexer.atEnd();
}

// What the JSON library's strict mode still lets through: raw control
// characters inside strings or between the tokens (a NUL ends its reading),
// and numbers such as 012, +1, 2. or .5. A slash outside a string, which
// only a comment has, is noted in `slash`.
bool hasOnlyJsonTokens(const std::string& text, std::string& errors, bool& slash) {
    for (size_t i = 0; i < text.size();) {
        const char c = text[i];
        if (c == '"') {
            for (++i; i < text.size() && text[i] != '"'; ++i) {
                if (static_cast<unsigned char>(text[i]) < 0x20) {
                    errors = "a control character stands unescaped in a string";
                    return false;
                }
                if (text[i] == '\\') ++i;  // the escaped character is the library's to check
            }
            ++i;
        } else if (c == '-' || c == '+' || c == '.' || isDigit(c)) {
            size_t end = i;
            while (end < text.size() && (isDigit(text[end]) || std::strchr("+-.eE", text[end]))) ++end;
            if (!isJsonNumber(text.substr(i, end - i))) {
                errors = "\"" + text.substr(i, end - i) + "\" is not a JSON number";
                return false;
            }
            i = end;
        } else if (static_cast<unsigned char>(c) < 0x20 && c != '\t' && c != '\n' && c != '\r') {
            // The library takes a NUL for the end of the text, whatever follows it.
            errors = "a control character stands outside a string";
            return false;
        } else {
            slash |= c == '/';
            ++i;
        }
    }
    return true;
}

// Whether every string of a text the library took is well-formed Unicode:
// the library keeps broken UTF-8 as it stands and makes a wrong character
// of half a surrogate pair.
bool stringsAreUnicode(const std::string& text) {
    const char* end = text.data() + text.size();
    for (const char* at = text.data(); at != end;) {
        if (*at != '"') {
            ++at;
            continue;
        }
        eng::JsonLexer lexer(at, end);
        if (!lexer.skipString()) return false;
        at += lexer.offset();
    }
    return true;
}

// With the builder in strict mode.
bool parseStrictly(const Json::CharReaderBuilder& builder, const std::string& text, Json::Value& root,
                   std::string& errors) {
    bool slash = false;
    if (!hasOnlyJsonTokens(text, errors, slash)) return false;
    if (!parseWith(builder, text, root, errors)) return false;
    // The library's strict mode still takes a comment after a value inside
    // an object or an array; in a text it took, a slash outside a string is one.
    if (slash) {
        root = Json::Value();
        errors = "a comment stands between the tokens";
        return false;
    }
    if (!stringsAreUnicode(text)) {
        root = Json::Value();
        errors = "a string holds broken UTF-8 or half a surrogate pair";
        return false;
    }
    return true;
}

}  // namespace

bool KXJson::ParseStrictText(const std::string& text, Json::Value& root, std::string& errors) {
    Json::CharReaderBuilder builder;
    Json::CharReaderBuilder::strictMode(&builder.settings_);
    return parseStrictly(builder, text, root, errors);
}

bool KXJson::ParseStrictValue(const std::string& text, Json::Value& root, std::string& errors) {
    Json::CharReaderBuilder builder;
    Json::CharReaderBuilder::strictMode(&builder.settings_);
    builder["strictRoot"] = false;
    return parseStrictly(builder, text, root, errors);
}

void KXJson::PrintJsonValue(const Json::Value& value) {
    if (value.isString())
        std::printf("string(%s)", value.asCString());
    else if (value.isBool())
        std::printf("bool(%d)", value.asBool());
    else if (value.isInt())
        std::printf("int(%d)", value.asInt());
    else if (value.isUInt())
        std::printf("uint(%u)", value.asUInt());
    else if (value.isDouble())
        std::printf("double(%f)", value.asDouble());
    else
        std::printf("unknown type");
}

bool KXJson::PrintJsonTree(const Json::Value& value, int depth) {
    depth += 1;
    std::printf(" {type=[%d], size=%d}", static_cast<int>(value.type()), static_cast<int>(value.size()));
    if (value.isArray() || value.isObject()) {
        std::printf("\n");
        for (auto it = value.begin(); it != value.end(); ++it) {
            for (int i = 0; i < depth; ++i) std::printf("-");
            std::printf(" subvalue(");
            if (value.isArray())
                std::printf("%u", it.index());
            else
                std::printf("%s", it.name().c_str());
            std::printf(") -");
            PrintJsonTree(*it, depth);
        }
    } else {
        PrintJsonValue(value);
        std::printf("\n");
    }
    return true;
}

}  // namespace KX
