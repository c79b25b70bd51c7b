/*
 * Turns recorded static calls into a queryable account of their effects. onCall() looks up the
 * method name in a table of small functions, each of which updates a state, a counter or a list in
 * _effects. Showing a notification is handled apart, since it also feeds _pending, the map of
 * notifications still outstanding by tag. One mutex covers both, and readers receive copies, so a
 * snapshot does not change as later calls arrive.
 */
#include "host-app/SideEffects.h"

#include <functional>
#include <unordered_map>

#include "engine/RecordLimit.h"
#include "engine/String.h"

namespace hostapp {

void SideEffects::onCall(const CallRecord& call) {
    using Filer = std::function<void(SideEffectsSnapshot&, const CallRecord&)>;
    // Built once, on the first call, and shared by all instances. The functions therefore capture
    // nothing and receive the snapshot to change as a parameter. They run with _mutex held, so
    // they must not call back into this object. The key is the method name alone; the class and
    // signature are not consulted. To record a new method, add a row here.
    static const std::unordered_map<std::string, Filer> filers = {
        {"showMenuAds", [](auto& e, auto&) { e.banner = BannerState::Shown, ++e.bannerShows; }},
        {"hideMenuAds", [](auto& e, auto&) { e.banner = BannerState::Hidden; }},
        {"removeMenuAds", [](auto& e, auto&) { e.banner = BannerState::Removed; }},
        {"loadInterstitial", [](auto& e, auto&) { ++e.interstitialLoads; }},
        {"displayInterstitialAd", [](auto& e, auto&) { ++e.interstitialDisplays; }},
        {"loadFyberVideoAd", [](auto& e, auto&) { ++e.videoAdLoads; }},
        {"playFyberVideoAd", [](auto& e, auto&) { ++e.videoAdPlays; }},
        {"showVideo", [](auto& e, auto&) { ++e.sdkVideoShows; }},
        {"showInterstitial", [](auto& e, auto&) { ++e.sdkInterstitialShows; }},
        {"cancelLocalNotification", [](auto& e, auto& c) { e.cancelledNotifications.push_back(c.argument(0)); }},
        {"startFlurrySession", [](auto& e, auto&) { ++e.flurrySessionsStarted; }},
        {"logFlurryEvent",
         [](auto& e, auto& c) {
             // This variant carries only an event name, so the parameters stay empty, while the
             // two-argument variant below files the same channel with its JSON.
             e.analytics.push_back({"flurry", c.argument(0), ""});
         }},
        {"logFlurryEventWithParams",
         [](auto& e, auto& c) {
             e.analytics.push_back({"flurry", c.argument(0), c.argument(1)});
         }},
        {"logCustomEvent",
         [](auto& e, auto& c) {
             e.analytics.push_back({"firebase", c.argument(0), c.argument(1)});
         }},
        {"logEvent",
         [](auto& e, auto& c) {
             e.analytics.push_back({"sdk", c.argument(0), c.argument(1)});
         }},
        {"generateCrashReport", [](auto& e, auto& c) { e.crashReports.push_back(c.argument(0)); }},
        {"openWebURL", [](auto& e, auto& c) { e.openedUrls.push_back(c.argument(0)); }},
        {"openApp", [](auto& e, auto& c) { e.openedApps.push_back(c.argument(0)); }},
        {"playYouTubeVideo", [](auto& e, auto& c) { e.playedVideos.push_back(c.argument(0)); }},
        {"openFacebookURL", [](auto& e, auto&) { e.openedSocialPages.push_back("facebook"); }},
        {"openTwitterURL", [](auto& e, auto&) { e.openedSocialPages.push_back("twitter"); }},
        {"quitGame", [](auto& e, auto&) { ++e.quitRequests; }},
        {"logAndAskDorvexPermissions", [](auto& e, auto& c) { e.permissionRequests.push_back(c.method); }},
        {"askDorvexPermission", [](auto& e, auto& c) { e.permissionRequests.push_back(c.method); }},
        {"initiaiteGPlusSignIn", [](auto& e, auto& c) { e.signInRequests.push_back(c.method); }},
        {"performAutoGameServicesLogin", [](auto& e, auto& c) { e.signInRequests.push_back(c.method); }},
        {"performGameServicesLogin", [](auto& e, auto& c) { e.signInRequests.push_back(c.method); }},
        {"performGameServicesLogout", [](auto& e, auto& c) { e.signInRequests.push_back(c.method); }},
        {"loginWithFacebook", [](auto& e, auto& c) { e.signInRequests.push_back(c.method); }},
        {"fetchFacebookFriends", [](auto& e, auto& c) { e.signInRequests.push_back(c.method); }},
        {"logoutFromFacebook", [](auto& e, auto& c) { e.signInRequests.push_back(c.method); }},
        {"achievementUnlocked",
         [](auto& e, auto& c) {
             e.achievements.push_back({c.argument(0), 0});
         }},
        {"incrementAchievement",
         [](auto& e, auto& c) {
             // The step count is read as text from the call record and converted, so an argument
             // of "5" is stored as 5 steps.
             e.achievements.push_back({c.argument(0), eng::String::intOf(c.argument(1))});
         }},
        {"showGplusAchievements", [](auto& e, auto&) { ++e.achievementListShows; }},
        {"submitLeaderboardsScore",
         [](auto& e, auto& c) { e.leaderboardScores.push_back(eng::String::intOf(c.argument(0))); }},
        {"loadLeaderboardsData", [](auto& e, auto& c) { e.leaderboardLoads.push_back(c.argument(0)); }},
        {"showToast", [](auto& e, auto& c) { e.toasts.push_back(c.argument(0)); }},
        {"shellOrientationChanged", [](auto& e, auto& c) { e.orientationNotices.push_back(c.argument(0)); }},
        {"setMatchStartBoolean", [](auto& e, auto& c) { e.matchStateNotices.push_back(c.argument(0)); }},
        // The dialog takes (title, message).
        {"showDialog",
         [](auto& e, auto& c) {
             // Swapped on purpose: the record's fields are (message, title), the reverse of the
             // call. A call with "Error", "No network" is stored as message "No network", title
             // "Error".
             e.messageBoxes.push_back({c.argument(1), c.argument(0)});
         }},
        {"postToFB",
         [](auto& e, auto& c) {
             e.facebookPosts.push_back({c.argument(0), c.argument(1)});
         }},
        {"setHasUserCompletedMatch", [](auto& e, auto&) { ++e.completedMatchNotices; }},
    };

    std::lock_guard<std::mutex> lock(_mutex);
    // Handled before the table because it updates two places: the history in _effects and the
    // outstanding set in _pending.
    if (call.method == "showLocalNotification") {
        // The fields follow the call's argument order: message, sound, tag, delay. The delay is a
        // Java long, hence the 64-bit parse.
        LocalNotificationRecord record{call.argument(0), call.argument(1), call.argument(2),
                                       eng::String::parseInteger64(call.argument(3))};
        // The append helper is used here because this path returns before makeRoom(), which for
        // the same reason does not list notifications.
        eng::appendRecord(_effects.notifications, record);
        // A second notification with the same tag replaces the pending one, while the history
        // above receives both. Showing tag "daily" twice adds two history records but leaves one
        // pending.
        _pending[record.tag] = record;
        return;
    }
    // An unknown tag erases nothing. There is no return here: the call goes on to the table, so
    // the cancellation is recorded even when nothing was pending.
    if (call.method == "cancelLocalNotification") _pending.erase(call.argument(0));
    auto it = filers.find(call.method);
    if (it == filers.end()) return;
    // Room is made first because the functions in the table push without checking a limit. One
    // call adds at most one record to a list, so making room once is enough.
    makeRoom(_effects);
    it->second(_effects, call);
}

// Must be called with _mutex held. Covers the lists that the table's functions push to; a new list
// filled from there needs its line here, or it would grow without bound. Counters need no entry.
void SideEffects::makeRoom(SideEffectsSnapshot& e) {
    eng::makeRoomForRecord(e.cancelledNotifications);
    eng::makeRoomForRecord(e.analytics);
    eng::makeRoomForRecord(e.crashReports);
    eng::makeRoomForRecord(e.openedUrls);
    eng::makeRoomForRecord(e.openedApps);
    eng::makeRoomForRecord(e.playedVideos);
    eng::makeRoomForRecord(e.openedSocialPages);
    eng::makeRoomForRecord(e.permissionRequests);
    eng::makeRoomForRecord(e.signInRequests);
    eng::makeRoomForRecord(e.achievements);
    eng::makeRoomForRecord(e.leaderboardScores);
    eng::makeRoomForRecord(e.leaderboardLoads);
    eng::makeRoomForRecord(e.toasts);
    eng::makeRoomForRecord(e.orientationNotices);
    eng::makeRoomForRecord(e.matchStateNotices);
    eng::makeRoomForRecord(e.messageBoxes);
    eng::makeRoomForRecord(e.facebookPosts);
}

SideEffectsSnapshot SideEffects::snapshot() const {
    std::lock_guard<std::mutex> lock(_mutex);
    return _effects;
}

// Unlike the history in snapshot(), this holds at most one record per tag, the latest shown.
std::map<std::string, LocalNotificationRecord> SideEffects::pendingNotifications() const {
    std::lock_guard<std::mutex> lock(_mutex);
    return _pending;
}

void SideEffects::clear() {
    std::lock_guard<std::mutex> lock(_mutex);
    // Assigning a fresh snapshot returns the counters to 0, the banner to None and the lists to
    // empty. _pending lives outside the snapshot and is cleared separately.
    _effects = SideEffectsSnapshot();
    _pending.clear();
}

}  // namespace hostapp
