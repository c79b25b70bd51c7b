// The featured batsmen's achievements on the platform's game service:
// one-shot attribute tiers and incremental career runs, sixes and fours.
#include "Classes/KXShellController.h"
#include "Classes/TeamManager/CPlayerData.h"
#include "Classes/TeamManager/CTeamData.h"
#include "Classes/TeamManager/CTeamDataManager.h"
#include "KX-Common/Utilities/KXHelper.h"
#include "KX-Common/Utilities/SettingsKeys.h"
#include "engine/Log.h"
#include "engine/UserDefault.h"

namespace {

// The name suffix of a featured batsman; null for every other player.
const char* achievementSuffix(CPlayerData* player) {
    // The suffix ends both the achievement ids sent to the service and the settings key of the
    // tier flags, so changing a string here also moves the stored flags. Callers take null as a
    // sign to stop without an error.
    switch (player->getPlayerType()) {
        case USER_PLAYER_TYPE_TAVIN:
            return "tavin";
        case USER_PLAYER_TYPE_ORSEL:
            return "orsel";
        default:
            return nullptr;
    }
}

}  // namespace

// Walks the tier table upwards and sends an unlock for each tier the batsman's points have
// reached. With 45 points it sends the 20 and 40 tiers, sets bits 1 and 2, and stops at the row
// for 59.
void KXShellController::fireAttributeUnlockedAchievement(CPlayerData* batsman) {
    if (!batsman) {
        eng::log("ERROR: Invalid input argument passed to KXShellController::fireAttributeUnlockedAchievement.");
        return;
    }
    const char* suffix = achievementSuffix(batsman);
    if (!suffix) return;
    const std::string key = std::string(SettingsKeys::kAchievementFlagsPrefix) + suffix;
    eng::UserDefault* settings = eng::UserDefault::getInstance();
    const int32_t points = batsman->getOverallAttributePoints();
    // Starting from the stored bits keeps earlier flags set even if the points are now lower.
    int bits = settings->getIntegerForKey(key, 0);
    // Every tier reached so far is sent again: the service ignores repeats.
    const struct {
        int32_t above;
        const char* tier;
        int bit;
    } tiers[] = {{19, "20", 1}, {39, "40", 2}, {59, "60", 4}, {79, "80", 8}};
    for (const auto& t : tiers) {
        // The bound is exclusive, so 20 points are the first to pass 19. Breaking here relies on
        // the rows staying in ascending order.
        if (points <= t.above) break;
        KX::Helper::submitUnlockedAchievement(std::string("achievement_level_") + t.tier + "_" + suffix);
        bits |= t.bit;
    }
    settings->setIntegerForKey(key, bits);
    settings->flush();
}

// Displays nothing itself: it passes the user's players to the incremental counters. The match end
// listener calls it after the team's statistics are updated and before the team is saved, so the
// submitted counts set here are part of that save.
void KXShellController::showUnlockedAchievements() {
    CTeamData* team = _teamDataManager ? _teamDataManager->getUserTeamData() : nullptr;
    eng::Array* players = team ? team->getPlayersArray() : nullptr;
    if (!players) return;
    for (eng::Ref* entry : *players)
        if (auto* player = dynamic_cast<CPlayerData*>(entry)) fireIncrementPerformanceBasedAchievements(player);
}

void KXShellController::fireIncrementPerformanceBasedAchievements(CPlayerData* player) {
    calculateIncrementalPerformanceForGooglePlayAchievements(player);
}

// Sends career totals as whole steps. With 1730 runs, 1000 of them submitted and a step of 500,
// the floor is 1500, one step goes out and 1500 is stored as submitted.
void KXShellController::calculateIncrementalPerformanceForGooglePlayAchievements(CPlayerData* player) {
    if (!player) {
        eng::log(
            "ERROR: Invalid input argument passed to "
            "KXShellController::calculateIncrementalPerformanceForGooglePlayAchievements.");
        return;
    }
    const char* suffix = achievementSuffix(player);
    if (!suffix) return;
    const bool connected = KX::Helper::isGPSConnected();
    struct Counter {
        const char* id;
        unsigned step;
        unsigned career;
        unsigned submitted;
        // A pointer to the setter lets one loop serve the three counts, each with its own field on
        // the player.
        void (CPlayerData::*store)(uint32_t);
    };
    const Counter counters[] = {
        {"achievement_score_5000_runs_with_", 500, player->getRuns(), player->getRunsSubmittedForAchievement(),
         &CPlayerData::setRunsSubmittedForAchievement},
        {"achievement_hit_250_sixes_with_", 25, player->getSixes(), player->getSixesSubmittedForAchievement(),
         &CPlayerData::setSixesSubmittedForAchievement},
        {"achievement_hit_500_fours_with_", 50, player->getFours(), player->getFoursSubmittedForAchievement(),
         &CPlayerData::setFoursSubmittedForAchievement},
    };
    for (const Counter& c : counters) {
        // Rounding down leaves the remainder unsubmitted, so in the example the last 230 runs
        // count towards a later step.
        const unsigned floor = (c.career / c.step) * c.step;
        // A submitted count above the career one (a rebuilt save) sends nothing.
        const unsigned steps = floor > c.submitted ? (floor - c.submitted) / c.step : 0;
        if (steps == 0) continue;
        KX::Helper::submitIncrementAchievementToGooglePlay(std::string(c.id) + suffix, static_cast<int32_t>(steps));
        // Signed out, the service keeps nothing: the same steps go again later.
        if (connected) (player->*c.store)(floor);
    }
}
