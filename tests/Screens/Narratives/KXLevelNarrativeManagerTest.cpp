// The explanations before a challenge: the queue a mask makes, one popup at a
// time, the seen marks, the end event, the objective of each level type, the
// narratives still to show for a save, and a popup that cannot be built.
#include "Classes/Screens/Narratives/KXLevelNarrativeManager.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "Classes/LevelManager/CLevelData.h"
#include "Classes/Screens/KXScreensManager.h"
#include "Classes/Screens/Narratives/KXLevelNarrativeScreen.h"
#include "Classes/UserDataManager/CUserData.h"
#include "KX-Common/KXCommonController.h"
#include "KX-Common/Utilities/support.h"
#include "Screens/ScreenFixture.h"
#include "engine/DataTree.h"
#include "engine/EventCustom.h"
#include "engine/EventListenerCustom.h"
#include "engine/EventListenerTouch.h"
#include "engine/Label.h"
#include "engine/Layer.h"
#include "engine/Scene.h"
#include "engine/String.h"
#include "engine/internal/InputInjector.h"
#include "shell/ShellTest.h"

namespace {

// Drives the explanation popups by pressing their buttons, then reads the scene, the save, the log
// and the listener counts. A mask given to the manager becomes a queue whose first popup goes on
// the running scene. Each press sends a dismissal, on which the manager marks that popup as seen
// in the save and shows the next; after the last it sends an end event carrying its own pointer.
// An objective popup takes its content from the selected challenge, so select() has to come before
// it is made.
class KXLevelNarrativeManagerTest : public kxtest::ShellTest {
protected:
    void TearDown() override {
        // The callbacks refer to local variables of the test body, which are gone by now. They are
        // removed before the base class tears down, since an event sent during that would still
        // call them.
        for (eng::EventListenerCustom* listener : listeners)
            eng::Director::getInstance()->getEventDispatcher()->removeEventListener(listener);
        ShellTest::TearDown();
    }

    static eng::Scene* running() { return eng::Director::getInstance()->getRunningScene(); }
    // Looks at the direct children of the running scene, which is where the manager puts its
    // popups, and keeps their order.
    static std::vector<KXLevelNarrativeScreen*> popupsOnScene() {
        std::vector<KXLevelNarrativeScreen*> found;
        for (eng::Node* child : running()->getChildren())
            if (auto* popup = dynamic_cast<KXLevelNarrativeScreen*>(child)) found.push_back(popup);
        return found;
    }
    static std::string copy(const std::string& id) {
        return KXCommonController::getInstance()->getTextFromCopyData(id.c_str());
    }
    // Listeners of a test go through here so that TearDown knows them. One added directly to the
    // dispatcher would outlive the variables its callback refers to.
    void listen(const char* name, std::function<void(eng::EventCustom*)> callback) {
        listeners.push_back(eng::Director::getInstance()->getEventDispatcher()->addCustomEventListener(name, callback));
    }
    // A failing ASSERT leaves only this helper: the calling test is marked as failed but runs on.
    void select(const std::string& levelId) {
        levelManager()->setSelectedChallenge(levelId);
        ASSERT_NE(levelManager()->getSelectedChallengeModel(), nullptr);
    }
    // A layout document whose narrative card has no button, found before the packaged one.
    void useNarrativeLayoutWithoutButton() {
        // Starts from the document in use and changes one entry, so the other screens keep their
        // layout.
        eng::Dictionary* document = parseJSONFileAsDict(KXScreensManager::kLayoutFile, "");
        ASSERT_NE(document, nullptr);
        for (eng::Ref* object : *document->get<eng::Array>("screens")) {
            auto* entry = static_cast<eng::Dictionary*>(object);
            if (entry->textForKey("screen") != KXNarrativeCard::kLayoutName) continue;
            auto* assets = entry->get<eng::Array>("assets");
            // Runs from the end because a removal shifts the entries behind it. With three assets
            // the indexes are 2, 1 and 0, and with none the body is not entered.
            for (size_t i = assets->count(); i-- > 0;)
                if (assets->at<eng::Dictionary>(i)->textForKey("name") == KXNarrativeCard::kButtonName)
                    assets->removeObjectAtIndex(i);
        }
        const std::string folder = writable("layout/");
        eng::FileUtils::getInstance()->createDirectory(folder);
        kxtest::writeFile(folder + KXScreensManager::kLayoutFile, getJsonStringForData(document));
        std::vector<std::string> paths = eng::FileUtils::getInstance()->getSearchPaths();
        // The first folder that has the file wins, so the changed copy has to stand before the
        // packaged one.
        paths.insert(paths.begin(), folder);
        eng::FileUtils::getInstance()->setSearchPaths(paths);
        // Makes the screens manager read its layout again; a document it had already loaded would
        // otherwise stay in use.
        KXScreensManager::resetForTests();
    }

    // Filled by listen() and gone through by TearDown.
    std::vector<eng::EventListenerCustom*> listeners;
};

TEST_F(KXLevelNarrativeManagerTest, AMaskQueuesItsPopupsInOrderOneAtATimeAndMarksEachAsSeen) {
    select("2");  // survive
    struct Case {
        // Each bit asks for one popup: 1 the objective, 2 the bowler rating, 4 the flair, 8 the
        // confidence. So 6 is 2 + 4, rating then flair, and 9 is 1 + 8, objective then confidence.
        uint8_t mask;
        std::vector<popup_type> types;
        // The tag belongs to the kind of popup, not to its place in the queue: mask 6 gives tags 2
        // and 3, not 1 and 2.
        std::vector<int> tags;
    };
    const std::vector<Case> cases = {
        {15,
         {POPUP_TYPE_LEVEL_OBJECTIVE, POPUP_TYPE_BOWLER_RATING, POPUP_TYPE_BATSMAN_FLAIR,
          POPUP_TYPE_BATSMAN_CONFIDENCE},
         {1, 2, 3, 4}},
        {6, {POPUP_TYPE_BOWLER_RATING, POPUP_TYPE_BATSMAN_FLAIR}, {2, 3}},
        {9, {POPUP_TYPE_LEVEL_OBJECTIVE, POPUP_TYPE_BATSMAN_CONFIDENCE}, {1, 4}},
    };
    // Keeps the pointer that each end event carries, so one comparison checks both how often the
    // event came and which manager sent it.
    std::vector<void*> ends;
    listen(KXLevelNarrativeManager::kAllDismissedEvent,
           [&ends](eng::EventCustom* event) { ends.push_back(event->getUserData()); });
    for (const Case& c : cases) {
        SCOPED_TRACE(static_cast<int>(c.mask));
        ends.clear();
        KXLevelNarrativeManager* manager = KXLevelNarrativeManager::create(c.mask, narrativeSources());
        ASSERT_NE(manager, nullptr);
        // Keeps the manager alive while its popups are pressed and until its address has been
        // compared; the release() at the end of the case matches it.
        manager->retain();
        for (size_t shown = 0; shown < c.types.size(); ++shown) {
            // Read anew in each round, because a press replaces the popup on the scene. Finding
            // exactly one shows that the next waits for the dismissal of the one before.
            const std::vector<KXLevelNarrativeScreen*> popups = popupsOnScene();
            ASSERT_EQ(popups.size(), 1u);
            EXPECT_EQ(popups[0]->getPopupType(), c.types[shown]);
            EXPECT_EQ(popups[0]->getTag(), c.tags[shown]);
            EXPECT_EQ(popups[0]->getLocalZOrder(), KXLevelNarrativeManager::kPopupZOrder);
            // While a popup is still showing, the end event must not have been sent.
            EXPECT_TRUE(ends.empty());
            ASSERT_TRUE(kxtest::pressLayoutButton(popups[0], KXNarrativeCard::kButtonName));
        }
        EXPECT_TRUE(popupsOnScene().empty());
        EXPECT_EQ(ends, std::vector<void*>{manager});
        manager->release();
    }
    // The marks gather in one save over the three cases, so they are checked once after the loop.
    // The objective is marked under the level type of the selected challenge, the other popups
    // each under a mark of their own.
    EXPECT_TRUE(save()->isLevelTypePlayed(LEVEL_TYPE_SURVIVE));
    EXPECT_TRUE(save()->isBowlerRatingPopupViewed());
    EXPECT_TRUE(save()->isBatsmanFlairPopupViewed());
    EXPECT_TRUE(save()->isBatsmanConfidencePopupViewed());
    // Runs a frame before counting; by then the three released managers must have given up their
    // dismissal listeners.
    eng::Director::getInstance()->stepFrame();
    EXPECT_EQ(
        eng::Director::getInstance()->getEventDispatcher()->listenerCount(KXLevelNarrativeScreen::kDismissedEvent), 0u);
}

TEST_F(KXLevelNarrativeManagerTest, AnEmptyMaskMakesNoManagerAndLeavesNoListener) {
    // With nothing to show there is no manager, so a caller has to take null as nothing to wait
    // for.
    EXPECT_EQ(KXLevelNarrativeManager::create(0, narrativeSources()), nullptr);
    EXPECT_EQ(
        eng::Director::getInstance()->getEventDispatcher()->listenerCount(KXLevelNarrativeScreen::kDismissedEvent), 0u);
}

TEST_F(KXLevelNarrativeManagerTest, TheObjectiveShowsTheLevelTypesIconAndTextAndNoneForTheTypesWithout) {
    struct Case {
        level_type type;
        // One stem gives both names: "six_derby" leads to ICON_Narrative_six_derby.png and to the
        // text id narrative_six_derby. The infinite partnership shares the stem of the slog.
        const char* stem;  // "" for none
    };
    const Case cases[] = {
        {LEVEL_TYPE_INFINITE_PARTNERSHIP, "slog"},
        {LEVEL_TYPE_SLOG, "slog"},
        {LEVEL_TYPE_CONSECUTIVE_BOUNDARIES, "consecutive_boundaries"},
        {LEVEL_TYPE_SIX_DERBY, "six_derby"},
        {LEVEL_TYPE_LAST_MAN_STANDING, "last_man_standing"},
        {LEVEL_TYPE_TUTORIAL, ""},
        {LEVEL_TYPE_WORLD_DOMINATION, ""},
        {LEVEL_TYPE_INDIVIDUAL_SLOG_EITHER, ""},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.type);
        const std::string stem = c.stem;
        EXPECT_EQ(KXLevelNarrativeScreen::iconFor(POPUP_TYPE_LEVEL_OBJECTIVE, c.type),
                  stem.empty() ? "" : "ICON_Narrative_" + stem + ".png");
        EXPECT_EQ(KXLevelNarrativeScreen::textIdFor(POPUP_TYPE_LEVEL_OBJECTIVE, c.type),
                  stem.empty() ? "" : "narrative_" + stem);
        // The other popups do not depend on the level.
        EXPECT_EQ(KXLevelNarrativeScreen::iconFor(POPUP_TYPE_BATSMAN_FLAIR, c.type), "ICON_Narrative_Flair.png");
        EXPECT_EQ(KXLevelNarrativeScreen::textIdFor(POPUP_TYPE_BATSMAN_CONFIDENCE, c.type), "narrative_confidence");
    }

    select("3");  // boundaries
    // Made without a manager. The popup finds the level type through its sources, from the
    // challenge selected just before.
    KXLevelNarrativeScreen* popup = KXLevelNarrativeScreen::create(POPUP_TYPE_LEVEL_OBJECTIVE, narrativeSources());
    ASSERT_NE(popup, nullptr);
    ASSERT_NE(popup->getBodyLabel(), nullptr);
    EXPECT_EQ(popup->getBodyLabel()->getString(), copy("narrative_boundaries"));
    EXPECT_NE(popup->getIconPicture().find("ICON_Narrative_boundaries.png"), std::string::npos);
    EXPECT_NE(popup->getAvatarPicture().find("AVATAR_M_Narrative.png"), std::string::npos);
    ASSERT_NE(popup->getButtonLabel(), nullptr);
    EXPECT_EQ(popup->getButtonLabel()->getString(), copy("but_got_it"));
    // The avatar is chosen when a popup is made, so the change shows in the next one created.
    save()->toggleAvatarGender();
    popup = KXLevelNarrativeScreen::create(POPUP_TYPE_BOWLER_RATING, narrativeSources());
    ASSERT_NE(popup, nullptr);
    EXPECT_NE(popup->getAvatarPicture().find("AVATAR_F_Narrative.png"), std::string::npos);
    EXPECT_EQ(popup->getBodyLabel()->getString(), copy("narrative_bowler_rating"));

    // World domination has no objective: the lines are logged and the popup still works.
    select("15");
    popup = KXLevelNarrativeScreen::create(POPUP_TYPE_LEVEL_OBJECTIVE, narrativeSources());
    ASSERT_NE(popup, nullptr);
    EXPECT_TRUE(logs->contains("FATAL ERROR: strNarrativePopupIcon can not be an empty string"));
    EXPECT_TRUE(logs->contains("FATAL ERROR: strNarrativePopupText can not be an empty string"));
    EXPECT_EQ(popup->getBodyLabel()->getString(), "");
    int dismissals = 0;
    // The test puts this popup on no scene and under no manager, yet its button must still send
    // one dismissal.
    listen(KXLevelNarrativeScreen::kDismissedEvent, [&dismissals](eng::EventCustom*) { ++dismissals; });
    ASSERT_TRUE(kxtest::pressLayoutButton(popup, KXNarrativeCard::kButtonName));
    EXPECT_EQ(dismissals, 1);
}

TEST_F(KXLevelNarrativeManagerTest, ATouchOutsideThePopupsButtonDoesNothingAndReachesNothingBelow) {
    select("2");
    int below = 0;
    eng::Layer* probe = eng::Layer::create();
    // The probe lies at z-order 1, beneath the popup, and counts the touches that get past it.
    running()->addChild(probe, 1);
    auto* touch = eng::EventListenerTouch::create();
    touch->onTouchBegan = [&below](eng::Touch*, eng::Event*) {
        ++below;
        return true;
    };
    eng::Director::getInstance()->getEventDispatcher()->addEventListenerWithSceneGraphPriority(touch, probe);
    KXLevelNarrativeManager* manager =
        KXLevelNarrativeManager::create(KXLevelNarrativeManager::kLevelObjective, narrativeSources());
    ASSERT_NE(manager, nullptr);
    manager->retain();
    // A point away from the button. The popup has to swallow the touch and also stay open, hence
    // the check that one popup is still there.
    eng::InputInjector::getInstance()->tap(eng::Vec2(20.0f, 20.0f));
    EXPECT_EQ(below, 0);
    ASSERT_EQ(popupsOnScene().size(), 1u);
    ASSERT_TRUE(kxtest::pressLayoutButton(popupsOnScene()[0], KXNarrativeCard::kButtonName));
    // The same point as before. That the probe counts it now shows that the earlier zero was due
    // to the popup and not to a point the probe cannot receive.
    eng::InputInjector::getInstance()->tap(eng::Vec2(20.0f, 20.0f));
    EXPECT_EQ(below, 1) << "with the popup gone the touch reaches the layer";
    manager->release();
}

TEST_F(KXLevelNarrativeManagerTest, TheNarrativesToShowAreThoseAskedForThatTheSaveHasNotSeen) {
    struct Case {
        uint8_t asked;
        std::vector<const char*> seen;
        // What was asked for, less the bits already seen. Asking for 12, which is 4 + 8, with the
        // flair seen leaves 8; asking for 3 with the six derby objective seen leaves 2.
        uint8_t shown;
    };
    const Case cases[] = {
        {3, {}, 3},
        {3, {"playedSixDerby"}, 2},
        {3, {"playedSlog"}, 3},  // another level type's objective
        {3, {"playedBowlerRating"}, 1},
        {12, {"playedFlair"}, 8},
        {15, {"playedSixDerby", "playedBowlerRating", "playedFlair", "playedConfidence"}, 0},
        {0, {"playedConfidence"}, 0},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(static_cast<int>(c.asked));
        // A minimal save built by hand: empty levels and items, plus a "true" text under each key
        // that counts as seen.
        eng::Dictionary* record = eng::Dictionary::create();
        record->setObject(eng::Array::create(), "levels");
        record->setObject(eng::Array::create(), "items");
        for (const char* key : c.seen) record->setObject(eng::String::create("true"), key);
        CUserData* seen = CUserData::create(record);
        ASSERT_NE(seen, nullptr);
        EXPECT_EQ(KXLevelNarrativeManager::narrativesToShow(c.asked, LEVEL_TYPE_SIX_DERBY, seen), c.shown);
    }
    // Without a save nothing counts as seen, so the mask comes back unchanged: 5 stays 5.
    EXPECT_EQ(KXLevelNarrativeManager::narrativesToShow(5, LEVEL_TYPE_SIX_DERBY, nullptr), 5);
}

TEST_F(KXLevelNarrativeManagerTest, OfTwoPopupsTheOneThatBuildsShowsAloneAndTheOneThatCannotIsLeftOut) {
    select("2");
    // The layout loses its button once the first popup is made, so the second cannot be built.
    bool switched = false;
    // This event arrives while create() is still making the queue, after the first popup and
    // before the second. The flag lets the layout be replaced once, however often the event is
    // sent.
    listen("shellScreenHop", [this, &switched](eng::EventCustom*) {
        if (switched) return;
        switched = true;
        useNarrativeLayoutWithoutButton();
    });
    std::vector<void*> ends;
    listen(KXLevelNarrativeManager::kAllDismissedEvent,
           [&ends](eng::EventCustom* event) { ends.push_back(event->getUserData()); });
    KXLevelNarrativeManager* manager = KXLevelNarrativeManager::create(
        KXLevelNarrativeManager::kBowlerRating | KXLevelNarrativeManager::kBatsmanFlair, narrativeSources());
    ASSERT_NE(manager, nullptr);
    manager->retain();
    // The number in the log is the popup's type, not its tag: the flair popup has type 2 but tag
    // 3.
    EXPECT_TRUE(logs->contains("could not build the narrative popup of type 2"));
    // The popup that failed takes no place in the queue, so the end event follows the first press.
    ASSERT_EQ(manager->getPopupQueue()->count(), 1u);
    std::vector<KXLevelNarrativeScreen*> popups = popupsOnScene();
    ASSERT_EQ(popups.size(), 1u);
    EXPECT_EQ(popups[0]->getPopupType(), POPUP_TYPE_BOWLER_RATING);
    EXPECT_EQ(popups[0]->getTag(), 2);
    ASSERT_TRUE(kxtest::pressLayoutButton(popups[0], KXNarrativeCard::kButtonName));
    EXPECT_TRUE(popupsOnScene().empty());
    EXPECT_EQ(ends, std::vector<void*>{manager});
    EXPECT_TRUE(save()->isBowlerRatingPopupViewed());
    EXPECT_FALSE(save()->isBatsmanFlairPopupViewed()) << "the popup left out was never seen";
    manager->release();
}

TEST_F(KXLevelNarrativeManagerTest, ADismissalWithoutASaveStopsTheQueue) {
    select("2");
    int ends = 0;
    listen(KXLevelNarrativeManager::kAllDismissedEvent, [&ends](eng::EventCustom*) { ++ends; });
    KXLevelNarrativeManager* manager = KXLevelNarrativeManager::create(
        KXLevelNarrativeManager::kBowlerRating | KXLevelNarrativeManager::kBatsmanFlair, narrativeSources());
    ASSERT_NE(manager, nullptr);
    manager->retain();
    // The save goes away only after the manager has built its queue, so the failure happens at the
    // dismissal and not at creation.
    shell->installUserDataController(nullptr);
    ASSERT_EQ(popupsOnScene().size(), 1u);
    ASSERT_TRUE(kxtest::pressLayoutButton(popupsOnScene()[0], KXNarrativeCard::kButtonName));
    EXPECT_TRUE(logs->contains("failed to get a reference of the user data from the ShellController."));
    EXPECT_TRUE(popupsOnScene().empty()) << "the dismissed popup is gone and the next is not shown";
    // The queue stops without the end event, so a listener waiting for it is not called.
    EXPECT_EQ(ends, 0);
    manager->release();
}

TEST_F(KXLevelNarrativeManagerTest, APopupThatCannotBeBuiltIsLeftOutAndTheMatchStartsAtOnce) {
    useNarrativeLayoutWithoutButton();
    EXPECT_EQ(KXLevelNarrativeScreen::create(POPUP_TYPE_BOWLER_RATING, narrativeSources()), nullptr);
    EXPECT_TRUE(logs->contains("the card cannot be shown"));
    // When no popup of the mask can be built the result is the same as for an empty mask: no
    // manager, and no dismissal listener left behind.
    EXPECT_EQ(KXLevelNarrativeManager::create(3, narrativeSources()), nullptr);
    EXPECT_EQ(
        eng::Director::getInstance()->getEventDispatcher()->listenerCount(KXLevelNarrativeScreen::kDismissedEvent), 0u);

    // Through the shell: a challenge asking for two narratives starts at once, waiting for none.
    int starts = 0;
    listen("startMatchNotification", [&starts](eng::EventCustom*) { ++starts; });
    select("11");
    // Unlocks the challenge before the shell is asked to start it.
    levelManager()->getSelectedChallengeModel()->setUnlockFlagOfLevel();
    shell->startChallengeMatch();
    // One start without a button press: with no manager to wait for, the shell goes straight on to
    // the match.
    EXPECT_EQ(starts, 1);
    EXPECT_EQ(shell->getLevelNarrativeManager(), nullptr);
    // The shell must not be left listening for an end event that no manager will send.
    EXPECT_EQ(
        eng::Director::getInstance()->getEventDispatcher()->listenerCount(KXLevelNarrativeManager::kAllDismissedEvent),
        0u);
    EXPECT_TRUE(popupsOnScene().empty());
}

}  // namespace
