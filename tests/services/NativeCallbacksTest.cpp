// Every native the Java side calls lands on its own thread; its effect must
// show on the main thread only, at the next frame or after the 0.1 s step.
#include <gtest/gtest.h>

#include <functional>

#include "Classes/Managers/KXSoundManager.h"
#include "KX-Common/Analytics/KXAnalytics.h"
#include "KX-Common/KXCommonController.h"
#include "KX-Common/Utilities/KXAds.h"
#include "KX-Common/Utilities/KXHelper.h"
#include "KX-Common/Utilities/ScreenState.h"
#include "engine/DataTree.h"
#include "engine/Director.h"
#include "engine/EventDispatcher.h"
#include "engine/JniConfig.h"
#include "engine/UserDefault.h"
#include "services/NativeServicesFixture.h"
#include "support/GameSingletons.h"

namespace {

using hostapp::NativeInvocation;
using kxtest::ServicesTest;

// The effect shows on the first frame stepped after the native has run.
constexpr int kNextFrame = 1;
constexpr int kTenthLater = 6;  // the hand-over frame and five more: 0.1 s of 1/60 s steps

eng::UserDefault* settings() { return eng::UserDefault::getInstance(); }

class NativeCallbacksTest : public ServicesTest {
protected:
    // Counts over the whole record, which no test in this file empties, so callers compare with a
    // running total. The channel has to be checked too, because the session's events sit in the
    // same list.
    size_t publisherEvents(const std::string& name) const {
        size_t count = 0;
        for (const auto& event : hostapp::HostApp::getInstance()->effects().snapshot().analytics)
            count += event.channel == "sdk" && event.name == name ? 1 : 0;
        return count;
    }
    // The same count for the session side, whose entries carry the channel "flurry".
    size_t sessionEvents(const std::string& name) const {
        size_t count = 0;
        for (const auto& event : hostapp::HostApp::getInstance()->effects().snapshot().analytics)
            count += event.channel == "flurry" && event.name == name ? 1 : 0;
        return count;
    }
};

TEST_F(NativeCallbacksTest, EveryCallbackTakesEffectOnTheMainThreadNeverOnTheJavaThread) {
    // A row describes its result either as an event or as an effect. The effect is asked three
    // times, false twice and then true, so it must not hold before its native is fired.
    struct Case {
        NativeInvocation native;
        int frames;
        const char* event;             // heard on the main thread; null when the effect is not an event
        const char* text;              // the event's text, or null for none
        std::function<bool()> effect;  // for the effects that are not events
    };
    // Under automatic orientation a report of 90 degrees is accepted and gives the rotation 180
    // that its row waits for; with portrait chosen, the same report would be refused.
    ScreenState::getInstance()->setOrientationType(ORIENTATION_AUTO);
    // Requested here on the test's own thread, before the Java thread gets to report a loaded
    // sound.
    KXSoundManager::sharedManager();
    // The first row keeps a raw pointer into this string through c_str(), so it must stay alive
    // and unchanged until the loop is done.
    const std::string login = "{\"id\":\"10001\",\"email\":\"p@example.com\"}";
    // Two rows end in "onAdClosed" by different routes: the SDK's onVideoClosed shows at the next
    // frame, the activity's interstitialDismissed a tenth of a second later. That is why the frame
    // count belongs to the row and not to the event.
    Case cases[] = {
        {NativeInvocation::activity("nativeFacebookLoginCallback", {login}), kNextFrame, "FBCredentialsReceived",
         login.c_str(), nullptr},
        {NativeInvocation::activity("nativeStatusUpdatedCallback", {"{\"id\":\"1_2\"}"}), kNextFrame, "FBStatusUpdated",
         "{\"id\":\"1_2\"}", nullptr},
        {NativeInvocation::activity("nativeStatusFailedCallback", {"denied"}), kNextFrame, "FBStatusUpdateFailed",
         "denied", nullptr},
        {NativeInvocation::activity("nativeLeaderboardDataUpdated", {"error"}), kNextFrame, "leaderboards_data_updated",
         "error", nullptr},
        {NativeInvocation::activity("nativeGPSSignInCallback", {"true"}), kNextFrame, "gps_sign_in", "true", nullptr},
        {NativeInvocation::activity("nativeGPSSignOutCallback", {"false"}), kNextFrame, "gps_sign_out", "false",
         nullptr},
        {NativeInvocation::activity("nativeGoogleAchievementScreenClosed"), kNextFrame, "gps_achievement_screen_closed",
         nullptr, nullptr},
        {NativeInvocation::activity("nativeGooglePlusCallBack", {"Ann", "ann@example.com", "g-1", "[]"}), kNextFrame,
         "google+CredentialsReceived", nullptr, nullptr},
        {NativeInvocation::activity("nativeFirebaseGPSSigninEvent", {"Popup_closed"}), kTenthLater, nullptr, nullptr,
         [this] { return publisherEvents("First_google_play_services") == 1; }},
        {NativeInvocation::activityInt("nativeOrientationChanged", 90), kNextFrame, nullptr, nullptr,
         [] { return ScreenState::getInstance()->getRotationAngle() == 180; }},
        {NativeInvocation::on(eng::jni::kSoundPlayerClass, "nativeSoundLoaded"), kNextFrame, nullptr, nullptr,
         [] { return KXSoundManager::sharedManager()->getLoadedCount() == 1; }},
        {NativeInvocation::activity("setFlurrySessionId", {"s-77"}), kNextFrame, nullptr, nullptr,
         [] { return settings()->getStringForKey("flurry_session_id") == "s-77"; }},
        {NativeInvocation::sdk("onVideoPlayed"), kNextFrame, "onVideoPlayed", nullptr, nullptr},
        {NativeInvocation::sdk("onVideoClosed"), kNextFrame, "onAdClosed", nullptr, nullptr},
        {NativeInvocation::activity("interstitialDismissed"), kTenthLater, "onAdClosed", nullptr, nullptr},
        {NativeInvocation::activity("dorvexFirstAdLoaded"), kTenthLater, "first_ad_loaded", nullptr, nullptr},
        {NativeInvocation::activity("dorvexSDKInitialized", {"device-3"}), kTenthLater, "sdkInitialized", nullptr,
         nullptr},
        {NativeInvocation::activity("adViewDidLoadAd"), kTenthLater, nullptr, nullptr,
         [] { return KX::Ads::getInstance()->isBannerLoaded(); }},
    };
    // Distinct names, although "onAdClosed" serves two rows. Listing it twice would add a second
    // listener, and one event would then be recorded twice and fail the count of 1.
    const char* events[] = {"FBCredentialsReceived",
                            "FBStatusUpdated",
                            "FBStatusUpdateFailed",
                            "leaderboards_data_updated",
                            "gps_sign_in",
                            "gps_sign_out",
                            "gps_achievement_screen_closed",
                            "google+CredentialsReceived",
                            "onVideoPlayed",
                            "onAdClosed",
                            "first_ad_loaded",
                            "sdkInitialized"};
    // The Google credentials carry a dictionary as user data. The recorder would cast it to an
    // engine string, so for this one event the text must not be read.
    for (const char* name : events) hear({name}, std::string(name) != "google+CredentialsReceived");

    for (const Case& c : cases) {
        const std::string name = c.native.name;
        // Needed between rows, because a later row may wait for a name that an earlier one has
        // already put in the list.
        _heard.clear();
        fireAndWait(c.native);
        // Checked before the silence below: a native that was not registered would also have no
        // effect yet, and the next checks would pass for the wrong reason.
        ASSERT_EQ(host().javaThread().nativesMissing(), 0u) << name << " is registered";
        EXPECT_TRUE(_heard.empty()) << name << " acted on the Java thread";
        if (c.effect) {
            EXPECT_FALSE(c.effect()) << name << " acted on the Java thread";
        }
        // One frame short of the expected moment. For a next-frame row this steps 0 frames and the
        // checks repeat those above; for a tenth-later row it steps 5.
        stepFrames(c.frames - 1);
        EXPECT_TRUE(_heard.empty()) << name << " acted too early";
        if (c.effect) {
            EXPECT_FALSE(c.effect()) << name << " acted too early";
        }
        stepFrames(1);
        if (c.event) {
            // ASSERT, because the first record is indexed right after; a count of 2 would mean the
            // event was sent twice.
            ASSERT_EQ(heardCount(c.event), 1u) << name;
            EXPECT_TRUE(heard(c.event)[0].onMainThread) << name;
            // A null text means the row makes no claim about the user data, not that the text has
            // to be empty.
            if (c.text) {
                EXPECT_EQ(heard(c.event)[0].text, c.text) << name;
            }
        }
        if (c.effect) {
            EXPECT_TRUE(c.effect()) << name;
        }
        // One effect, once.
        stepFrames(12);
        // The 12 frames just stepped are twice the longer delay, so a timer that fired again would
        // have added a second record by now.
        if (c.event) {
            EXPECT_EQ(heardCount(c.event), 1u) << name;
        }
    }
    // Covers the other direction: what the callbacks in turn asked of the Java side must also have
    // been called from the main thread.
    for (const auto& call : host().calls().all()) EXPECT_TRUE(call.onMainThread) << call.method;
}

TEST_F(NativeCallbacksTest, GoogleCredentialsArriveAsFourNamedTexts) {
    // Filled with the four keys first and then their four values. The listener holds it by
    // reference, so it has to outlive the frames stepped below.
    std::vector<std::string> seen;
    eng::Director::getInstance()->getEventDispatcher()->addCustomEventListener(
        "google+CredentialsReceived", [&seen](eng::EventCustom* event) {
            // The keys and texts are copied out inside the listener, so nothing of the event is
            // touched after it returns.
            auto* credentials = static_cast<eng::Dictionary*>(event->getUserData());
            seen = credentials->textKeys();
            for (const auto& key : credentials->textKeys()) seen.push_back(credentials->textForKey(key));
        });
    fireAndWait(NativeInvocation::activity("nativeGooglePlusCallBack",
                                           {"Ann Lee", "ann@example.com", "g-10001", "[{\"id\":\"g-2\"}]"}));
    stepFrames(1);
    // The order counts as well as the content: name, email, id and friends, with the friends
    // passed on as the unparsed JSON text.
    EXPECT_EQ(seen, (std::vector<std::string>{"UserName", "UserEmail", "UserID", "Friends", "Ann Lee",
                                              "ann@example.com", "g-10001", "[{\"id\":\"g-2\"}]"}));
}

TEST_F(NativeCallbacksTest, TheSdkDeviceIdIsStoredAtTheNextFrameEvenWhenEmpty) {
    hear({"sdkInitialized"});
    for (const char* id : {"device-9", ""}) {
        _heard.clear();
        // Put back for each round, so that the empty id is seen to replace a real value and not
        // the one left by the round before.
        settings()->setStringForKey("device_id", "old");
        fireAndWait(NativeInvocation::activity("dorvexSDKInitialized", {id}));
        EXPECT_EQ(settings()->getStringForKey("device_id"), "old");
        // Two steps follow one native: the id is stored at frame 1 and the event goes out at frame
        // 6. A listener to "sdkInitialized" can therefore already read the new id.
        stepFrames(1);
        // With "unset" as the fallback, the empty id passes only if it was really written.
        EXPECT_EQ(settings()->getStringForKey("device_id", "unset"), id);
        EXPECT_TRUE(_heard.empty());
        stepFrames(5);
        EXPECT_EQ(heardCount("sdkInitialized"), 1u) << "id \"" << id << "\"";
    }
}

TEST_F(NativeCallbacksTest, ThePublisherHearsEverySignInActionAndTheSessionEachOfItsEventsOnce) {
    KX::Analytics::getInstanceWithPropertyFile("Analytics");
    // The second "Popup_shown" and the second unknown action reach the session no more.
    struct Case {
        // The comparison minds upper and lower case: "popup_shown" is not "Popup_shown" and, like
        // the empty action, falls to the details_submitted event.
        const char* action;
        const char* sessionEvent;
    } cases[] = {
        {"Popup_shown", "First_google_play_services_pop_up_shown"},
        {"Popup_shown", "First_google_play_services_pop_up_shown"},
        {"Popup_closed", "First_google_play_services_pop_up_closed"},
        {"account_submitted", "First_google_play_services_sign_in_complete"},
        {"popup_shown", "First_google_play_services_details_submitted"},
        {"", "First_google_play_services_details_submitted"},
    };
    // Raised before each comparison, so the publisher count runs 1, 2, 3 up to 6 while the session
    // count of a repeated action stays at 1.
    size_t sent = 0;
    for (const Case& c : cases) {
        fireAndWait(NativeInvocation::activity("nativeFirebaseGPSSigninEvent", {c.action}));
        // The full delay passes before the next action, because one arriving earlier would replace
        // this one and the running count would fall behind.
        stepFrames(kTenthLater);
        EXPECT_EQ(publisherEvents("First_google_play_services"), ++sent) << c.action;
        EXPECT_EQ(sessionEvents(c.sessionEvent), 1u) << c.action;
    }
    EXPECT_TRUE(logs->contains("nativeFirebaseGPSSigninEvent debug trace: action:\nPopup_shown"));
    EXPECT_TRUE(logs->hasLine("Helper::firebaseLogGoogleSigninEvent : logged the dictionary."));
}

TEST_F(NativeCallbacksTest, ThePopupStateIsRestoredByItsCloseAndLeftAloneByOtherActions) {
    KXCommonController* common = KXCommonController::getInstance();
    struct Case {
        const char* action;
        bool restores;
    } cases[] = {{"Popup_closed", true}, {"account_submitted", true}, {"details", false}};
    for (const Case& c : cases) {
        // Both values are set anew in each round, since the popup changes them and an action that
        // does not restore leaves them changed.
        common->setLastScreenName("settings_screen");
        common->setGameUIState(GAME_UI_STATE_HOME_SCREEN);
        KX::Helper::getInstance()->firebaseLogGoogleSigninEvent("Popup_shown");
        stepFrames(kTenthLater);
        // The popup must really have taken over the state; otherwise finding the home screen
        // afterwards would prove no restoring.
        ASSERT_EQ(common->getGameUIState(), GAME_UI_STATE_GPS_SIGNIN_POPUP);
        KX::Helper::getInstance()->firebaseLogGoogleSigninEvent(c.action);
        stepFrames(kTenthLater);
        // For "Popup_closed" the state goes from home to popup and back to home; for "details" it
        // stays at the popup, and the last screen name stays with it.
        EXPECT_EQ(common->getGameUIState(), c.restores ? GAME_UI_STATE_HOME_SCREEN : GAME_UI_STATE_GPS_SIGNIN_POPUP)
            << c.action;
        EXPECT_EQ(common->getLastScreenName(), c.restores ? "settings_screen" : "google_play_services_first_login")
            << c.action;
    }
}

TEST_F(NativeCallbacksTest, ASecondActionBeforeTheStepReplacesTheFirst) {
    KX::Helper::getInstance()->firebaseLogGoogleSigninEvent("Popup_shown");
    // Half the delay, so the first action is still waiting when the second one comes.
    stepFrames(3);
    KX::Helper::getInstance()->firebaseLogGoogleSigninEvent("account_submitted");
    stepFrames(3);
    // Six frames after the first action, but three after the second, one event is out: the second
    // takes the first one's place without starting the delay again.
    EXPECT_EQ(publisherEvents("First_google_play_services"), 1u);
    // A timer of the second action's own would have ended at frame 9; these frames run past that
    // and the count must still be 1.
    stepFrames(12);
    const auto sent = host().effects().snapshot().analytics;
    ASSERT_EQ(publisherEvents("First_google_play_services"), 1u);
    for (const auto& event : sent) {
        if (event.name == "First_google_play_services") {
            // Searched for as a part of the text, so the check does not depend on how the JSON is
            // laid out.
            EXPECT_NE(event.parameters.find("account_submitted"), std::string::npos);
        }
    }
}

}  // namespace
