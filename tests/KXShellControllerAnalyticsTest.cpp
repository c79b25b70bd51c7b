// The analytics of leaving the app, chosen by where the player is.
#include <string>
#include <vector>

#include "Classes/KXShellController.h"
#include "KX-Common/KXCommonController.h"
#include "support/GameLaunchTest.h"

namespace {

// Reads the host's recorded calls by method name, since the session and the publisher channel use
// different methods.
class KXShellControllerAnalyticsTest : public kxtest::GameLaunchTest {
protected:
    std::vector<std::string> sent(const char* method) {
        std::vector<std::string> names;
        for (const hostapp::CallRecord& call : host().calls().find(method)) names.push_back(call.argument(0));
        return names;
    }
    std::string lastArguments(const char* method) {
        // last() fills the record and returns false when no such call was made. The empty text
        // then makes the searches in it fail.
        hostapp::CallRecord call;
        return host().calls().last(method, call) ? call.argumentsText() : "";
    }
};

TEST_F(KXShellControllerAnalyticsTest, LeavingTheAppLogsTheAbandonOfWhereThePlayerIs) {
    struct Case {
        game_ui_state state;
        const char* session;    // "" for none
        // An empty text here does not mean silence: the pre-match state still sends one publisher
        // event, which is checked on its own below.
        const char* publisher;  // "" for none of its own
    };
    // A new player's save: no level record, no partnership played yet.
    const Case cases[] = {
        {GAME_UI_STATE_GPS_SIGNIN_POPUP, "First_Google_Play_services_abandoned", "First_google_play_services"},
        {GAME_UI_STATE_TUTORIAL_INTRO, "", "First_game"},
        {GAME_UI_STATE_TUTORIAL_PLAY, "Tutorial_abandon", "First_Tutorial"},
        {GAME_UI_STATE_CHALLENGE_PRE_MATCH, "First_L1_Challenge_Abandon", ""},
        {GAME_UI_STATE_PARTNERSHIP_MATCH, "First_Partnership_Abandon", ""},
        {GAME_UI_STATE_SPLASH, "Splash_Screen_Abandon", ""},
        {GAME_UI_STATE_FIRST_HOME_SCREEN, "First_Home_Screen_Abandon", ""},
        {GAME_UI_STATE_HOME_SCREEN, "Home_Screen_Abandon", ""},
        {GAME_UI_STATE_NONE, "", ""},
    };
    useReturningPlayer();
    ASSERT_TRUE(launchGame());
    KXShellController* shell = KXShellController::getInstance();
    for (const Case& c : cases) {
        SCOPED_TRACE(c.state);
        // The launch and the previous case have logged events too; clearing makes the counts below
        // belong to this state alone.
        host().calls().clear();
        // The state is set directly instead of walking the player there, so one launch serves all
        // the cases.
        KXCommonController::getInstance()->setGameUIState(c.state);
        shell->dispatchGameAbandonedEvent();
        const std::vector<std::string> session = sent("logFlurryEventWithParams");
        // Tests the first character: "" starts with the terminating zero and counts as none.
        if (*c.session) {
            ASSERT_EQ(session.size(), 1u);
            EXPECT_EQ(session[0], c.session);
        } else {
            EXPECT_TRUE(session.empty());
        }
        if (*c.publisher) {
            // Comparing whole lists also rules out a second event.
            ASSERT_EQ(sent("logEvent"), std::vector<std::string>{c.publisher});
            EXPECT_NE(lastArguments("logEvent").find("\"Action\" : \"App_Abandoned\""), std::string::npos);
        }
        if (c.state == GAME_UI_STATE_CHALLENGE_PRE_MATCH) {
            // The save has no record for the level, so it is reported as not completed.
            EXPECT_NE(lastArguments("logFlurryEventWithParams").find("\"level_complete\" : \"0\""), std::string::npos)
                << lastArguments("logFlurryEventWithParams");
            EXPECT_EQ(sent("logEvent").size(), 1u) << "the challenge-start event of the abandon";
        }
        // Only this state is required to be silent on the publisher channel.
        if (c.state == GAME_UI_STATE_NONE) {
            EXPECT_TRUE(host().calls().find("logEvent").empty());
        }
    }
}

}  // namespace
