/*
 * Picks a batsman and an attribute for the upgrade offer from the first two entries of the players
 * array. A caller asks getPlayerToUpgrade for the batsman and hands him to getSkillToUpgrade for
 * the attribute. Nothing is cached: each query reads the players' current values, so answers
 * follow an upgrade at once.
 */
#include "Classes/Managers/KXUpsellPromptManager.h"

#include <algorithm>

#include "Classes/TeamManager/CPlayerData.h"
#include "engine/Log.h"
#include "engine/Random.h"

namespace {
constexpr size_t kFeaturedBatsmen = 2;
// A weakest value of 79 still gets an offer; from 80 on there is none.
constexpr int32_t kTopAttributeValue = 79;
}  // namespace

KXUpsellPromptManager* KXUpsellPromptManager::create(eng::Array* players) {
    return eng::create<KXUpsellPromptManager>(&KXUpsellPromptManager::init, players);
}

bool KXUpsellPromptManager::init(eng::Array* players) {
    if (!players) {
        eng::log("ERROR: Invalid input argument passed to KXUpsellPromptManager::init");
        return false;
    }
    _players = players;
    getSkillToUpgrade(getPlayerWithMinimumSkill());
    return true;
}

long KXUpsellPromptManager::randomNumber() { return eng::random::lrand48(); }

CPlayerData* KXUpsellPromptManager::featuredBatsman(size_t index) const {
    return _players ? dynamic_cast<CPlayerData*>(_players->getObjectAtIndex(index)) : nullptr;
}

CPlayerData* KXUpsellPromptManager::getPlayerToUpgrade() const {
    for (size_t i = 0; i < kFeaturedBatsmen; ++i) {
        // If both are flagged, the earlier one in the array wins.
        CPlayerData* player = featuredBatsman(i);
        if (player && player->getIsPlayerUpgradedLast()) return player;
    }
    return getPlayerWithMinimumSkill();
}

// With attributes 40, 60, 60, 60 against 45, 45, 45, 45 the first batsman is chosen: 40 is below
// 45, although his total of 220 is above 180. Totals count only when the minimums are equal. On a
// full tie two calls may differ, so keep the result rather than asking again. Null when neither
// entry is a player.
CPlayerData* KXUpsellPromptManager::getPlayerWithMinimumSkill() const {
    CPlayerData* chosen = nullptr;
    unsigned bestMinimum = 2147483647u;
    unsigned bestSum = 2147483647u;
    for (size_t i = 0; i < kFeaturedBatsmen; ++i) {
        CPlayerData* player = featuredBatsman(i);
        if (!player) continue;
        const unsigned minimum = static_cast<unsigned>(getMinimumAttributeValue(player));
        const unsigned sum = calculateOverallSkills(player);
        bool take = minimum < bestMinimum || (minimum == bestMinimum && sum < bestSum);
        // The second batsman wins a full tie when the random bit is 0.
        if (!take && minimum == bestMinimum && sum == bestSum) take = i == 0 || (randomNumber() & 1) == 0;
        if (take) {
            chosen = player;
            bestMinimum = minimum;
            bestSum = sum;
        }
    }
    return chosen;
}

int KXUpsellPromptManager::getSkillToUpgrade(CPlayerData* player) const {
    if (!player) {
        eng::log("ERROR: Invalid input argument passed to KXUpsellPromptManager::getSkillToUpgrade");
        return 0;
    }
    const int32_t minimum = getMinimumAttributeValue(player);
    if (minimum > kTopAttributeValue) return 0;
    // The order settles ties: with timing and speed both weakest, timing is offered.
    const AttributeType order[] = {ATTRIBUTE_TYPE_POWER, ATTRIBUTE_TYPE_TIMING, ATTRIBUTE_TYPE_SPEED,
                                   ATTRIBUTE_TYPE_STYLE};
    for (AttributeType type : order)
        if (player->getPlayerAttributeValue(type) == minimum) return type;
    // Reached only if getPlayerAttributeValue disagrees with the four getters that gave the
    // minimum.
    ENG_ASSERT(
        false,
        "FATAL ERROR: Invalid attribute type for minimum attribute in KXUpsellPromptManager::getMinimumValueAttribute");
    return 0;
}

unsigned KXUpsellPromptManager::calculateOverallSkills(CPlayerData* player) const {
    if (!player) return 0;
    return static_cast<unsigned>(player->getPowerAttribute()) + static_cast<unsigned>(player->getSpeedAttribute()) +
           static_cast<unsigned>(player->getTimingAttribute()) + static_cast<unsigned>(player->getStyleAttribute());
}

int32_t KXUpsellPromptManager::getMinimumAttributeValue(CPlayerData* player) const {
    // A null player yields 0, which looks like a very weak one, so callers rule out null first.
    if (!player) return 0;
    return std::min({player->getPowerAttribute(), player->getSpeedAttribute(), player->getTimingAttribute(),
                     player->getStyleAttribute()});
}
