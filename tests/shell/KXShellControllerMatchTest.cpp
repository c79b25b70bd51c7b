// A challenge or the endless partnership launched from the shell, and the
// plays counted on restart.
#include "Classes/Screens/Narratives/KXLevelNarrativeScreen.h"
#include "Classes/Screens/Start/KXShellScene.h"
#include "Classes/Screens/Tutorial/TutorialScreen.h"
#include "Classes/Screens/UIOverlay.h"
#include "Classes/Screens/UIOverlaysManager.h"
#include "Classes/UserDataManager/CLevelInfo.h"
#include "KX-Common/DataModels/MatchStartData.h"
#include "KX-Engine/Classes/KX-Engine/GameState/Singletons/Match.h"
#include "Screens/ScreenFixture.h"
#include "engine/EventListenerCustom.h"
#include "engine/Layer.h"
#include "engine/Scene.h"
#include "shell/ShellTest.h"

namespace {

using kxtest::ShellTest;

// Launches matches through the shell controller and checks what each launch leaves behind in the
// save, on the overlay stack, in the scene and in the log. The fixture listens for the start
// notification and copies fields out of the record it carries, so a test calls the shell and then
// reads the counter and the copies. This relies on the event being dispatched inside the call,
// since the checks follow with no frame stepped. Whatever a launch reads, such as the selected
// level or the balance, is set up before it.
class KXShellControllerMatchTest : public ShellTest {
protected:
    void SetUp() override {
        ShellTest::SetUp();
        _listener = eng::Director::getInstance()->getEventDispatcher()->addCustomEventListener(
            "startMatchNotification",
            [this](eng::EventCustom* event) {
                // The event carries its data untyped, so this cast holds only while the sender of
                // this notification passes a MatchStartData.
                auto* start = static_cast<MatchStartData*>(event->getUserData());
                ++starts;
                unlockedInRecord = start->getUnlockedChallenges();
                overlaysInRecord = start->getUIOverlaysManager();
                // Kept as a function object so that a test can call the deduction itself after the
                // dispatch has returned.
                deductInRecord = start->getDeductUserCurrencyFunctor();
            },
            2);
    }
    void TearDown() override {
        // The callback captures this fixture, so it has to leave the dispatcher before the fixture
        // is destroyed; otherwise a later start would write into a dead object.
        eng::Director::getInstance()->getEventDispatcher()->removeEventListener(_listener);
        ShellTest::TearDown();
    }

    // Googletest builds a new fixture for each test, so the count covers one test's starts only.
    int starts = 0;
    unsigned unlockedInRecord = 0;
    UIOverlayStack* overlaysInRecord = nullptr;
    std::function<bool(unsigned)> deductInRecord;

private:
    eng::EventListenerCustom* _listener = nullptr;
};

TEST_F(KXShellControllerMatchTest, TheFirstPlayMakesTheLevelsRecordAndEveryStartOrRestartCountsAPlay) {
    levelManager()->setSelectedChallenge("1");
    // No record may exist yet, or the count of 1 below would not show that the start created it.
    ASSERT_EQ(save()->getLevelInfoObject("1"), nullptr);
    shell->startChallengeMatch();
    ASSERT_EQ(starts, 1);
    CLevelInfo* record = save()->getLevelInfoObject("1");
    ASSERT_NE(record, nullptr);
    // The play is counted when the match starts, not when it ends: one play stands beside a best
    // and stars that are still zero.
    EXPECT_EQ(record->getPlayedCount(), 1u);
    EXPECT_EQ(record->getPersonalBest(), 0u);
    EXPECT_EQ(record->getStarsEarned(), 0u);
    EXPECT_EQ(unlockedInRecord, save()->getUnlockedChallengesCount());
    EXPECT_EQ(overlaysInRecord, shell->getUIOverlaysManager());
    EXPECT_TRUE(shell->isGamePlayPauseEnabled());
    EXPECT_FALSE(shell->isDataSyncingEnabled());

    // The start record's deduction is the shell's: a short balance refuses.
    ASSERT_TRUE(deductInRecord);
    save()->setUserDollarAmount(100);
    // A refusal must leave the balance alone: from 100, asking for 150 returns false, and the next
    // call can still take the full 100 down to 0.
    EXPECT_FALSE(deductInRecord(150));
    EXPECT_TRUE(deductInRecord(100));
    EXPECT_EQ(balance(), 0u);

    // A restart counts without a new start call: 1 becomes 2 here, and the full start after it
    // makes 3.
    shell->dispatchMatchRestartEvent();
    EXPECT_EQ(save()->getLevelInfoObject("1")->getPlayedCount(), 2u);
    shell->startChallengeMatch();
    EXPECT_EQ(save()->getLevelInfoObject("1")->getPlayedCount(), 3u);
}

TEST_F(KXShellControllerMatchTest, StartingClosesOnlyTheOverlaysAboveTheHomeScreen) {
    UIOverlaysManager* overlays = shell->getUIOverlaysManager();
    eng::Array* stack = overlays->getOverLayArray();
    auto push = [overlays](const char* layout) {
        UIOverlay* overlay = kxtest::LayoutScreen::create(layout, ScreenContext{});
        // The pushed overlay becomes the top of the stack, so the order of the push calls is the
        // order of the indexes checked below.
        overlays->overlayNeedsDisplay(overlay, false, false);
        return overlay;
    };
    // No home screen on the stack: nothing is closed.
    push("settings");
    levelManager()->setSelectedChallenge("1");
    shell->startChallengeMatch();
    EXPECT_EQ(stack->count(), 1u);

    overlays->closeAllOverlays();
    UIOverlay* below = push("credits");
    UIOverlay* home = push("main_menu_screen");
    UIOverlay* above = push("settings");
    push("daily_bonus_popup");
    shell->startChallengeMatch();
    // Four overlays went in: credits, home, settings and the bonus popup. The two above home are
    // closed, while credits survives because it lies below.
    ASSERT_EQ(stack->count(), 2u);
    EXPECT_EQ(stack->getObjectAtIndex(0), below);
    EXPECT_EQ(stack->getObjectAtIndex(1), home);
    EXPECT_EQ(above->getParent(), nullptr);
    overlays->closeAllOverlays();
}

TEST_F(KXShellControllerMatchTest, ThePartnershipCountsItselfAndTheNarrativeStepNeedsTheShellLayer) {
    // The counter is compared with its value before the call, so the test does not depend on what
    // the save starts with.
    const unsigned before = save()->getPartnershipsPlayed();
    shell->startInfiniteMatch();
    EXPECT_EQ(save()->getPartnershipsPlayed(), before + 1);
    EXPECT_EQ(levelManager()->getSelectedChallengeModel()->getLevelId(), "INFINITE");
    EXPECT_EQ(starts, 1);

    // A running scene without the shell's layer is left alone, and the match still starts.
    eng::Scene* bare = eng::Scene::create();
    eng::Director::getInstance()->replaceScene(bare);
    // The replacement scene takes over on the next frame; without this step the shell would still
    // find its own scene running.
    eng::Director::getInstance()->stepFrame();
    logs->clear();
    shell->showLevelNarrativePopupsAndStartMatch();
    // One start came from the partnership and one from this call, so the logged refusal did not
    // hold the match back.
    EXPECT_EQ(starts, 2);
    EXPECT_TRUE(logs->contains("the running scene has no shell layer")) << "the refusal is logged";
}

TEST_F(KXShellControllerMatchTest, AStartFromTheShellSceneTakesTheTagTwoChildOffItsLayerAndLogsNothing) {
    eng::Scene* shellScene = eng::Director::getInstance()->getRunningScene();
    eng::Node* layer = shellScene->getChildByName(KXShellScene::kLayerName);
    ASSERT_NE(layer, nullptr) << "the launch ends on the shell scene";
    eng::Node* tagged = eng::Node::create();
    // Leaving the layer drops the parent's reference. This extra one keeps the node alive for the
    // parent check below and is paired with the release at the end.
    tagged->retain();
    // The last argument is the tag and the one before it the z-order; both nodes share the order
    // 0, so only the tag tells them apart.
    layer->addChild(tagged, 0, 2);
    eng::Node* other = eng::Node::create();
    layer->addChild(other, 0, 3);
    levelManager()->setSelectedChallenge("1");
    logs->clear();
    // Searches the log for the method's name, so a message that carries it fails the test and
    // prints the line.
    auto quiet = [this] {
        for (const std::string& line : logs->lines())
            EXPECT_EQ(line.find("showLevelNarrativePopupsAndStartMatch"), std::string::npos) << line;
    };

    shell->startChallengeMatch();
    EXPECT_EQ(starts, 1);
    EXPECT_EQ(tagged->getParent(), nullptr);
    EXPECT_EQ(other->getParent(), layer);
    quiet();
    // With nothing of tag 2 left the next start is as quiet.
    shell->startInfiniteMatch();
    EXPECT_EQ(starts, 2);
    quiet();
    tagged->release();
}

TEST_F(KXShellControllerMatchTest, AChallengeStartsAtOnceWithNoNarrativeBeforeItsMatch) {
    levelManager()->setSelectedChallenge("11");
    CLevelData* level = levelManager()->getSelectedChallengeModel();
    ASSERT_NE(level, nullptr);
    // With a zero mask the absence of a narrative would prove nothing, so the level must list
    // some.
    ASSERT_NE(level->getNarrativeMask(), 0u) << "even a level whose record lists narratives";
    level->setUnlockFlagOfLevel();
    eng::Scene* shellScene = eng::Director::getInstance()->getRunningScene();

    shell->startChallengeMatch();
    EXPECT_EQ(starts, 1);
    EXPECT_EQ(shell->getLevelNarrativeManager(), nullptr);
    for (eng::Node* child : shellScene->getChildren()) EXPECT_EQ(dynamic_cast<KXLevelNarrativeScreen*>(child), nullptr);
    // Zero listeners means that no start is left waiting for popups to be dismissed.
    EXPECT_EQ(eng::Director::getInstance()->getEventDispatcher()->listenerCount("allPopupsDismissed"), 0u);
    EXPECT_FALSE(save()->isLevelTypePlayed(LEVEL_TYPE_SIX_DERBY)) << "no narrative was seen";
}

}  // namespace

TEST_F(KXShellControllerMatchTest, NoMatchStartsWhileTheTutorialsMatchIsUnderWay) {
    // The tutorial scene has to be running before the shell is asked for anything, hence the frame
    // stepped after the swap.
    eng::Director::getInstance()->replaceScene(TutorialScreen::create(KXShellController::getInstance()));
    eng::Director::getInstance()->stepFrame();
    Match* match = Match::getInstance();
    ASSERT_TRUE(match->getIsTutorialMode());
    MatchStartData* tutorials = match->getMatchStartData();
    ASSERT_NE(tutorials, nullptr);
    ASSERT_EQ(starts, 1);  // the tutorial's own start

    levelManager()->setSelectedChallenge("1");
    const unsigned partnerships = save()->getPartnershipsPlayed();
    // Each of the three entry points is tried, the bare dispatch included, because a guard in only
    // one of them would let the others through.
    shell->startChallengeMatch();
    shell->startInfiniteMatch();
    shell->dispatchMatchStartEvent();
    // Nothing counted, nothing sent: the tutorial's scene keeps playing from its own record.
    EXPECT_EQ(starts, 1);
    // Compares the pointer, not the contents: even an equal record put in its place would fail.
    EXPECT_EQ(match->getMatchStartData(), tutorials);
    EXPECT_EQ(save()->getLevelInfoObject("1"), nullptr);
    EXPECT_EQ(save()->getPartnershipsPlayed(), partnerships);
}
