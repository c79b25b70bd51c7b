/*
 * Decides whether a named analytics event may be sent, by combining the packaged configuration
 * with bits saved in the user settings. A query first looks the name up in the configuration, then
 * checks its target, and last reads the saved bit if the name is in the fixed table. Asking never
 * changes a bit: the sender has to call setEventBit after sending, or a first-occurrence event
 * stays available. The saved bits outlive the singleton, whose only state is the retained events
 * dictionary.
 */
#include "KX-Common/Analytics/KXFlurryWrapper.h"

#include "KX-Common/Utilities/SettingsKeys.h"
#include "KX-Common/Utilities/support.h"
#include "engine/Dictionary.h"
#include "engine/Log.h"
#include "engine/UserDefault.h"

namespace {

// A name's index here is its saved bit position. Reordering or inserting entries would make bits
// already stored on devices refer to other events. The table must also stay full, because the name
// search compares against every slot and a null one would break it.
const char* const kFirstOccurrence[KXFlurryWrapper::kFirstOccurrenceEvents] = {
    "First_splash_screen_Open",
    "First_Launch_User_Online",
    "First_Launch_User_Offline",
    "First_google_play_services_pop_up_shown",
    "First_google_play_services_pop_up_closed",
    "First_google_play_services_details_submitted",
    "First_Google_Play_services_abandoned",
    "First_google_play_services_sign_in_complete",
    "First_Game_Start_Next",
    "First_L1_Challenge_Start_Tap",
    "First_Partnership_Start_Tap",
    "First_Home_Screen_Tap_coins",
    "First_Home_Screen_Tap_RewardVideo",
    "First_Home_Screen_Abandon",
    "First_Tap_Settings",
    "First_Tap_Leaderboard",
    "First_Tap_Prizes",
    "First_Partnership_Pregame_Next",
    "First_Partnership_Ready_Go",
    "First_Partnership_Out",
    "First_Partnership_Score_End_Continue",
    "First_Partnership_End_Playagain",
    "First_Partnership_End_Save",
    "First_Partnership_Abandon",
    "First_Partnership_End_Main_Menu",
    "First_L1_Challenge_1slog_Start",
    "First_L1_Challenge_1slog_Close(Back)",
    "First_L1_Challenge_1slog_upgrade",
    "First_L1_Challenge_1slog_Play",
    "First_L1_Challenge_1slog_Go",
    "First_L1_Challenge_complete",
    "First_L1_Challenge_Complete_continue",
    "First_L1_Challenge_Complete_2xreward",
    "First_L1_Challenge_Abandon",
    "First_L1_Challenge_Complete_retry",
    "First_L1_Challenge_Complete_go",
};

// Positions 0 to 30 live in the first key, 31 to 35 in the second; bit 31 of
// the first key is never used.
const char* bitKey(int position) {
    return position > 30 ? SettingsKeys::kFlurryEventBitsSecond : SettingsKeys::kFlurryEventBitsFirst;
}
// Has to split at the same place as bitKey. Position 30 is bit 30 of the first key, position 31 is
// bit 0 of the second, and position 35 is bit 4 of the second.
int bitOf(int position) { return position % 31; }

}  // namespace

KXFlurryWrapper* KXFlurryWrapper::m_instance = nullptr;

KXFlurryWrapper* KXFlurryWrapper::getInstance() {
    if (!m_instance) {
        m_instance = new KXFlurryWrapper();
        // The result is not looked at: after a failed read the instance stays in place with no
        // events dictionary, and isEventAvailable then refuses every name.
        m_instance->init();
    }
    return m_instance;
}

void KXFlurryWrapper::resetForTests() {
    if (!m_instance) return;
    KXFlurryWrapper* old = m_instance;
    // The static pointer is cleared before the release, so it never refers to an object being
    // destroyed. Pointers that callers kept from getInstance may be dangling afterwards.
    m_instance = nullptr;
    old->release();
}

KXFlurryWrapper::KXFlurryWrapper() { eng::log("Constructor finished - KXFlurryWrapper"); }

KXFlurryWrapper::~KXFlurryWrapper() { eng::safeRelease(eventsConfig); }

const char* KXFlurryWrapper::firstOccurrenceEventName(int position) {
    return position >= 0 && position < kFirstOccurrenceEvents ? kFirstOccurrence[position] : "";
}

// Replaces the held dictionary only after both lookups have succeeded, so a failed repeat call
// leaves the earlier configuration in use.
bool KXFlurryWrapper::init() {
    eng::Dictionary* document = parseJSONFileAsDict(kConfigFile, "");
    if (!document) {
        eng::log("FATAL ERROR: Failed to parse FlurryConfig.json - KXFlurryWrapper");
        return false;
    }
    auto* events = document->get<eng::Dictionary>("events");
    if (!events) {
        ENG_ASSERT(false, "Failed to parse Events in FlurryConfig.json");
        return false;
    }
    eng::safeRelease(eventsConfig);
    eventsConfig = events;
    // Only the inner dictionary is kept, so it needs a reference of its own to outlive the parsed
    // document.
    eventsConfig->retain();
    return true;
}

bool KXFlurryWrapper::isEventAvailable(const std::string& name) {
    eng::Ref* entry = eventsConfig ? eventsConfig->objectForKey(name) : nullptr;
    if (!entry) {
        eng::log("ERROR: Event Name %s does not exist - KXFlurryWrapper::isEventAvailable", name.c_str());
        return false;
    }
    const std::string target = eventsConfig->textForKey(name);
    // Any other target text refuses the event without a log line. First-occurrence names must pass
    // this test too; being in the table is not enough.
    if (target != "dorvex" && target != "both") return false;
    return !isEventAlreadyLogged(name);
}

bool KXFlurryWrapper::isEventAlreadyLogged(const std::string& name) {
    const int position = getEventBitPosition(name);
    // Must come before the bit is read, since -1 is no valid shift count.
    if (position == -1) {
        eng::log(
            "INFO: Flurry event %s can be logged multiple times ... returning False - "
            "KXFlurryWrapper::isEventAlreadyLogged",
            name.c_str());
        return false;
    }
    const unsigned bits = static_cast<unsigned>(eng::UserDefault::getInstance()->getIntegerForKey(bitKey(position), 0));
    // Position 33, for example, reads the second key and tests bit 2, which is the value 4.
    const int bit = static_cast<int>((bits >> bitOf(position)) & 1u);
    eng::log("INFO: Flurry event %s isEventAlreadyLogged = %d", name.c_str(), bit);
    return bit != 0;
}

void KXFlurryWrapper::setEventBit(const std::string& name) {
    eng::log("Toggling Bit for %s", name.c_str());
    const int position = getEventBitPosition(name);
    if (position == -1) {
        eng::log("INFO: Flurry event %s can be logged multiple times ... IGNORING - KXFlurryWrapper::updateEventBit",
                 name.c_str());
        return;
    }
    eng::UserDefault* settings = eng::UserDefault::getInstance();
    const unsigned bits = static_cast<unsigned>(settings->getIntegerForKey(bitKey(position), 0));
    // OR leaves the other events' bits alone and makes a repeated call harmless: with 1 stored in
    // the second key, marking position 33 gives 1 | 4 = 5.
    settings->setIntegerForKey(bitKey(position), static_cast<int>(bits | (1u << bitOf(position))));
    settings->flush();
}

// Exact, case-sensitive search; a name spelled differently from the table counts as repeatable.
int KXFlurryWrapper::getEventBitPosition(const std::string& name) const {
    for (int position = 0; position < kFirstOccurrenceEvents; ++position)
        if (name == kFirstOccurrence[position]) return position;
    return -1;
}
