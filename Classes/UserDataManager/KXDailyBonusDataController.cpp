#include "Classes/UserDataManager/KXDailyBonusDataController.h"

#include "KX-Common/Utilities/support.h"
#include "engine/Clock.h"
#include "engine/Log.h"
#include "engine/UserDefault.h"

namespace {

const char* const kFirstChallengeKey = "completed_first_challenge";
const char* const kNextBonusKey = "next_bonus_timestamp";
const char* const kLastCollectedKey = "last_bonus_collected_timestamp";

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
    const long now = getCurrentTime();
    const std::string next = eng::UserDefault::getInstance()->getStringForKey(kNextBonusKey, "");
    return now >= (next.empty() ? now : convertStrToLong(next));
}

void KXDailyBonusDataController::saveBonusCollectedTimeStampToUserDefault() const {
    const long now = getCurrentTime();
    eng::UserDefault* settings = eng::UserDefault::getInstance();
    settings->setStringForKey(kLastCollectedKey, convertLongToStr(now));
    settings->setStringForKey(kNextBonusKey, convertLongToStr(getTimeStampForMidnight(now)));
}

unsigned KXDailyBonusDataController::getBonusAmount() const {
    return isDailyBonusConsecutive() ? kConsecutiveBonus : kBrokenStreakBonus;
}

bool KXDailyBonusDataController::isDailyBonusConsecutive() const {
    const std::string last = eng::UserDefault::getInstance()->getStringForKey(kLastCollectedKey, "");
    if (last.empty()) return true;
    const long midnight = getTimeStampForMidnight(convertStrToLong(last));
    return getCurrentTime() - midnight <= 86399;
}

bool KXDailyBonusDataController::isFirstChallengeCompleted() const {
    return eng::UserDefault::getInstance()->getBoolForKey(kFirstChallengeKey, false);
}

long KXDailyBonusDataController::getTimeStampForMidnight(long time) const {
    const std::tm local = eng::clock::localTime(time);
    // A day counts as 86400 seconds, daylight-saving changes included.
    return time + (23 - local.tm_hour) * 3600L + (59 - local.tm_min) * 60L + (60 - local.tm_sec);
}
