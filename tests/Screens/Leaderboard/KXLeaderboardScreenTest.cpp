// The leaderboard screen against the Java side's stand-in: boards asked page
// by page, the loader and busy state, the notices, the sign-in and the reset
// after the games-services achievements screen.
#include <gtest/gtest.h>

#include <string>

#include "Classes/PresentationModels/KXLeaderboardPresentationModel.h"
#include "Classes/Screens/Leaderboard/KXLeaderboardPage.h"
#include "Classes/Screens/Leaderboard/KXLeaderboardScreen.h"
#include "Classes/Screens/Prompts/KXLoaderScreen.h"
#include "Classes/Screens/Prompts/KXNotificationPopup.h"
#include "KX-Common/KXCommonController.h"
#include "Screens/HostScreenFixture.h"
#include "engine/Array.h"
#include "engine/Director.h"
#include "engine/EventDispatcher.h"
#include "engine/JniData.h"
#include "engine/Label.h"
#include "engine/Scene.h"
#include "engine/TableView.h"
#include "support/CraftedAnswers.h"

namespace {

// Scripts what the Java side returns to the leaderboard screen, then checks the model, the loader,
// the busy flag, the notices and the navigation. Rows reach the screen along two paths: as the
// text that loadLeaderboardsData returns at once, set with answer(), or later as text carried by
// an event, sent with arrive(). board() builds the JSON for both. The answer has to be set before
// open(), because opening already asks for the daily board. Several results appear only after a
// short delay, so the tests step time before checking them.
std::string board(const char* type, int rows) {
    std::string ranks;
    for (int i = 0; i < rows; ++i)
        ranks += std::string(i ? "," : "") + "{\"name\":\"P" + std::to_string(i) + "\",\"runs_scored\":\"" +
                 std::to_string(50 - i) + "\",\"rank\":\"" + std::to_string(i + 1) + "\",\"is_user\":\"" +
                 (i == 0 ? "true" : "false") + "\"}";
    return std::string("{\"type\":\"") + type + "\",\"ranks\":[" + ranks + "]}";
}

class LeaderboardScreenTest : public kxtest::HostScreenFixture {
protected:
    // The Java side's immediate answer for every board.
    void answer(const std::string& text) { host().registry().setText("loadLeaderboardsData", text); }
    // Gives null when the opened screen is of another type, so callers assert on the result before
    // using it. The model is kept in the fixture, which lets a test count the rows that the screen
    // stored in it.
    KXLeaderboardScreen* open() {
        model = KXLeaderboardPresentationModel::create();
        auto* screen = dynamic_cast<KXLeaderboardScreen*>(openScreen(SCREEN_LEADERBOARD, LeaderboardArguments{model}));
        if (screen) screen->restorePreviousState();
        return screen;
    }
    // The screen has handled the event by the time this returns: the first test reads the new row
    // count straight after the call, with no time stepped between.
    static void arrive(const char* event, const std::string& text) {
        eng::Director::getInstance()->getEventDispatcher()->dispatchCustomEvent(event, eng::String::create(text));
    }
    // The loader is looked up on the scene, not among the screen's own elements.
    bool loaderUp() const { return scene()->getChildByTag(KXLoaderScreen::kTag) != nullptr; }
    // A missing element counts as not visible, so a false result does not prove that the element
    // exists.
    static bool visible(KXBaseLayer* screen, const char* name) {
        eng::Node* node = screen->getElement(name);
        return node && node->isVisible();
    }
    static std::string noticeText(KXLeaderboardScreen* screen) {
        KXNotificationPopup* notice = screen->getNotice();
        auto* label = notice ? dynamic_cast<eng::Label*>(notice->getElement(KXNotificationPopup::kLabelName)) : nullptr;
        return label ? label->getString() : "";
    }
    // A missing text fails the test here. Without this check, an absent notice, which noticeText()
    // reports as an empty string, would match an empty expected text and the comparison would
    // pass.
    static std::string copyText(const char* id) {
        const std::string text = KXCommonController::getInstance()->getTextFromCopyData(id);
        EXPECT_FALSE(text.empty()) << id;
        return text;
    }
    // The first argument of each recorded call is the key of the board, so requests for other
    // boards are left out of the count.
    size_t requests(const std::string& key) const {
        size_t count = 0;
        for (const auto& call : host().calls().find("loadLeaderboardsData")) count += call.argument(0) == key;
        return count;
    }
    // getNotice() gives one notice at most; counting the children also reveals a second one
    // stacked on the first.
    size_t noticesOn(KXLeaderboardScreen* screen) const {
        size_t count = 0;
        for (eng::Node* child : screen->getChildren()) count += dynamic_cast<KXNotificationPopup*>(child) != nullptr;
        return count;
    }

    // Null until open() sets it. A test that opens several screens gets a new model with each, and
    // the fixture holds no reference of its own.
    KXLeaderboardPresentationModel* model = nullptr;
};

TEST_F(LeaderboardScreenTest, WithNothingCachedTheScreenWaitsBusyUntilTheBoardArrives) {
    answer("");
    KXLeaderboardScreen* screen = open();
    ASSERT_NE(screen, nullptr);
    EXPECT_EQ(requests("daily"), 1u);
    EXPECT_TRUE(loaderUp());
    EXPECT_TRUE(screen->isBusy());
    EXPECT_FALSE(visible(screen, KXLeaderboardScreen::kSignInName));
    EXPECT_FALSE(visible(screen, KXLeaderboardScreen::kAchievementsName));
    // The press itself succeeds, but a busy screen ignores it, so no navigation is recorded.
    ASSERT_TRUE(pressButton(screen, KXBaseLayer::kBackButtonName));
    EXPECT_TRUE(navigations.empty());

    arrive(KXLeaderboardScreen::kDataEvent, board("daily", 3));
    EXPECT_EQ(model->getDailyLeaderBoardArray()->count(), 3u);
    EXPECT_TRUE(visible(screen, KXLeaderboardScreen::kAchievementsName));
    // The rows and the achievements button are there at once, while the busy state outlasts the
    // event and ends within the next 0.15 seconds.
    EXPECT_TRUE(screen->isBusy());
    stepSeconds(0.15);
    EXPECT_FALSE(loaderUp());
    EXPECT_FALSE(screen->isBusy());
    // Page 0 is the daily board. Its table must have a cell for each of the three rows, which
    // shows that the page was refreshed and not just the model.
    auto* daily = screen->getPages()->at<KXLeaderboardPage>(0);
    EXPECT_EQ(daily->getTableView()->getLoadedCells().size(), 3u);
    // The answer came: the time-out has nothing left to end.
    stepSeconds(KXLeaderboardScreen::kAnswerTimeout + 1.0f);
    EXPECT_EQ(screen->getNotice(), nullptr);
    ASSERT_TRUE(pressButton(screen, KXBaseLayer::kBackButtonName));
    ASSERT_EQ(navigations.size(), 1u);
    EXPECT_EQ(navigations[0].target, SCREEN_MAIN_MENU);
}

TEST_F(LeaderboardScreenTest, CachedRowsShowAtOnceWhileTheFreshOnesAreAwaited) {
    answer(board("daily", 2));
    KXLeaderboardScreen* screen = open();
    ASSERT_NE(screen, nullptr);
    EXPECT_EQ(model->getDailyLeaderBoardArray()->count(), 2u);
    EXPECT_EQ(screen->getPages()->at<KXLeaderboardPage>(0)->getTableView()->getLoadedCells().size(), 2u);
    // Rows returned by the call itself do not end the wait: the loader stays up for the fresh
    // ones.
    EXPECT_TRUE(loaderUp());
    EXPECT_TRUE(screen->isBusy());
    EXPECT_TRUE(visible(screen, KXLeaderboardScreen::kAchievementsName));
}

TEST_F(LeaderboardScreenTest, AnAnswerThatNeverComesEndsInTheNoDataNotice) {
    answer("");
    KXLeaderboardScreen* screen = open();
    ASSERT_NE(screen, nullptr);
    // The two steps straddle the limit: the first stops half a second before it, the second ends
    // half a second after it.
    stepSeconds(KXLeaderboardScreen::kAnswerTimeout - 0.5f);
    EXPECT_TRUE(screen->isBusy());
    EXPECT_EQ(screen->getNotice(), nullptr);
    stepSeconds(1.0);
    EXPECT_FALSE(screen->isBusy());
    EXPECT_FALSE(loaderUp());
    EXPECT_EQ(noticeText(screen), copyText("leaderboard_no_data_message"));
}

TEST_F(LeaderboardScreenTest, AnswersWithoutRowsEndInOneNoDataNotice) {
    struct Case {
        const char* what;
        // Sent one after another to the same screen. The case with two errors checks that a second
        // bad answer does not add a second notice.
        std::vector<std::string> answers;
    };
    std::vector<Case> cases = {
        {"two errors", {"error", "error"}},
        {"not JSON", {"no board here"}},
        {"an unknown board", {board("yearly", 3)}},
        {"no rows", {board("daily", 0)}},
    };
    // Boards of three rows, read leniently.
    for (const kxtest::CraftedAnswer& crafted : kxtest::craftedAnswers(board("daily", 3)))
        cases.push_back({crafted.what, {crafted.text}});
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        answer("");
        KXLeaderboardScreen* screen = open();
        ASSERT_NE(screen, nullptr);
        for (const std::string& text : c.answers) arrive(KXLeaderboardScreen::kDataEvent, text);
        // The notice does not come with the event but during the step that follows, so by then
        // both errors of the first case have arrived.
        EXPECT_EQ(screen->getNotice(), nullptr);
        stepSeconds(0.15);
        EXPECT_EQ(noticesOn(screen), 1u);
        EXPECT_EQ(model->getDailyLeaderBoardArray()->count(), 0u);
        EXPECT_FALSE(screen->isBusy());
        EXPECT_FALSE(loaderUp());
        // Its close button takes it away.
        ASSERT_TRUE(kxtest::pressLayoutButton(screen->getNotice(), KXNotificationPopup::kCloseButtonName));
        EXPECT_EQ(noticesOn(screen), 0u);
        // Taken off the scene so that the next case starts without this screen beside its own.
        screen->removeFromParent();
    }
}

TEST_F(LeaderboardScreenTest, ASignedOutPlayerIsOfferedTheSignInWhichRechecksAfterAFailure) {
    answer(KXLeaderboardScreen::kLoginRequired);
    KXLeaderboardScreen* screen = open();
    ASSERT_NE(screen, nullptr);
    EXPECT_EQ(noticeText(screen), copyText("leaderboard_sign_in_message"));
    KXNotificationPopup* notice = screen->getNotice();
    // This notice asks a question and is left by its own buttons, so it has no close button,
    // unlike the no-data notice.
    EXPECT_EQ(notice->getElement(KXNotificationPopup::kCloseButtonName), nullptr);
    EXPECT_FALSE(screen->isBusy());
    // No: the notice goes, the sign-in button stays.
    ASSERT_TRUE(kxtest::pressLayoutButton(notice, KXNotificationPopup::kNoButtonName));
    EXPECT_EQ(screen->getNotice(), nullptr);
    EXPECT_TRUE(visible(screen, KXLeaderboardScreen::kSignInName));

    ASSERT_TRUE(pressButton(screen, KXLeaderboardScreen::kSignInName));
    EXPECT_EQ(host().calls().count("performGameServicesLogin"), 1u);
    EXPECT_TRUE(loaderUp());
    EXPECT_TRUE(screen->isBusy());
    arrive(KXLeaderboardScreen::kSignInEvent, "false");
    // A failed sign-in does not free the screen at once: it is still busy after 1.9 seconds and
    // idle after 2.1.
    stepSeconds(1.9);
    EXPECT_TRUE(screen->isBusy());
    stepSeconds(0.2);
    EXPECT_FALSE(screen->isBusy());
    EXPECT_FALSE(loaderUp());
    // Still the one request made on opening: a failed sign-in does not ask for the board again.
    EXPECT_EQ(requests("daily"), 1u);

    // Signed in at last: the visible board is asked for again.
    answer("");
    ASSERT_TRUE(pressButton(screen, KXLeaderboardScreen::kSignInName));
    arrive(KXLeaderboardScreen::kSignInEvent, "true");
    stepSeconds(0.15);
    EXPECT_EQ(requests("daily"), 2u);
    EXPECT_TRUE(screen->isBusy());
}

TEST_F(LeaderboardScreenTest, AnEmptyBoardIsAskedForWhenItsPageShowsAndEveryPageIsReported) {
    answer(board("daily", 2));
    KXLeaderboardScreen* screen = open();
    ASSERT_NE(screen, nullptr);
    // Later requests now bring no rows, so those of the daily board can only be the two from
    // opening.
    answer("");
    screen->movedToNewPage(3);
    EXPECT_EQ(requests("social"), 1u);
    screen->movedToNewPage(0);
    // The daily board already has two rows, so returning to its page makes no second request; the
    // social board had none and was asked for.
    EXPECT_EQ(requests("daily"), 1u);
    const auto opened = publisherEvents("Leaderboard");
    // One event for opening the screen and one for each of the two moves, so indexes 1 and 2
    // belong to pages 3 and 0.
    ASSERT_EQ(opened.size(), 3u);
    EXPECT_NE(opened[1].find("\"Type_of_LB\" : \"Social\""), std::string::npos) << opened[1];
    EXPECT_NE(opened[2].find("\"Period\" : \"Today\""), std::string::npos) << opened[2];
}

TEST_F(LeaderboardScreenTest, SigningOutOnTheAchievementsScreenEmptiesTheBoards) {
    answer(board("daily", 2));
    KXLeaderboardScreen* screen = open();
    ASSERT_NE(screen, nullptr);
    struct Case {
        bool connected;
        size_t rows;
        bool signInShown;
    } cases[] = {{true, 2, false}, {false, 0, true}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.connected);
        // Set before the closing event, so that the screen finds the new sign-in state when it
        // reacts to that event.
        host().registry().setBoolean("isGPSConnected", c.connected);
        ASSERT_TRUE(pressButton(screen, KXLeaderboardScreen::kAchievementsName));
        arrive(KXLeaderboardScreen::kAchievementsClosedEvent, "");
        stepSeconds(0.15);
        EXPECT_EQ(model->getDailyLeaderBoardArray()->count(), c.rows);
        EXPECT_EQ(visible(screen, KXLeaderboardScreen::kSignInName), c.signInShown);
        EXPECT_EQ(visible(screen, KXLeaderboardScreen::kAchievementsName), !c.signInShown);
    }
    EXPECT_EQ(host().calls().count("showGplusAchievements"), 2u);
}

}  // namespace
