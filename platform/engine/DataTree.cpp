/*
 * Sorts a tree node by its runtime type and copies it accordingly; Dictionary::clone calls
 * deepCopyOf for each value, so the copying runs down through nested dictionaries.
 */
#include "engine/DataTree.h"

namespace eng {

DataKind kindOf(const Ref* object) {
    if (!object) return DataKind::None;
    if (dynamic_cast<const Dictionary*>(object)) return DataKind::Dictionary;
    if (dynamic_cast<const Array*>(object)) return DataKind::Array;
    if (dynamic_cast<const String*>(object)) return DataKind::String;
    if (dynamic_cast<const Integer*>(object)) return DataKind::Integer;
    return DataKind::Other;
}

Ref* deepCopyOf(Ref* object) {
    if (auto* d = dynamic_cast<Dictionary*>(object)) return d->clone();
    if (auto* a = dynamic_cast<Array*>(object)) return a->clone();
    if (auto* s = dynamic_cast<String*>(object)) return s->clone();
    // Integers end here too, so a copy shares them with its source; null comes back as null.
    return object;
}

}  // namespace eng
