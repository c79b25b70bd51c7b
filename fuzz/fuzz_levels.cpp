// Level entries: one level record made of the document (an entry of
// "levelsData.json") and its readings.
#include "Classes/LevelManager/CLevelData.h"
#include "FuzzSupport.h"
#include "KX-Common/Utilities/support.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    fuzz::setUp();
    if (eng::Dictionary* document = convertJsonStringToDictionary(fuzz::text(data, size))) {
        // A whole levels document gives its entries; any other object is one entry.
        eng::Array* entries = document->get<eng::Array>("levels");
        if (!entries) {
            entries = eng::Array::create();
            entries->addObject(document);
        }
        for (eng::Ref* entry : *entries) {
            if (CLevelData* level = CLevelData::create(dynamic_cast<eng::Dictionary*>(entry))) {
                level->getLevelType();
                level->getStarThresholdUnitForLevel();
                level->isLevelUnlocked();
            }
        }
    }
    fuzz::endInput();
    return 0;
}
