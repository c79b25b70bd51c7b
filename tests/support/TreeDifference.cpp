#include "support/TreeDifference.h"

namespace kxtest {

std::string treeDifference(eng::Ref* a, eng::Ref* b, const std::string& at) {
    if (eng::kindOf(a) != eng::kindOf(b)) return at + ": kinds differ";
    if (auto* s = dynamic_cast<eng::String*>(a)) {
        const auto* t = static_cast<eng::String*>(b);
        return s->getText() == t->getText() ? "" : at + ": \"" + s->getText() + "\" vs \"" + t->getText() + "\"";
    }
    if (auto* x = dynamic_cast<eng::Array*>(a)) {
        auto* y = static_cast<eng::Array*>(b);
        if (x->count() != y->count()) return at + ": lengths differ";
        for (size_t i = 0; i < x->count(); ++i) {
            std::string d =
                treeDifference(x->getObjectAtIndex(i), y->getObjectAtIndex(i), at + "[" + std::to_string(i) + "]");
            if (!d.empty()) return d;
        }
        return "";
    }
    if (auto* x = dynamic_cast<eng::Dictionary*>(a)) {
        auto* y = static_cast<eng::Dictionary*>(b);
        if (x->textKeys() != y->textKeys()) return at + ": keys or their order differ";
        for (const std::string& key : x->textKeys()) {
            std::string d = treeDifference(x->objectForKey(key), y->objectForKey(key), at + "." + key);
            if (!d.empty()) return d;
        }
    }
    return "";
}

}  // namespace kxtest
