/*
 * Keeps four price lists taken from a parsed document and looks prices up by attribute and level.
 * init must succeed before a lookup, because the lookup relies on each list having exactly
 * kLevelsPerAttribute entries. The lists are shared with the document and retained, not copied.
 */
#include "Classes/TeamManager/AttributesCostsData.h"

#include <algorithm>

#include "engine/Log.h"

AttributesCostsData* AttributesCostsData::create(eng::Dictionary* document) {
    return eng::create<AttributesCostsData>(&AttributesCostsData::init, document);
}

AttributesCostsData::~AttributesCostsData() {
    eng::safeRelease(_timingCosts);
    eng::safeRelease(_powerCosts);
    eng::safeRelease(_speedCosts);
    eng::safeRelease(_styleCosts);
}

bool AttributesCostsData::init(eng::Dictionary* document) {
    if (!document) {
        ENG_ASSERT(
            false,
            "FATAL ERROR: Failed to parse attributesData.json file in AttributesCostsData::parseAttributesCostData()");
        return false;
    }
    eng::Array* power = document->get<eng::Array>("power");
    eng::Array* timing = document->get<eng::Array>("timing");
    eng::Array* speed = document->get<eng::Array>("speed");
    eng::Array* style = document->get<eng::Array>("style");
    if (!power || !timing || !speed || !style) {
        ENG_ASSERT(false,
                   "FATAL ERROR: Failed to parse attribute cost data for Orsel in "
                   "AttributesCostsData::parseAttributesCostData()");
        return false;
    }
    // The two arrays run in the same order, so each list lands in its own slot.
    eng::Array* lists[] = {power, timing, speed, style};
    eng::Array** slots[] = {&_powerCosts, &_timingCosts, &_speedCosts, &_styleCosts};
    bool complete = true;
    for (size_t i = 0; i < 4; ++i) {
        // Retaining before the release keeps a list alive when init runs again with the same
        // document.
        lists[i]->retain();
        eng::safeRelease(*slots[i]);
        *slots[i] = lists[i];
        // A wrong length does not stop the loop: the remaining slots are still filled, the
        // destructor releases them all, and init reports the failure at the end.
        complete = complete && lists[i]->count() == kLevelsPerAttribute;
    }
    return complete;
}

unsigned AttributesCostsData::getSkillUpgradeCost(unsigned level, AttributeType type) const {
    eng::Array* list = nullptr;
    switch (type) {
        case ATTRIBUTE_TYPE_TIMING:
            list = _timingCosts;
            break;
        case ATTRIBUTE_TYPE_POWER:
            list = _powerCosts;
            break;
        case ATTRIBUTE_TYPE_SPEED:
            list = _speedCosts;
            break;
        case ATTRIBUTE_TYPE_STYLE:
            list = _styleCosts;
            break;
    }
    // Still null when the type is none of the four.
    if (!list) return 0;
    // Levels count from 0, so level 0 reads the first price, and level 25 is held to index 19.
    const size_t index = std::min<size_t>(level, kLevelsPerAttribute - 1);
    eng::String* price = list->at<eng::String>(index);
    // An entry that is not text costs 0.
    return price ? price->uintValue() : 0;
}
