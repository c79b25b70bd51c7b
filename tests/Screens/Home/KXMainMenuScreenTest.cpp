// The home screen: where each of its buttons and batsmen leads, what it
// shows of the save, when it offers the prompts, and its quit confirmation;
// and, in a launched game, every button of its layout entry opening its
// target as the router pushes it, and the back key's quit popup.
#include "Classes/Screens/Home/KXMainMenuScreen.h"

#include <memory>
#include <string>
#include <vector>

#include "Classes/KXShellController.h"
#include "Classes/KXShellControllerNavigation.h"
#include "Classes/Screens/KXLayoutManager.h"
#include "Classes/Screens/KXScreensManager.h"
#include "Classes/Screens/UIOverlaysManager.h"
#include "Classes/Screens/Widgets/KXCurrencyHUDView.h"
#include "Classes/Screens/Widgets/SpineButton.h"
#include "Classes/UserDataManager/CUserDataManager.h"
#include "KX-Common/Analytics/KXFlurryWrapper.h"
#include "Screens/HostScreenFixture.h"
#include "engine/AudioEngine.h"
#include "engine/DataTree.h"
#include "engine/Director.h"
#include "engine/Label.h"
#include "engine/Menu.h"
#include "engine/MenuItem.h"
#include "engine/String.h"
#include "engine/UserDefault.h"
#include "engine/internal/InputInjector.h"
#include "host-app/HostApp.h"
#include "host/ScreenView.h"
#include "shell/ShellTest.h"
#include "support/InputHelpers.h"

namespace {

hostapp::HostApp& host() { return *hostapp::HostApp::getInstance(); }

// The "logEvent" calls the Java side heard for that event.
size_t logEventCalls(const std::string& name) {
    size_t count = 0;
    // Argument 0 of a logEvent call is the event's name, and calls with another name are passed
    // over. The calls arrive on the Java thread, so wait for that thread before counting.
    for (const hostapp::CallRecord& call : host().calls().find("logEvent"))
        if (call.argument(0) == name) ++count;
    return count;
}

std::string labelText(KXBaseLayer* screen, const char* name) {
    // The cast gives null both for a missing element and for one that is not a label. The marker
    // text then makes the comparison fail with a readable message instead of a crash.
    auto* label = dynamic_cast<eng::Label*>(screen->getElement(name));
    return label ? label->getString() : "(no label)";
}

// A save whose level records hold these stars.
std::string saveWithStars(const std::vector<unsigned>& stars) {
    std::string levels;
    // Level ids count from one, in the order of the vector: {3, 1} gives level 1 three stars and
    // level 2 one star. An empty vector leaves the levels array empty, which is a save with no
    // level played.
    for (size_t i = 0; i < stars.size(); ++i) {
        if (!levels.empty()) levels += ",";
        levels += "{\"id\":\"" + std::to_string(i + 1) + "\",\"metric\":\"runs\",\"best\":\"10\",\"stars\":\"" +
                  std::to_string(stars[i]) +
                  "\",\"playedCount\":\"1\",\"power\":\"0\",\"speed\":\"0\",\"timing\":\"0\"}";
    }
    // The other fields are the same for any stars given. The unlockedChallenges value of 4 is the
    // one the challenge tile's test expects to be logged, so changing it here means changing that
    // test too.
    return "{\"userId\":\"0\",\"playerCurrencyAmount\":\"500\",\"unlockedChallenges\":\"4\",\"levels\":[" + levels +
           "],\"items\":[]}";
}

// The screen alone, with the Java side's stand-in for the publisher channel
// and the quit request.
class KXMainMenuScreenTest : public kxtest::HostScreenFixture {
protected:
    KXMainMenuScreenTest() : HostScreenFixture({}) {}
    void TearDown() override {
        // The save goes once the Java thread is done with the screen's calls.
        EXPECT_TRUE(host().waitForJavaThread());
        _userData.reset();
        HostScreenFixture::TearDown();
    }

    // The home screen over this save, shown as the overlay stack shows it.
    KXMainMenuScreen* open(const std::string& save = saveWithStars({}), unsigned highScore = 0, unsigned unlock = 5) {
        // The file is written before the manager is made, so the manager starts with this save
        // already on disk.
        kxtest::writeFile(writable("userData.json"), save);
        // This destroys the manager of an earlier open(), to which that earlier screen was given a
        // plain pointer. A test that opens the screen in a loop therefore removes the old screen
        // at the end of each pass.
        _userData = std::make_unique<CUserDataManager>();
        auto* screen = static_cast<KXMainMenuScreen*>(
            openScreen(SCREEN_MAIN_MENU, MainMenuArguments{_userData.get(), highScore, unlock}));
        // This counts as the first show: the half second before the prompts runs from here. A null
        // screen is handed back as it is, for the test's own ASSERT_NE to report.
        if (screen) screen->restorePreviousState();
        return screen;
    }

    // Owned here and lent to the screen as a plain pointer, so it has to live as long as the
    // screen uses it.
    std::unique_ptr<CUserDataManager> _userData;
};

TEST_F(KXMainMenuScreenTest, EachButtonLeadsToItsTargetAndTheFirstOneOfTheLaunchIsReported) {
    struct Case {
        const char* button;
        ScreenName target;
        // Whether the press is expected to turn the stored home screen flag from true to false.
        bool leavesHome;
    };
    // Settings has to stay the first row: the report checked at the end belongs to the first press
    // alone and must carry the action Tap_Settings.
    const Case cases[] = {
        {KXMainMenuScreen::kSettingsButtonName, SCREEN_SETTINGS, true},
        {KXMainMenuScreen::kChallengeTileName, SCREEN_CHALLENGE_SELECT, false},
        {KXMainMenuScreen::kPartnershipTileName, SCREEN_INFINITE_PRE_GAME, true},
        {KXMainMenuScreen::kLeaderboardButtonName, SCREEN_LEADERBOARD, true},
        {KXMainMenuScreen::kAttributesButtonName, SCREEN_ATTRIBUTES, true},
        {KXMainMenuScreen::kSpineTestButtonName, SCREEN_BATSMAN_SPINE_TEST, true},
    };
    KXMainMenuScreen* screen = open();
    ASSERT_NE(screen, nullptr);
    eng::UserDefault* settings = eng::UserDefault::getInstance();
    for (const Case& c : cases) {
        SCOPED_TRACE(c.button);
        // Set back to true in each pass, so that a false found after the press can only come from
        // that press and not from the button before it.
        settings->setBoolForKey(KXMainMenuScreen::kHomeScreenKey, true);
        navigations.clear();
        ASSERT_TRUE(pressButton(screen, c.button));
        ASSERT_EQ(navigations.size(), 1u);
        EXPECT_EQ(navigations[0].source, screen);
        EXPECT_EQ(navigations[0].target, c.target);
        // These buttons send no data along, unlike the batsmen, who open the attributes screen
        // with a name.
        EXPECT_TRUE(navigations[0].data.empty());
        // The default is true, so a missing key would read as still being at home. For Settings
        // the press must really have stored false; for the challenge tile the flag must still read
        // true.
        EXPECT_EQ(settings->getBoolForKey(KXMainMenuScreen::kHomeScreenKey, true), !c.leavesHome);
    }
    host().waitForJavaThread();
    // Only the launch's first tracked press goes to the publisher, with its action.
    ASSERT_EQ(logEventCalls("First_Homescreen"), 1u);
    hostapp::CallRecord first;
    // This takes the last logEvent of any name, so an event sent by one of the five later presses
    // would be picked up here and fail the check on the action.
    ASSERT_TRUE(host().calls().last("logEvent", first));
    EXPECT_NE(first.argument(1).find("\"Action\" : \"Tap_Settings\""), std::string::npos) << first.argument(1);
}

TEST_F(KXMainMenuScreenTest, TheChallengeTileLogsItsFirstTapOnceAndThenTheUnlockedCount) {
    // The save has three level records and seven stars but an unlockedChallenges of 4. The "4"
    // expected below matches that field, and neither the number of records nor the star total.
    KXMainMenuScreen* screen = open(saveWithStars({3, 3, 1}));
    ASSERT_NE(screen, nullptr);
    std::vector<std::pair<std::string, std::string>> logged;  // (name, "level_complete")
    screen->setFuncLogFlurryEvent([&logged](const std::string& name, eng::Dictionary* parameters, bool timed) {
        EXPECT_FALSE(timed);
        // A null dictionary is noted as "(none)". The empty string expected for the first tap
        // therefore means that a dictionary did come along, with no level_complete text in it.
        logged.push_back({name, parameters ? parameters->textForKey("level_complete") : "(none)"});
    });
    ASSERT_TRUE(pressButton(screen, KXMainMenuScreen::kChallengeTileName));
    // The function set above only notes the events, so the test marks the first tap as logged
    // itself. The second press then finds the bit set and logs the other event, with the count.
    KXFlurryWrapper::getInstance()->setEventBit("First_L1_Challenge_Start_Tap");
    ASSERT_TRUE(pressButton(screen, KXMainMenuScreen::kChallengeTileName));
    const std::vector<std::pair<std::string, std::string>> expected = {{"First_L1_Challenge_Start_Tap", ""},
                                                                       {"Challenge_Start_Tap", "4"}};
    EXPECT_EQ(logged, expected);
}

TEST_F(KXMainMenuScreenTest, EachBatsmanOpensTheAttributesOnHisOwnPage) {
    struct Case {
        const char* touchArea;
        const char* shortName;
    };
    const Case cases[] = {{KXMainMenuScreen::kTavinButtonName, "T.Mentry"},
                          {KXMainMenuScreen::kOrselButtonName, "O.Quarne"}};
    KXMainMenuScreen* screen = open();
    ASSERT_NE(screen, nullptr);
    stepSeconds(2.0);  // the entry transitions
    for (const Case& c : cases) {
        SCOPED_TRACE(c.touchArea);
        navigations.clear();
        // The audio engine's count keeps growing over the whole test, so it is read just before
        // the tap. Finding it one higher afterwards means exactly one sound effect was played.
        const size_t clicks = eng::AudioEngine::getInstance()->countOf(eng::AudioCall::PlayEffect);
        ASSERT_TRUE(kxtest::tapNamed(c.touchArea));
        ASSERT_EQ(navigations.size(), 1u);
        EXPECT_EQ(navigations[0].target, SCREEN_ATTRIBUTES);
        // The string is checked first because the next line reads through the pointer.
        ASSERT_NE(navigations[0].data.engineString(), nullptr);
        EXPECT_EQ(navigations[0].data.engineString()->getText(), c.shortName);
        EXPECT_EQ(eng::AudioEngine::getInstance()->countOf(eng::AudioCall::PlayEffect), clicks + 1);
    }
}

TEST_F(KXMainMenuScreenTest, TheStarTotalLeavesOutTheTutorialsThreeAndNeverWraps) {
    struct Case {
        std::vector<unsigned> stars;
        const char* shown;
    };
    // The shown number is the sum of the stars less three, and zero where that would fall below
    // it: {3, 3, 3, 1} is 10 and shows 7, {3, 1} is 4 and shows 1. With {1} an unsigned 1 - 3
    // would wrap to a huge number, so "0" is expected.
    const Case cases[] = {{{}, "0"}, {{1}, "0"}, {{3}, "0"}, {{3, 1}, "1"}, {{3, 3, 3, 1}, "7"}};
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message() << c.stars.size() << " levels, shown " << c.shown);
        KXMainMenuScreen* screen = open(saveWithStars(c.stars));
        ASSERT_NE(screen, nullptr);
        EXPECT_EQ(labelText(screen, KXMainMenuScreen::kTotalStarsLabelName), c.shown);
        screen->removeFromParent();
    }
}

TEST_F(KXMainMenuScreenTest, TheBestPartnershipAndTheUnlockChallengeFillTheirLabels) {
    // Both numbers differ from the defaults of open(), 0 and 5, so the labels can only show them
    // if they come from the arguments.
    KXMainMenuScreen* screen = open(saveWithStars({}), 345, 7);
    ASSERT_NE(screen, nullptr);
    EXPECT_EQ(labelText(screen, KXMainMenuScreen::kHighScoreLabelName), "345 RUNS");
    const std::string locked = labelText(screen, KXMainMenuScreen::kLockedMessageLabelName);
    EXPECT_NE(locked.find("7"), std::string::npos) << locked;
    // A percent sign left in the text would mean that the message's placeholder was shown without
    // being filled in.
    EXPECT_EQ(locked.find('%'), std::string::npos) << locked;
    // The mode opens once that challenge is unlocked, not once it is completed.
    EXPECT_EQ(locked, "REACH CHALLENGE 7 TO UNLOCK THE PARTNERSHIP MODE.");
}

TEST_F(KXMainMenuScreenTest, ThePartnershipTileFollowsItsUnlockSettingAndTheLockedTileNeverAnswers) {
    struct Case {
        const char* what;
        int stored;  // -1: absent
        bool open;
    };
    // A setting that was never stored counts as unlocked; only a stored false locks the tile.
    const Case cases[] = {{"absent", -1, true}, {"unlocked", 1, true}, {"locked", 0, false}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        eng::UserDefault* settings = eng::UserDefault::getInstance();
        // The settings outlive a pass, so each case stores or removes the key itself. It does so
        // before open(), as nothing later in the pass asks the screen to look at the key again.
        if (c.stored < 0)
            settings->removeKey(KXMainMenuScreen::kPartnershipUnlockedKey);
        else
            settings->setBoolForKey(KXMainMenuScreen::kPartnershipUnlockedKey, c.stored == 1);
        KXMainMenuScreen* screen = open();
        ASSERT_NE(screen, nullptr);
        EXPECT_EQ(screen->getElement(KXMainMenuScreen::kPartnershipTileName)->isVisible(), c.open);
        eng::Node* locked = screen->getElement(KXMainMenuScreen::kLockedPartnershipTileName);
        EXPECT_EQ(locked->isVisible(), !c.open);
        // The locked tile is disabled in all three cases, also while it is the one shown. That is
        // what keeps it from answering a tap when it is in plain view.
        EXPECT_FALSE(static_cast<eng::Menu*>(locked)->isEnabled());
        // The developer's button stays hidden whatever the partnership setting, though the test of
        // the button targets still reaches it through pressButton.
        EXPECT_FALSE(screen->getElement(KXMainMenuScreen::kSpineTestButtonName)->isVisible());
        screen->removeFromParent();
    }
}

TEST_F(KXMainMenuScreenTest, ThePromptsComeHalfASecondAfterEachShowToAPlayerStillThere) {
    KXMainMenuScreen* screen = open();
    ASSERT_NE(screen, nullptr);
    // 0.4 seconds stops short of the half second, and the 0.2 that follow bring it to 0.6, just
    // past it.
    stepSeconds(0.4);
    EXPECT_EQ(promptRequests, 0);
    stepSeconds(0.2);
    EXPECT_EQ(promptRequests, 1);
    // Covered by a screen pushed over it meanwhile: nothing.
    screen->show();
    // The cover comes after show() has started the wait, so what counts is the screen's state when
    // the half second ends and not when it began.
    screen->setBackgroundState(true);
    stepSeconds(0.6);
    EXPECT_EQ(promptRequests, 1);
    // Shown again once the cover is gone.
    screen->setBackgroundState(false);
    screen->show();
    stepSeconds(0.6);
    // One more request, not two: the wait that ran out under the cover is not made up for once the
    // cover is gone.
    EXPECT_EQ(promptRequests, 2);
    // Hidden by a full screen meanwhile: nothing.
    screen->show();
    // Hiding is tried apart from the background state, which is false again by now, so either of
    // them alone must hold the prompts back.
    screen->hide();
    stepSeconds(0.6);
    EXPECT_EQ(promptRequests, 2);
}

TEST_F(KXMainMenuScreenTest, AKeyReleaseTogglesTheQuitConfirmationOnlyOnTheUncoveredScreen) {
    KXMainMenuScreen* screen = open();
    ASSERT_NE(screen, nullptr);
    kxtest::releaseBackKey();
    // The confirmation is a child of the home screen under a fixed name. Looking it up by that
    // name tells whether it is open, and a second release must leave nothing there.
    eng::Node* menu = screen->getChildByName(KXMainMenuScreen::kQuitMenuName);
    ASSERT_NE(menu, nullptr);
    EXPECT_EQ(menu->getLocalZOrder(), KXMainMenuScreen::kQuitMenuZOrder);
    kxtest::releaseBackKey();
    EXPECT_EQ(screen->getChildByName(KXMainMenuScreen::kQuitMenuName), nullptr);
    // The confirmation is closed at this point, so without the background state the next release
    // would open it.
    screen->setBackgroundState(true);
    kxtest::releaseBackKey();
    EXPECT_EQ(screen->getChildByName(KXMainMenuScreen::kQuitMenuName), nullptr);
}

// Whether an ad starts when yes asks for one.
class KXMainMenuQuitTest : public KXMainMenuScreenTest, public testing::WithParamInterface<bool> {};

INSTANTIATE_TEST_SUITE_P(Ads, KXMainMenuQuitTest, testing::Values(true, false),
                         [](const testing::TestParamInfo<bool>& info) { return info.param ? "AdFirst" : "NoAd"; });

TEST_P(KXMainMenuQuitTest, YesQuitsOnceTheAdItAsksForHasClosed) {
    // Set before yes is pressed, since the press is what asks for the ad.
    adsAvailable = GetParam();
    KXMainMenuScreen* screen = open();
    ASSERT_NE(screen, nullptr);
    screen->addQuitMenuLayer();
    ASSERT_TRUE(
        pressButton(static_cast<KXBaseLayer*>(screen->getChildByName(KXMainMenuScreen::kQuitMenuName)), "BTN_Yes"));
    // The ad is asked for once in both cases. Whether it can start only decides if quitting waits
    // for its end.
    ASSERT_EQ(adRequests.size(), 1u);
    EXPECT_EQ(adRequests[0].type, ADVERTISEMENT_TYPE_INTERSTITIAL);
    if (GetParam()) {
        EXPECT_FALSE(eng::Director::getInstance()->hasEnded()) << "the ad plays first";
        // The test ends the ad by calling the callback the request brought along. Quitting must
        // follow even though it is given false.
        adRequests[0].onClose(false);
    }
    // The quit request is handled on the Java thread, so its calls are counted only after the
    // wait.
    host().waitForJavaThread();
    EXPECT_EQ(host().calls().count("quitGame"), 1u);
    EXPECT_TRUE(eng::Director::getInstance()->hasEnded());
}

TEST_F(KXMainMenuScreenTest, NoClosesTheConfirmationAndLeavesTheHomeScreenAsItWas) {
    KXMainMenuScreen* screen = open();
    ASSERT_NE(screen, nullptr);
    screen->addQuitMenuLayer();
    ASSERT_TRUE(
        pressButton(static_cast<KXBaseLayer*>(screen->getChildByName(KXMainMenuScreen::kQuitMenuName)), "BTN_No"));
    EXPECT_EQ(screen->getChildByName(KXMainMenuScreen::kQuitMenuName), nullptr);
    EXPECT_TRUE(screen->getShowing());
    // The wait matters for a count of zero as well: a quitGame still on its way would otherwise go
    // unseen and the test would pass.
    host().waitForJavaThread();
    EXPECT_EQ(host().calls().count("quitGame"), 0u);
    EXPECT_FALSE(eng::Director::getInstance()->hasEnded());
}

// ---- In a launched game, through the shell's router ----

class KXMainMenuScreenInShellTest : public kxtest::ShellTest {
protected:
    UIOverlaysManager* stack() const { return shell->getUIOverlaysManager(); }
    // The home screen is the first overlay of the stack, with anything opened from it after it.
    // The result is null when the stack is empty or when its first overlay is another kind of
    // screen.
    KXMainMenuScreen* home() const {
        eng::Array* overlays = stack()->getOverLayArray();
        return overlays->count() ? dynamic_cast<KXMainMenuScreen*>(overlays->getFirstObject()) : nullptr;
    }
};

// Every button of the entry, as the document names it, pressed as a player
// would: the router pushes its target with the flags of the target's row.
TEST_F(KXMainMenuScreenInShellTest, EveryButtonOfTheEntryOpensItsTargetWithTheTargetsPush) {
    KXScreensManager* screens = KXScreensManager::sharedManager();
    // The entry is picked by the text form of the screen type, and getAssetsProp() below then
    // walks that entry.
    screens->setAssetsInfoDict(eng::String::create(screenTypeToString(SCREEN_MAIN_MENU)));
    // Names and targets are copied out before any button is pressed, so the screens opened in the
    // loop cannot disturb the walk over the shared manager's entry. Elements that are not
    // dictionaries, or not of type "button", are left out.
    std::vector<std::pair<std::string, ScreenName>> buttons;
    for (const auto& entry : *screens->getAssetsProp())
        if (auto* element = dynamic_cast<eng::Dictionary*>(entry.object);
            element && element->textForKey("type") == "button")
            buttons.push_back(
                {element->textForKey("name"), stringToScreenType(element->textForKey("button_response_screen"))});
    // Without a lower bound, an entry that gave no buttons would let the test pass with an empty
    // loop.
    ASSERT_GE(buttons.size(), 7u);
    for (const auto& [name, target] : buttons) {
        SCOPED_TRACE(name);
        // A screen that waits on the Java side (the leaderboards) leaves its
        // loader on the scene; it would take the next tap.
        shell->removeLoaderScreen(0);
        // The pass before left its target on top of the stack, so each pass starts again from the
        // home screen.
        shell->openMainMenuScreen();
        // Two seconds let the entry transitions end, so that the buttons stand still where they
        // will be tapped.
        eng::Director::getInstance()->stepSeconds(2.0);
        KXMainMenuScreen* screen = home();
        ASSERT_NE(screen, nullptr);
        eng::Node* button = screen->getElement(name);
        ASSERT_NE(button, nullptr);
        // The locked tile and the developer's button are never offered to a player.
        const bool pressable = host::ScreenView::findButton(name) != nullptr;
        if (name == KXMainMenuScreen::kLockedPartnershipTileName || name == KXMainMenuScreen::kSpineTestButtonName) {
            EXPECT_FALSE(pressable);
            continue;
        }
        ASSERT_TRUE(pressable);
        ASSERT_NE(target, SCREEN_NONE);
        const NavigationRoute* route = findNavigationRoute(SCREEN_MAIN_MENU, target);
        ASSERT_NE(route, nullptr);
        // Emptied just before the tap, so that a message about a screen that cannot be made
        // belongs to this button.
        logs->clear();
        ASSERT_TRUE(kxtest::tapAt(eng::InputInjector::worldCentreOf(host::ScreenView::findButton(name))));
        const ScreenEntry* row = screenEntryFor(target);
        if (!row->factory) {
            // Built on another branch: the router got as far as making it.
            EXPECT_TRUE(logs->contains("has no way to make screen " + std::to_string(target)));
            continue;
        }
        UIOverlay* top = stack()->getTopOverlay();
        // This stops the pass if the tap opened nothing, since the home screen would then still be
        // on top.
        ASSERT_NE(top, screen);
        EXPECT_EQ(top->getScreenName(), target);
        // Hidden below a full screen; shown, but in the background, below a popup.
        EXPECT_EQ(screen->isVisible(), !route->push.hideOthers);
        // For a push that hides the others this holds by itself, and the visibility check above
        // does the work. For a popup the home screen must be both visible and in the background
        // state.
        EXPECT_TRUE(screen->getBackgroundState() || route->push.hideOthers);
    }
}

TEST_F(KXMainMenuScreenInShellTest, TheBackKeyOpensTheQuitPopupYesAsksTheJavaSideToQuitNoLeavesTheHomeAsItWas) {
    shell->openMainMenuScreen();
    eng::Director::getInstance()->stepSeconds(2.0);
    KXMainMenuScreen* screen = home();
    ASSERT_NE(screen, nullptr);
    // Emptied after the launch, so that the count of quitGame at the end covers only what the
    // popup's buttons did.
    host().calls().clear();
    kxtest::releaseBackKey();
    // The button is looked up and checked before the tap, because the tap's position is worked out
    // from it. No time is stepped after the key, so the popup has to offer its buttons at once.
    ASSERT_NE(host::ScreenView::findButton("BTN_No"), nullptr);
    ASSERT_TRUE(kxtest::tapAt(eng::InputInjector::worldCentreOf(host::ScreenView::findButton("BTN_No"))));
    EXPECT_EQ(screen->getChildByName(KXMainMenuScreen::kQuitMenuName), nullptr);
    EXPECT_EQ(stack()->getOverLayArray()->count(), 1u);
    EXPECT_TRUE(screen->getShowing());
    // The home screen's own button can be found again, so its buttons are back in use once the
    // question is answered.
    EXPECT_NE(host::ScreenView::findButton(KXMainMenuScreen::kSettingsButtonName), nullptr);

    // No ad is ready here: yes quits at once.
    kxtest::releaseBackKey();
    ASSERT_NE(host::ScreenView::findButton("BTN_Yes"), nullptr);
    ASSERT_TRUE(kxtest::tapAt(eng::InputInjector::worldCentreOf(host::ScreenView::findButton("BTN_Yes"))));
    host().waitForJavaThread();
    EXPECT_EQ(host().calls().count("quitGame"), 1u);
    EXPECT_TRUE(eng::Director::getInstance()->hasEnded());
}

// While the question is up, a tap on any button of the home screen beneath it
// (Settings first of all) or of the currency display over it opens nothing;
// once it is answered, Settings opens.
TEST_F(KXMainMenuScreenInShellTest, TheQuitPopupTakesEveryTapOnTheHomeScreenBeneathIt) {
    shell->openMainMenuScreen();
    eng::Director::getInstance()->stepSeconds(2.0);
    KXMainMenuScreen* screen = home();
    ASSERT_NE(screen, nullptr);
    KXScreensManager* screens = KXScreensManager::sharedManager();
    screens->setAssetsInfoDict(eng::String::create(screenTypeToString(SCREEN_MAIN_MENU)));
    // The positions are taken before the question opens, because the buttons beneath may no longer
    // be found as pressable while it is up.
    std::vector<std::pair<std::string, eng::Vec2>> buttons;
    for (const auto& entry : *screens->getAssetsProp())
        if (auto* element = dynamic_cast<eng::Dictionary*>(entry.object);
            element && element->textForKey("type") == "button")
            if (eng::Node* button = host::ScreenView::findButton(element->textForKey("name")))
                buttons.emplace_back(element->textForKey("name"), eng::InputInjector::worldCentreOf(button));
    // The entry has at least seven buttons, and the locked tile and the developer's button are not
    // offered, so findButton drops those two: 7 - 2 = 5.
    ASSERT_GE(buttons.size(), 5u);
    // The currency display is not part of the home screen's entry, so its two buttons are looked
    // up by their own names.
    for (const char* name : {KXCurrencyHUDView::kCashButton, KXCurrencyHUDView::kRewardButton}) {
        eng::Node* button = host::ScreenView::findButton(name);
        ASSERT_NE(button, nullptr) << name;
        buttons.emplace_back(name, eng::InputInjector::worldCentreOf(button));
    }

    kxtest::releaseBackKey();
    eng::Director::getInstance()->stepSeconds(1.0);
    auto* question = dynamic_cast<KXBaseLayer*>(screen->getChildByName(KXMainMenuScreen::kQuitMenuName));
    ASSERT_NE(question, nullptr);
    bool settingsTapped = false;
    for (const auto& [name, point] : buttons) {
        // A button beneath may have its centre under one of the question's own buttons. Tapping
        // there would answer the question and end the test early, so such a point is skipped.
        bool onItsOwnButton = false;
        for (const char* own : {"BTN_Yes", "BTN_No", "BTN_Close"}) {
            eng::Node* button = question->getElement(own);
            // The question may lack one of the three names, so a null button counts as not
            // covering the point.
            onItsOwnButton = onItsOwnButton || (button && kxtest::covers(button->getChildByName("menuitem"), point));
        }
        if (onItsOwnButton) continue;
        SCOPED_TRACE(name);
        EXPECT_TRUE(kxtest::tapAt(point)) << "the question claims the tap";
        settingsTapped = settingsTapped || name == KXMainMenuScreen::kSettingsButtonName;
    }
    // The loop may skip points, so this makes sure that Settings was really among the buttons
    // tapped.
    EXPECT_TRUE(settingsTapped);
    // A screen opened by one of the taps gets a second to turn up before the stack is looked at.
    eng::Director::getInstance()->stepSeconds(1.0);
    // The question is still up here and the count is 1, so it is a child of the home screen and
    // takes no place in the overlay stack.
    EXPECT_EQ(stack()->getOverLayArray()->count(), 1u) << "nothing opened";
    // Comparing the pointer shows that it is the same question all along, not one that was closed
    // and opened anew by a tap.
    EXPECT_EQ(screen->getChildByName(KXMainMenuScreen::kQuitMenuName), question);
    host().waitForJavaThread();
    EXPECT_EQ(host().calls().count("quitGame"), 0u);
    EXPECT_EQ(host().calls().count("showVideo"), 0u);

    ASSERT_TRUE(kxtest::pressLayoutButton(question, "BTN_No"));
    EXPECT_NE(host::ScreenView::findButton(KXCurrencyHUDView::kCashButton), nullptr) << "its buttons are back";
    // The same kind of tap that opened nothing under the question now opens Settings, which shows
    // that the question was what held it back.
    ASSERT_TRUE(kxtest::tapAt(
        eng::InputInjector::worldCentreOf(host::ScreenView::findButton(KXMainMenuScreen::kSettingsButtonName))));
    EXPECT_EQ(stack()->getTopOverlay()->getScreenName(), SCREEN_SETTINGS);
}

}  // namespace
