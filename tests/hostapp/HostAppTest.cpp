#include <gtest/gtest.h>

#include <memory>

#include "KX-Common/Utilities/KXHelper.h"
#include "engine/Application.h"
#include "engine/Director.h"
#include "engine/EventCustom.h"
#include "engine/EventDispatcher.h"
#include "engine/EventListenerCustom.h"
#include "engine/FacebookListener.h"
#include "engine/FacebookPlugin.h"
#include "engine/JniConfig.h"
#include "engine/JniMessageBox.h"
#include "engine/JniSignature.h"
#include "engine/MainThreadQueue.h"
#include "engine/RecordLimit.h"
#include "engine/String.h"
#include "hostapp/HostAppFixture.h"

using eng::JniData;
using eng::JniValue;
using hostapp::NativeInvocation;

namespace {

// Short names for the two Java classes and the commonest signatures keep the table below to one
// line per method. A holds the activity's static methods and SDK those of the mediation class; the
// same method name looked up on the other class is not found.
const std::string A = eng::jni::kActivityClass;
const std::string SDK = eng::jni::kMediationSdkClass;
const std::string kVoid = "()V";
const std::string kBool = "()Z";
const std::string kText = "(Ljava/lang/String;)V";
const std::string kTwoTexts = "(Ljava/lang/String;Ljava/lang/String;)V";

// Placeholder arguments that fit a signature.
std::vector<JniData> argumentsFor(const std::string& signature) {
    // The parse result is not checked here. A caller passes signatures already known to be good,
    // as the table test does by looking the method up first.
    eng::JniSignature parsed;
    eng::JniSignature::parse(signature, parsed);
    std::vector<JniData> arguments;
    // One argument is made per parameter, in order, so "(Ljava/lang/String;I)V" gives the text "x"
    // and the integer 1, and "()V" gives an empty list.
    for (eng::JniType type : parsed.parameters()) {
        // Whatever is neither a String nor an int gets a long, which suits the J in
        // showLocalNotification. A signature with another parameter type, such as a boolean, would
        // need its own branch here, or the bridge would refuse the call as not fitting.
        if (type == eng::JniType::String)
            arguments.push_back(JniData::string("x"));
        else if (type == eng::JniType::Int)
            arguments.push_back(JniData::integer(1));
        else
            arguments.push_back(JniData::longInteger(1));
    }
    return arguments;
}

}  // namespace

// Adds a recording native to the fixture. Tests register it under the names they expect the Java
// side to fire and then compare effects with the expected order.
class HostAppStandInTest : public kxtest::HostAppTest {
protected:
    // A native on the activity that hands its texts to the main thread, as the library's natives do.
    void registerHandOver(const std::string& className, const std::string& name, const std::string& signature) {
        // The texts are read while the native is still running and joined to its name with spaces,
        // so a sign-in callback given "true" becomes "nativeGPSSignInCallback true". Each argument
        // is read as a string, so this helper suits only signatures made of String parameters.
        bridge().registerNative(className, name, signature, [this, name](const std::vector<JniValue>& args) {
            std::string text = name;
            for (const auto& arg : args) text += " " + bridge().readString(arg.stringValue());
            // The text is captured by value because the queued function runs at a later frame,
            // when the native and its argument list are long gone.
            eng::runOnMainThread([this, text] { effects.push_back(text); });
        });
    }
    // Filled by the queued functions as a frame runs, not by the Java thread, so a test can read
    // it between frames without a lock. The lifecycle test also points its delegate here to get
    // one common order.
    std::vector<std::string> effects;
};

TEST_F(HostAppStandInTest, EveryMethodTheLibraryCallsIsThereWithItsDefault) {
    struct Row {
        std::string className, method, signature;
        JniData answer;
    };
    // Most yes-or-no questions default to no. The connection and the granted permissions default
    // to yes, so a test that cares about neither is not held up by them.
    const JniData none = JniData::none(), no = JniData::boolean(false), yes = JniData::boolean(true);
    const std::vector<Row> rows = {
        {A, "shellOrientationChanged", kText, none},
        {A, "setMatchStartBoolean", kText, none},
        {A, "showMenuAds", kVoid, none},
        {A, "hideMenuAds", kVoid, none},
        {A, "removeMenuAds", kVoid, none},
        {A, "loadInterstitial", kVoid, none},
        {A, "displayInterstitialAd", kVoid, none},
        {A, "isInterstitialLoaded", kBool, no},
        {A, "loadFyberVideoAd", kVoid, none},
        {A, "playFyberVideoAd", kVoid, none},
        {A, "isFyberVideoAdLoaded", kBool, no},
        {A, "showLocalNotification", "(Ljava/lang/String;Ljava/lang/String;Ljava/lang/String;J)V", none},
        {A, "cancelLocalNotification", kText, none},
        {A, "startFlurrySession", kVoid, none},
        {A, "logFlurryEvent", kText, none},
        {A, "logFlurryEventWithParams", kTwoTexts, none},
        {A, "logCustomEvent", kTwoTexts, none},
        {A, "generateCrashReport", kText, none},
        {A, "getRemoteConfigStringObject", "(Ljava/lang/String;)Ljava/lang/String;", JniData::string("")},
        {A, "isInternetConnected", kBool, yes},
        {A, "getDeviceId", "()[B", JniData::bytes(std::string("test-device-0001"))},
        {A, "buildVersion", "()Ljava/lang/String;", JniData::string("1.0.0")},
        {A, "openApp", kText, none},
        {A, "openWebURL", kText, none},
        {A, "playYouTubeVideo", kText, none},
        {A, "achievementUnlocked", kText, none},
        {A, "openFacebookURL", kVoid, none},
        {A, "openTwitterURL", kVoid, none},
        {A, "quitGame", kVoid, none},
        {A, "initiaiteGPlusSignIn", kVoid, none},
        {A, "showGplusAchievements", kVoid, none},
        {A, "performAutoGameServicesLogin", kVoid, none},
        {A, "performGameServicesLogin", kVoid, none},
        {A, "performGameServicesLogout", kVoid, none},
        {A, "loginWithFacebook", kVoid, none},
        {A, "fetchFacebookFriends", kVoid, none},
        {A, "logoutFromFacebook", kVoid, none},
        {A, "logAndAskDorvexPermissions", kVoid, none},
        {A, "askDorvexPermission", kVoid, none},
        {A, "setHasUserCompletedMatch", kVoid, none},
        {A, "isFBLoggedIn", kBool, no},
        {A, "isGPSConnected", kBool, no},
        {A, "shouldShowPermissionRationale", kBool, no},
        {A, "isPreMarshmallow", kBool, no},
        {A, "areAllPermissionsGranted", kBool, yes},
        {A, "postToFB", kTwoTexts, none},
        {A, "canOpenUrl", "(Ljava/lang/String;Ljava/lang/String;)Z", no},
        {A, "loadLeaderboardsData", "(Ljava/lang/String;)Ljava/lang/String;", JniData::string("")},
        {A, "getTopPlayerLeaderboardData", "()Ljava/lang/String;", JniData::string("")},
        {A, "submitLeaderboardsScore", "(I)V", none},
        {A, "incrementAchievement", "(Ljava/lang/String;I)V", none},
        {SDK, "showVideo", kVoid, none},
        {SDK, "showInterstitial", kVoid, none},
        {SDK, "isVideoAvailable", kBool, no},
        {SDK, "isAdsReady", kBool, no},
        {SDK, "showToast", kText, none},
        {SDK, "logEvent", kTwoTexts, none},
    };
    for (const Row& row : rows) {
        SCOPED_TRACE(row.method);
        eng::JniMethod method;
        // The look-up is asserted separately because callJava turns a failed one into the result
        // type's default. A missing "()V" or "()Z" method could otherwise pass as a none or false
        // answer.
        ASSERT_TRUE(bridge().findStaticMethod(row.className, row.method, row.signature, method));
        EXPECT_EQ(callJava(row.className, row.method, row.signature, argumentsFor(row.signature)), row.answer);
    }
    // One record per row shows that the look-ups themselves are not recorded as calls; each row is
    // looked up at least twice but called once.
    EXPECT_EQ(host().calls().size(), rows.size());
    EXPECT_EQ(host().registry().keys().size(), rows.size() + 1) << "the table and the engine's dialog, nothing more";
}

// Follows the order of precedence for an answer: a set value or handler first, then the remote
// configuration table, then the method's default.
TEST_F(HostAppStandInTest, AnswersCanBeSetHandledAndRestored) {
    auto& registry = host().registry();
    // A refused setting returns false and leaves the earlier answer in place. The setter checks
    // both that the method exists and that its result type matches.
    EXPECT_FALSE(registry.setText("isInternetConnected", "yes")) << "a text does not fit a boolean";
    EXPECT_FALSE(registry.setBoolean("noSuchMethod", true));

    registry.setBoolean("isInternetConnected", false);
    EXPECT_FALSE(KX::Helper::isInternetConnected());
    registry.setHandler("canOpenUrl", [](const std::vector<JniData>& args) {
        return JniData::boolean(args[0].text() == "fb://" && args[1].text() == "com.facebook.katana");
    });
    EXPECT_TRUE(KX::Helper::canOpenURL("fb://", "com.facebook.katana"));
    EXPECT_FALSE(KX::Helper::canOpenURL("tw://", "com.facebook.katana"));

    // Remote configuration comes from its table; a set answer or handler wins over it.
    host().remoteConfig().set("ads_interval", "45");
    const std::string sig = "(Ljava/lang/String;)Ljava/lang/String;";
    EXPECT_EQ(callJava(A, "getRemoteConfigStringObject", sig, {JniData::string("ads_interval")}).text(), "45");
    // A key missing from the table gives an empty text, the same as the method's default, so a
    // caller cannot tell the two apart.
    EXPECT_EQ(callJava(A, "getRemoteConfigStringObject", sig, {JniData::string("unknown")}).text(), "");
    registry.setText("getRemoteConfigStringObject", "fixed");
    EXPECT_EQ(callJava(A, "getRemoteConfigStringObject", sig, {JniData::string("ads_interval")}).text(), "fixed");
    // Clearing removes only the fixed answer. The table entry set earlier was hidden, not
    // overwritten, so "45" shows again.
    registry.clearAnswer("getRemoteConfigStringObject");
    EXPECT_EQ(callJava(A, "getRemoteConfigStringObject", sig, {JniData::string("ads_interval")}).text(), "45");

    // A reset drops set answers, handlers and the configuration table together: the connection
    // goes back to yes, canOpenUrl to no, and "ads_interval" to empty.
    host().resetForTests();
    EXPECT_TRUE(KX::Helper::isInternetConnected());
    EXPECT_FALSE(KX::Helper::canOpenURL("fb://", "com.facebook.katana"));
    EXPECT_EQ(callJava(A, "getRemoteConfigStringObject", sig, {JniData::string("ads_interval")}).text(), "");
}

TEST_F(HostAppStandInTest, RecordedCallsCarryTheirArgumentsFrameAndThread) {
    // Frames are stepped before and between the calls so that their records carry different
    // numbers: 5 for the first, then 5 + 2 = 7 for the second.
    stepFrames(5);
    KX::Helper::submitIncrementAchievementToGooglePlay("ach_fifty", 2);
    stepFrames(2);
    // The delay of 5000000000 is above 2147483647, the largest 32-bit value, so it would come back
    // changed if a J argument were narrowed to an int anywhere on the way.
    callJava(A, "showLocalNotification", "(Ljava/lang/String;Ljava/lang/String;Ljava/lang/String;J)V",
             {JniData::string("Come back!"), JniData::string("bell.mp3"), JniData::string("daily"),
              JniData::longInteger(5000000000LL)});

    auto all = host().calls().all();
    ASSERT_EQ(all.size(), 2u);
    EXPECT_EQ(all[0].method, "incrementAchievement");
    EXPECT_EQ(all[0].signature, "(Ljava/lang/String;I)V");
    // Recorded arguments are kept as texts whatever their Java type, and argumentsText joins them
    // with a comma and a space.
    EXPECT_EQ(all[0].argumentsText(), "ach_fifty, 2");
    EXPECT_EQ(all[0].frame, 5);
    EXPECT_EQ(all[1].frame, 7);
    EXPECT_EQ(all[1].arguments, (std::vector<std::string>{"Come back!", "bell.mp3", "daily", "5000000000"}));
    EXPECT_TRUE(all[1].onMainThread);
    EXPECT_EQ(host().calls().count("showLocalNotification"), 1u);
    EXPECT_EQ(host().calls().count("quitGame"), 0u);
}

// Makes one long run of calls first and takes a single snapshot afterwards, so it also shows that
// one kind of effect does not spill into the list of another.
TEST_F(HostAppStandInTest, SideEffectsAreFiledByKind) {
    callJava(A, "showMenuAds", kVoid);
    callJava(A, "hideMenuAds", kVoid);
    callJava(A, "loadInterstitial", kVoid);
    const std::string notify = "(Ljava/lang/String;Ljava/lang/String;Ljava/lang/String;J)V";
    // The two notifications differ in their third text, the tag, which is what
    // cancelLocalNotification is given below. The delays of 60 and -1 show that a negative delay
    // is stored as it came.
    callJava(A, "showLocalNotification", notify,
             {JniData::string("m1"), JniData::string("s1"), JniData::string("t1"), JniData::longInteger(60)});
    callJava(A, "showLocalNotification", notify,
             {JniData::string("m2"), JniData::string("s2"), JniData::string("t2"), JniData::longInteger(-1)});
    callJava(A, "cancelLocalNotification", kText, {JniData::string("t1")});
    callJava(A, "logFlurryEventWithParams", kTwoTexts, {JniData::string("Start_session"), JniData::string("{}")});
    callJava(SDK, "logEvent", kTwoTexts, {JniData::string("video_watched"), JniData::string("")});
    callJava(SDK, "showToast", kText, {JniData::string("Reward collected")});
    callJava(A, "shellOrientationChanged", kText, {JniData::string("landscape")});
    callJava(A, "setMatchStartBoolean", kText, {JniData::string("match_started")});
    // From here on the calls go through the library's own wrappers, so the checks also cover which
    // Java method each wrapper picks and in what order it passes its arguments.
    KX::Helper::openURL("https://example.com");
    KX::Helper::submitLeaderboardsScore(312);
    KX::Helper::submitUnlockedAchievement("ach_six");
    KX::Helper::askPermission();
    KX::Helper::forceQuitGame();
    eng::showMessageBox("Your post was shared successfully", "Shared!");

    auto e = host().effects().snapshot();
    // The banner state is the latest one, while bannerShows is a running count: show followed by
    // hide leaves Hidden and 1.
    EXPECT_EQ(e.banner, hostapp::BannerState::Hidden);
    EXPECT_EQ(e.bannerShows, 1);
    EXPECT_EQ(e.interstitialLoads, 1);
    // The full list still holds both notifications although "t1" was cancelled. Only
    // pendingNotifications takes cancellations into account, which leaves "m2", whose negative
    // delay does not exclude it.
    ASSERT_EQ(e.notifications.size(), 2u);
    EXPECT_EQ(e.notifications[1].delaySeconds, -1);
    EXPECT_EQ(e.cancelledNotifications, std::vector<std::string>{"t1"});
    auto pending = host().effects().pendingNotifications();
    ASSERT_EQ(pending.size(), 1u);
    EXPECT_EQ(pending.begin()->second.message, "m2");
    ASSERT_EQ(e.analytics.size(), 2u);
    // Both analytics routes end in one list in call order, told apart by their channel: the
    // activity's Flurry call is "flurry" and the mediation class's logEvent is "sdk".
    EXPECT_EQ(e.analytics[0].channel, "flurry");
    EXPECT_EQ(e.analytics[0].parameters, "{}");
    EXPECT_EQ(e.analytics[1].channel, "sdk");
    EXPECT_EQ(e.analytics[1].name, "video_watched");
    EXPECT_EQ(e.toasts, std::vector<std::string>{"Reward collected"});
    EXPECT_EQ(e.orientationNotices, std::vector<std::string>{"landscape"});
    EXPECT_EQ(e.matchStateNotices, std::vector<std::string>{"match_started"});
    EXPECT_EQ(e.openedUrls, std::vector<std::string>{"https://example.com"});
    EXPECT_EQ(e.leaderboardScores, std::vector<int32_t>{312});
    ASSERT_EQ(e.achievements.size(), 1u);
    EXPECT_EQ(e.achievements[0].id, "ach_six");
    // askPermission in the library maps to the Java method that logs and asks, not to the
    // similarly named askDorvexPermission. The record holds the Java name, so a change of that
    // mapping shows up here.
    EXPECT_EQ(e.permissionRequests, std::vector<std::string>{"logAndAskDorvexPermissions"});
    EXPECT_EQ(e.quitRequests, 1);
    ASSERT_EQ(e.messageBoxes.size(), 1u);
    EXPECT_EQ(e.messageBoxes[0].message, "Your post was shared successfully");
    EXPECT_EQ(e.messageBoxes[0].title, "Shared!");
}

TEST_F(HostAppStandInTest, ALongSessionKeepsTheLatestRecordsOnlySoItsMemoryStaysFlat) {
    // Three times the limit plus a few makes the records overflow repeatedly and stop at an uneven
    // point, so the test does not depend on ending exactly at a trim.
    const size_t made = eng::kRecordLimit * 3 + 7;
    for (size_t i = 0; i < made; ++i) {
        callJava(A, "logFlurryEventWithParams", kTwoTexts,
                 {JniData::string("event " + std::to_string(i)), JniData::string("{}")});
        callJava(SDK, "showToast", kText, {JniData::string("toast " + std::to_string(i))});
    }
    const std::vector<hostapp::CallRecord> calls = host().calls().all();
    const hostapp::SideEffectsSnapshot e = host().effects().snapshot();
    // The bounds leave room for trimming in batches instead of one record at a time. With a limit
    // of 100, made would be 307 and the call list would see 614 records, yet each list must end up
    // with between 50 and 100.
    for (size_t kept : {calls.size(), e.analytics.size(), e.toasts.size()}) {
        EXPECT_LE(kept, eng::kRecordLimit);
        EXPECT_GE(kept, eng::kRecordLimit / 2);
    }
    ASSERT_FALSE(calls.empty());
    // The toast is the second call of each pass, so it is the last record in the shared call list,
    // while the analytics and toast lists each end with their own entry from that pass.
    EXPECT_EQ(calls.back().argument(0), "toast " + std::to_string(made - 1));
    EXPECT_EQ(e.analytics.back().name, "event " + std::to_string(made - 1));
    EXPECT_EQ(e.toasts.back(), "toast " + std::to_string(made - 1));
    // What is kept is the latest, in order.
    for (size_t i = 1; i < e.toasts.size(); ++i)
        EXPECT_EQ(e.toasts[i], "toast " + std::to_string(made - e.toasts.size() + i));
}

TEST_F(HostAppStandInTest, AScriptedReactionFiresNativesOnTheJavaThreadAndTheirEffectsWaitForTheNextFrame) {
    registerHandOver(SDK, "onVideoPlayed", kVoid);
    registerHandOver(SDK, "onVideoClosed", kVoid);
    // The reaction is tied to the Java method's name. A call to showVideo then fires both natives
    // in the order listed, as a real advertisement would report played and then closed.
    host().reactions().on("showVideo",
                          {NativeInvocation::sdk("onVideoPlayed"), NativeInvocation::sdk("onVideoClosed")});

    callJava(SDK, "showVideo", kVoid);
    // Waiting first makes the empty check below meaningful: the natives have already run by then,
    // so nothing in effects means their work is queued, not merely late.
    ASSERT_TRUE(host().waitForJavaThread());
    EXPECT_EQ(host().javaThread().nativesRun(), 2u);
    EXPECT_TRUE(effects.empty());
    stepFrames(1);
    EXPECT_EQ(effects, (std::vector<std::string>{"onVideoPlayed", "onVideoClosed"}));

    // Without a script the call fires nothing.
    host().reactions().clear();
    callJava(SDK, "showVideo", kVoid);
    ASSERT_TRUE(host().waitForJavaThread());
    // The count of natives run is a total since the set-up, so an unchanged 2 means that the
    // second showVideo fired none.
    EXPECT_EQ(host().javaThread().nativesRun(), 2u);
}

TEST_F(HostAppStandInTest, TheFriendlyScriptIsACooperativeJavaSide) {
    host().installFriendlyScript();
    EXPECT_TRUE(callJava(A, "isInterstitialLoaded", kBool).boolValue());
    EXPECT_TRUE(callJava(SDK, "isVideoAvailable", kBool).boolValue());
    EXPECT_TRUE(callJava(SDK, "isAdsReady", kBool).boolValue());

    // Natives must be registered before the calls that provoke them, since one fired without a
    // registration is only counted as missing and leaves no effect. These registrations take the
    // place of the library's own for the length of the test.
    registerHandOver(A, "nativeGPSSignInCallback", kText);
    registerHandOver(A, "nativeLeaderboardDataUpdated", kText);
    registerHandOver(A, "dorvexSDKInitialized", kText);
    registerHandOver(A, "dorvexFirstAdLoaded", kVoid);
    KX::Helper::performGameServicesLogin();
    EXPECT_EQ(KX::Helper::loadLeaderboardsData("daily"), "") << "nothing cached: the board comes later";
    host().launch();
    ASSERT_TRUE(host().waitForJavaThread());
    stepFrames(1);
    // Four effects arrive in the order their causes were made: sign-in, leaderboard rows, then the
    // two natives that follow the launch. One wait and one frame are enough for them together.
    ASSERT_EQ(effects.size(), 4u);
    EXPECT_EQ(effects[0], "nativeGPSSignInCallback true");
    // Searching backwards from position 0 can match only at the very start, so this is a prefix
    // test. The rows after the opening bracket are left free to change.
    EXPECT_EQ(effects[1].rfind("nativeLeaderboardDataUpdated {\"type\":\"daily\",\"ranks\":[", 0), 0u) << effects[1];
    EXPECT_EQ(effects[2], "dorvexSDKInitialized test-device-0001");
    EXPECT_EQ(effects[3], "dorvexFirstAdLoaded");

    // An answer at once (a sign-in needed) ends the request: no rows follow it.
    host().registry().setText("loadLeaderboardsData", "login_required");
    EXPECT_EQ(KX::Helper::loadLeaderboardsData("weekly"), "login_required");
    ASSERT_TRUE(host().waitForJavaThread());
    stepFrames(1);
    // The size stays at 4 after the wait and the frame, which shows that a non-empty immediate
    // answer suppressed the later native, not just delayed it.
    EXPECT_EQ(effects.size(), 4u);
}

namespace {

// Turns each callback into one line of text, so a test can compare both which answers came and
// their order. The login and API callbacks keep their contents; the others note only that they
// were called.
class RecordingListener : public eng::FacebookListener {
public:
    std::vector<std::string> heard;
    void onLogin(bool ok, const std::string& error) override {
        // to_string writes a bool as 1 or 0, and the error follows after a space. A successful
        // login without an error therefore reads "login 1 " with the space at its end.
        heard.push_back("login " + std::to_string(ok) + " " + error);
    }
    void onSharedSuccess(const std::string&) override { heard.push_back("sharedSuccess"); }
    void onSharedFailed(const std::string&) override { heard.push_back("sharedFailed"); }
    void onSharedCancel() override { heard.push_back("sharedCancel"); }
    void onAPI(const std::string& tag, const std::string& response) override {
        heard.push_back("api " + tag + " " + response);
    }
    void onPermission(bool, const std::string&) override { heard.push_back("permission"); }
    void onFetchFriends(bool, const std::string&) override { heard.push_back("fetchFriends"); }
    void onRequestInvitableFriends(const std::vector<eng::FacebookUser>&) override { heard.push_back("invitable"); }
    void onInviteFriendsWithInviteIdsResult(bool, const std::string&) override { heard.push_back("inviteIds"); }
    void onInviteFriendsResult(bool, const std::string&) override { heard.push_back("invite"); }
    void onGetUserInfo(const eng::FacebookUser&) override { heard.push_back("userInfo"); }
};

}  // namespace

TEST_F(HostAppStandInTest, FacebookAnswersReachTheListenerAtALaterFrameNeverInsideTheRequest) {
    eng::FacebookPlugin* plugin = eng::FacebookPlugin::getInstance();
    ASSERT_EQ(plugin, &host().facebook());
    RecordingListener listener;
    plugin->setListener(&listener);

    // Unscripted, a login fails.
    plugin->login();
    // Checked before the frame is stepped: a caller may still be in the middle of its own work, so
    // the answer must not arrive inside login itself.
    EXPECT_TRUE(listener.heard.empty());
    stepFrames(1);
    EXPECT_EQ(listener.heard, std::vector<std::string>{"login 0 login not scripted"});
    EXPECT_FALSE(plugin->isLoggedIn());

    listener.heard.clear();
    host().facebook().scriptLogin(true);
    const std::string profile = "{\"id\":\"42\",\"first_name\":\"Ada\"}";
    host().facebook().scriptGraphAnswer("/me", profile);
    // Three requests are made within one frame. They are answered together at the next one, in the
    // order they were made, and even the login state changes only then.
    plugin->login();
    plugin->api("/me", eng::GraphMethod::Get, {{"fields", "id,first_name,last_name,email,friends"}}, "userInfo");
    plugin->api("/me/feed", eng::GraphMethod::Post, {}, "post");
    EXPECT_TRUE(listener.heard.empty());
    EXPECT_FALSE(plugin->isLoggedIn());
    stepFrames(1);
    EXPECT_TRUE(plugin->isLoggedIn());
    ASSERT_EQ(listener.heard.size(), 3u);
    EXPECT_EQ(listener.heard[0], "login 1 ");
    EXPECT_EQ(listener.heard[1], "api userInfo " + profile);
    // A path without a scripted answer still gets a reply, in the form of an error object naming
    // the path, so a caller is not left waiting.
    EXPECT_EQ(listener.heard[2], "api post {\"error\":{\"message\":\"no answer for /me/feed\"}}");

    const auto& requests = host().facebook().requests();
    // The request list holds Graph calls only; the two logins made above are not in it.
    ASSERT_EQ(requests.size(), 2u);
    EXPECT_EQ(requests[0].method, "GET");
    EXPECT_EQ(requests[0].params.at("fields"), "id,first_name,last_name,email,friends");
    EXPECT_EQ(requests[1].method, "POST");
    // Unlike login, logout takes effect at once, with no frame in between.
    plugin->logout();
    EXPECT_FALSE(plugin->isLoggedIn());
    plugin->removeListener();
}

TEST_F(HostAppStandInTest, AListenerDestroyedBeforeTheAnswerHearsNothing) {
    eng::FacebookPlugin* plugin = eng::FacebookPlugin::getInstance();
    auto first = std::make_unique<RecordingListener>();
    plugin->setListener(first.get());
    plugin->api("/me", eng::GraphMethod::Get, {}, "userInfo");
    // Destroying the listener while its answer is still pending also empties the plugin's slot, so
    // the plugin does not keep a dangling pointer.
    first.reset();
    EXPECT_EQ(plugin->getListener(), nullptr);
    stepFrames(1);  // the answer finds no listener; nothing to touch

    RecordingListener second, other;
    plugin->setListener(&second);
    plugin->api("/me", eng::GraphMethod::Get, {}, "again");
    // The receiver is looked up when the answer is delivered, not when the request is made. The
    // request was sent while second was set, yet other hears it.
    plugin->setListener(&other);  // the slot holds one listener: the latest
    stepFrames(1);
    EXPECT_TRUE(second.heard.empty());
    EXPECT_EQ(other.heard.size(), 1u);
    plugin->removeListener();
}

TEST_F(HostAppStandInTest, TheScriptedProfileAnswersTheGraphAndTheJavaSidesOwnLogin) {
    host().installFriendlyScript();
    // The values are id, first name, last name, e-mail and friend ids. The quotes in the first
    // name are there to prove that the answer is escaped properly, and the e-mail is empty so that
    // its field is left out.
    host().facebook().scriptProfile({"fb-7", "Ann \"A\"", "Lee", "", {"fb-8", "fb-9"}});
    const std::string expected =
        R"({"id":"fb-7","first_name":"Ann \"A\"","last_name":"Lee","friends":{"data":[{"id":"fb-8"},{"id":"fb-9"}]}})";
    EXPECT_EQ(host().facebook().profileAnswer(), expected) << "no e-mail when the profile has none";
    RecordingListener listener;
    eng::FacebookPlugin::getInstance()->setListener(&listener);
    // Setting the profile is enough to answer "/me"; no separate scriptGraphAnswer is needed.
    eng::FacebookPlugin::getInstance()->api("/me", eng::GraphMethod::Get, {}, "userInfo");
    stepFrames(1);
    ASSERT_EQ(listener.heard.size(), 1u);
    EXPECT_EQ(listener.heard[0], "api userInfo " + expected);
    eng::FacebookPlugin::getInstance()->removeListener();

    // The Java side's login and friends fetch hand the same profile over.
    std::vector<std::string> received;
    // This path runs through the library's own native, registered by the fixture, which passes the
    // text on as a custom event instead of calling the Facebook listener.
    eng::EventListenerCustom* heard = eng::Director::getInstance()->getEventDispatcher()->addCustomEventListener(
        "FBCredentialsReceived", [&received](eng::EventCustom* event) {
            // The cast relies on the event's user data being an eng::String. The text is copied
            // out here because the event belongs to the dispatcher.
            received.push_back(static_cast<eng::String*>(event->getUserData())->getText());
        });
    KX::Helper::loginViaFacebook();
    KX::Helper::fetchFacebookFriends();
    ASSERT_TRUE(host().waitForJavaThread());
    stepFrames(1);
    // The callback holds a reference to the local vector, so it has to be removed before the test
    // returns.
    eng::Director::getInstance()->getEventDispatcher()->removeEventListener(heard);
    EXPECT_EQ(received, (std::vector<std::string>{expected, expected}));
}

TEST_F(HostAppStandInTest, TheLifecycleReachesTheGameBetweenFramesAndLaunchNativesFollowTheLaunch) {
    // The delegate writes into the same vector as the registered native, so the comparison at the
    // end covers the order between lifecycle calls and native effects, not just each on its own.
    struct Delegate : eng::ApplicationProtocol {
        std::vector<std::string>* events;
        bool applicationDidFinishLaunching() override {
            events->push_back("launched");
            return true;
        }
        void applicationDidEnterBackground() override { events->push_back("background"); }
        void applicationWillEnterForeground() override { events->push_back("foreground"); }
    } delegate;
    delegate.events = &effects;
    eng::Application::getInstance()->setDelegate(&delegate);
    registerHandOver(A, "dorvexFirstAdLoaded", kVoid);
    host().setLaunchNatives({NativeInvocation::activity("dorvexFirstAdLoaded")});

    EXPECT_TRUE(host().launch());
    ASSERT_TRUE(host().waitForJavaThread());
    // The launch native has already run on the Java thread at this point, but its effect is still
    // queued, so the game sees its own launch first.
    EXPECT_EQ(effects, std::vector<std::string>{"launched"});
    stepFrames(1);
    // No frame is stepped after these two calls, yet both events are in the list below: the
    // lifecycle calls reach the delegate directly and do not pass through the queue.
    host().enterBackground();
    host().enterForeground();
    EXPECT_EQ(effects, (std::vector<std::string>{"launched", "dorvexFirstAdLoaded", "background", "foreground"}));
    // The delegate is a local of this test, and the application must not be left pointing at it
    // once the function returns.
    eng::Application::getInstance()->resetForTests();
}
