// The JSON reader: lenient and strict parsing, the data tree made of it and
// the text written back, which must read again; a tree built straight from
// the text must be the one the JSON library's values give, and what the
// readers on the project's own lexer (the builder, the outline, the plain
// tree) take, the JSON library takes too. The one-pass compact writer must
// give the bytes of the JSON library's own for every tree.
#include <json/json.h>

#include <memory>

#include "FuzzSupport.h"
#include "KX-Common/Json/KXCompactJson.h"
#include "KX-Common/Json/KXJson.h"
#include "KX-Common/Json/KXJsonOutline.h"
#include "KX-Common/Json/KXJsonTreeBuilder.h"
#include "KX-Common/Utilities/support.h"
#include "engine/PlainJson.h"

namespace {

std::string byTheLibrary(eng::Ref* tree) {
    std::unique_ptr<Json::Value> value(KX::KXJson::SerializeCCObject(tree));
#pragma GCC diagnostic push
#pragma GCC diagnostic ignored "-Wdeprecated-declarations"
    Json::FastWriter writer;
#pragma GCC diagnostic pop
    return writer.write(value ? *value : Json::Value());
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    fuzz::setUp();
    const std::string input = fuzz::text(data, size);
    Json::Value root;
    std::string errors;
    const bool strict = KX::KXJson::ParseStrictText(input, root, errors);
    eng::Ref* built = KX::KXJsonTreeBuilder::build(input);
    // The builder reads outside text before the strict reader: it takes nothing that reader refuses.
    if (built && !strict) __builtin_trap();
    eng::PlainJson plain;
    const bool plainRead = eng::PlainJson::parse(input, plain);
    KX::KXJsonOutline outline;
    const bool outlined = outline.read(input, "screens", "screen");
    if (KX::KXJson::ParseText(input, root, errors)) {
        eng::Ref* tree = KX::KXJson::ParseJsonObject(root);
        const std::string written = getStyledJsonStringForData(tree);
        Json::Value again;
        if (tree && !KX::KXJson::ParseText(written, again, errors)) __builtin_trap();
        if (built && getStyledJsonStringForData(built) != written) __builtin_trap();
        if (KX::KXCompactJson::write(tree) != byTheLibrary(tree)) __builtin_trap();
        if (built && KX::KXCompactJson::write(built) != byTheLibrary(built)) __builtin_trap();
    } else if (built || plainRead || outlined) {
        __builtin_trap();  // a reader of our own took a text the JSON library refuses
    }
    convertJsonStringToDictionary(input);
    convertJsonStringToArray(input);
    fuzz::endInput();
    return 0;
}
