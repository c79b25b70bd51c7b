/*
 * Works out which stylish shot a player's attribute levels have earned, using price and shot
 * tables loaded once in init. The four levels are turned into one total of steps, the total into a
 * shot level, and the shot table gives the name for that level and player type. Nothing is
 * recorded on the player: the caller gets a name, or an empty string when no shot is due.
 */
#include "Classes/TeamManager/KXAttributesController.h"

#include "Classes/TeamManager/AttributesCostsData.h"
#include "Classes/TeamManager/CPlayerData.h"
#include "Classes/TeamManager/StylishShotsData.h"
#include "KX-Common/Utilities/support.h"
#include "engine/Log.h"

namespace {
constexpr unsigned kLevelsPerShot = 20;
constexpr unsigned kShotCount = 4;
}  // namespace

KXAttributesController* KXAttributesController::create() { return eng::create<KXAttributesController>(); }

KXAttributesController::~KXAttributesController() {
    eng::safeRelease(_costs);
    eng::safeRelease(_stylishShots);
}

bool KXAttributesController::init() {
    // Packaged only: prices and shots are never taken from a download.
    AttributesCostsData* costs = AttributesCostsData::create(parseJSONFileAsDict("attributesData.json", ""));
    StylishShotsData* shots = StylishShotsData::create(parseJSONFileAsDict("stylishShots.json", ""));
    if (!costs) {
        ENG_ASSERT(false, "FATAL ERROR: Failed to create AttributesCostsData object in KXAttributesController::init()");
        return false;
    }
    if (!shots) {
        ENG_ASSERT(false, "FATAL ERROR: Failed to create StylishShotsData object in KXAttributesController::init()");
        return false;
    }
    // Both tables are known to be good by now, so a failed init never swaps just one of them.
    costs->retain();
    shots->retain();
    eng::safeRelease(_costs);
    eng::safeRelease(_stylishShots);
    _costs = costs;
    _stylishShots = shots;
    return true;
}

std::string KXAttributesController::unlockStylishShotIfAvailable(CPlayerData* player) const {
    if (!player) {
        eng::log("ERROR: Invalid input argument passed to KXAttributesController::unlockStylishShotIfAvailable");
        return "";
    }
    // Each attribute is divided on its own, so its remainder is lost. Four levels of 23 give 5 + 5
    // + 5 + 5 = 20 steps and shot 1, where dividing their sum of 92 would give 23.
    const unsigned levels = static_cast<unsigned>(player->getPowerAttribute()) / 4 +
                            static_cast<unsigned>(player->getTimingAttribute()) / 4 +
                            static_cast<unsigned>(player->getSpeedAttribute()) / 4 +
                            static_cast<unsigned>(player->getStyleAttribute()) / 4;
    // Only an exact multiple earns a shot: 20 steps give level 1, while 21 give nothing.
    if (levels % kLevelsPerShot != 0) return "";
    const unsigned shotLevel = levels / kLevelsPerShot;
    // A total of 0 passes the test above, as 0 is a multiple of 20, and is turned away here.
    if (shotLevel < 1 || shotLevel > kShotCount) return "";
    return getUnlockedShot(player->getPlayerType(), shotLevel);
}

std::string KXAttributesController::getUnlockedShot(UserPlayerType type, unsigned shotLevel) const {
    return _stylishShots ? _stylishShots->getStylishShotAtLevel(shotLevel, type) : "";
}
