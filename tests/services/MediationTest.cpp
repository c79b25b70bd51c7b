// The mediation SDK bridge (video, interstitial, publisher analytics) and the
// Fyber rewarded video with its result events.
#include <gtest/gtest.h>
#include <json/json.h>

#include <functional>
#include <memory>

#include "KX-Common/Utilities/FyberHelper.h"
#include "KX-Common/Utilities/GameManager.h"
#include "engine/DataTree.h"
#include "engine/JniConfig.h"
#include "engine/UserDefault.h"
#include "services/NativeServicesFixture.h"

namespace {

using hostapp::NativeInvocation;
using kxtest::ServicesTest;

class MediationTest : public ServicesTest {};

TEST_F(MediationTest, VideoAndInterstitialRequestsReachTheSdkClass) {
    GameManager* sdk = GameManager::sharedGameManager();
    sdk->_showVideo();
    sdk->_showInterstitial();
    sdk->_showToast("Saved");
    // Four requests are made but three calls are expected below: _loadVideoAds must leave no call
    // on record, and the size check is what holds it to that.
    sdk->_loadVideoAds();
    const auto calls = host().calls().all();
    // ASSERT, because the lines below index calls[0] to calls[2]; with fewer calls they would read
    // past the end.
    ASSERT_EQ(calls.size(), 3u);
    for (const auto& call : calls) EXPECT_EQ(call.className, eng::jni::kMediationSdkClass);
    EXPECT_EQ(calls[0].method, "showVideo");
    EXPECT_EQ(calls[1].method, "showInterstitial");
    EXPECT_EQ(calls[2].method, "showToast");
    EXPECT_EQ(calls[2].argument(0), "Saved");
}

TEST_F(MediationTest, AVideoOrAnInterstitialIsReadyOnlyWhenTheSdkSaysSoAndTheDeviceIsOnline) {
    // The full truth table of the two conditions. In the second row the SDK reports ready, yet the
    // answer is false because the device is offline.
    struct Case {
        bool sdkReady, online, expected;
    } cases[] = {{true, true, true}, {true, false, false}, {false, true, false}, {false, false, false}};
    GameManager* sdk = GameManager::sharedGameManager();
    for (const Case& c : cases) {
        // Both SDK answers get the same value, so one row checks the video query and the
        // interstitial query together.
        host().registry().setBoolean("isVideoAvailable", c.sdkReady);
        host().registry().setBoolean("isAdsReady", c.sdkReady);
        host().registry().setBoolean("isInternetConnected", c.online);
        EXPECT_EQ(sdk->_isVideoAvailable(), c.expected) << c.sdkReady << c.online;
        EXPECT_EQ(sdk->_isAdsReady(), c.expected) << c.sdkReady << c.online;
    }
    // The last row left the device offline. It has to be online again here, or the false below
    // could come from the connection instead of from the removed method.
    host().registry().setBoolean("isInternetConnected", true);
    host().registry().remove("isVideoAvailable");
    EXPECT_FALSE(sdk->_isVideoAvailable());
    EXPECT_TRUE(logs->hasLine("failed to find isVideoAvailable method"));
}

TEST_F(MediationTest, PublisherEventsCarryTheirParametersAsIndentedJson) {
    GameManager* sdk = GameManager::sharedGameManager();
    // An empty dictionary and a null one must give the same result: the event is still sent, with
    // "" as its parameters and not "{}".
    sdk->_logEvent("Empty", eng::Dictionary::create());
    sdk->_logEvent("None", nullptr);
    eng::Dictionary* params = eng::Dictionary::create();
    // The value comes first and the key second, so this entry reads back as "Action":
    // "Level_Play".
    params->setObject(eng::String::create("Level_Play"), "Action");
    sdk->_logEvent("Challenge_Start", params);

    const auto sent = host().effects().snapshot().analytics;
    ASSERT_EQ(sent.size(), 3u);
    // The analytics record holds entries of more than one channel; "sdk" marks those sent to the
    // publisher side.
    for (const auto& event : sent) EXPECT_EQ(event.channel, "sdk");
    EXPECT_EQ(sent[0].name, "Empty");
    EXPECT_EQ(sent[0].parameters, "");
    EXPECT_EQ(sent[1].parameters, "");
    EXPECT_EQ(sent[2].name, "Challenge_Start");
    EXPECT_NE(sent[2].parameters.find('\n'), std::string::npos) << "indented, several lines";
    // The text is parsed back instead of being compared whole, so the exact spacing is left open;
    // the newline check above covers the indentation.
    Json::Value value;
    std::string errors;
    std::unique_ptr<Json::CharReader> reader(Json::CharReaderBuilder().newCharReader());
    const std::string& text = sent[2].parameters;
    ASSERT_TRUE(reader->parse(text.data(), text.data() + text.size(), &value, &errors));
    // Comparing the whole list of names also proves that no extra key was added to the caller's
    // parameters.
    EXPECT_EQ(value.getMemberNames(), std::vector<std::string>{"Action"});
    EXPECT_EQ(value["Action"].asString(), "Level_Play");
    EXPECT_TRUE(logs->contains("JSON AS STRING: "));
}

TEST_F(MediationTest, WithoutTheSdksLogEventNothingIsSentAndTheFailureIsLogged) {
    host().registry().remove("logEvent");
    GameManager::sharedGameManager()->_logEvent("Start_session", nullptr);
    EXPECT_TRUE(host().effects().snapshot().analytics.empty());
    EXPECT_TRUE(logs->contains("FATAL ERROR: AndroidJni::logEvent failed to find the logEvent Java method"));
}

TEST_F(MediationTest, TheSessionIdReportedByTheActivityIsStoredOnTheMainThread) {
    // The empty id is a case of its own: it must overwrite the stored value like a real one and
    // not be skipped.
    for (const char* id : {"session-42", ""}) {
        eng::UserDefault::getInstance()->setStringForKey("flurry_session_id", "before");
        fireAndWait(NativeInvocation::activity("setFlurrySessionId", {id}));
        // The Java thread has finished with the native by now, but no frame has been stepped, so
        // the old value must still stand.
        EXPECT_EQ(eng::UserDefault::getInstance()->getStringForKey("flurry_session_id"), "before");
        stepFrames(1);
        // The fallback "unset" tells a stored empty string from a key that is not there; without
        // it both would read as "".
        EXPECT_EQ(eng::UserDefault::getInstance()->getStringForKey("flurry_session_id", "unset"), id);
    }
}

// ---- Fyber rewarded video ----

class FyberTest : public ServicesTest {
protected:
    // The base set-up goes first because it prepares the host and empties _heard; the four
    // listeners are added to that fresh state.
    void SetUp() override {
        ServicesTest::SetUp();
        hear({"fyber_ad_loaded", "fyber_ad_failed", "fyber_ad_finished", "fyber_ad_cancelled"});
    }
    // Names in order of arrival, repeats included, so one comparison checks which events came, how
    // often and in what order.
    std::vector<std::string> heardNames() const {
        std::vector<std::string> names;
        for (const auto& event : _heard) names.push_back(event.name);
        return names;
    }
};

TEST_F(FyberTest, ALoadIsAskedOnlyWhenNoVideoIsLoadedAndTheDeviceIsOnline) {
    struct Case {
        bool loaded, online;
        size_t loadCalls;
    } cases[] = {{false, true, 1}, {true, true, 0}, {false, false, 0}, {true, false, 0}};
    for (const Case& c : cases) {
        // The call record adds up, so without this the load from the first row would be counted
        // again in the three rows that expect 0.
        host().calls().clear();
        host().registry().setBoolean("isFyberVideoAdLoaded", c.loaded);
        host().registry().setBoolean("isInternetConnected", c.online);
        FyberHelper::sharedHelper()->loadFyberVideoAd();
        EXPECT_EQ(host().calls().count("loadFyberVideoAd"), c.loadCalls) << c.loaded << c.online;
    }
}

TEST_F(FyberTest, PlayingAndQueryingGoToTheActivityAndAMissingMethodMakesTheQueryFalse) {
    FyberHelper* fyber = FyberHelper::sharedHelper();
    fyber->playFyberVideoAd();
    EXPECT_EQ(host().calls().count("playFyberVideoAd"), 1u);
    // Answering true first shows that the false after the removal comes from the missing method
    // and not from a default answer.
    host().registry().setBoolean("isFyberVideoAdLoaded", true);
    EXPECT_TRUE(fyber->isFyberVideoAdLoaded());
    host().registry().remove("isFyberVideoAdLoaded");
    EXPECT_FALSE(fyber->isFyberVideoAdLoaded());
    EXPECT_TRUE(logs->contains("isFyberVideoAdLoaded method not found"));
}

TEST_F(FyberTest, EachResultBecomesItsEventATenthOfASecondAfterItReachedTheMainThread) {
    // Five results map to four events: a dismissal and an error both arrive as
    // "fyber_ad_cancelled".
    struct Case {
        const char* native;
        const char* event;
    } cases[] = {{"nativeFyberDidLoadVideoAd", "fyber_ad_loaded"},
                 {"nativeFyberDidFailToLoadVideoAd", "fyber_ad_failed"},
                 {"nativeFyberAdCompleted", "fyber_ad_finished"},
                 {"nativeFyberAdDismissed", "fyber_ad_cancelled"},
                 {"nativeFyberAdError", "fyber_ad_cancelled"}};
    for (const Case& c : cases) {
        _heard.clear();
        fireAndWait(NativeInvocation::activity(c.native));
        // The next frame takes the result over; six frames of 1/60 s make the tenth.
        const uint64_t arrival = frames() + 1;
        // With the counter at 100 the hand-over is frame 101; frames 101 to 105 stay silent and
        // the sixth step delivers at 106, which is arrival + 5.
        stepFrames(5);
        EXPECT_TRUE(_heard.empty()) << c.native;
        stepFrames(1);
        // ASSERT, since _heard[0] is read next and an empty list would make that access invalid.
        ASSERT_EQ(heardNames(), std::vector<std::string>{c.event}) << c.native;
        EXPECT_EQ(_heard[0].frame, arrival + 5) << c.native;
        EXPECT_TRUE(_heard[0].onMainThread);
        EXPECT_TRUE(logs->hasLine(std::string("Dispatching fyber ad event name ") + c.event));
    }
}

TEST_F(FyberTest, WithinOneTenthOfASecondOnlyOneResultIsDispatched) {
    // The results are called straight on the helper through member pointers, so no Java thread is
    // involved. A later result replaces a waiting one, except that a completed video is kept when
    // a dismissal or an error follows it.
    struct Case {
        const char* what;
        std::vector<void (FyberHelper::*)()> results;
        const char* dispatched;
    } cases[] = {
        {"loaded, then completed",
         {&FyberHelper::fyberDidLoadVideoAd, &FyberHelper::fyberAdCompleted},
         "fyber_ad_finished"},
        {"completed, then dismissed: the reward stays",
         {&FyberHelper::fyberAdCompleted, &FyberHelper::fyberAdDismissed},
         "fyber_ad_finished"},
        {"completed, then an error: the reward stays",
         {&FyberHelper::fyberAdCompleted, &FyberHelper::fyberAdError},
         "fyber_ad_finished"},
        {"dismissed", {&FyberHelper::fyberAdDismissed}, "fyber_ad_cancelled"},
        {"loaded, then failed",
         {&FyberHelper::fyberDidLoadVideoAd, &FyberHelper::fyberDidFailToLoadVideoAd},
         "fyber_ad_failed"},
    };
    FyberHelper* fyber = FyberHelper::sharedHelper();
    for (const Case& c : cases) {
        _heard.clear();
        for (auto result : c.results) {
            (fyber->*result)();
            // Two frames are a third of the delay, so the second result of a row comes while the
            // first is still waiting.
            stepFrames(2);
        }
        // Twelve frames are twice the delay: long enough for the expected event and for a stray
        // second one to show up in the list.
        stepFrames(12);
        EXPECT_EQ(heardNames(), std::vector<std::string>{c.dispatched}) << c.what;
        // The rows share one helper, so a name still pending here would run into the next row.
        EXPECT_EQ(fyber->getPendingEventName(), "") << c.what;
    }
}

TEST_F(FyberTest, AResultAfterTheDispatchStartsAFreshOne) {
    FyberHelper* fyber = FyberHelper::sharedHelper();
    fyber->fyberAdCompleted();
    // Six frames let the first event go out. The same dismissal two frames after the completion is
    // dropped in the test above; here nothing is waiting any more, so it gets an event of its own.
    stepFrames(6);
    fyber->fyberAdDismissed();
    stepFrames(6);
    EXPECT_EQ(heardNames(), (std::vector<std::string>{"fyber_ad_finished", "fyber_ad_cancelled"}));
}

}  // namespace
