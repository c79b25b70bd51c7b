// The settings popup: its toggles stored and in force at once, its ways to
// the information screens and social pages, the game-services sign-in and
// sign-out answered by the Java side, and its back key; and, in launched
// games, music switched off staying off across a restart.
#include "Classes/Screens/Home/KXSettingsScreen.h"

#include <string>
#include <vector>

#include "Classes/KXShellController.h"
#include "Classes/Managers/KXSoundManager.h"
#include "Classes/Screens/KXLayoutManager.h"
#include "Classes/Screens/Prompts/KXLoaderScreen.h"
#include "Classes/Screens/UIOverlaysManager.h"
#include "KX-Common/Utilities/ScreenState.h"
#include "Screens/HostScreenFixture.h"
#include "engine/AudioEngine.h"
#include "engine/Director.h"
#include "engine/EventDispatcher.h"
#include "engine/EventListenerCustom.h"
#include "engine/MenuItemToggle.h"
#include "engine/Scene.h"
#include "engine/String.h"
#include "engine/UserDefault.h"
#include "engine/internal/InputInjector.h"
#include "host-app/HostApp.h"
#include "host/ScreenView.h"
#include "support/GameLaunchTest.h"
#include "support/InputHelpers.h"

namespace {

// The singleton is fetched afresh on every call, so no test keeps a pointer that a relaunch could
// make stale.
eng::AudioEngine* audio() { return eng::AudioEngine::getInstance(); }
eng::UserDefault* settings() { return eng::UserDefault::getInstance(); }

// The named element is only the menu; the toggle is its child under kMenuItemName. When either is
// absent the expectation fails and 99 comes back, an index that no case expects, so the caller's
// comparison fails too instead of passing by chance.
unsigned toggleIndex(KXBaseLayer* screen, const char* name) {
    eng::Node* menu = screen->getElement(name);
    auto* toggle =
        menu ? dynamic_cast<eng::MenuItemToggle*>(menu->getChildByName(KXLayoutManager::kMenuItemName)) : nullptr;
    EXPECT_NE(toggle, nullptr) << name;
    return toggle ? toggle->getSelectedIndex() : 99;
}

// A missing element reads as not visible, so a false answer covers both a hidden element and one
// the layout never built.
bool visible(KXBaseLayer* screen, const char* name) {
    eng::Node* node = screen->getElement(name);
    return node && node->isVisible();
}

// The menu music as the player hears it.
bool musicHeard() {
    // All three conditions are needed. A track can be current and playing at volume 0, as after a
    // launch with the music off, and that counts as not heard.
    return audio()->getCurrentMusic() == KXSettingsScreen::kMenuMusic && audio()->isBackgroundMusicPlaying() &&
           audio()->getBackgroundMusicVolume() > 0.0f;
}

// The Java side's stand-in with its default answers.
class KXSettingsScreenTest : public kxtest::HostScreenFixture {
protected:
    // The empty braces take the place of runningAppAnswers(), which the fixture would otherwise
    // use.
    KXSettingsScreenTest() : HostScreenFixture({}) {}
    // Passes on a null from openScreen(), so each test asserts the result before using it.
    // restorePreviousState() has run by the time a test reads a toggle or a button.
    KXSettingsScreen* open() {
        auto* screen = static_cast<KXSettingsScreen*>(openScreen(SCREEN_SETTINGS));
        if (screen) screen->restorePreviousState();
        return screen;
    }
    static void answer(const char* event, const char* text) {
        eng::Director::getInstance()->getEventDispatcher()->dispatchCustomEvent(event, eng::String::create(text));
    }
    // Null means that no child of the scene carries the loader's tag, which is how the tests tell
    // that the wait is over.
    eng::Node* loader() { return scene()->getChildByTag(KXLoaderScreen::kTag); }
};

TEST_F(KXSettingsScreenTest, TheTogglesShowTheStoredSettings) {
    struct Case {
        bool music, sound;
        int controls;  // ScreenState's type; 3 is "auto"
        unsigned musicIndex, soundIndex, controlsIndex;
    };
    // Index 0 is "on" and 1 is "off" for music and sound. The second row, music off, sound on and
    // controls 1, must give the indices 1, 0 and 1. Controls 3 has no position of its own and
    // shows index 0, the same as controls 0.
    const Case cases[] = {
        {true, true, 0, 0, 0, 0}, {false, true, 1, 1, 0, 1}, {true, false, 2, 0, 1, 2}, {false, false, 3, 1, 1, 0}};
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message() << "music " << c.music << ", sound " << c.sound << ", controls " << c.controls);
        // The settings are stored before open(), because the toggles are expected to take their
        // positions from them while the screen is being opened.
        settings()->setBoolForKey("isMusic", c.music);
        settings()->setBoolForKey("isSound", c.sound);
        ScreenState::getInstance()->setControlsType(static_cast<controlsType>(c.controls));
        KXSettingsScreen* screen = open();
        ASSERT_NE(screen, nullptr);
        EXPECT_EQ(toggleIndex(screen, KXSettingsScreen::kMusicToggleName), c.musicIndex);
        EXPECT_EQ(toggleIndex(screen, KXSettingsScreen::kSoundToggleName), c.soundIndex);
        EXPECT_EQ(toggleIndex(screen, KXSettingsScreen::kControlsToggleName), c.controlsIndex);
        // Each case needs a new screen, since an open one would still show the toggles of the case
        // before.
        screen->removeFromParent();
    }
}

TEST_F(KXSettingsScreenTest, MusicOffPausesTheTrackAndOnResumesItWhereItStopped) {
    // The track has to be playing before the press, or there would be nothing to pause and later
    // resume.
    KXSoundManager::sharedManager()->playBackgroundMusic(KXSettingsScreen::kMenuMusic, 0);
    KXSettingsScreen* screen = open();
    ASSERT_NE(screen, nullptr);
    ASSERT_TRUE(pressButton(screen, KXSettingsScreen::kMusicToggleName));
    // The default given is the opposite of the expected value, so the check fails if the press
    // never stored the key. The same holds for the later reads with a default.
    EXPECT_FALSE(settings()->getBoolForKey("isMusic", true));
    EXPECT_FALSE(musicHeard());
    EXPECT_TRUE(audio()->isMusicPaused());
    // Taken after the pause, so that the second press can be shown to add no PlayMusic call.
    const size_t plays = audio()->countOf(eng::AudioCall::PlayMusic);
    ASSERT_TRUE(pressButton(screen, KXSettingsScreen::kMusicToggleName));
    EXPECT_TRUE(settings()->getBoolForKey("isMusic", false));
    EXPECT_TRUE(musicHeard());
    EXPECT_EQ(audio()->countOf(eng::AudioCall::PlayMusic), plays) << "resumed, not started again";
    // Counted over the whole test: the one resume belongs to the second press, and switching off
    // made none.
    EXPECT_EQ(audio()->countOf(eng::AudioCall::ResumeMusic), 1u);
}

TEST_F(KXSettingsScreenTest, SoundOffIsSilentAtOnceAndOnClicks) {
    KXSettingsScreen* screen = open();
    ASSERT_NE(screen, nullptr);
    // Starts with off because the sound is on when the screen opens; the second press, on the same
    // screen, brings it back.
    for (bool on : {false, true}) {
        SCOPED_TRACE(on ? "on" : "off");
        // Leaves only the records of the coming press, so that exactly one PlayEffect can be
        // expected.
        audio()->clearRecords();
        ASSERT_TRUE(pressButton(screen, KXSettingsScreen::kSoundToggleName));
        EXPECT_EQ(settings()->getBoolForKey("isSound", !on), on);
        EXPECT_FLOAT_EQ(audio()->getEffectsVolume(), on ? 1.0f : 0.0f);
        // The click is played in both directions, but each record carries the volume in force when
        // it was played. Switching off must set the volume to 0 before the click, and switching on
        // must set it to 1 before the click; the other order would swap the two values.
        const std::vector<eng::AudioRecord> clicks = audio()->recordsOf(eng::AudioCall::PlayEffect);
        ASSERT_EQ(clicks.size(), 1u) << "the toggle's own sound";
        EXPECT_FLOAT_EQ(clicks[0].effectsVolume, on ? 1.0f : 0.0f);
    }
}

TEST_F(KXSettingsScreenTest, TheControlsToggleGoesRoundAndStoresEachChoice) {
    KXSettingsScreen* screen = open();
    ASSERT_NE(screen, nullptr);
    // All presses fall on one screen, so each goes on from the choice before it. The round closes
    // when "classic" follows "right".
    for (const char* expected : {"left", "right", "classic"}) {
        ASSERT_TRUE(pressButton(screen, KXSettingsScreen::kControlsToggleName));
        // The empty default matches none of the expected names, so a choice that was not stored is
        // noticed.
        EXPECT_EQ(settings()->getStringForKey("controls", ""), expected);
    }
}

TEST_F(KXSettingsScreenTest, TheInformationButtonsLeadAwayAndTheSocialOnesAskTheJavaSide) {
    KXSettingsScreen* screen = open();
    ASSERT_NE(screen, nullptr);
    // All five are pressed before anything is checked. The navigations are then compared in the
    // order of the presses.
    for (const char* name :
         {KXSettingsScreen::kCreditsName, KXSettingsScreen::kDisclaimerName, KXSettingsScreen::kCloseName,
          KXSettingsScreen::kFacebookName, KXSettingsScreen::kTwitterName})
        ASSERT_TRUE(pressButton(screen, name));
    // Five presses but three requests: the two social buttons must ask for no change of screen.
    ASSERT_EQ(navigations.size(), 3u);
    EXPECT_EQ(navigations[0].target, SCREEN_CREDITS);
    EXPECT_EQ(navigations[1].target, SCREEN_DISCLAIMER);
    EXPECT_EQ(navigations[2].target, SCREEN_CLOSE);
    // The calls are handled on the Java thread, so they are counted only after it has caught up.
    host().waitForJavaThread();
    EXPECT_EQ(host().calls().count("openFacebookURL"), 1u);
    EXPECT_EQ(host().calls().count("openTwitterURL"), 1u);
}

// The sign-in and sign-out buttons each wait under the loader for the Java
// side's answer; the answer decides which of the two is offered.
TEST_F(KXSettingsScreenTest, TheGameServicesAnswerDecidesWhichButtonIsOffered) {
    struct Case {
        const char* press;
        const char* method;
        const char* event;
        const char* text;
        // The state expected after the answer, not the one before the press.
        bool signedIn;
    };
    // A "true" means that the request succeeded, so its effect depends on the button: after a
    // sign-in it leaves the player signed in, after a sign-out signed out. A "false" leaves the
    // opposite, so a refused sign-out still offers the sign-out button.
    const Case cases[] = {
        {KXSettingsScreen::kSignInName, "performGameServicesLogin", KXSettingsScreen::kSignInEvent, "true", true},
        {KXSettingsScreen::kSignInName, "performGameServicesLogin", KXSettingsScreen::kSignInEvent, "false", false},
        {KXSettingsScreen::kSignOutName, "performGameServicesLogout", KXSettingsScreen::kSignOutEvent, "true", false},
        {KXSettingsScreen::kSignOutName, "performGameServicesLogout", KXSettingsScreen::kSignOutEvent, "false", true},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message() << c.press << " answered " << c.text);
        // The count of one call further down is per case, so the calls of earlier cases must go.
        host().calls().clear();
        KXSettingsScreen* screen = open();
        ASSERT_NE(screen, nullptr);
        ASSERT_TRUE(pressButton(screen, c.press));
        // Checked before the answer is given: the loader and the busy state must last from the
        // press until the reply.
        EXPECT_NE(loader(), nullptr);
        EXPECT_TRUE(screen->isBusy());
        host().waitForJavaThread();
        EXPECT_EQ(host().calls().count(c.method), 1u);
        answer(c.event, c.text);
        // Gives the loader time to leave the scene after the answer.
        stepSeconds(0.2);
        EXPECT_EQ(loader(), nullptr);
        EXPECT_FALSE(screen->isBusy());
        EXPECT_EQ(visible(screen, KXSettingsScreen::kSignInName), !c.signedIn);
        EXPECT_EQ(visible(screen, KXSettingsScreen::kSignOutName), c.signedIn);
        EXPECT_FALSE(visible(screen, KXSettingsScreen::kSignInIcon));
        screen->removeFromParent();
    }
}

TEST_F(KXSettingsScreenTest, OpenedSignedInItOffersOnlyTheSignOut) {
    for (bool connected : {true, false}) {
        SCOPED_TRACE(connected ? "signed in" : "signed out");
        // Set before the screen is opened, since the choice of button is expected to be made from
        // it on opening, without any event.
        host().registry().setBoolean("isGPSConnected", connected);
        KXSettingsScreen* screen = open();
        ASSERT_NE(screen, nullptr);
        EXPECT_EQ(visible(screen, KXSettingsScreen::kSignInName), !connected);
        EXPECT_EQ(visible(screen, KXSettingsScreen::kSignOutName), connected);
        // These three stay hidden in both states, so the expectation does not depend on connected.
        for (const char* item : {KXSettingsScreen::kGameCenterNameSprite, KXSettingsScreen::kGameCenterLogo,
                                 KXSettingsScreen::kSignInIcon})
            EXPECT_FALSE(visible(screen, item)) << item;
        screen->removeFromParent();
    }
}

TEST_F(KXSettingsScreenTest, TheBackKeyClosesAQuarterSecondLaterOnlyWhenNothingIsPending) {
    struct Case {
        const char* what;
        bool busy, background, closeHidden, closes;
    };
    // The first row is the plain case that closes; each of the others changes one condition, so a
    // failure names the condition that was not respected.
    const Case cases[] = {{"idle", false, false, false, true},
                          {"signing in", true, false, false, false},
                          {"under the credits", false, true, false, false},
                          {"close hidden", false, false, true, false}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        // The idle case leaves a request behind, which would spoil the empty check of the next
        // one.
        navigations.clear();
        KXSettingsScreen* screen = open();
        ASSERT_NE(screen, nullptr);
        // The conditions are set directly on the screen, so no sign-in, credits screen or loader
        // is needed to bring them about.
        screen->setBusy(c.busy);
        screen->setBackgroundState(c.background);
        screen->getElement(KXSettingsScreen::kCloseName)->setVisible(!c.closeHidden);
        kxtest::releaseBackKey();
        // The two steps bracket the quarter second: nothing may have been asked at 0.2 s, and the
        // request must be there by 0.3 s.
        stepSeconds(0.2);
        EXPECT_TRUE(navigations.empty());
        stepSeconds(0.1);
        ASSERT_EQ(navigations.size(), c.closes ? 1u : 0u);
        if (c.closes) {
            EXPECT_EQ(navigations[0].target, SCREEN_CLOSE);
        }
        // A screen left in the scene could answer the back key of the next case as well.
        screen->removeFromParent();
    }
}

TEST_F(KXSettingsScreenTest, ItsMakingIsAChangeOfScreenAndTheBannerStaysHiddenWhileItLives) {
    int hops = 0;
    // Added before the screen is opened, because the event is expected while the screen is being
    // made.
    eng::EventListenerCustom* listener = eng::Director::getInstance()->getEventDispatcher()->addCustomEventListener(
        "shellScreenHop", [&hops](eng::EventCustom*) { ++hops; });
    KXSettingsScreen* screen = open();
    ASSERT_NE(screen, nullptr);
    EXPECT_EQ(hops, 1);
    host().waitForJavaThread();
    // A lower bound only: the banner has to be hidden, but how many times that is asked is not
    // fixed here.
    EXPECT_GE(host().calls().count("hideMenuAds"), 1u);
    eng::Director::getInstance()->getEventDispatcher()->removeEventListener(listener);
}

// ---- Launched games ----

class KXSettingsScreenInGameTest : public kxtest::GameLaunchTest {
protected:
    void stepSeconds(double seconds) { eng::Director::getInstance()->stepSeconds(seconds); }
    // Looks the button up by name and taps at its centre in world coordinates, so the press
    // travels the way of a touch. A missing button fails the expectation and gives false.
    bool press(const std::string& name) {
        eng::Node* button = host::ScreenView::findButton(name);
        EXPECT_NE(button, nullptr) << name;
        return button && kxtest::tapAt(eng::InputInjector::worldCentreOf(button));
    }
    // The home screen's settings, as a player reaches them.
    bool openSettings() {
        // The launched game needs this time to reach the home screen with its settings button in
        // place.
        stepSeconds(3.5);
        if (!press("BTN_Settings")) return false;
        stepSeconds(1.0);
        UIOverlay* top = KXShellController::getInstance()->getUIOverlaysManager()->getTopOverlay();
        // True only if the tap really brought up the settings; no overlay at all gives false.
        return top && top->getScreenName() == SCREEN_SETTINGS;
    }
};

TEST_F(KXSettingsScreenInGameTest, MusicOffStopsTheMenuMusicAndStaysOffAfterARestartUntilOnPlaysItAgain) {
    useReturningPlayer();
    ASSERT_TRUE(launchGame());
    ASSERT_TRUE(openSettings());
    ASSERT_TRUE(musicHeard());
    ASSERT_TRUE(press(KXSettingsScreen::kMusicToggleName));
    EXPECT_FALSE(musicHeard());

    // The relaunch ends the first game, so the settings have to be opened again and nothing from
    // the old screen may be used.
    ASSERT_TRUE(relaunchGame());
    ASSERT_TRUE(openSettings());
    EXPECT_FALSE(settings()->getBoolForKey("isMusic", true));
    EXPECT_FALSE(musicHeard()) << "the new launch keeps the music off";
    // The cast needs no null check, because openSettings() has just found a settings screen on
    // top.
    auto* screen = static_cast<KXBaseLayer*>(KXShellController::getInstance()->getUIOverlaysManager()->getTopOverlay());
    EXPECT_EQ(toggleIndex(screen, KXSettingsScreen::kMusicToggleName), 1u);

    // The relaunch may have started tracks of its own, and only those started by the coming press
    // are to be counted.
    audio()->clearRecords();
    ASSERT_TRUE(press(KXSettingsScreen::kMusicToggleName));
    EXPECT_TRUE(musicHeard());
    const std::vector<eng::AudioRecord> started = audio()->recordsOf(eng::AudioCall::PlayMusic);
    // This differs from switching off and on within one launch, where the paused track is resumed
    // and no PlayMusic is made.
    ASSERT_EQ(started.size(), 1u) << "a track that played muted starts from its beginning";
    EXPECT_EQ(started[0].file, KXSettingsScreen::kMenuMusic);
}

}  // namespace
