// The challenge pre-game popup: what it shows of a level, and what play and
// back log and send.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "Classes/Screens/Challenge/KXChallengePreGameScreen.h"
#include "KX-Common/Analytics/KXFlurryWrapper.h"
#include "Screens/Challenge/ChallengeLevels.h"
#include "Screens/HostScreenFixture.h"
#include "engine/DataTree.h"
#include "engine/Director.h"
#include "engine/EventDispatcher.h"
#include "engine/EventListenerCustom.h"
#include "engine/Label.h"
#include "engine/Random.h"
#include "engine/Scene.h"

namespace {

using kxtest::ChallengeLevels;
using kxtest::pictureOf;

class ChallengePreGameScreenTest : public kxtest::HostScreenFixture {
protected:
    // Gives null when no popup was made. The logging hook is set once the screen exists, so events
    // logged during opening are not collected.
    KXChallengePreGameScreen* open(CLevelData* level) {
        auto* screen = dynamic_cast<KXChallengePreGameScreen*>(
            openScreen(SCREEN_LEVEL_PRE_GAME, ChallengePreGameArguments{level}));
        if (screen) {
            screen->restorePreviousState();
            // An event with parameters is stored as its name, a space and its level_complete text,
            // for example "Challenge_slog_Close(Back) 0"; one without parameters is stored as the
            // bare name.
            screen->setFuncLogFlurryEvent([this](const std::string& name, eng::Dictionary* parameters, bool) {
                logged.push_back(name + (parameters ? " " + parameters->textForKey("level_complete") : std::string()));
            });
        }
        return screen;
    }
    static std::string textOf(KXBaseLayer* screen, const char* name) {
        auto* label = dynamic_cast<eng::Label*>(screen->getElement(name));
        return label ? label->getString() : "<none>";
    }
    static std::string bestOf(KXChallengePreGameScreen* screen) {
        eng::Node* header = screen->getElement(KXChallengePreGameScreen::kHeaderName);
        auto* best = header
                         ? dynamic_cast<eng::Label*>(header->getChildByName(KXChallengePreGameScreen::kBestLabelName))
                         : nullptr;
        return best ? best->getString() : "<none>";
    }

    // Grows over all the popups a test opens, which lets one test compare the events of several
    // visits in order.
    std::vector<std::string> logged;
};

TEST_F(ChallengePreGameScreenTest, APersonalBestIsAPlaceOnlyInLastManStanding) {
    // 11 is listed because its last digit alone would suggest "11st". Outside last man standing
    // the number stays bare: 57 runs are "57", not "57th".
    struct Case {
        level_type type;
        int best;
        const char* shown;
    } cases[] = {
        {LEVEL_TYPE_LAST_MAN_STANDING, 1, "1st"},
        {LEVEL_TYPE_LAST_MAN_STANDING, 2, "2nd"},
        {LEVEL_TYPE_LAST_MAN_STANDING, 3, "3rd"},
        {LEVEL_TYPE_LAST_MAN_STANDING, 4, "4th"},
        {LEVEL_TYPE_LAST_MAN_STANDING, 11, "11th"},
        {LEVEL_TYPE_SLOG, 57, "57"},
        {LEVEL_TYPE_SLOG, 0, "0"},
    };
    for (const Case& c : cases)
        EXPECT_EQ(KXChallengePreGameScreen::personalBestText(c.type, c.best), c.shown) << c.type << " " << c.best;
}

TEST_F(ChallengePreGameScreenTest, ThePopupShowsTheLevelsHeaderDetailsStumpsBestAndAnAvatar) {
    // Level 14 is the highest one used below, so fourteen levels are loaded, all unlocked.
    ChallengeLevels levels(14, 14);
    // randomBit is the scripted draw that picks the avatar: 1 gives the Tavin picture, 0 the Orsel
    // one. With a best of 2, level 14 reads "2nd" because it is a last man standing level.
    struct Case {
        unsigned level;
        unsigned stars, best;
        uint32_t randomBit;
        const char* header;
        const char* stumps;
        const char* best_;
        const char* avatar;
    } cases[] = {
        {1, 0, 57, 1, "PANEL_PreGame_Header_Slog.png", "", "57", "AVATAR_Tavin_Narrative.png"},
        {4, 3, 0, 0, "PANEL_PreGame_Header_Chase.png", "ICON_Stump_Large-3.png", "0", "AVATAR_Orsel_Narrative.png"},
        // No header of its own: the layout's stays.
        {14, 1, 2, 0, "PANEL_PreGame_Header_Boundaries.png", "ICON_Stump_Large-1.png", "2nd",
         "AVATAR_Orsel_Narrative.png"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.level);
        CLevelData* level = levels.level(c.level);
        ASSERT_NE(level, nullptr);
        // Stars and best are set before the popup opens, since it takes its contents from the
        // level while it is being built.
        level->updateStarsEarned(c.stars);
        level->updateBestPerformance(c.best);
        // The draw has to be scripted before open(), because the avatar is chosen while the popup
        // is made.
        eng::random::scriptUniform32({c.randomBit});
        KXChallengePreGameScreen* screen = open(level);
        ASSERT_NE(screen, nullptr);
        EXPECT_EQ(textOf(screen, KXChallengePreGameScreen::kLevelNameName), level->getLevelName());
        EXPECT_EQ(textOf(screen, KXChallengePreGameScreen::kLevelNumberName), std::to_string(c.level));
        EXPECT_EQ(textOf(screen, KXChallengePreGameScreen::kDescriptionName), level->getLevelDescription());
        eng::Node* header = screen->getElement(KXChallengePreGameScreen::kHeaderName);
        ASSERT_NE(header, nullptr);
        EXPECT_EQ(pictureOf(header), c.header);
        // pictureOf gives an empty text for a missing child as well as for a node that is no
        // sprite, so the row with 0 stars passes when there are no stumps at all.
        EXPECT_EQ(pictureOf(header->getChildByName(KXChallengePreGameScreen::kStumpsName)), c.stumps);
        EXPECT_EQ(bestOf(screen), c.best_);
        EXPECT_EQ(pictureOf(screen->getElement(KXChallengePreGameScreen::kAvatarName)), c.avatar);
        screen->removeFromParent();
    }
}

TEST_F(ChallengePreGameScreenTest, PlayAndBackLogTheChallengeEventThenNavigate) {
    ChallengeLevels levels(1, 1);
    // One popup serves both rows: neither button removes it in this fixture, the navigation is
    // merely recorded.
    KXChallengePreGameScreen* screen = open(levels.level(1));
    ASSERT_NE(screen, nullptr);
    struct Case {
        const char* button;
        ScreenName target;
        const char* action;
    } cases[] = {{KXChallengePreGameScreen::kPlayName, SCREEN_NONE, "Level_Play"},
                 {KXBaseLayer::kBackButtonName, SCREEN_CLOSE, "Level_Close"}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.button);
        // Each press is expected to cause exactly one navigation and one "Challenge_Start" event,
        // so both records are emptied before it.
        navigations.clear();
        host().effects().clear();
        ASSERT_TRUE(pressButton(screen, c.button));
        ASSERT_EQ(navigations.size(), 1u);
        EXPECT_EQ(navigations[0].target, c.target);
        // Neither button passes data along, not even play, whose target is SCREEN_NONE.
        EXPECT_TRUE(navigations[0].data.empty());
        const std::vector<std::string> starts = publisherEvents("Challenge_Start");
        ASSERT_EQ(starts.size(), 1u);
        EXPECT_NE(starts[0].find(c.action), std::string::npos) << starts[0];
    }
}

TEST_F(ChallengePreGameScreenTest, BackLogsTheFirstCloseOnceThenTheRepeatAndTheTutorialItsOwn) {
    eng::Dictionary* tutorialEntry = parseJSONFileAsDict("tutorialLevelData.json", "");
    ASSERT_NE(tutorialEntry, nullptr);
    CLevelData* tutorial = CLevelData::create(tutorialEntry);
    ASSERT_NE(tutorial, nullptr);
    // Guards the premise of the test: the "Tutorial_Close" event is expected because of this level
    // type.
    ASSERT_EQ(tutorial->getLevelType(), LEVEL_TYPE_TUTORIAL);
    ChallengeLevels levels(1, 1);
    // Three visits in a fixed order. The tutorial comes first, then level 1 twice: its first close
    // logs the "First_" event, the bit is set below, and the second close then logs the repeat
    // with its count.
    for (CLevelData* level : {tutorial, levels.level(1), levels.level(1)}) {
        KXChallengePreGameScreen* screen = open(level);
        ASSERT_NE(screen, nullptr);
        ASSERT_TRUE(pressButton(screen, KXBaseLayer::kBackButtonName));
        // The shell marks a first-occurrence event as sent once it goes out.
        if (!logged.empty() && logged.back() == "First_L1_Challenge_1slog_Close(Back)")
            KXFlurryWrapper::getInstance()->setEventBit(logged.back());
        screen->removeFromParent();
    }
    // Without the shell's save the unlocked count reads 0.
    EXPECT_EQ(logged, (std::vector<std::string>{"Tutorial_Close", "First_L1_Challenge_1slog_Close(Back)",
                                                "Challenge_slog_Close(Back) 0"}));
}

TEST_F(ChallengePreGameScreenTest, ThePopupAnnouncesItsArrivalAndItsDeparture) {
    int hops = 0;
    // The listener holds a reference to the local counter, so it must be taken off the dispatcher
    // before this test returns.
    auto* listener =
        eng::EventListenerCustom::create(KXChallengePreGameScreen::kScreenHopEvent, [&](eng::EventCustom*) { ++hops; });
    eng::Director::getInstance()->getEventDispatcher()->addEventListenerWithFixedPriority(listener, 1);
    ChallengeLevels levels(1, 1);
    KXChallengePreGameScreen* screen = open(levels.level(1));
    ASSERT_NE(screen, nullptr);
    // The arrival has been announced by the time open() returns, with no frame stepped.
    EXPECT_EQ(hops, 1);
    screen->removeFromParent();
    // The departure is counted after one more frame has run.
    eng::Director::getInstance()->stepFrame();
    EXPECT_EQ(hops, 2);
    eng::Director::getInstance()->getEventDispatcher()->removeEventListener(listener);
    // A popup without a level is not made and announces nothing.
    EXPECT_EQ(openScreen(SCREEN_LEVEL_PRE_GAME, ChallengePreGameArguments{nullptr}), nullptr);
    EXPECT_EQ(hops, 2);
}

}  // namespace
