// Items: an items document read into the one item catalogue of the run (made
// once from the packaged document), which each input rebuilds from itself.
#include "Classes/ItemsDataManager/ItemsDataManager.h"
#include "FuzzSupport.h"
#include "KX-Common/Utilities/support.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    fuzz::setUp();
    static ItemsDataManager* catalogue = new ItemsDataManager();
    if (eng::Dictionary* document = convertJsonStringToDictionary(fuzz::text(data, size))) {
        catalogue->initializeItemsDataManager(document);
        for (unsigned i = 0; i < catalogue->getNumberOfPowerSkills(); ++i) catalogue->getPowerSkillObject(i);
        catalogue->getEquippedPowerSkill();
        catalogue->getSkillHandicapValue();
    }
    fuzz::endInput();
    return 0;
}
