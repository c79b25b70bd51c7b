#include "Classes/LevelManager/EndlessPartnershipData.h"

#include <cstdint>

#include "engine/Log.h"

namespace {

constexpr unsigned kRefusedUnsigned = 4294967295u;

unsigned readUnsigned(const eng::Dictionary* node, const char* key, unsigned fallback) {
    auto* text = node->get<eng::String>(key);
    return text ? text->uintValue() : fallback;
}

uint64_t payFor(unsigned amount, unsigned per, unsigned dollars) {
    return per == 0 ? 0 : static_cast<uint64_t>(amount / per) * dollars;
}

}  // namespace

EndlessPartnershipData* EndlessPartnershipData::create(eng::Dictionary* document) {
    auto* model = eng::create<EndlessPartnershipData>(&EndlessPartnershipData::init, document);
    if (!model) eng::log("EndlessPartnershipData: Failed to initiate class object");
    return model;
}

EndlessPartnershipData::~EndlessPartnershipData() { eng::safeRelease(_regainWicketCosts); }

bool EndlessPartnershipData::init(eng::Dictionary* document) {
    if (!document) {
        ENG_ASSERT(false,
                   "FATAL ERROR: Failed to parse endlessPartnershipData.json file in EndlessPartnershipData::init");
        return false;
    }
    auto* regain = document->get<eng::Dictionary>("regainWicketCost");
    if (!regain) {
        ENG_ASSERT(false,
                   "FATAL ERROR: Failed to parse regainWicketCost dictionary in endlessPartnershipData.json in "
                   "EndlessPartnershipData::init");
        return false;
    }
    auto* unit = regain->get<eng::String>("unit");
    _regainWicketCostUnit = unit ? stringToRewardUnit(unit->getText()) : REWARD_UNIT_NONE;

    static const char* const kCostKeys[5] = {"one", "two", "three", "four", "five"};
    eng::String* costs[5] = {};
    for (int i = 0; i < 5; ++i) {
        costs[i] = regain->get<eng::String>(kCostKeys[i]);
        if (!costs[i]) {
            ENG_ASSERT(false,
                       "FATAL ERROR: Failed to parse regain wickets costs in endlessPartnershipData.json in "
                       "EndlessPartnershipData::init");
            return false;
        }
    }
    eng::safeRelease(_regainWicketCosts);
    _regainWicketCosts = eng::Array::createWithCapacity(5);
    _regainWicketCosts->retain();
    for (eng::String* cost : costs) _regainWicketCosts->addObject(cost);

    auto* rewards = document->get<eng::Dictionary>("rewards");
    if (!rewards) {
        ENG_ASSERT(false,
                   "FATAL ERROR: Failed to parse rewards dictionary in endlessPartnershipData.json in "
                   "EndlessPartnershipData::init");
        return false;
    }
    auto* overs = rewards->get<eng::Dictionary>("oversFaced");
    auto* runs = rewards->get<eng::Dictionary>("runsScored");
    auto* sixes = rewards->get<eng::Dictionary>("sixesHit");
    if (!overs || !runs || !sixes) {
        ENG_ASSERT(false,
                   "FATAL ERROR: Failed to parse rewards dictionaries in endlessPartnershipData.json in "
                   "EndlessPartnershipData::init");
        return false;
    }
    _oversDollars = readUnsigned(overs, "dollars", kRefusedUnsigned);
    _oversPer = readUnsigned(overs, "per", kRefusedUnsigned);
    _runsDollars = readUnsigned(runs, "dollars", kRefusedUnsigned);
    _runsPer = readUnsigned(runs, "per", kRefusedUnsigned);
    _sixesDollars = readUnsigned(sixes, "dollars", kRefusedUnsigned);
    _sixesPer = readUnsigned(sixes, "per", kRefusedUnsigned);
    _unlockChallengeNo = readUnsigned(document, "partnership_unlock_challenge_no", 0);
    auto* timingBar = document->get<eng::String>("timing_bar");
    _timingBarEnabled = timingBar && timingBar->boolValue();

    for (unsigned value : {_oversDollars, _oversPer, _runsDollars, _runsPer, _sixesDollars, _sixesPer}) {
        if (value == kRefusedUnsigned) return false;
    }
    return true;
}

unsigned EndlessPartnershipData::getEndlessRewardValue(unsigned ballsPlayed, unsigned runsScored,
                                                       unsigned sixesHit) const {
    const uint64_t total = payFor(ballsPlayed / 6, _oversPer, _oversDollars) +
                           payFor(runsScored, _runsPer, _runsDollars) + payFor(sixesHit, _sixesPer, _sixesDollars);
    return total > UINT32_MAX ? UINT32_MAX : static_cast<unsigned>(total);
}
