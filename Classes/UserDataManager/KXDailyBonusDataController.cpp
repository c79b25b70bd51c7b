/*
 * Decides from two stored times whether a bonus is due and how much it pays. Saving a collection
 * stores the present moment and the local midnight after it; the popup check uses the second, the
 * streak check the first. The amount must therefore be asked for before the new collection is
 * saved, because afterwards the streak counts as unbroken.
 */
#include "Classes/UserDataManager/KXDailyBonusDataController.h"

#include <string>

#include "KX-Common/Utilities/SettingsKeys.h"
#include "KX-Common/Utilities/support.h"
#include "engine/Clock.h"
#include "engine/Log.h"
#include "engine/UserDefault.h"

namespace {

// Seconds since the epoch in 64 bits: a 32-bit count runs out in 2038. The
// stored times stay decimal texts.
int64_t now64() { return eng::clock::now(); }
std::string timeToText(int64_t time) { return std::to_string(time); }

}  // namespace

KXDailyBonusDataController* KXDailyBonusDataController::create() {
    return eng::create<KXDailyBonusDataController>([](KXDailyBonusDataController* controller) { controller->init(); });
}

KXDailyBonusDataController::KXDailyBonusDataController() {
    eng::log("KXDailyBonusDataController Constructor finished");
}

KXDailyBonusDataController::~KXDailyBonusDataController() {
    eng::log("KXDailyBonusDataController Destructor finished");
}

bool KXDailyBonusDataController::shouldShowDailyBonusPopup() const {
    if (!isFirstChallengeCompleted()) return false;
    // A due time that is absent or unusable makes the bonus due.
    int64_t next = 0;
    return !getStoredTimeForKey(SettingsKeys::kNextBonusTimestamp, next) || now64() >= next;
}

void KXDailyBonusDataController::saveBonusCollectedTimeStampToUserDefault() const {
    // The clock is read once, so both stored times come from the same moment even when midnight
    // passes during the call.
    const int64_t now = now64();
    eng::UserDefault* settings = eng::UserDefault::getInstance();
    settings->setStringForKey(SettingsKeys::kLastBonusCollected, timeToText(now));
    settings->setStringForKey(SettingsKeys::kNextBonusTimestamp, timeToText(getTimeStampForMidnight(now)));
}

unsigned KXDailyBonusDataController::getBonusAmount() const {
    return isDailyBonusConsecutive() ? kConsecutiveBonus : kBrokenStreakBonus;
}

bool KXDailyBonusDataController::isDailyBonusConsecutive() const {
    int64_t last = 0;
    // With no usable earlier collection there is no streak to break, so the higher amount applies.
    if (!getStoredTimeForKey(SettingsKeys::kLastBonusCollected, last)) return true;
    // After a collection on Monday at 18:00 the midnight is Tuesday 00:00:00. Tuesday 23:59:59
    // gives 86399 and still counts; Wednesday 00:00:00 gives 86400 and does not.
    return now64() - getTimeStampForMidnight(last) <= 86399;
}

bool KXDailyBonusDataController::isFirstChallengeCompleted() const {
    return eng::UserDefault::getInstance()->getBoolForKey(SettingsKeys::kCompletedFirstChallenge, false);
}

// At 22:30:15 this adds 3600 + 1740 + 45 = 5385 seconds. At exactly 00:00:00 it adds 86400, so the
// result lies after the given time.
int64_t KXDailyBonusDataController::getTimeStampForMidnight(int64_t time) const {
    const std::tm local = eng::clock::localTime(time);
    // A day counts as 86400 seconds, daylight-saving changes included.
    return time + (23 - local.tm_hour) * int64_t{3600} + (59 - local.tm_min) * int64_t{60} + (60 - local.tm_sec);
}
