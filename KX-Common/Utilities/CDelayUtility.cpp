/*
 * Keeps each countdown as a dictionary entry from its name to the remaining ticks, written as
 * decimal text. Scheduling turns seconds into ticks, updateTicks takes one off per call, and the
 * step from 1 to 0 sends the event. A finished entry stays at "0", still scheduled but no longer
 * active, until it is unscheduled.
 */
#include "KX-Common/Utilities/CDelayUtility.h"

#include <cmath>

#include "engine/Director.h"
#include "engine/EventDispatcher.h"
#include "engine/Log.h"
#include "engine/String.h"

CDelayUtility* CDelayUtility::create(unsigned ticksPerSecond) {
    return eng::create<CDelayUtility>(&CDelayUtility::initializeDelayUtility, ticksPerSecond);
}

CDelayUtility::~CDelayUtility() { eng::safeRelease(_delays); }

bool CDelayUtility::initializeDelayUtility(unsigned ticksPerSecond) {
    if (ticksPerSecond == 0) {
        eng::log(
            "ERROR: Invalid input argument passed to CDelayUtility::initializeDelayUtility.\nInitialization failed!!");
        return false;
    }
    _ticksPerSecond = ticksPerSecond;
    // Initialising again drops the earlier countdowns. The retain below is balanced by this
    // release or the destructor's.
    eng::safeRelease(_delays);
    _delays = eng::Dictionary::create();
    _delays->retain();
    return true;
}

bool CDelayUtility::scheduleDelay(const std::string& name, float seconds) {
    // Written as a negated comparison so that NaN is rejected too.
    if (name.empty() || !(seconds > 0.0f) || !_delays) {
        eng::log("ERROR: Invalid input argument(s) passed to CDelayUtility::scheduleDelay");
        return false;
    }
    bool result = true;
    // A finished delay still counts as a duplicate. Where the assertion lets execution go on,
    // false reports the duplicate, yet the new count below replaces the old one.
    if (_delays->objectForKey(name)) {
        ENG_ASSERT(false,
                   "ERROR: A delay with this key is already scheduled.\nPlease remove the scheduled entry before "
                   "re-scheduling.");
        result = false;
    }
    // Single precision, as the frame counts of the match were always computed.
    const float product = static_cast<float>(_ticksPerSecond) * seconds;
    // Rounds up, so at 60 ticks per second 0.51 s gives 30.6 and then 31 ticks. For 0.1 s the
    // float product is exactly 6; in double precision it would land just above 6 and give 7.
    const unsigned ticks = static_cast<unsigned>(std::ceil(product));
    _delays->setObject(eng::String::createWithFormat("%u", ticks), name);
    return result;
}

void CDelayUtility::unscheduleDelay(const std::string& name) {
    if (name.empty() || !_delays) return;
    _delays->removeObjectForKey(name);
}

void CDelayUtility::unscheduleAllDelays() {
    if (_delays) _delays->removeAllObjects();
}

bool CDelayUtility::isDelayScheduled(const std::string& name) const {
    return !name.empty() && _delays && _delays->objectForKey(name) != nullptr;
}

bool CDelayUtility::isDelayActive(const std::string& name) const {
    if (name.empty() || !_delays) return false;
    auto* ticks = _delays->get<eng::String>(name);
    return ticks && ticks->uintValue() > 0;
}

void CDelayUtility::updateTicks() {
    if (!_delays || _delays->count() == 0) return;
    // Listeners may schedule and unschedule delays, or release this object:
    // work on the names taken now and keep ourselves alive for the pass.
    retain();
    const std::vector<std::string> names = _delays->textKeys();
    for (const auto& name : names) {
        // Looked up again because an earlier listener may have removed the name. Skipping zero
        // stops a finished delay from firing again and the unsigned count from wrapping.
        auto* ticks = _delays->get<eng::String>(name);
        if (!ticks) continue;
        const unsigned remaining = ticks->uintValue();
        if (remaining == 0) continue;
        // Stored before the dispatch, so the listener sees the delay as inactive and may remove
        // and reschedule the same name without its new count being overwritten.
        ticks->setText(std::to_string(remaining - 1));
        if (remaining - 1 == 0) {
            eng::String* userData = eng::String::create(name);
            eng::Director::getInstance()->getEventDispatcher()->dispatchCustomEvent("delayCompleted", userData);
        }
    }
    // May destroy this object if a listener dropped the last other reference, so no member may be
    // touched after it.
    release();
}
