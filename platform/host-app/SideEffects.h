#pragma once
// What the Java side has been asked to do, by kind, as the activity would have
// done it: banners, interstitials and videos, local notifications, analytics,
// crash reports, opened pages and apps, quit, permission, sign-in and
// achievement requests, leaderboard scores, toasts, notices and message boxes.
#include <cstdint>
#include <map>
#include <mutex>
#include <string>
#include <vector>

#include "host-app/CallRecord.h"

namespace hostapp {

struct LocalNotificationRecord {
    std::string message;
    std::string sound;
    std::string tag;
    int64_t delaySeconds = 0;
};

struct AnalyticsRecord {
    // "flurry" (session events), "firebase" (custom events) or "sdk" (publisher events).
    std::string channel;
    std::string name;
    // The JSON parameters as sent; "" when there were none.
    std::string parameters;
};

struct AchievementRecord {
    std::string id;
    // 0 for an unlock.
    int32_t steps = 0;
};

struct MessageBoxRecord {
    std::string message;
    std::string title;
};

struct FacebookPostRecord {
    std::string text;
    std::string picturePath;
};

enum class BannerState { None, Shown, Hidden, Removed };

struct SideEffectsSnapshot {
    BannerState banner = BannerState::None;
    int bannerShows = 0;
    int interstitialLoads = 0;
    int interstitialDisplays = 0;
    int videoAdLoads = 0;
    int videoAdPlays = 0;
    int sdkVideoShows = 0;
    int sdkInterstitialShows = 0;
    std::vector<LocalNotificationRecord> notifications;
    std::vector<std::string> cancelledNotifications;
    int flurrySessionsStarted = 0;
    std::vector<AnalyticsRecord> analytics;
    std::vector<std::string> crashReports;
    std::vector<std::string> openedUrls;
    std::vector<std::string> openedApps;
    std::vector<std::string> playedVideos;
    // "facebook" and "twitter" pages.
    std::vector<std::string> openedSocialPages;
    int quitRequests = 0;
    // The method of each permission prompt asked for.
    std::vector<std::string> permissionRequests;
    // The method of each games-services and Facebook account request.
    std::vector<std::string> signInRequests;
    std::vector<AchievementRecord> achievements;
    int achievementListShows = 0;
    std::vector<int32_t> leaderboardScores;
    std::vector<std::string> leaderboardLoads;
    std::vector<std::string> toasts;
    std::vector<std::string> orientationNotices;
    std::vector<std::string> matchStateNotices;
    std::vector<MessageBoxRecord> messageBoxes;
    std::vector<FacebookPostRecord> facebookPosts;
    int completedMatchNotices = 0;
};

class SideEffects {
public:
    // Files a call under its kind; calls of other methods leave no effect.
    void onCall(const CallRecord& call);
    SideEffectsSnapshot snapshot() const;
    // Notifications shown and not cancelled since, by tag.
    std::map<std::string, LocalNotificationRecord> pendingNotifications() const;
    void clear();

private:
    // Each list keeps its latest records, eng::kRecordLimit at most.
    static void makeRoom(SideEffectsSnapshot& effects);

    mutable std::mutex _mutex;
    SideEffectsSnapshot _effects;
    std::map<std::string, LocalNotificationRecord> _pending;
};

}  // namespace hostapp
