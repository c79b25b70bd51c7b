/*
 * Holds two fixed tables of document paths, one per start-up comparison, and hands each out by
 * reference. Both are function-local statics, built on the first call and shared by later callers,
 * so a returned reference stays valid until the program's static objects are destroyed. The tables
 * overlap but neither contains the other, so a document that a launch gains or loses has to be
 * weighed for each of them separately.
 */
#include "bench/LaunchDocuments.h"

namespace bench {

// These paths carry no flag, so "json/userData.json" here is the packaged document, while the
// other table takes "userData.json" from the writable folder.
const std::vector<std::string>& launchDocuments() {
    static const std::vector<std::string> paths = {
        "ShellResources/iPhonehd/adaptive_menu_layout.json",
        "json/EngineSounds_android.json",
        "json/FlurryEventsConfig.json",
        "json/HittingMatrix_orsel.json",
        "json/HittingMatrix_tavin.json",
        "json/ShellSounds_android.json",
        "json/advertisingData.json",
        "json/attributesData.json",
        "json/bowlcodes.json",
        "json/bowlerTypes.json",
        "json/bowlingHands.json",
        "json/copyData.json",
        "json/endlessPartnershipData.json",
        "json/endlessRunnerLevelData.json",
        "json/helpData.json",
        "json/itemsData.json",
        "json/levelsData.json",
        "json/rewardData.json",
        "json/serverSettings.json",
        "json/shotSounds.json",
        "json/spineSlotAttachments.json",
        "json/spineSlotColoring.json",
        "json/stylishShots.json",
        "json/teamData.json",
        "json/timeStamps.json",
        "json/tutorialLevelData.json",
        "json/userData.json",
        "json/userTeamData.json",
    };
    return paths;
}

}  // namespace bench

namespace bench {

// The flag picks the folder that the exec benchmark puts before the path: {"json/teamData.json",
// false} becomes the resource root, a slash and the path, and {"userData.json", true} becomes the
// install's folder, which already ends in a slash, and the name. An entry therefore needs no
// leading slash.
const std::vector<LaunchDocument>& returningLaunchDocuments() {
    static const std::vector<LaunchDocument> documents = {
        {"ShellResources/iPhonehd/CommonAssets/menuBatsman.json", false},
        {"ShellResources/iPhonehd/adaptive_menu_layout.json", false},
        {"json/EngineSounds_android.json", false},
        {"json/FlurryEventsConfig.json", false},
        {"json/HittingMatrix_orsel.json", false},
        {"json/HittingMatrix_tavin.json", false},
        {"json/ShellSounds_android.json", false},
        {"json/advertisingData.json", false},
        {"json/attributesData.json", false},
        {"json/bowlcodes.json", false},
        {"json/bowlingHands.json", false},
        {"json/copyData.json", false},
        {"json/endlessPartnershipData.json", false},
        {"json/endlessRunnerLevelData.json", false},
        {"json/helpData.json", false},
        {"json/itemsData.json", false},
        {"json/levelsData.json", false},
        {"json/rewardData.json", false},
        {"json/shotSounds.json", false},
        {"json/spineSlotAttachments.json", false},
        {"json/spineSlotColoring.json", false},
        {"json/stylishShots.json", false},
        {"json/teamData.json", false},
        {"json/timeStamps.json", false},
        {"json/tutorialLevelData.json", false},
        {"json/userTeamData.json", false},
        {"engine_settings.json", true},
        {"userData.json", true},
    };
    return documents;
}

}  // namespace bench
