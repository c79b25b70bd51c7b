// The advertising rules document, the banner and interstitial bridge and the
// placement rules that decide when an interstitial may be loaded.
#include <gtest/gtest.h>

#include <functional>

#include "KX-Common/DataModels/AdvertisingData.h"
#include "KX-Common/KXCommonController.h"
#include "KX-Common/Utilities/KXAds.h"
#include "KX-Common/Utilities/ScreenState.h"
#include "KX-Common/Utilities/support.h"
#include "KX-Engine/Classes/KX-Engine/GameState/Singletons/Match.h"
#include "engine/Clock.h"
#include "engine/DataTree.h"
#include "engine/Director.h"
#include "engine/Layer.h"
#include "engine/Scene.h"
#include "services/NativeServicesFixture.h"

namespace {

using hostapp::NativeInvocation;
using kxtest::ServicesTest;

// The clock is set to this moment or to an offset from it in seconds, so the delay tests do not
// depend on real time.
constexpr int64_t kNoon = 1767268800;  // 2026-01-01 12:00:00 UTC

// Each argument is put in as raw JSON, not as a quoted value. That lets a case pass a placement of
// the wrong shape, but a caller who wants text has to bring the quotes along.
std::string placements(const std::string& entry, const std::string& endless, const std::string& challenge,
                       const std::string& partnership) {
    return "{\"entry_ad\":" + entry + ",\"endless_post_game\":" + endless + ",\"challenge_post_game\":" + challenge +
           ",\"endless_partnership\":" + partnership + "}";
}

// Two entries, the size expected of entry_ad and of both post-game placements.
const std::string kPair = "{\"show_ad\":true,\"delay_interval\":10}";
// Three entries, the size expected of endless_partnership only.
const std::string kTriple = "{\"show_ad\":true,\"first_trigger\":2,\"loop_interval\":4}";

using AdvertisingDataTest = kxtest::EngineTest;

// Acceptance depends on the shape alone: all four placements must be present as objects, three
// with two entries and the partnership with three. The names inside are not looked at, so a
// misspelt document passes and its values fall back to defaults, as the next test shows.
TEST_F(AdvertisingDataTest, OnlyTheEntryCountsOfTheFourPlacementsDecideWhetherTheDocumentIsAccepted) {
    struct Case {
        const char* what;
        std::string json;
        bool accepted;
    } cases[] = {
        {"four placements of the expected sizes", placements(kPair, kPair, kPair, kTriple), true},
        {"a third key in challenge_post_game",
         placements(kPair, kPair, "{\"show_ad\":true,\"delay_interval\":10,\"extra\":1}", kTriple), false},
        {"a partnership of two keys", placements(kPair, kPair, kPair, kPair), false},
        {"a post-game placement of three keys", placements(kPair, kTriple, kPair, kTriple), false},
        {"a placement that is text", placements("\"on\"", kPair, kPair, kTriple), false},
        {"no entry_ad",
         "{\"endless_post_game\":" + kPair + ",\"challenge_post_game\":" + kPair +
             ",\"endless_partnership\":" + kTriple + "}",
         false},
        {"misspelt keys of the right counts",
         placements("{\"shw_ad\":1,\"delay\":2}", kPair, kPair, "{\"a\":1,\"b\":2,\"c\":3}"), true},
    };
    for (const Case& c : cases) {
        eng::Dictionary* document = convertJsonStringToDictionary(c.json);
        ASSERT_NE(document, nullptr) << c.what;
        // Taken before create, so that the check below measures only what create adds: one
        // reference if the document is accepted, none if it is refused.
        const unsigned references = document->getReferenceCount();
        AdvertisingData* data = AdvertisingData::create(document);
        EXPECT_EQ(data != nullptr, c.accepted) << c.what;
        // A refused document is released again; an accepted one is kept.
        EXPECT_EQ(document->getReferenceCount(), references + (c.accepted ? 1 : 0)) << c.what;
    }
}

// Reads two documents. In the first, wrong names make the flags false and the numbers 0. In the
// second, the values come in mixed types, and each getter must still find its own placement.
TEST_F(AdvertisingDataTest, ValuesAreReadFromTheDocumentWithDefaultsForMissingKeys) {
    AdvertisingData* misspelt = AdvertisingData::create(convertJsonStringToDictionary(
        placements("{\"shw_ad\":true,\"delay\":2}", kPair, kPair, "{\"show\":true,\"first\":2,\"loop\":4}")));
    ASSERT_NE(misspelt, nullptr);
    EXPECT_FALSE(misspelt->isEntryAdEnabled());
    EXPECT_FLOAT_EQ(misspelt->getEntryAdDelayInterval(), 0.0f);
    EXPECT_FALSE(misspelt->isEndlessPartnershipAdEnabled());
    EXPECT_EQ(misspelt->getEndlessPartnershipAdFirstTrigger(), 0u);
    EXPECT_EQ(misspelt->getEndlessPartnershipAdLoopInterval(), 0u);

    // Numbers may be given as text, so "7" is read as 7, and a fraction such as 30.5 is kept. The
    // flags follow the text too: "0" and "false" are off, while "yes" is on.
    AdvertisingData* read = AdvertisingData::create(convertJsonStringToDictionary(
        placements(kPair, "{\"show_ad\":\"0\",\"delay_interval\":30.5}", "{\"show_ad\":\"yes\",\"delay_interval\":45}",
                   "{\"show_ad\":\"false\",\"first_trigger\":3,\"loop_interval\":\"7\"}")));
    ASSERT_NE(read, nullptr);
    EXPECT_TRUE(read->isEntryAdEnabled());
    EXPECT_FALSE(read->isEndlessPostGameAdEnabled());
    EXPECT_FLOAT_EQ(read->getEndlessPostGameAdInterval(), 30.5f);
    EXPECT_TRUE(read->isChallengePostGameAdEnabled());
    EXPECT_FLOAT_EQ(read->getChallengePostGameAdInterval(), 45.0f);
    EXPECT_FALSE(read->isEndlessPartnershipAdEnabled());
    EXPECT_EQ(read->getEndlessPartnershipAdFirstTrigger(), 3u);
    EXPECT_EQ(read->getEndlessPartnershipAdLoopInterval(), 7u);
}

// The value is inserted as raw JSON, so the table can tell the bare word false from the quoted
// text "false". Both turn the placement off, while words such as "yes" turn it on.
TEST_F(AdvertisingDataTest, ShowAdIsOffOnlyForEmptyZeroAndFalse) {
    struct Case {
        const char* value;
        bool enabled;
    } cases[] = {{"true", true},   {"\"yes\"", true},    {"1", true},      {"\"1\"", true},
                 {"false", false}, {"\"false\"", false}, {"\"0\"", false}, {"\"\"", false}};
    for (const Case& c : cases) {
        // The delay has no part in the result. It is there to give the placement its two entries,
        // without which the document would be refused.
        const std::string entry = std::string("{\"show_ad\":") + c.value + ",\"delay_interval\":0}";
        AdvertisingData* data =
            AdvertisingData::create(convertJsonStringToDictionary(placements(entry, kPair, kPair, kTriple)));
        ASSERT_NE(data, nullptr) << c.value;
        EXPECT_EQ(data->isEntryAdEnabled(), c.enabled) << c.value;
    }
}

// A null document gives null back together with this exact log line, so the caller has to be ready
// for having no rules at all.
TEST_F(AdvertisingDataTest, ANullDocumentIsRefusedWithItsLine) {
    EXPECT_EQ(AdvertisingData::create(nullptr), nullptr);
    EXPECT_TRUE(logs->hasLine("FATAL ERROR: Invalid input argument passed to AdvertisingData::initialize"));
}

TEST_F(AdvertisingDataTest, ThePackagedDocumentIsAccepted) {
    AdvertisingData* packaged = AdvertisingData::create(parseJSONFileAsDict("advertisingData.json", ""));
    ASSERT_NE(packaged, nullptr);
    // A key that cannot be found reads as 0, so a value above 0 shows that the packaged file
    // really has this key under the expected name.
    EXPECT_GT(packaged->getEndlessPartnershipAdLoopInterval(), 0u);
}

// ---- The banner and interstitial bridge ----

class AdsBridgeTest : public ServicesTest {};

// Each row is run twice, first with the Java method present and then with it taken away. The
// second run must neither reach the host nor fail; it leaves only its log line.
TEST_F(AdsBridgeTest, EachRequestIsOneStaticCallOnTheActivityAndAMissingMethodOnlyLogs) {
    KX::Ads* ads = KX::Ads::getInstance();
    struct Case {
        const char* javaMethod;
        // Captures the pointer to the single KX::Ads object, so every row works on the same
        // instance.
        std::function<void()> request;
        const char* missingLine;
    } cases[] = {
        {"showMenuAds", [ads] { ads->showBannerAd(); }, "failed to find showMenuAds method"},
        {"hideMenuAds", [ads] { ads->hideBannerAd(); }, "failed to find hideMenuAds method"},
        {"removeMenuAds", [ads] { ads->removeBannerAd(); }, "failed to find removeMenuAds method"},
        {"loadInterstitial", [ads] { ads->loadInterstitialAd(INTERSTITIAL_NONE); },
         "failed to find loadInterstitial method"},
        {"displayInterstitialAd", [ads] { ads->showInterstitialAd(); }, "failed to find displayInterstitialAd method"},
        {"isInterstitialLoaded", [ads] { ads->isInterstitialAdLoaded(); },
         "failed to find isInterstitialLoaded method"},
    };
    for (const Case& c : cases) {
        // Without this, calls made while setting up or by the previous row would be counted too.
        host().calls().clear();
        c.request();
        ASSERT_EQ(host().calls().count(c.javaMethod), 1u) << c.javaMethod;
        // The count above finds the expected method. This total shows that the request made no
        // other call beside it.
        EXPECT_EQ(host().calls().all().size(), 1u) << c.javaMethod;

        // From here on the lookup of this method fails, as it would on an activity that does not
        // have it.
        host().registry().remove(c.javaMethod);
        host().calls().clear();
        logs->clear();
        c.request();
        EXPECT_EQ(host().calls().size(), 0u) << c.javaMethod;
        EXPECT_TRUE(logs->hasLine(c.missingLine)) << c.javaMethod;
        // Put back, so that the following rows start with the complete set of methods.
        host().registry().restore(c.javaMethod);
    }
}

// The placement matters only to the rules on the game's side. The activity has a single
// interstitial and is told nothing about which placement wanted it, so the calls have no
// arguments, whatever value was passed in.
TEST_F(AdsBridgeTest, EveryPlacementLoadsTheOneInterstitialAndTheLoadedQueryIsTheActivitysAnswer) {
    KX::Ads* ads = KX::Ads::getInstance();
    for (int placement : {0, 1, 2, 4, 200}) ads->loadInterstitialAd(static_cast<InterstitialType>(placement));
    for (const auto& call : host().calls().find("loadInterstitial")) EXPECT_TRUE(call.arguments.empty());
    // Five requests must give five calls. This also gives the loop above its meaning, since it
    // would pass with no calls to look at.
    EXPECT_EQ(host().calls().count("loadInterstitial"), 5u);

    // The answer is fetched again on each query and not remembered: it is false at first, follows
    // the host's value to true, and returns to false when the method cannot be found.
    EXPECT_FALSE(ads->isInterstitialAdLoaded());
    host().registry().setBoolean("isInterstitialLoaded", true);
    EXPECT_TRUE(ads->isInterstitialAdLoaded());
    host().registry().remove("isInterstitialLoaded");
    EXPECT_FALSE(ads->isInterstitialAdLoaded());
}

// Builds a running scene with two screens, each with its own logo, because a banner report has to
// change every logo in the scene and not just the first one found.
class BannerReportTest : public ServicesTest {
protected:
    void SetUp() override {
        ServicesTest::SetUp();
        scene = eng::Scene::create();
        for (int i = 0; i < 2; ++i) {
            eng::Layer* screen = eng::Layer::create();
            // The logos are grandchildren of the scene and share one name, so reaching them takes
            // a search below the scene's direct children.
            eng::Node* logo = eng::Node::create();
            logo->setName("LOGO_small");
            screen->addChild(logo);
            scene->addChild(screen);
            logos.push_back(logo);
        }
        eng::Director::getInstance()->runWithScene(scene);
        // One frame is run here, so the frames that a test counts begin after the scene has been
        // handed to the director.
        stepFrames(1);
    }

    // A result of 1 would mean that a report reached only one of the two screens, so the tests
    // expect 2 or 0.
    int visibleLogos() const {
        int visible = 0;
        for (eng::Node* logo : logos) visible += logo->isVisible() ? 1 : 0;
        return visible;
    }

    eng::Scene* scene = nullptr;
    // Plain pointers that own nothing; they are kept only to look at the nodes while the scene
    // exists.
    std::vector<eng::Node*> logos;
};

// The delay comes to six frames: after five the flag and the logos are unchanged, and the sixth
// changes both together. Code that reads isBannerLoaded straight after a report therefore still
// gets the old answer.
TEST_F(BannerReportTest, ALoadedBannerTakesEffectOnTheMainThreadATenthOfASecondLaterAndHidesTheLogos) {
    KX::Ads* ads = KX::Ads::getInstance();
    fireAndWait(NativeInvocation::activity("adViewDidLoadAd"));
    // The second report arrives before any frame has run, while the first is still waiting.
    fireAndWait(NativeInvocation::activity("adViewDidLoadAd"));
    stepFrames(5);
    EXPECT_FALSE(ads->isBannerLoaded());
    EXPECT_EQ(visibleLogos(), 2);
    stepFrames(1);
    EXPECT_TRUE(ads->isBannerLoaded());
    EXPECT_EQ(visibleLogos(), 0);
    // The second report was merged into the first step.
    stepFrames(12);
    EXPECT_EQ(logs->count("AdHelper : Banner ad loaded successfully"), 1);
}

// The success comes first so that there is something to undo. A failure alone would find the flag
// already false and the logos already visible, and would prove nothing.
TEST_F(BannerReportTest, AFailureAfterASuccessShowsTheLogosAndHidesTheBanner) {
    KX::Ads* ads = KX::Ads::getInstance();
    fireAndWait(NativeInvocation::activity("adViewDidLoadAd"));
    stepFrames(6);
    ASSERT_TRUE(ads->isBannerLoaded());
    // Cleared so that a hideMenuAds call found later can only come from the failure report.
    host().calls().clear();

    fireAndWait(NativeInvocation::activity("adViewDidFailToLoadAd"));
    stepFrames(6);
    EXPECT_FALSE(ads->isBannerLoaded());
    EXPECT_EQ(visibleLogos(), 2);
    hostapp::CallRecord hide;
    // last fills in the record and tells whether there was one, so the thread is looked at only if
    // the call was made.
    ASSERT_TRUE(host().calls().last("hideMenuAds", hide));
    EXPECT_TRUE(hide.onMainThread);
    EXPECT_TRUE(logs->hasLine("AdHelper : Banner ad failed to load"));
}

// Removing the banner clears the loaded flag but does not shut out later reports: the next success
// sets it again after the usual six frames.
TEST_F(BannerReportTest, ASuccessAfterTheBannerWasRemovedMarksItLoadedAgain) {
    KX::Ads* ads = KX::Ads::getInstance();
    ads->setBannerLoaded(true);
    ads->removeBannerAd();
    EXPECT_FALSE(ads->isBannerLoaded());
    fireAndWait(NativeInvocation::activity("adViewDidLoadAd"));
    stepFrames(6);
    EXPECT_TRUE(ads->isBannerLoaded());
}

// ---- Placement rules ----

class PlacementRulesTest : public ServicesTest {
protected:
    // Time is set after the base fixture is ready, so each placement test starts at noon.
    void SetUp() override {
        ServicesTest::SetUp();
        eng::clock::setTime(kNoon);
    }
    // The file has to be in place before the controller is asked for, because the controller
    // parses it when it is created and then keeps the result. A test that changes the rules in
    // between must call resetForTests first, or the earlier rules stay in force.
    void useRules(const std::string& json) {
        writeWritable("advertisingData.json", json);
        screen = ScreenState::getInstance();
        KXCommonController::getInstance();
    }
    // Null until useRules or the test itself fetches the object.
    ScreenState* screen = nullptr;
};

// The interval includes its end: with 120 seconds, a load is refused at 119 and allowed at 120.
// Without a stamp there is nothing to wait for, so the first load is allowed at once.
TEST_F(PlacementRulesTest, APostGamePlacementWaitsForItsDelayIntervalSinceTheLastOneShown) {
    // The arguments are the entry flag, the endless flag and its delay, the challenge flag and its
    // delay, and the partnership flag.
    useRules(advertisingJson(true, true, 120, true, 120, true));
    for (InterstitialType placement : {INTERSTITIAL_CHALLENGE_POST_GAME, INTERSTITIAL_ENDLESS_POST_GAME}) {
        // The clock goes back to noon for the second placement. That works because each placement
        // has its own stamp, so the first one's does not hold it up.
        eng::clock::setTime(kNoon);
        EXPECT_TRUE(screen->shouldLoadInterstitial(placement)) << "no stamp yet: " << int(placement);
        screen->updateLastShownTimestamp(placement);
        eng::clock::setTime(kNoon + 119);
        EXPECT_FALSE(screen->shouldLoadInterstitial(placement)) << int(placement);
        eng::clock::setTime(kNoon + 120);
        EXPECT_TRUE(screen->shouldLoadInterstitial(placement)) << int(placement);
    }
}

// The stamp is set at noon and the app is away from second 10 to second 310. Coming back moves the
// stamp to noon + 300, so the wait ends at noon + 420. Without the move, noon + 419 would already
// count as long past the 120 seconds.
TEST_F(PlacementRulesTest, TimeInTheBackgroundDoesNotCountTowardsTheDelay) {
    useRules(advertisingJson(true, true, 120, true, 120, true));
    screen->updateLastShownTimestamp(INTERSTITIAL_CHALLENGE_POST_GAME);
    eng::clock::setTime(kNoon + 10);
    // The time of leaving has to be recorded before the return is handled, since the stamp moves
    // by the difference between the two.
    screen->setAppEnteringBackgroundTimeStamp();
    eng::clock::setTime(kNoon + 310);
    screen->updateLastAdShownTimestampOnEnteringForeground();

    // The stamp moved on by the 300 s away.
    eng::clock::setTime(kNoon + 300 + 119);
    EXPECT_FALSE(screen->shouldLoadInterstitial(INTERSTITIAL_CHALLENGE_POST_GAME));
    eng::clock::setTime(kNoon + 300 + 120);
    EXPECT_TRUE(screen->shouldLoadInterstitial(INTERSTITIAL_CHALLENGE_POST_GAME));
}

// Both delays are 0, so only the flags can decide.
TEST_F(PlacementRulesTest, EachPlacementFollowsItsOwnFlagAndTheOthersNeverLoad) {
    struct Case {
        bool entry, endless, challenge, partnership;
    } flags[] = {
        {true, true, true, true}, {false, false, false, false}, {true, false, true, false}, {false, true, false, true}};
    for (const Case& f : flags) {
        // The controller keeps the rules it parsed, so without this every pass after the first
        // would still be answered from the first row's flags.
        KXCommonController::resetForTests();
        useRules(advertisingJson(f.entry, f.endless, 0, f.challenge, 0, f.partnership));
        EXPECT_EQ(screen->shouldLoadInterstitial(INTERSTITIAL_ENTRY), f.entry);
        EXPECT_EQ(screen->shouldLoadInterstitial(INTERSTITIAL_CHALLENGE_POST_GAME), f.challenge);
        EXPECT_EQ(screen->shouldLoadInterstitial(INTERSTITIAL_ENDLESS_POST_GAME), f.endless);
        EXPECT_EQ(screen->shouldLoadInterstitial(INTERSTITIAL_ENDLESS_PARTNERSHIP), f.partnership);
        // Values that are none of the four placements are refused in every row, including the one
        // with all flags on, so an unknown value is never treated as allowed.
        for (int placement : {3, 5, 17, 255, -1}) {
            EXPECT_FALSE(screen->shouldLoadInterstitial(static_cast<InterstitialType>(placement))) << placement;
            EXPECT_FALSE(screen->canShowInterstitial(static_cast<InterstitialType>(placement))) << placement;
        }
    }
}

// The document has a single placement with a single entry, so it is refused and the controller is
// left without rules. All four placements must then answer false instead of using defaults that
// would show ads.
TEST_F(PlacementRulesTest, WithoutTheRulesDocumentNoInterstitialIsLoadedOrShown) {
    useRules("{\"entry_ad\":{\"show_ad\":true}}");
    EXPECT_TRUE(logs->contains("FATAL ERROR: KXCommonController failed to parse advertisingData.json"));
    ASSERT_EQ(KXCommonController::getInstance()->getAdvertisingData(), nullptr);
    // The host reports an interstitial as ready, so the refusals below cannot be put down to
    // having nothing to show.
    host().registry().setBoolean("isInterstitialLoaded", true);
    for (InterstitialType placement : {INTERSTITIAL_ENTRY, INTERSTITIAL_CHALLENGE_POST_GAME,
                                       INTERSTITIAL_ENDLESS_POST_GAME, INTERSTITIAL_ENDLESS_PARTNERSHIP}) {
        EXPECT_FALSE(screen->shouldLoadInterstitial(placement));
        EXPECT_FALSE(screen->canShowInterstitial(placement));
        // Returns nothing to check here; the call count after the loop shows that the request
        // never got as far as the activity.
        screen->loadInterstitialAd(placement);
        EXPECT_FALSE(screen->showInterstitial(placement));
    }
    EXPECT_EQ(host().calls().count("loadInterstitial"), 0u);
    EXPECT_EQ(host().calls().count("displayInterstitialAd"), 0u);
}

// Only an interstitial that was really shown starts the wait. The first attempt finds none loaded,
// returns false and leaves the placement free to load. The second succeeds and stamps the
// challenge placement at noon, which blocks that one and leaves the endless one open.
TEST_F(PlacementRulesTest, ShowingAnInterstitialStartsItsPlacementsDelay) {
    useRules(advertisingJson(true, true, 120, true, 120, true));
    EXPECT_FALSE(screen->showInterstitial(INTERSTITIAL_CHALLENGE_POST_GAME));
    EXPECT_TRUE(screen->shouldLoadInterstitial(INTERSTITIAL_CHALLENGE_POST_GAME));

    host().registry().setBoolean("isInterstitialLoaded", true);
    EXPECT_TRUE(screen->showInterstitial(INTERSTITIAL_CHALLENGE_POST_GAME));
    EXPECT_EQ(host().calls().count("displayInterstitialAd"), 1u);
    EXPECT_FALSE(screen->shouldLoadInterstitial(INTERSTITIAL_CHALLENGE_POST_GAME));
    EXPECT_TRUE(screen->shouldLoadInterstitial(INTERSTITIAL_ENDLESS_POST_GAME));
}

// Both conditions must hold, and they come from different places: the ads setting from the save
// and the connection from the host. No interstitial is reported as loaded here, yet the first row
// expects true, so canShowInterstitial does not ask about that.
TEST_F(PlacementRulesTest, AnInterstitialIsShownOnlyToAPlayerWithAdsOnWhileOnline) {
    struct Case {
        const char* what;
        bool showAds, online, expected;
    } cases[] = {{"ads on, online", true, true, true},
                 {"ads on, offline", true, false, false},
                 {"ads switched off", false, true, false}};
    for (const Case& c : cases) {
        installSave(saveJson({}, c.showAds));
        host().registry().setBoolean("isInternetConnected", c.online);
        // The same rules are used in each row, so the controller does not have to be reset between
        // them.
        useRules(advertisingJson(true, true, 120, true, 120, true));
        for (InterstitialType placement : {INTERSTITIAL_ENTRY, INTERSTITIAL_CHALLENGE_POST_GAME,
                                           INTERSTITIAL_ENDLESS_POST_GAME, INTERSTITIAL_ENDLESS_PARTNERSHIP})
            EXPECT_EQ(screen->canShowInterstitial(placement), c.expected) << c.what;
    }
}

// The delay applies to showing as well as to loading, with the same limit of 119 refused and 120
// allowed. The stamp is set by hand, so nothing has to be shown first.
TEST_F(PlacementRulesTest, AChallengePostGameInterstitialIsRefusedUntilItsDelayHasPassed) {
    installSave(saveJson({}));
    useRules(advertisingJson(true, true, 120, true, 120, true));
    screen->updateLastShownTimestamp(INTERSTITIAL_CHALLENGE_POST_GAME);
    eng::clock::setTime(kNoon + 119);
    EXPECT_FALSE(screen->canShowInterstitial(INTERSTITIAL_CHALLENGE_POST_GAME));
    eng::clock::setTime(kNoon + 120);
    EXPECT_TRUE(screen->canShowInterstitial(INTERSTITIAL_CHALLENGE_POST_GAME));
    // Checked once the delay has passed, so the refusal comes from the placement itself and not
    // from the wait.
    EXPECT_FALSE(screen->canShowInterstitial(INTERSTITIAL_NONE));
}

// The stars of all levels are added up: 3 + 3 = 6 asks for no banner, and 3 + 3 + 1 = 7 does. Ads
// switched off or tutorial mode hold the request back even at seven.
TEST_F(PlacementRulesTest, TheBannerIsAskedForOnlyPastSixStarsWithAdsOnAndNoTutorial) {
    struct Case {
        const char* what;
        std::initializer_list<unsigned> stars;
        bool showAds, tutorial;
        int bannerRequests;
    } cases[] = {
        {"six stars", {3, 3}, true, false, 0},
        {"seven stars", {3, 3, 1}, true, false, 1},
        {"seven stars, ads switched off", {3, 3, 1}, false, false, 0},
        {"seven stars in the tutorial", {3, 3, 1}, true, true, 0},
    };
    for (const Case& c : cases) {
        installSave(saveJson(c.stars, c.showAds));
        // Match is a single shared object, so the mode is set in every row and not left over from
        // the one before.
        Match::getInstance()->setIsTutorialMode(c.tutorial);
        screen = ScreenState::getInstance();
        host().calls().clear();
        // The flag is set by hand to both values, because showBannerAd returns it whether or not
        // it asked the activity for a banner. The first call may therefore send a request and
        // still answer false.
        KX::Ads::getInstance()->setBannerLoaded(false);
        EXPECT_FALSE(screen->showBannerAd()) << c.what;
        KX::Ads::getInstance()->setBannerLoaded(true);
        EXPECT_TRUE(screen->showBannerAd()) << c.what << ": the answer is the banner-loaded flag in every case";
        // showBannerAd is called twice in each row and asks again on the second call although the
        // banner counts as loaded, so a row that allows the banner gives two calls.
        EXPECT_EQ(static_cast<int>(host().calls().count("showMenuAds")), 2 * c.bannerRequests) << c.what;
    }
    // The last row leaves tutorial mode on, and hiding still reaches the activity: the conditions
    // for showing a banner do not apply to hiding it.
    EXPECT_TRUE(screen->hideBannerAd());
    EXPECT_EQ(host().calls().count("hideMenuAds"), 1u);
}

}  // namespace
