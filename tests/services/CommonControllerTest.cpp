// The common controller: copy texts, the sign-in popup bookkeeping, the
// currency and challenge mirrors, and the publisher parameter sets and events.
#include <gtest/gtest.h>
#include <json/json.h>

#include <memory>

#include "Classes/KXShellController.h"
#include "Classes/LevelManager/CLevelDataManager.h"
#include "Classes/TeamManager/CTeamDataManager.h"
#include "KX-Common/KXCommonController.h"
#include "KX-Common/Utilities/support.h"
#include "engine/Clock.h"
#include "engine/DataTree.h"
#include "engine/Director.h"
#include "engine/EventDispatcher.h"
#include "engine/UserDefault.h"
#include "services/NativeServicesFixture.h"

namespace {

using kxtest::ServicesTest;

// The hour, minute and second all differ, so a swapped field in the Time text would show. Day and
// month are both 1, so the Date text cannot tell their order apart.
constexpr int64_t kMorning = 1767262384;  // 2026-01-01 10:13:04 UTC

eng::UserDefault* settings() { return eng::UserDefault::getInstance(); }

// The payload travels as an engine string, so the numbers in these tests reach the controller's
// mirrors as text such as "1250".
void dispatchText(const char* name, const char* text) {
    eng::Director::getInstance()->getEventDispatcher()->dispatchCustomEvent(name, eng::String::create(text));
}

// Tests set up documents, settings or a save, drive the controller, then read either its
// dictionaries or the events the host recorded.
class CommonControllerTest : public ServicesTest {
protected:
    // Looks the singleton up on every call, so a test that calls resetForTests gets the new
    // controller from its next use instead of holding the old pointer.
    KXCommonController* controller() { return KXCommonController::getInstance(); }

    // The parameters of the last publisher event of that name, as JSON.
    Json::Value lastPublisherEvent(const std::string& name) {
        // Stays null when no event matches. Reading a key of a null value gives empty text, so a
        // missing event shows up as a failed comparison and not as a crash.
        Json::Value value;
        for (const auto& event : host().effects().snapshot().analytics) {
            // Other channels may record the same name, so both channel and name must match. The
            // loop does not stop at a match: a later event replaces an earlier one, which lets
            // tests log the same event repeatedly without clearing the record.
            if (event.channel != "sdk" || event.name != name) continue;
            std::string errors;
            std::unique_ptr<Json::CharReader> reader(Json::CharReaderBuilder().newCharReader());
            // Starting from null again keeps the parameters of an earlier event from surviving if
            // this one fails to parse.
            value = Json::Value();
            reader->parse(event.parameters.data(), event.parameters.data() + event.parameters.size(), &value, &errors);
        }
        return value;
    }
};

// ---- Copy texts ----

TEST_F(CommonControllerTest, ThePackagedCopyTextsHoldEveryIdTheGameAsksForWithItsPlaceholders) {
    // Each row pairs an id with the conversions its text must contain, joined without separators:
    // "%s%d%s" stands for a string, a number and a string.
    struct Case {
        const char* id;
        const char* placeholders;  // in order
    } cases[] = {
        {"internet_not_available_facebook", ""},
        {"internet_not_available_title", ""},
        {"but_next", ""},
        {"but_continue", ""},
        {"but_got_it", ""},
        {"but_spin", ""},
        {"but_stop", ""},
        {"narrative_tutorial_one", ""},
        {"narrative_tutorial_two", ""},
        {"narrative_tutorial_three", ""},
        {"narrative_tutorial_four", ""},
        {"narrative_bowler_rating", ""},
        {"narrative_flair", ""},
        {"narrative_confidence", ""},
        {"narrative_slog", ""},
        {"narrative_survive", ""},
        {"narrative_chase", ""},
        {"narrative_boundaries", ""},
        {"narrative_sixes", ""},
        {"narrative_consecutive_boundaries", ""},
        {"narrative_consecutive_sixes", ""},
        {"narrative_no_dots", ""},
        {"narrative_six_derby", ""},
        {"narrative_time_attack", ""},
        {"narrative_last_man_standing", ""},
        {"choose_country_welcome", ""},
        {"choose_country_intro", ""},
        {"partnership_short_description", ""},
        {"endless_pregame_description", ""},
        {"Label_Partnership_locked_message", "%d"},
        {"credits", ""},
        {"disclaimer", ""},
        {"logout", ""},
        {"friends", ""},
        {"add_friends", ""},
        {"leaderboard_sign_in_message", ""},
        {"leaderboard_no_data_message", ""},
        {"first_time_bonus_label", ""},
        {"perfect_bouns_label", ""},
        {"base_label", ""},
        {"timing_upsell", "%s"},
        {"power_upsell", "%s"},
        {"speed_upsell", "%s"},
        {"style_upsell", "%s"},
        {"unlock_shot_message", "%s%d%s"},
        {"need_more_dollars", "%s%s"},
        {"daily_bonus_message", ""},
        {"missed_daily_bonus_message", ""},
        {"ratings_prompt_message", ""},
        {"regain_wicket_popup_message", ""},
        {"PANEL_Quit_label", ""},
    };
    for (const Case& c : cases) {
        const std::string text = controller()->getTextFromCopyData(c.id);
        // An unknown id gives empty text, which would also match a row without placeholders, so
        // emptiness is checked separately.
        EXPECT_FALSE(text.empty()) << c.id;
        // Callers use some texts as format strings: exactly the conversions they pass.
        std::string found;
        // Takes two characters at every percent sign and steps over the second: "Pay %d for %s"
        // yields "%d%s". A literal "%%" or a conversion with a width is collected too and fails
        // the comparison. Writing i + 1 < size keeps an empty text from wrapping the unsigned
        // bound.
        for (size_t i = 0; i + 1 < text.size(); ++i)
            if (text[i] == '%') found += text.substr(i++, 2);
        // Order counts as well as number, because a format call matches its arguments by position:
        // "%d%s" where callers pass a string first would misread them.
        EXPECT_EQ(found, c.placeholders) << c.id << ": " << text;
    }
}

// Lookup goes by exact id and takes the first match. An entry without an id is passed over and
// does not spoil the ones after it.
TEST_F(CommonControllerTest, TheFirstEntryOfAnIdGivesItsTextAndEverythingElseGivesNothing) {
    // Written before this test first asks for a text, so the controller parses this document in
    // place of the packaged one.
    writeWritable("copyData.json", R"([
        {"text": "no id here"},
        {"id": "title", "text": "First"},
        {"id": "title", "text": "Second"},
        {"id": "empty"},
        {"id": "Title", "text": "Capital"}
    ])");
    EXPECT_EQ(controller()->getTextFromCopyData("title"), "First");
    EXPECT_TRUE(logs->contains("Text against the key \"title\" read successfully."));
    // Case matters: "Title" skips both "title" entries and finds the last one.
    EXPECT_EQ(controller()->getTextFromCopyData("Title"), "Capital");
    // This id exists but has no text member, and the caller sees the same empty string as for an
    // absent id.
    EXPECT_EQ(controller()->getTextFromCopyData("empty"), "");

    // The successful lookups above logged lines, so the log is emptied to make the check below
    // cover just the two misses.
    logs->clear();
    EXPECT_EQ(controller()->getTextFromCopyData("missing"), "");
    // This string is the text of the first entry, which shows that texts are not searched as if
    // they were ids.
    EXPECT_EQ(controller()->getTextFromCopyData("no id here"), "");
    EXPECT_TRUE(logs->lines().empty()) << "an absent id is not logged";
    // A null id also gives empty text, but unlike an absent one it is logged as an error.
    EXPECT_EQ(controller()->getTextFromCopyData(nullptr), "");
    EXPECT_TRUE(logs->hasLine("ERROR: Invalid argument passed to KXCommonController::getTextFromCopyData"));
}

// Three ways to fail: no file, broken JSON, and valid JSON whose root is an object where a list is
// needed. Each logs its own cause and then the controller's common fatal line.
TEST_F(CommonControllerTest, AnUnreadableCopyDocumentLeavesEveryTextEmpty) {
    struct Case {
        const char* what;
        const char* document;  // null: no document anywhere
        const char* line;
    } cases[] = {
        {"missing", nullptr,
         "ERROR: getDataFromJson failed to read the file copyData.json.\nKXCommonController::parseCopyDataJSON has "
         "failed."},
        {"not JSON", "[{\"id\": \"title\",",
         "ERROR: KXCommonController::parseCopyDataJSON failed to parse the JSON object."},
        {"not a list", "{\"id\": \"title\", \"text\": \"First\"}", "FATAL ERROR: Failed to parse copyData.json"},
    };
    for (const Case& c : cases) {
        // A controller that has already parsed its texts would hide the next document, so every
        // case starts with a new one.
        KXCommonController::resetForTests();
        logs->clear();
        if (c.document) {
            writeWritable("copyData.json", c.document);
        } else {
            // Removing the writable copy is not enough, since the packaged one would still be
            // found. Pointing the search path at a folder without it closes that route too.
            std::remove(writable("copyData.json").c_str());
            useSearchPaths({"nowhere/"});
        }
        // Both broken documents mention "title", yet nothing is salvaged from them.
        EXPECT_EQ(controller()->getTextFromCopyData("title"), "") << c.what;
        // This id is in the packaged texts, so an empty result shows that a bad writable copy does
        // not fall back to the packaged one.
        EXPECT_EQ(controller()->getTextFromCopyData("but_got_it"), "") << c.what;
        EXPECT_TRUE(logs->contains(c.line)) << c.what;
        EXPECT_TRUE(logs->contains("FATAL ERROR: KXCommonController failed to parse copyData.json")) << c.what;
        // Puts the normal search path back, as the next case needs a working lookup and the first
        // one replaced it.
        useSearchPaths({"json/", ""});
    }
}

// The second document is well-formed JSON, so it is turned down for its content and not its
// syntax. The result is a null pointer, which callers have to expect.
TEST_F(CommonControllerTest, ThePackagedAdvertisingRulesLoadAndABrokenDownloadedCopyIsAsserted) {
    ASSERT_NE(controller()->getAdvertisingData(), nullptr);
    // Needed because the rules loaded above belong to the current controller; the replacement
    // document is read by the next one.
    KXCommonController::resetForTests();
    writeWritable("advertisingData.json", "{\"entry_ad\": {}}");
    EXPECT_EQ(controller()->getAdvertisingData(), nullptr);
    EXPECT_TRUE(logs->contains("FATAL ERROR: KXCommonController failed to parse advertisingData.json"));
}

// Two pieces of state are involved: a flag in the running controller, which stays true until
// cleared, and a stored setting, which decides what the next launch starts with.
TEST_F(CommonControllerTest, OnlyTheFirstLaunchReachesTheFirstHomeScreen) {
    EXPECT_TRUE(controller()->isFirstHomeScreen());
    // The stored value is already false while the controller still answers true. Passing true as
    // the default proves that false was really written, since an unset key would give true.
    EXPECT_FALSE(settings()->getBoolForKey("first_home_screen", true));
    // Ends the first-home-screen state for the current run; the setting was switched off earlier.
    controller()->clearFirstHomeScreenFlag();
    EXPECT_FALSE(controller()->isFirstHomeScreen());

    KXCommonController::resetForTests();  // the next launch
    EXPECT_FALSE(controller()->isFirstHomeScreen());
}

TEST_F(CommonControllerTest, ANewControllerStartsWithNoStateAndNoPopup) {
    KXCommonController* common = controller();
    EXPECT_EQ(common->getGameUIState(), GAME_UI_STATE_NONE);
    EXPECT_EQ(common->getOldGameUIState(), GAME_UI_STATE_NONE);
    EXPECT_EQ(common->getLastScreenName(), "");
    EXPECT_EQ(common->getGameStartTime(), 0u);
    EXPECT_FALSE(common->getPreChallengeUpgradeDone());
    EXPECT_NE(common->getKXEventLogger(), nullptr);
}

// Opening stores the current name and state and puts the popup's own in their place; closing
// writes the stored pair back. There is room for one pair, not a stack of them.
TEST_F(CommonControllerTest, TheSignInPopupSavesAndRestoresTheScreenAndTheState) {
    KXCommonController* common = controller();
    common->setLastScreenName("main_menu_screen");
    common->setGameUIState(GAME_UI_STATE_HOME_SCREEN);
    common->openedGPSSigninPopup();
    EXPECT_EQ(common->getLastScreenName(), "google_play_services_first_login");
    EXPECT_EQ(common->getGameUIState(), GAME_UI_STATE_GPS_SIGNIN_POPUP);
    common->closedGPSSigninPopup();
    EXPECT_EQ(common->getLastScreenName(), "main_menu_screen");
    EXPECT_EQ(common->getGameUIState(), GAME_UI_STATE_HOME_SCREEN);

    // A second open before the close saves the popup itself.
    common->openedGPSSigninPopup();
    // The current name and state are now the popup's, and they overwrite the main menu pair stored
    // by the first open.
    common->openedGPSSigninPopup();
    common->closedGPSSigninPopup();
    EXPECT_EQ(common->getLastScreenName(), "google_play_services_first_login");
    EXPECT_EQ(common->getGameUIState(), GAME_UI_STATE_GPS_SIGNIN_POPUP);
}

// ---- Mirrors and parameter sets ----

TEST_F(CommonControllerTest, TheMirrorsFollowTheirEventsAndNoUnlockedChallengeReadsAsZero) {
    // The reported challenge is the unlocked one minus one, held at zero: 5 gives 4, 1 gives 0,
    // and 0 stays 0 where a plain subtraction would go below it.
    struct Case {
        const char* currency;
        const char* unlocked;
        const char* currencyText;
        const char* maxChallengeText;
    } cases[] = {{"1250", "5", "1250", "4"}, {"0", "1", "0", "0"}, {"7", "0", "7", "0"}};
    for (const Case& c : cases) {
        // Makes sure the controller exists and is listening before the events go out.
        controller();
        dispatchText("currency_updated", c.currency);
        dispatchText("ChallengeUnlockedEvent", c.unlocked);
        eng::Dictionary* base = controller()->getFirebaseParamsDictionary();
        // Compares the order of the keys as well as their names, so adding a parameter or moving
        // one breaks this line.
        EXPECT_EQ(base->textKeys(), (std::vector<std::string>{"app_version", "Currency", "Max_Challenge_no"}));
        EXPECT_EQ(base->textForKey("app_version"), "1.0.0");
        EXPECT_EQ(base->textForKey("Currency"), c.currencyText);
        EXPECT_EQ(base->textForKey("Max_Challenge_no"), c.maxChallengeText) << "unlocked " << c.unlocked;
    }
}

// No currency or challenge event is dispatched by hand here; loading the save has to bring the
// mirrors up to date.
TEST_F(CommonControllerTest, TheMirrorsPickUpTheSaveWhenItLoads) {
    // Created ahead of the save on purpose, so the values must arrive through the load and not
    // through construction.
    controller();
    installSave(saveJson({}, true, 3));
    eng::Dictionary* base = controller()->getFirebaseParamsDictionary();
    EXPECT_EQ(base->textForKey("Currency"), "500");
    // The save is built with 3 and reads as 2, by the same minus-one rule as the event.
    EXPECT_EQ(base->textForKey("Max_Challenge_no"), "2");
}

TEST_F(CommonControllerTest, TheNanoAndPicoSetsCarryDateTimeAndTheStoredIds) {
    // Fixes the clock so that the date and time texts can be compared exactly.
    eng::clock::setTime(kMorning);
    KXCommonController* common = controller();
    // With both flags off, the Time and Max_Challenge_no keys are left out altogether instead of
    // being sent empty.
    eng::Dictionary* bare = common->getNanoFirebaseParamsDictionary(false, false);
    EXPECT_EQ(bare->textKeys(), (std::vector<std::string>{"Date", "app_version", "user_id", "session_id"}));
    EXPECT_EQ(bare->textForKey("Date"), "01:01:2026");
    // An id that was never stored keeps its key with empty text, so the shape of the set does not
    // depend on the settings.
    EXPECT_EQ(bare->textForKey("user_id"), "");
    EXPECT_EQ(bare->textForKey("session_id"), "");

    // Stored after the controller was created and after the first set was built, so the ids must
    // be read afresh for each set. The setting names differ from the parameter names: device_id
    // becomes user_id, flurry_session_id becomes session_id.
    settings()->setStringForKey("device_id", "device-7");
    settings()->setStringForKey("flurry_session_id", "session-9");
    dispatchText("ChallengeUnlockedEvent", "12");
    eng::Dictionary* full = common->getNanoFirebaseParamsDictionary(true, true);
    EXPECT_EQ(full->textKeys(),
              (std::vector<std::string>{"Date", "Time", "Max_Challenge_no", "app_version", "user_id", "session_id"}));
    EXPECT_EQ(full->textForKey("Time"), "10:13:04");
    EXPECT_EQ(full->textForKey("Max_Challenge_no"), "11");
    EXPECT_EQ(full->textForKey("user_id"), "device-7");
    EXPECT_EQ(full->textForKey("session_id"), "session-9");

    // The smallest set drops app_version as well and takes no flags.
    eng::Dictionary* pico = common->getPicoFirebaseParamsDictionary();
    EXPECT_EQ(pico->textKeys(), (std::vector<std::string>{"Date", "user_id", "session_id"}));
    EXPECT_EQ(pico->textForKey("user_id"), "device-7");
}

// Follows one save through a played and an unplayed challenge. The shared set extends the base set
// by six keys, and the start event adds Repeat on top.
TEST_F(CommonControllerTest, ChallengeEventsDescribeTheSelectedChallenge) {
    installSave(saveJson({2}));
    CLevelDataManager* levels = KXShellController::getInstance()->getLevelDataControllerObject();
    KXCommonController* common = controller();

    levels->setSelectedChallenge("1");  // played before, in the save
    common->setPreChallengeUpgradeDone(true);
    // Fetched directly, without logging, to pin the key order that the JSON read back from the
    // host would not show.
    eng::Dictionary* set = common->getFirebaseParamsDictionaryForChallengeEvents("Level_Selected", 2, "3.4");
    EXPECT_EQ(set->textKeys(), (std::vector<std::string>{"app_version", "Currency", "Max_Challenge_no", "Challenge_no",
                                                         "Pre_Challenge_Upgrades_done", "Current_Wickets",
                                                         "Current_Overs", "Action", "Is_First_Challenge"}));
    common->logChallengeStartEvent("Level_Play", 2, "3.4");
    Json::Value start = lastPublisherEvent("Challenge_Start");
    EXPECT_EQ(start["Challenge_no"].asString(), "1");
    EXPECT_EQ(start["Pre_Challenge_Upgrades_done"].asString(), "Yes");
    EXPECT_EQ(start["Current_Wickets"].asString(), "2");
    EXPECT_EQ(start["Current_Overs"].asString(), "3.4");
    EXPECT_EQ(start["Action"].asString(), "Level_Play");
    // Still "true" although challenge 1 has been played: the value follows the
    // completed_first_challenge setting, not the play history. It is also spelled true/false where
    // its neighbours use Yes/No.
    EXPECT_EQ(start["Is_First_Challenge"].asString(), "true");
    EXPECT_EQ(start["Repeat"].asString(), "Yes");

    levels->setSelectedChallenge("2");  // never played
    common->setPreChallengeUpgradeDone(false);
    // Changing this setting is what turns Is_First_Challenge to "false" in the next event.
    settings()->setBoolForKey("completed_first_challenge", true);
    common->logChallengeStartEvent("Level_Play", 0, "0.0");
    start = lastPublisherEvent("Challenge_Start");
    EXPECT_EQ(start["Repeat"].asString(), "No");
    EXPECT_EQ(start["Pre_Challenge_Upgrades_done"].asString(), "No");
    EXPECT_EQ(start["Is_First_Challenge"].asString(), "false");

    common->logChallengeEndEvent("Main_Menu", 3, "5.0");
    Json::Value end = lastPublisherEvent("Challenge_End");
    EXPECT_EQ(end["Action"].asString(), "Main_Menu");
    EXPECT_EQ(end["Challenge_no"].asString(), "2");
    // Tests for the key itself, because reading an absent key as text would give an empty string
    // and hide the difference.
    EXPECT_FALSE(end.isMember("Repeat"));
}

// The lifetime count comes from the save, and the best score from the team document; the test
// prepares each source separately.
TEST_F(CommonControllerTest, PartnershipEventsCountThePartnershipsAndCarryTheTeamsBest) {
    std::string team = kxtest::readFile(kxtest::resourcesDir() + "/json/userTeamData.json");
    const std::string best = "\"infinite_high_score_all_time\": 0";
    // Stops here if the packaged document no longer holds this exact text; otherwise replace would
    // be given an invalid position and throw.
    ASSERT_NE(team.find(best), std::string::npos);
    team.replace(team.find(best), best.size(), "\"infinite_high_score_all_time\": 321");
    writeWritable("userTeamData.json", team);
    // Built after the edited document is written, so that the manager loads the best score of 321.
    KXShellController::getInstance()->installTeamDataController(new CTeamDataManager());

    struct Case {
        unsigned played;
        const char* lifetime;
        const char* first;
    } cases[] = {{0, "0", "Yes"}, {4, "4", "No"}};
    // The first-partnership answer derives from the count: 0 played gives "Yes", 4 gives "No".
    // Each pass installs its own save and reads the newest event.
    for (const Case& c : cases) {
        installSave(saveJson({}, true, 1, c.played));
        KXCommonController* common = controller();
        common->logParnershipStartEvent("Partnership_play", 0, "0.0");
        Json::Value start = lastPublisherEvent("Partnership_Start");
        EXPECT_EQ(start["Lifetime_partnership_number"].asString(), c.lifetime);
        EXPECT_EQ(start["Is_First_Partnership"].asString(), c.first);
        EXPECT_EQ(start["Current_High_Score"].asString(), "321");
        EXPECT_EQ(start["Action"].asString(), "Partnership_play");
        EXPECT_EQ(start["Current_Overs"].asString(), "0.0");

        // The true argument comes out as "Yes" under New_High_Score, and 150 as Currency_Earned.
        common->logPartnershipEndEvent("Wicket_Regained", true, 150, 1, "7.2");
        Json::Value end = lastPublisherEvent("Partnership_End");
        EXPECT_EQ(end["New_High_Score"].asString(), "Yes");
        EXPECT_EQ(end["Currency_Earned"].asString(), "150");
        EXPECT_EQ(end["Current_Wickets"].asString(), "1");
        // The same stored best that the start event calls Current_High_Score, under another key.
        // Reporting a new high score does not change it.
        EXPECT_EQ(end["Player_Highest_Partnership_score"].asString(), "321");
        // Logging the start and the end leaves the count alone: it still equals the number in the
        // save.
        EXPECT_EQ(end["Lifetime_partnership_number"].asString(), c.lifetime);
    }
}

}  // namespace
