// The ads screen with the host app standing in for the mediation SDK: which
// ads start a screen, the one report after the first played or closed event,
// and the "Ads" analytics it sends.
#include <json/json.h>

#include <memory>
#include <string>
#include <vector>

#include "Classes/Screens/Ads/KXAdsScreen.h"
#include "Classes/Screens/Ads/KXEngineAdScreen.h"
#include "KX-Common/KXCommonController.h"
#include "KX-Common/Utilities/KXGameServices.h"
#include "KX-Common/Utilities/KXHelper.h"
#include "Screens/HostScreenFixture.h"
#include "engine/Director.h"
#include "engine/EventDispatcher.h"
#include "engine/Label.h"
#include "engine/Scene.h"

namespace {

using kxtest::HostScreenFixture;

// Ready and online unless a test says otherwise.
class AdsScreenTest : public HostScreenFixture {
protected:
    void SetUp() override {
        // Both singletons are asked for before the base set-up, so they have been created by the
        // time it runs.
        KX::Helper::getInstance();
        KX::GameServices::getInstance();
        HostScreenFixture::SetUp();
    }
    static void setReady(bool interstitial, bool video, bool online) {
        host().registry().setBoolean("isAdsReady", interstitial);
        host().registry().setBoolean("isVideoAvailable", video);
        host().registry().setBoolean("isInternetConnected", online);
    }
    // Gives null when no ad screen was made. The callback adds to results through this fixture, so
    // the size of the vector tells how often the screen reported.
    KXAdsScreen* open(AdvertisementType type) {
        return dynamic_cast<KXAdsScreen*>(
            openScreen(SCREEN_ADS, AdsArguments{type, [this](bool watched) { results.push_back(watched); }}));
    }
    static void post(const char* name) {
        eng::Director::getInstance()->getEventDispatcher()->dispatchCustomEvent(name);
    }
    // The parameters of the last "Ads" event sent.
    static Json::Value lastAdsEvent() {
        // Stays a null value when no "Ads" event was sent. Its fields then read as empty strings,
        // and a comparison with a real value fails instead of crashing.
        Json::Value value;
        // The loop runs to the end without a break: each later "Ads" event is parsed over the one
        // before, which leaves the last.
        for (const auto& event : host().effects().snapshot().analytics) {
            if (event.name != "Ads") continue;
            std::string errors;
            // The builder hands over a raw pointer that the caller owns, hence the unique_ptr.
            std::unique_ptr<Json::CharReader> reader(Json::CharReaderBuilder().newCharReader());
            const std::string& text = event.parameters;
            reader->parse(text.data(), text.data() + text.size(), &value, &errors);
        }
        return value;
    }
    std::vector<bool> results;
};

TEST_F(AdsScreenTest, AScreenExistsOnlyWhenTheAdStarted) {
    // Each row pairs a type with the readiness flags. An interstitial with only a video ready
    // makes no screen, and neither does a video with only an interstitial ready. The last row has
    // both ready, so there the type alone is the reason for the refusal.
    struct Case {
        AdvertisementType type;
        bool interstitial, video;
        bool made;
    } cases[] = {
        {ADVERTISEMENT_TYPE_INTERSTITIAL, true, false, true},
        {ADVERTISEMENT_TYPE_INTERSTITIAL, false, true, false},
        {ADVERTISEMENT_TYPE_REWARDED_VIDEO, false, true, true},
        {ADVERTISEMENT_TYPE_REWARDED_VIDEO_ALT, true, false, false},
        {ADVERTISEMENT_TYPE_NONE, true, true, false},
    };
    for (const Case& c : cases) {
        setReady(c.interstitial, c.video, true);
        KXAdsScreen* screen = open(c.type);
        EXPECT_EQ(screen != nullptr, c.made) << c.type;
        if (screen) {
            EXPECT_EQ(screen->getScreenName(), SCREEN_ADS);
            // Taken out before the next row, so that one ad screen at a time is in the scene.
            screen->removeFromParent();
        }
    }
    EXPECT_TRUE(logs->contains("invalid ad type"));
    // Neither a refused ad nor a screen removed before its ad ended calls the callback.
    EXPECT_TRUE(results.empty());
}

TEST_F(AdsScreenTest, AWatchedVideoReportsTrueOnceATenthOfASecondLater) {
    // The last screen's name decides the reported place: "main_menu_screen" comes out as
    // "game_launch" in Ad_location below.
    KXCommonController::getInstance()->setLastScreenName("main_menu_screen");
    KXAdsScreen* screen = open(ADVERTISEMENT_TYPE_REWARDED_VIDEO);
    ASSERT_TRUE(screen);
    post("onVideoPlayed");
    // The second event comes before the first one's report is due and must not add another.
    post("onVideoPlayed");
    // Nothing is reported inside the dispatch itself; the result has to wait for the scheduler.
    EXPECT_TRUE(results.empty());
    stepSeconds(0.15);
    // The closing event after the video changes nothing.
    post("onAdClosed");
    // Long enough for a further delayed report to show up, so the single true below also proves
    // that none followed.
    stepSeconds(0.3);
    EXPECT_EQ(results, std::vector<bool>{true});
    // The report is one callback and one navigation, even after three ad events.
    ASSERT_EQ(navigations.size(), 1u);
    EXPECT_EQ(navigations[0].source, screen);
    EXPECT_EQ(navigations[0].target, SCREEN_NONE);
    const Json::Value sent = lastAdsEvent();
    EXPECT_EQ(sent["Action"].asString(), "Completed");
    EXPECT_EQ(sent["Ad_type"].asString(), "Video");
    EXPECT_EQ(sent["Video_type"].asString(), "Reward");
    EXPECT_EQ(sent["Ad_location"].asString(), "game_launch");
}

TEST_F(AdsScreenTest, AClosedInterstitialReportsFalse) {
    KXAdsScreen* screen = open(ADVERTISEMENT_TYPE_INTERSTITIAL);
    ASSERT_TRUE(screen);
    // This event also counts as a close: the result is false and the action "Closed", with no
    // video event before it.
    post("fyber_ad_cancelled");
    stepSeconds(0.15);
    EXPECT_EQ(results, std::vector<bool>{false});
    const Json::Value sent = lastAdsEvent();
    EXPECT_EQ(sent["Action"].asString(), "Closed");
    EXPECT_EQ(sent["Ad_type"].asString(), "Interstitial");
    // The key has to be absent, not just empty, for an ad that is no video.
    EXPECT_FALSE(sent.isMember("Video_type"));
}

TEST_F(AdsScreenTest, AForcedVideoIsReportedAsForced) {
    KXAdsScreen* screen = open(ADVERTISEMENT_TYPE_REWARDED_VIDEO_ALT);
    ASSERT_TRUE(screen);
    // The dictionary is read straight from the screen, so no ad event is needed. The plain
    // rewarded type gives "Reward" in the same field, as the watched-video test shows.
    EXPECT_EQ(screen->getAdsFirebaseDictionary("Completed")->textForKey("Video_type"), "Forced");
}

TEST_F(AdsScreenTest, EnginePlaceholderNamesItsAdKind) {
    struct Case {
        AdvertisementType type;
        const char* text;
    } cases[] = {{ADVERTISEMENT_TYPE_INTERSTITIAL, "INTERSTATIAL AD"},
                 {ADVERTISEMENT_TYPE_REWARDED_VIDEO, "INCENT VIDEO"},
                 {ADVERTISEMENT_TYPE_REWARDED_VIDEO_ALT, "VIDEO AD"},
                 {ADVERTISEMENT_TYPE_NONE, "ENGINE AD SCREEN"}};
    for (const Case& c : cases) {
        // Built directly and not through openScreen, so even the NONE type gets a screen here,
        // with a general text.
        KXEngineAdScreen* screen = KXEngineAdScreen::create(context().navigation, c.type);
        ASSERT_TRUE(screen);
        scene()->addChild(screen, 1);
        auto* label = dynamic_cast<eng::Label*>(screen->getElement(KXEngineAdScreen::kLabelName));
        ASSERT_TRUE(label);
        EXPECT_EQ(label->getString(), c.text);
        // Cleared for each row, so the count of one belongs to this press alone.
        navigations.clear();
        ASSERT_TRUE(pressButton(screen, KXEngineAdScreen::kButtonName));
        EXPECT_EQ(navigations.size(), 1u);
        screen->removeFromParent();
    }
}

}  // namespace
