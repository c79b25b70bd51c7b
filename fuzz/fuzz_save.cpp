// The save: a document read into the save model with the packaged level and
// item catalogues (built once, not per input), and the save tree written back.
#include "Classes/ItemsDataManager/ItemsDataManager.h"
#include "Classes/KXShellController.h"
#include "Classes/LevelManager/CLevelDataManager.h"
#include "Classes/UserDataManager/CUserData.h"
#include "FuzzSupport.h"
#include "KX-Common/Utilities/support.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    fuzz::setUp();
    static bool catalogues = [] {
        KXShellController* shell = KXShellController::getInstance();
        shell->installLevelDataController(new CLevelDataManager());
        auto* items = new ItemsDataManager();
        shell->installItemsDataController(items);
        return items->initializeItemBundlesMap();
    }();
    (void)catalogues;
    if (eng::Dictionary* save = convertJsonStringToDictionary(fuzz::text(data, size))) {
        if (CUserData* model = CUserData::create(save)) {
            if (eng::Dictionary* tree = model->toUserDataDictionary()) {
                // What is written reads back as a save.
                if (!convertJsonStringToDictionary(getStyledJsonStringForData(tree))) __builtin_trap();
            }
            model->getNumberOfLevelsPlayed();
            model->isPlayedFirstTime("1");
        }
    }
    fuzz::endInput();
    return 0;
}
