// Developer aids: a played account loaded into the save, and a document
// written to the writable path. Nothing in the game or the host program
// calls them; a developer's build may.
#include "Classes/KXShellController.h"
#include "KX-Common/Utilities/support.h"
#include "engine/Log.h"

namespace {

// A played account in the form of the sign-in answer's user record.
constexpr const char* kTestUserRecord = R"({
  "userId": "7", "displayName": "tester", "playerCurrencyAmount": "1200", "unlockedChallenges": "3",
  "partnershipsPlayed": "1", "maleAvatar": "true", "showAds": "true", "playedSlog": "true",
  "levels": [
    {"id": "L1", "metric": "runs", "best": "25", "stars": "2", "playedCount": "2", "power": "0", "speed": "0", "timing": "0"},
    {"id": "L2", "metric": "runs", "best": "31", "stars": "3", "playedCount": "1", "power": "0", "speed": "0", "timing": "0"}
  ],
  "items": [
    {"id": "com.glentworks.bramlow2.bat00", "unlocked": "default", "equipped": "true", "unused": "false", "new": "false"}
  ],
  "total_stats": [{"runs": "56", "balls": "40", "sixes": "3", "fours": "4"}]
})";

}  // namespace

bool KXShellController::validateAndCreateTestUserData() {
    eng::Dictionary* record = convertJsonStringToDictionary(kTestUserRecord);
    if (!record) {
        ENG_ASSERT(false, "FATAL ERROR: Failed to parse the test user data json string");
        return false;
    }
    if (!recreateUserData(record)) {
        ENG_ASSERT(false, "FATAL ERROR: Failed to update user data on authentication");
        return false;
    }
    return true;
}

bool KXShellController::saveTestGameDataJsonAtWriteablePath(const std::string& fileName, const std::string& json) {
    if (fileName.empty()) {
        ENG_ASSERT(false, "The file name can not be empty");
        return false;
    }
    // Only a plain name inside the writable folder: no sub-folder, no way out of it.
    if (fileName.find('/') != std::string::npos || fileName.find("..") != std::string::npos) {
        eng::log("ERROR: KXShellController::saveTestGameDataJsonAtWriteablePath refuses the file name \"%s\".",
                 fileName.c_str());
        return false;
    }
    if (!writeDataToJSONFile(json, fileName)) {
        ENG_ASSERT(false, "FATAL ERROR: Failed to save the json file");
        return false;
    }
    return true;
}
