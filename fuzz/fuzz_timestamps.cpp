// Time stamps: a "timeStamps.json" text read by the store, every tag's entry
// read, and the due test done on it as the updater does.
#include "Classes/GameDataUtility/GameDataType.h"
#include "Classes/GameDataUtility/GameDataUtility.h"
#include "Classes/GameDataUtility/TimeStampsData.h"
#include "FuzzSupport.h"
#include "KX-Common/Utilities/support.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    fuzz::setUp();
    // One store for the run; each input replaces its tree.
    static TimeStampsData* store = [] {
        TimeStampsData* made = TimeStampsData::create();
        made->retain();
        return made;
    }();
    if (store->parseTimeStampsText(fuzz::text(data, size))) {
        const long now = 1767225600;
        for (int value = 0; value <= gamedata::kLastValue; ++value) {
            const std::string tag = gamedata::tagOf(static_cast<game_data>(value));
            const unsigned hours = GameDataUtility::hoursSince(now, store->getDownloadTimeStamp(tag));
            (void)(hours < store->getUpdateInterval(tag));
            store->getLastModifiedTimeStamp(tag);
            store->setDownloadTimeStamp(tag, now);
        }
    }
    fuzz::endInput();
    return 0;
}
