#include "Classes/Screens/LayoutParents.h"

#include <set>

#include "engine/DataTree.h"

bool LayoutParents::formCycle(eng::Dictionary* entry, eng::Dictionary* element, eng::Dictionary* built) {
    if (!entry || !element) return false;
    std::set<const eng::Dictionary*> passed = {element};
    for (std::string parent = element->textForKey("parent"); !parent.empty();) {
        if (built && built->hasKey(parent)) return false;
        eng::Dictionary* next = entry->get<eng::Dictionary>(parent);
        if (!next) return false;
        if (!passed.insert(next).second) return true;
        parent = next->textForKey("parent");
    }
    return false;
}
