#include "bench/LaunchDocuments.h"

namespace bench {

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
