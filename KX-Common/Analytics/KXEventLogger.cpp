/*
 * Turns game state and dispatcher notifications into named events with small text dictionaries,
 * and sends them through logFlurryEvent. Nothing gets through until startFlurrySession has made
 * the channel. Settings and locker events work in pairs: entering records the state, leaving
 * compares and reports the differences, so an exit needs its enter first. The orientation counters
 * live in memory between notifications, while the interval flags are written to the settings
 * store.
 */
#include "KX-Common/Analytics/KXEventLogger.h"

#include "Classes/ItemsDataManager/ItemsDataManager.h"
#include "Classes/ItemsDataManager/SkillData.h"
#include "Classes/ItemsDataManager/StyleData.h"
#include "Classes/LevelManager/CLevelData.h"
#include "Classes/LevelManager/CLevelDataManager.h"
#include "Classes/UserDataManager/CUserDataManager.h"
#include "KX-Common/Analytics/KXAnalytics.h"
#include "KX-Common/Analytics/KXFlurryWrapper.h"
#include "KX-Common/KXShellAccess.h"
#include "KX-Common/Utilities/ScreenState.h"
#include "KX-Common/Utilities/SettingsKeys.h"
#include "engine/Dictionary.h"
#include "engine/Director.h"
#include "engine/EventDispatcher.h"
#include "engine/Log.h"
#include "engine/String.h"
#include "engine/UserDefault.h"

namespace {

eng::EventDispatcher* dispatcher() { return eng::Director::getInstance()->getEventDispatcher(); }
eng::UserDefault* settings() { return eng::UserDefault::getInstance(); }

// Builds the text dictionary for one event. It comes from create, so callers pass it on without
// releasing it. Inside logFlurryEvent and logTreasureDataEvent the argument of the same name hides
// this helper.
eng::Dictionary* parameters(std::initializer_list<std::pair<const char*, std::string>> entries) {
    eng::Dictionary* dictionary = eng::Dictionary::create();
    for (const auto& entry : entries) dictionary->setObject(eng::String::create(entry.second), entry.first);
    return dictionary;
}

std::string unsignedText(uint32_t value) { return eng::String::createWithFormat("%u", value)->getText(); }

// The text of orientation types 0 to 2 and controls types 0 to 2; "" for any other.
std::string orientationText(int32_t type) {
    switch (type) {
        case ORIENTATION_AUTO:
            return "auto";
        case ORIENTATION_LANDSCAPE:
            return "landscape";
        case ORIENTATION_PORTRAIT:
            return "portrait";
        default:
            return "";
    }
}

std::string controlsText(int32_t type) {
    switch (type) {
        case CONTROLS_CLASSIC:
            return "classic";
        case CONTROLS_LEFT:
            return "left";
        case CONTROLS_RIGHT:
            return "right";
        default:
            return "";
    }
}

// An empty slot becomes "", so two visits with nothing equipped compare as equal.
std::string skillId(SkillData* skill) { return skill ? skill->getSkillId() : ""; }
std::string styleId(StyleData* style) { return style ? style->getStyleId() : ""; }

// Null when there is no level controller or no selection; callers have to check before using it.
CLevelData* selectedChallenge() {
    CLevelDataManager* levels = KXShellAccess::get()->getLevelDataControllerObject();
    return levels ? levels->getSelectedChallengeModel() : nullptr;
}

}  // namespace

KXEventLogger::KXEventLogger() {
    // The flags are stored as decimal text; "0" stands in when nothing has been stored yet, so no
    // interval event counts as sent.
    eventFlags = eng::String::uintOf(settings()->getStringForKey(SettingsKeys::kFlurryEventFlags, "0"));
    // The four listeners capture this. Their pointers are kept because the destructor needs them
    // to unregister.
    shellScreenHopListener = dispatcher()->addCustomEventListener(
        "shellScreenHop", [this](eng::EventCustom*) { incrementShellScreenHopCount(); });
    shellScreenRotateListener = dispatcher()->addCustomEventListener(
        "shellScreenRotate", [this](eng::EventCustom*) { clearShellScreenHopCount(); });
    engineScreenRotateListener = dispatcher()->addCustomEventListener(
        "engineScreenRotate", [this](eng::EventCustom*) { incrementEngineScreenRotateCount(); });
    endMatchListener = dispatcher()->addCustomEventListener(
        "endMatchNotification", [this](eng::EventCustom*) { logOrientationGameplayEvent(); });
}

// The dispatcher outlives this object's use of it, and a listener left behind would call into a
// destroyed logger.
KXEventLogger::~KXEventLogger() {
    dispatcher()->removeEventListener(shellScreenHopListener);
    dispatcher()->removeEventListener(shellScreenRotateListener);
    dispatcher()->removeEventListener(engineScreenRotateListener);
    dispatcher()->removeEventListener(endMatchListener);
}

void KXEventLogger::startFlurrySession(const std::string& propertyFile) {
    KX::Analytics::getInstanceWithPropertyFile(propertyFile);
}

void KXEventLogger::logFlurryEvent(const std::string& name, eng::Dictionary* parameters, bool timed) {
    KX::Analytics* channel = KX::Analytics::getInstance();
    if (!channel) {
        eng::log("ERROR: Flurry has not been initialized yet - KXEventLogger::logFlurryEvent");
        return;
    }
    KXFlurryWrapper* gate = KXFlurryWrapper::getInstance();
    if (!gate->isEventAvailable(name)) {
        eng::log("INFO: FLURRY->isEventAvailable(%s) returned false ... IGNORING - KXEventLogger::logFlurryEvent",
                 name.c_str());
        return;
    }
    channel->logEvent(name, parameters, timed);
    // The bit is set after the event has been handed over. The early returns above leave it alone,
    // so a name dropped for want of a channel is not used up.
    gate->setEventBit(name);
}

void KXEventLogger::logTreasureDataEvent(const std::string& name, eng::Dictionary* parameters, bool timed) {
    KX::Analytics* channel = KX::Analytics::getInstance();
    if (!channel) {
        eng::log("ERROR: Flurry has not been initialized yet - KXEventLogger::logEvent");
        return;
    }
    channel->logEvent(name, parameters, timed);
}

// With several bits in flag, one of them being set is enough for true.
bool KXEventLogger::isEventLogged(uint32_t flag) const { return (eventFlags & flag) != 0; }

void KXEventLogger::setEventFlag(uint32_t flag) {
    // The other flags are kept and the sum is stored at once: with 1 already set, adding 2 stores
    // "3".
    eventFlags |= flag;
    settings()->setStringForKey(SettingsKeys::kFlurryEventFlags, unsignedText(eventFlags));
}

// ---- Level and interval events ----

bool KXEventLogger::levelEventName(std::string& name) const {
    CLevelData* level = selectedChallenge();
    if (!level) {
        eng::log("ERROR: No selected challenge for the level event - KXEventLogger");
        return false;
    }
    // An id of "12" gives "Level 12". On failure the caller's text is left untouched, so callers
    // must look at the result first.
    name = "Level " + level->getLevelId();
    return true;
}

bool KXEventLogger::isChaseLevel() const {
    CLevelData* level = selectedChallenge();
    return level && level->getLevelType() == 4;
}

bool KXEventLogger::isChaseLevelWon(uint32_t score) const {
    CLevelData* level = selectedChallenge();
    // isChaseLevel comes first because it is false without a selected challenge, which keeps the
    // null level from being used. A score equal to the target counts as won.
    return isChaseLevel() && score >= level->getTargetForLevel();
}

void KXEventLogger::logUserProgressEvent(uint32_t minutesPlayed) {
    const char* interval = nullptr;
    uint32_t flag = 0;
    // The longer interval is tested first, and one call reports one interval at most. A call at 45
    // minutes reports the 30-minute key; a first call at 75 reports the 60-minute key alone. Below
    // 30 nothing is sent.
    if (minutesPlayed > 59) {
        interval = "highest_level_60";
        flag = kFlagHighestLevel60;
    } else if (minutesPlayed > 29) {
        interval = "highest_level_30";
        flag = kFlagHighestLevel30;
    } else {
        return;
    }
    // This flag, kept across launches, stops the same interval from being reported again on later
    // calls.
    if (isEventLogged(flag)) return;
    logFlurryEvent("Interval", parameters({{interval, KXShellAccess::get()->getHighestLevelUnlocked()}}), false);
    setEventFlag(flag);
}

void KXEventLogger::logAttemptsForEarningStumpsEvent(uint32_t previousStars, uint32_t newStars) {
    // Widened to signed 64 bits so that a worse result becomes negative and is dropped below; an
    // unsigned difference would wrap to a huge gain.
    const int64_t earned = static_cast<int64_t>(newStars) - static_cast<int64_t>(previousStars);
    if (earned <= 0) return;
    std::string name;
    if (!levelEventName(name)) return;
    uint32_t attempts = 0;
    // Without user data the count stays 0 and the event is still sent. selectedChallenge() is not
    // null here, since levelEventName has just succeeded.
    if (CUserDataManager* user = KXShellAccess::get()->getUserDataControllerObject())
        attempts = user->getPlayedCountForLevel(selectedChallenge()->getLevelId().c_str());
    // Indexed by star number minus one, so the order matters.
    static const char* const kKeys[] = {"one_stump_attempts", "two_stump_attempts", "three_stump_attempts"};
    eng::Dictionary* event = eng::Dictionary::create();
    // The range check keeps the index inside kKeys. Going from 1 star to 3 gives earned = 2, so
    // the loop runs from star 2 to 3 and sets "two_stump_attempts" and "three_stump_attempts" to
    // the same attempt count.
    if (newStars >= 1 && newStars <= 3 && earned <= newStars) {
        // One key per star newly earned, up to the new count.
        for (uint32_t star = newStars - static_cast<uint32_t>(earned) + 1; star <= newStars; ++star)
            event->setObject(eng::String::create(unsignedText(attempts)), kKeys[star - 1]);
    } else {
        ENG_ASSERT(false, "This should never happen");
    }
    // The branch for an unexpected star count leaves the dictionary empty, and then no event goes
    // out.
    if (event->count() > 0) logFlurryEvent(name, event, false);
}

void KXEventLogger::logTimeTakenForCompletingLevel(uint32_t timePlayed, uint32_t stars, uint32_t score) {
    std::string name;
    if (!levelEventName(name)) return;
    if (stars > 3) {
        ENG_ASSERT(false, "This should never happen.");
        return;
    }
    // Zero stars normally means the level was not completed. A chase level is the exception: with
    // a target of 500, a score of 500 and no stars still reports the time.
    if (stars == 0 && !isChaseLevelWon(score)) return;
    logFlurryEvent(name, parameters({{"time_played", unsignedText(timePlayed)}}), false);
}

void KXEventLogger::logUserAcheivementForLevelPlayedEvent(uint32_t value, uint32_t stars, uint32_t score) {
    std::string name;
    if (!levelEventName(name)) return;
    if (stars > 3) {
        ENG_ASSERT(false, "This should never happen.");
        return;
    }
    // Without stars or a chase win, a chase level reports "failure" and other levels report
    // nothing. The score argument serves this test alone; the number sent in the event is value.
    if (stars == 0 && !isChaseLevelWon(score)) {
        if (isChaseLevel()) logFlurryEvent(name, parameters({{"score", "failure"}}), false);
        return;
    }
    logFlurryEvent(name, parameters({{"score", unsignedText(value)}}), false);
}

// ---- Screens, pages, items and logins ----

void KXEventLogger::logViewedScreenEvent(EventScreenType screen) {
    // The order must follow the EventScreenType values, which are used as the index.
    static const char* const kScreens[] = {"stats", "corporate", "disclaimer", "help", "credits", "more_games"};
    // An enum with a fixed integer type can carry numbers outside its names, so the range is
    // checked before the lookup.
    if (screen < EVENT_SCREEN_STATS || screen > EVENT_SCREEN_MORE_GAMES) return;
    logFlurryEvent("Viewed", parameters({{"screen", kScreens[screen]}}), false);
}

void KXEventLogger::logViewedSocialEvent(EventSocialType social) {
    if (social != EVENT_SOCIAL_FACEBOOK && social != EVENT_SOCIAL_TWITTER) return;
    logFlurryEvent("Viewed", parameters({{"social", social == EVENT_SOCIAL_FACEBOOK ? "facebook" : "twitter"}}), false);
}

// The two parts are judged separately: an out-of-range method with a valid network sends the
// network alone, and if neither is valid there is no event.
void KXEventLogger::logLoginRegisterEvent(EventLoginMethodType method, EventLoginNetworkType network) {
    static const char* const kMethods[] = {"prompt", "manually"};
    static const char* const kNetworks[] = {"glentworks", "facebook", "gamecenter", "google"};
    eng::Dictionary* event = eng::Dictionary::create();
    if (method >= EVENT_LOGIN_METHOD_PROMPT && method <= EVENT_LOGIN_METHOD_MANUALLY)
        event->setObject(eng::String::create(kMethods[method]), "method");
    if (network >= EVENT_LOGIN_NETWORK_GLENTWORKS && network <= EVENT_LOGIN_NETWORK_GOOGLE)
        event->setObject(eng::String::create(kNetworks[network]), "network");
    if (event->count() > 0) logFlurryEvent("Login/Register", event, false);
}

void KXEventLogger::logItemUnlockedEvent(const std::string& itemId) {
    logFlurryEvent("Item", parameters({{"unlocked", itemId}}), false);
}

// Takes the snapshot that exitedSettingsScreen compares with. The sound and music defaults must be
// the same in both methods, or a setting that was never stored would look like a change.
void KXEventLogger::enteredSettingsScreen() {
    ScreenState* screen = ScreenState::getInstance();
    settingsOrientationType = screen->getOrientationType();
    settingsControlsType = screen->getControlsType();
    settingsSoundOn = settings()->getBoolForKey(SettingsKeys::kSound, true);
    settingsMusicOn = settings()->getBoolForKey(SettingsKeys::kMusic, true);
}

// Gathers the changes into one event. Going from auto to portrait and turning the sound off sends
// orientation "portrait" and sound "off", with no entry for controls or music. The snapshot is not
// renewed here, so a second exit without a new enter compares with the old state.
void KXEventLogger::exitedSettingsScreen() {
    ScreenState* screen = ScreenState::getInstance();
    const int32_t orientation = screen->getOrientationType();
    const int32_t controls = screen->getControlsType();
    const bool soundOn = settings()->getBoolForKey(SettingsKeys::kSound, true);
    const bool musicOn = settings()->getBoolForKey(SettingsKeys::kMusic, true);
    eng::Dictionary* changes = eng::Dictionary::create();
    // A changed type that has no text is left out, so the event does not carry an empty value.
    if (orientation != settingsOrientationType && !orientationText(orientation).empty())
        changes->setObject(eng::String::create(orientationText(orientation)), "orientation");
    if (controls != settingsControlsType && !controlsText(controls).empty())
        changes->setObject(eng::String::create(controlsText(controls)), "controls");
    if (soundOn != settingsSoundOn) changes->setObject(eng::String::create(soundOn ? "on" : "off"), "sound");
    if (musicOn != settingsMusicOn) changes->setObject(eng::String::create(musicOn ? "on" : "off"), "music");
    if (changes->count() > 0) logFlurryEvent("Settings", changes, false);
}

// Fills the slots in a fixed order: power, speed, timing, outfit, headwear. Entering and leaving
// the locker both rely on it.
void KXEventLogger::readLocker(std::string ids[5], bool& maleAvatar) const {
    KXShellAccess* shell = KXShellAccess::get();
    if (ItemsDataManager* items = shell->getItemsDataControllerObject()) {
        ids[0] = skillId(items->getEquippedPowerSkill());
        ids[1] = skillId(items->getEquippedSpeedSkill());
        ids[2] = skillId(items->getEquippedTimingSkill());
        ids[3] = styleId(items->getEquippedOutfit());
        ids[4] = styleId(items->getEquippedHeadWear());
    } else {
        // Without item data the slots are cleared, so nothing the caller's array held before is
        // taken for equipped kit.
        for (int slot = 0; slot < 5; ++slot) ids[slot].clear();
    }
    maleAvatar = false;
    if (CUserDataManager* user = shell->getUserDataControllerObject()) maleAvatar = user->isMaleAvatar();
}

void KXEventLogger::enteredLockerRoom() {
    std::string ids[5];
    readLocker(ids, lockerMaleAvatar);
    lockerPowerSkillId = ids[0];
    lockerSpeedSkillId = ids[1];
    lockerTimingSkillId = ids[2];
    lockerOutfitId = ids[3];
    lockerHeadwearId = ids[4];
}

void KXEventLogger::exitedLockerRoom() {
    std::string ids[5];
    bool maleAvatar = false;
    readLocker(ids, maleAvatar);
    // Points at the recorded fields in the order readLocker fills ids; swapping two would report
    // changes that did not happen.
    const std::string* recorded[5] = {&lockerPowerSkillId, &lockerSpeedSkillId, &lockerTimingSkillId, &lockerOutfitId,
                                      &lockerHeadwearId};
    for (int slot = 0; slot < 5; ++slot) {
        // Unlike the settings, each changed slot makes its own event: a new power skill and a new
        // outfit give two "Item" calls. A slot that was emptied is sent as "".
        if (ids[slot] != *recorded[slot]) logFlurryEvent("Item", parameters({{"equipped", ids[slot]}}), false);
    }
    if (maleAvatar != lockerMaleAvatar)
        logFlurryEvent("Settings", parameters({{"gender", maleAvatar ? "male" : "female"}}), false);
}

// ---- Orientation usage ----

void KXEventLogger::incrementShellScreenHopCount() {
    // Hops count only while the orientation is left to the device; with a fixed one the count
    // stays where it is.
    if (ScreenState::getInstance()->getOrientationType() != ORIENTATION_AUTO) return;
    // The first three hops return here. The fourth reports the orientation and starts over, so it
    // takes four further hops to get here again. A shell or engine rotation in between sets the
    // count back to zero.
    if (++shellScreenHopCount < 4) return;
    logFlurryEvent("Orientation", parameters({{"menu", getCurrentOrientation()}}), false);
    shellScreenHopCount = 0;
}

void KXEventLogger::clearShellScreenHopCount() { shellScreenHopCount = 0; }

// Also ends the run of menu hops, because the device has been turned since they were counted.
void KXEventLogger::incrementEngineScreenRotateCount() {
    ++engineScreenRotateCount;
    shellScreenHopCount = 0;
}

void KXEventLogger::logOrientationGameplayEvent() {
    // Reports the orientation a match was played in when it was free to change and no engine
    // rotation has been counted since the last match end.
    if (ScreenState::getInstance()->getOrientationType() == ORIENTATION_AUTO && engineScreenRotateCount == 0)
        logFlurryEvent("Orientation", parameters({{"gameplay", getCurrentOrientation()}}), false);
    // Reset whether or not an event was sent, so rotations of this match do not count against the
    // next.
    engineScreenRotateCount = 0;
}

std::string KXEventLogger::getCurrentOrientation() {
    // A device orientation outside these four falls through to "", which the menu and gameplay
    // events then carry as their value.
    switch (ScreenState::getInstance()->getDeviceOrientation()) {
        case DEVICE_LANDSCAPE_270:
        case DEVICE_LANDSCAPE_90:
            return "landscape";
        case DEVICE_PORTRAIT_0:
        case DEVICE_PORTRAIT_180:
            return "portrait";
    }
    return "";
}
