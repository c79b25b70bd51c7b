// The help screen: the tips of the save's met prerequisites as its rows, its
// table's place in each orientation, and its back step.
#include "Classes/Screens/Info/KXHelpScreen.h"

#include <gtest/gtest.h>

#include <cmath>
#include <string>
#include <vector>

#include "Classes/HelpDataManager/HelpDataManager.h"
#include "Classes/UserDataManager/CUserDataManager.h"
#include "KX-Common/Utilities/ScreenState.h"
#include "Screens/ScreenFixture.h"
#include "engine/EventListenerCustom.h"
#include "engine/Label.h"
#include "engine/Scene.h"
#include "engine/TableView.h"
#include "engine/TableViewCell.h"
#include "shell/ShellTest.h"
#include "support/InputHelpers.h"

namespace {

// Every test calls useSave() before it makes a screen, because the rows come from the save and the
// help catalogue installed there.
class KXHelpScreenTest : public kxtest::ShellTest {
protected:
    // A save with these flags set, read as the next launch would, and a new help catalogue.
    void useSave(const std::vector<std::string>& flags) {
        // Starts from the packaged save, so all flags that are not named keep their packaged
        // values.
        std::string text = kxtest::readFile(kxtest::resourcesDir() + "/json/userData.json");
        for (const std::string& flag : flags) {
            // The text must match the file's own spacing around the colon. For playedSlog,
            // "playedSlog" : "false" becomes "playedSlog" : "true"; a flag that is missing or
            // already true stops the set-up.
            const std::string unset = "\"" + flag + "\" : \"false\"";
            ASSERT_NE(text.find(unset), std::string::npos) << flag;
            text.replace(text.find(unset), unset.size(), "\"" + flag + "\" : \"true\"");
        }
        // The file has to be in place before the new CUserDataManager is made, as that is what
        // reads it. Both managers are handed to the shell, and nothing here deletes them.
        kxtest::writeFile(writable("userData.json"), text);
        shell->installUserDataController(new CUserDataManager());
        shell->installHelpDataController(new HelpDataManager());
    }
    // Goes depth first, taking a node before its children and the children in their order, so the
    // first text is that of the first label in the cell's tree.
    static void collectTexts(eng::Node* node, std::vector<std::string>& texts) {
        if (auto* label = dynamic_cast<eng::Label*>(node)) texts.push_back(label->getString());
        for (eng::Node* child : node->getChildren()) collectTexts(child, texts);
    }
    // The title of every row, as the table's cells show them.
    static std::vector<std::string> rowTitles(KXHelpScreen* screen) {
        std::vector<std::string> titles;
        // The screen is asked directly as the table's data source, so the rows can be read without
        // the screen being in a running scene.
        const ssize_t rows = screen->numberOfCellsInTableView(screen->getTableView());
        for (ssize_t row = 0; row < rows; ++row) {
            std::vector<std::string> texts;
            collectTexts(screen->tableCellAtIndex(screen->getTableView(), row), texts);
            // A cell without labels still adds an empty title, which keeps the list as long as the
            // table.
            titles.push_back(texts.empty() ? "" : texts.front());
        }
        return titles;
    }
};

TEST_F(KXHelpScreenTest, TheRowsAreExactlyTheTipsWhosePrerequisitesTheSaveMeets) {
    // With no flag set two tips remain, and each flag adds one. The order is not that of the
    // flags: the last case names playedConfidence first, yet "Last Man Standing" comes before
    // "Confidence".
    const struct {
        std::vector<std::string> flags;
        std::vector<std::string> titles;
    } cases[] = {
        {{}, {"Batting Basics", "Challenges and Stars"}},
        {{"playedSlog"}, {"Batting Basics", "Challenges and Stars", "Slog"}},
        {{"playedChase", "playedBowlerRating"}, {"Batting Basics", "Challenges and Stars", "Chase", "Bowler Rating"}},
        {{"playedConfidence", "playedLastManStanding", "playedTiming"},
         {"Batting Basics", "Challenges and Stars", "Last Man Standing", "Confidence", "Timing"}},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.titles.back());
        useSave(c.flags);
        KXHelpScreen* screen = KXHelpScreen::create(shell->makeScreenServices());
        ASSERT_NE(screen, nullptr);
        // The count and the rows are compared separately, so a count that is right with wrong
        // cells is still noticed.
        EXPECT_EQ(screen->getHelpTipCount(), c.titles.size());
        EXPECT_EQ(rowTitles(screen), c.titles);
    }
}

TEST_F(KXHelpScreenTest, ATipThatBecomesAvailableLaterWaitsForTheNextScreen) {
    useSave({});
    eng::Scene* scene = KXHelpScreen::createScene(shell->makeScreenServices());
    ASSERT_NE(scene, nullptr);
    auto* screen = dynamic_cast<KXHelpScreen*>(scene->getChildren().front());
    ASSERT_NE(screen, nullptr);
    // Marked after the screen was made. It must keep its two rows, while a screen made afterwards
    // ends with the new tip.
    save()->markLevelTypeAsPlayed(LEVEL_TYPE_SURVIVE);
    EXPECT_EQ(screen->numberOfCellsInTableView(screen->getTableView()), 2);
    KXHelpScreen* next = KXHelpScreen::create(shell->makeScreenServices());
    EXPECT_EQ(rowTitles(next).back(), "Survive");
    // Each screen counts as a view of the help.
    size_t views = 0;
    // Counts the logged "Viewed" events whose parameters contain "help" in its quotes, so a longer
    // word with help in it does not count. The two screens made above give two.
    for (const hostapp::CallRecord& call : host().calls().all())
        if (call.method == "logFlurryEventWithParams" && call.argument(0) == "Viewed" &&
            call.argument(1).find("\"help\"") != std::string::npos)
            ++views;
    EXPECT_EQ(views, 2u);
}

TEST_F(KXHelpScreenTest, TheTableHangsFromItsPlaceInEachOrientation) {
    useSave({});
    ScreenState* state = ScreenState::getInstance();
    KXHelpScreen* screen = KXHelpScreen::create(shell->makeScreenServices());
    ASSERT_NE(screen, nullptr);
    // The screen must be in the running scene for the later steps to move its table.
    eng::Director::getInstance()->getRunningScene()->addChild(screen);
    eng::TableView* table = screen->getTableView();
    const float panelWidth = screen->cellSizeForTable(table).width;
    EXPECT_EQ(table->getPosition(), eng::Vec2(1024.0f, 1550.0f));
    // The view reaches from the table's place down past the visible origin: with an origin at y =
    // 0 its height would be 1550, and with one at -100 it would be 1650.
    EXPECT_EQ(table->getViewSize(), eng::Size(panelWidth, std::fabs(state->getVisibleOrigin().y) + 1550.0f));

    // The state is changed before the transition is started, since the new place is worked out
    // from it.
    state->setIsLandscape(true);
    screen->startTransitionWithOrientation(true);
    // Worked out in double and narrowed once at the end, because the results are compared exactly
    // and another rounding could differ in the last digit. With a height of 2000 and an origin at
    // 0, top is 1640 and the view is 1510 high.
    const float top = static_cast<float>(static_cast<double>(state->getVisibleSize(false).height) * 0.82 +
                                         static_cast<double>(state->getVisibleOrigin().y));
    // The size changes at once, while the position is still on its way.
    EXPECT_EQ(table->getViewSize(), eng::Size(panelWidth, top - 130.0f));
    eng::Director::getInstance()->stepSeconds(0.2);
    EXPECT_NE(table->getPosition(), eng::Vec2(1024.0f, top)) << "it moves there in 0.4 s";
    // Together with the step before this makes 0.5 s, past the end of the move.
    eng::Director::getInstance()->stepSeconds(0.3);
    EXPECT_EQ(table->getPosition(), eng::Vec2(1024.0f, top));

    state->setIsLandscape(false);
    screen->startTransitionWithOrientation(true);
    eng::Director::getInstance()->stepSeconds(0.5);
    EXPECT_EQ(table->getPosition(), eng::Vec2(1024.0f, 1550.0f));
}

TEST_F(KXHelpScreenTest, BackAndTheBackKeySendTheElementsAwayAndReplaceNothing) {
    useSave({});
    eng::Scene* scene = KXHelpScreen::createScene(shell->makeScreenServices());
    eng::Director::getInstance()->replaceScene(scene);
    // Lets the elements finish coming in, so that the position noted below is the one at rest.
    eng::Director::getInstance()->stepSeconds(1.0);
    auto* screen = dynamic_cast<KXHelpScreen*>(scene->getChildren().front());
    ASSERT_NE(screen, nullptr);
    eng::Node* back = screen->getElement(KXBaseLayer::kBackButtonName);
    ASSERT_NE(back, nullptr);
    // The item inside the button's menu is what moves, so its position is compared and not the
    // menu's.
    const eng::Vec2 shown = back->getChildByName("menuitem")->getPosition();
    kxtest::releaseBackKey();
    eng::Director::getInstance()->stepSeconds(1.0);
    EXPECT_NE(back->getChildByName("menuitem")->getPosition(), shown);
    EXPECT_EQ(eng::Director::getInstance()->getRunningScene(), scene);
    // Touching a tip does nothing either.
    screen->tableCellTouched(screen->getTableView(), screen->getTableView()->cellAtIndex(0));
    // The touch was delivered directly to the table's delegate method, and the running scene must
    // still be the same one.
    EXPECT_EQ(eng::Director::getInstance()->getRunningScene(), scene);
}

}  // namespace
