/*
 * Answers advertising questions from a retained document with one inner dictionary per placement.
 * Initialization checks only the size of each inner dictionary; the public getters then go through
 * valueOf on every call and convert the text they find. A missing value turns the ad off or gives
 * zero, so getters need no prior check.
 */
#include "KX-Common/DataModels/AdvertisingData.h"

#include "engine/Log.h"

namespace {

constexpr const char* kEntryAd = "entry_ad";
constexpr const char* kEndlessPostGame = "endless_post_game";
constexpr const char* kChallengePostGame = "challenge_post_game";
constexpr const char* kEndlessPartnership = "endless_partnership";

// The count must match exactly, so an extra entry fails the check just as a missing one does.
bool hasEntries(eng::Dictionary* document, const char* placement, size_t count) {
    auto* inner = document->get<eng::Dictionary>(placement);
    return inner && inner->count() == count;
}

}  // namespace

AdvertisingData* AdvertisingData::create(eng::Dictionary* document) {
    return eng::create<AdvertisingData>(&AdvertisingData::initialize, document);
}

AdvertisingData::~AdvertisingData() { eng::safeRelease(document); }

bool AdvertisingData::initialize(eng::Dictionary* value) {
    if (!value) {
        eng::log("FATAL ERROR: Invalid input argument passed to AdvertisingData::initialize");
        return false;
    }
    // Retaining before releasing keeps the document alive when the same one is passed again.
    value->retain();
    eng::safeRelease(document);
    document = value;
    // The document is already held when this check runs, and stays held if it fails. The
    // partnership placement has three entries because its getters read show_ad, first_trigger and
    // loop_interval; the others read show_ad and delay_interval.
    return hasEntries(document, kEntryAd, 2) && hasEntries(document, kEndlessPostGame, 2) &&
           hasEntries(document, kChallengePostGame, 2) && hasEntries(document, kEndlessPartnership, 3);
}

eng::String* AdvertisingData::valueOf(const char* placement, const char* key) const {
    auto* inner = document ? document->get<eng::Dictionary>(placement) : nullptr;
    return inner ? inner->get<eng::String>(key) : nullptr;
}

bool AdvertisingData::flagOf(const char* placement) const {
    eng::String* value = valueOf(placement, "show_ad");
    return value && value->boolValue();
}

float AdvertisingData::intervalOf(const char* placement) const {
    eng::String* value = valueOf(placement, "delay_interval");
    return value ? value->floatValue() : 0.0f;
}

bool AdvertisingData::isEntryAdEnabled() const { return flagOf(kEntryAd); }
bool AdvertisingData::isEndlessPostGameAdEnabled() const { return flagOf(kEndlessPostGame); }
bool AdvertisingData::isChallengePostGameAdEnabled() const { return flagOf(kChallengePostGame); }
bool AdvertisingData::isEndlessPartnershipAdEnabled() const { return flagOf(kEndlessPartnership); }

float AdvertisingData::getEntryAdDelayInterval() const { return intervalOf(kEntryAd); }
float AdvertisingData::getEndlessPostGameAdInterval() const { return intervalOf(kEndlessPostGame); }
float AdvertisingData::getChallengePostGameAdInterval() const { return intervalOf(kChallengePostGame); }

// Zero can mean a missing value or a stored zero; the caller cannot tell them apart.
unsigned AdvertisingData::getEndlessPartnershipAdFirstTrigger() const {
    eng::String* value = valueOf(kEndlessPartnership, "first_trigger");
    return value ? value->uintValue() : 0;
}

unsigned AdvertisingData::getEndlessPartnershipAdLoopInterval() const {
    eng::String* value = valueOf(kEndlessPartnership, "loop_interval");
    return value ? value->uintValue() : 0;
}
