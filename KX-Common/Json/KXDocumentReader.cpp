/*
 * Turns a document's text into a data tree by a short way or a long one. The text goes first to
 * KXJsonTreeBuilder; when that gives null, jsoncpp parses it and KXJson converts the value. A tree
 * from either way is judged by checkedRoot, and a failure at any step goes through fail, which
 * writes the caller's line and hands back null.
 */
#include "KX-Common/Json/KXDocumentReader.h"

#include <exception>

#include "KX-Common/Json/KXJson.h"
#include "KX-Common/Json/KXJsonTreeBuilder.h"
#include "KX-Common/Utilities/support.h"
#include "engine/Log.h"

namespace KX {

eng::Ref* KXDocumentReader::fail(const Message& message, const std::string& detail) const {
    if (!message.text) return nullptr;
    if (message.asserts)
        eng::assertLog(false, message.text, message.file, message.function, message.line);
    else
        eng::log(message.text, detail.c_str());
    return nullptr;
}

eng::Ref* KXDocumentReader::readFile(const std::string& name, const std::string& writableName) const {
    const std::string text = writableName.empty() ? getDataFromJson(name) : getDataFromJson(name, writableName);
    if (text.empty()) return fail(_unreadable, writableName.empty() ? name : writableName);
    return readText(text);
}

eng::Ref* KXDocumentReader::readText(const std::string& text) const {
    if (text.empty()) return fail(_unreadable, std::string());
    // A plain document becomes the tree at once; the rest, and every error, go the long way.
    if (eng::Ref* built = KXJsonTreeBuilder::build(text)) return checkedRoot(built);
    Json::Value root;
    std::string errors;
    // The root's kind is judged below, with the caller's own lines.
    const bool parsed = _strict ? KXJson::ParseStrictValue(text, root, errors) : KXJson::ParseText(text, root, errors);
    if (!parsed) {
        // The caller's errors string is written only when parsing or conversion fails; an
        // unreadable text or a wrong root leaves its old content.
        if (_errors) *_errors = errors;
        return fail(_unparsable, errors);
    }
    eng::Ref* tree = nullptr;
    try {
        tree = KXJson::ParseJsonObject(root);
    } catch (const std::exception& e) {
        if (_errors) *_errors = e.what();
        return fail(_unparsable, e.what());
    }
    // A JSON null converts to a null tree without an exception, so the text "null" ends here even
    // under Root::Any.
    if (!tree) return fail(_nullRoot.text ? _nullRoot : _wrongRoot, std::string());
    return checkedRoot(tree);
}

eng::Ref* KXDocumentReader::checkedRoot(eng::Ref* tree) const {
    const bool kindMatches = _root == Root::Any || (_root == Root::Object && dynamic_cast<eng::Dictionary*>(tree)) ||
                             (_root == Root::Array && dynamic_cast<eng::Array*>(tree));
    return kindMatches ? tree : fail(_wrongRoot, std::string());
}

}  // namespace KX
