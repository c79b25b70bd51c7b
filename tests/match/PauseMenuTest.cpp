// The pause menu over a running match: its toggles' opening states, the quit
// confirmation, and what each button does to the settings and the scene.
#include <string>

#include "KX-Common/Utilities/ScreenState.h"
#include "KX-Engine/Classes/KX-Engine/InGameElements/KXQuitMenu.h"
#include "KX-Engine/Classes/KX-Engine/InGameElements/PaginationMenu.h"
#include "KX-Engine/Classes/KX-Engine/InGameElements/PauseMenu.h"
#include "KX-Engine/Classes/KX-Engine/Screens/GamePlayScene.h"
#include "engine/AudioEngine.h"
#include "engine/Director.h"
#include "engine/EventDispatcher.h"
#include "engine/EventListenerCustom.h"
#include "engine/Label.h"
#include "engine/MenuItemSprite.h"
#include "engine/MenuItemToggle.h"
#include "engine/UserDefault.h"
#include "engine/internal/InputInjector.h"
#include "host/MatchDriver.h"
#include "match/InMatchFixture.h"
#include "support/InputHelpers.h"

namespace {

using matchtest::InMatchFixture;
using matchtest::LevelShape;

// Each test starts a real match, pauses it and works on the menu the scene hangs under its pause
// tag. The settings the menu changes live in singletons that outlast the scene, so a test sets
// what it starts from and TearDown puts the defaults back for the next one.
class PauseMenuTest : public InMatchFixture {
protected:
    // Starts a new scene on every call, so a loop or a second call gets a menu built from the
    // settings stored at that moment. Returns null when the scene does not start or no pause menu
    // is found, so callers assert on the result before using it.
    PauseMenu* openMenu() {
        GamePlay* scene = startScene(LevelShape{});
        if (!scene) return nullptr;
        // No frame is stepped here, so the splash flag is cleared by hand before the pause press
        // instead of waiting for the splash to end.
        scene->isSplashShowing = false;
        scene->pauseButtonPressed(nullptr);
        _scene = scene;
        return dynamic_cast<PauseMenu*>(scene->getChildByTag(GamePlay::kPauseMenuTag));
    }
    // A named layout element is only the holder; the item that can be activated is its child
    // "menuitem". A null menu, a missing element or an item of another type all come back as null.
    static eng::MenuItemToggle* toggle(PauseMenu* menu, const char* name) {
        eng::Node* holder = menu ? menu->getElement(name) : nullptr;
        return holder ? dynamic_cast<eng::MenuItemToggle*>(holder->getChildByName("menuitem")) : nullptr;
    }
    // Runs after a failed assertion too, so classic controls, sound on and full effects volume are
    // what the next test finds. The settings are restored before the base class takes the match
    // down.
    void TearDown() override {
        ScreenState::getInstance()->setControlsType(CONTROLS_CLASSIC);
        eng::UserDefault::getInstance()->setBoolForKey("isSound", true);
        eng::AudioEngine::getInstance()->setEffectsVolume(1.0f);
        InMatchFixture::TearDown();
    }
    // The scene of the latest openMenu call, not owned here. Another call replaces it, so checks
    // on the earlier scene have to come first.
    GamePlay* _scene = nullptr;
};

TEST_F(PauseMenuTest, TogglesOpenOnTheStoredSettings) {
    struct Case {
        bool sound;
        controlsType controls;
        unsigned soundIndex, controlsIndex;
    } cases[] = {
        {true, CONTROLS_CLASSIC, 0, 0},
        {false, CONTROLS_LEFT, 1, 1},
        {true, CONTROLS_RIGHT, 0, 2},
        // "auto" has no state of its own: the classic state shows.
        {true, CONTROLS_AUTO, 0, 0},
    };
    for (const Case& c : cases) {
        // Both settings are stored before the menu is opened, because the indices are checked
        // without a press. For example, sound off with left controls must open on index 1 for both
        // toggles.
        eng::UserDefault::getInstance()->setBoolForKey("isSound", c.sound);
        ScreenState::getInstance()->setControlsType(c.controls);
        PauseMenu* menu = openMenu();
        ASSERT_TRUE(menu);
        ASSERT_TRUE(toggle(menu, PauseMenu::kSoundToggleName));
        ASSERT_TRUE(toggle(menu, PauseMenu::kControlsToggleName));
        EXPECT_EQ(toggle(menu, PauseMenu::kSoundToggleName)->getSelectedIndex(), c.soundIndex);
        EXPECT_EQ(toggle(menu, PauseMenu::kSoundToggleName)->getTag(), PauseMenu::kSoundToggleTag);
        EXPECT_EQ(toggle(menu, PauseMenu::kControlsToggleName)->getSelectedIndex(), c.controlsIndex);
        EXPECT_EQ(toggle(menu, PauseMenu::kControlsToggleName)->getTag(), PauseMenu::kControlsToggleTag);
        // Opening the menu leaves the stored value alone.
        EXPECT_EQ(ScreenState::getInstance()->getControlsType(), c.controls);
    }
}

// Three presses must go once round the states from classic: left, right, then classic again. The
// order depends on starting at classic, which is where TearDown leaves the setting.
TEST_F(PauseMenuTest, ControlsToggleCyclesAndStoresEachScheme) {
    PauseMenu* menu = openMenu();
    ASSERT_TRUE(menu);
    eng::MenuItemToggle* controls = toggle(menu, PauseMenu::kControlsToggleName);
    ASSERT_TRUE(controls);
    std::vector<int> seen;
    for (int press = 0; press < 3; ++press) {
        controls->activate();
        seen.push_back(ScreenState::getInstance()->getControlsType());
    }
    EXPECT_EQ(seen, (std::vector<int>{CONTROLS_LEFT, CONTROLS_RIGHT, CONTROLS_CLASSIC}));
    // The scheme must reach the stored settings as a word, not only ScreenState. The empty
    // fallback makes a key that was never written fail the comparison.
    EXPECT_EQ(eng::UserDefault::getInstance()->getStringForKey("controls", ""), "classic");
}

// Uses injected touches rather than activate(), so the pause button and the toggle must be
// reachable on the screen. The match is taken to the run-up first, because the tap buttons have to
// exist before the change of scheme can move them.
TEST_F(PauseMenuTest, AControlsTouchMovesTheTapButtonsToTheNewLayout) {
    GamePlay* scene = startScene(LevelShape{});
    ASSERT_TRUE(scene);
    // Set up, past the first over's pager, with the bowler running up.
    ASSERT_TRUE(stepUntil([scene] { return scene->paginationMenu && scene->leftTapButton; }));
    eng::InputInjector* finger = eng::InputInjector::getInstance();
    // The first over's pager has to be dismissed with its go button before the bowler's run-up can
    // be waited for.
    ASSERT_TRUE(finger->tap(eng::InputInjector::worldCentreOf(scene->paginationMenu->getGoButton())));
    ASSERT_TRUE(stepUntil([scene] { return scene->gamePlayState == STATE_RUN_UP; }));
    ASSERT_TRUE(finger->tap(eng::InputInjector::worldCentreOf(scene->pauseButtonLeft)));
    auto* menu = dynamic_cast<PauseMenu*>(scene->getChildByTag(GamePlay::kPauseMenuTag));
    ASSERT_TRUE(menu);
    eng::MenuItemToggle* controls = toggle(menu, PauseMenu::kControlsToggleName);
    ASSERT_TRUE(controls);

    // Classic to left: both buttons go to the bottom left, the right one above the left.
    ASSERT_TRUE(finger->tap(eng::InputInjector::worldCentreOf(controls)));
    EXPECT_EQ(ScreenState::getInstance()->getControlsType(), CONTROLS_LEFT);
    // The positions below are the resting places, so frames worth 0.6 seconds are run before they
    // are read.
    eng::Director::getInstance()->stepSeconds(0.6);
    const eng::Vec2 o = ScreenState::getInstance()->getVisibleOrigin();
    const eng::Size left = scene->leftTapButton->getContentSize();
    const eng::Size right = scene->rightTapButton->getContentSize();
    // With the anchor at (0, 0) a position is the button's lower left corner, measured from the
    // visible origin and in the button's own size. For two buttons of 100 by 100 and an origin of
    // (0, 0), the left one rests at (100, 100) and the right one at (200, 40).
    EXPECT_EQ(scene->leftTapButton->getAnchorPoint(), eng::Vec2(0.0f, 0.0f));
    EXPECT_FLOAT_EQ(scene->leftTapButton->getPosition().x, o.x + left.width);
    EXPECT_FLOAT_EQ(scene->leftTapButton->getPosition().y, o.y + left.height);
    EXPECT_EQ(scene->rightTapButton->getAnchorPoint(), eng::Vec2(0.0f, 0.0f));
    EXPECT_FLOAT_EQ(scene->rightTapButton->getPosition().x, o.x + 2.0f * right.width);
    EXPECT_FLOAT_EQ(scene->rightTapButton->getPosition().y, o.y + 0.4f * right.height);
}

TEST_F(PauseMenuTest, SoundToggleFlipsTheSettingAndTheEffectsVolume) {
    // Setting and volume both start off, so the first press has to change both: true and 1.0, then
    // false and 0.0 after the second.
    eng::UserDefault::getInstance()->setBoolForKey("isSound", false);
    eng::AudioEngine::getInstance()->setEffectsVolume(0.0f);
    PauseMenu* menu = openMenu();
    ASSERT_TRUE(menu);
    toggle(menu, PauseMenu::kSoundToggleName)->activate();
    // The fallback passed to each read is the opposite of the expected value, so a missing key
    // cannot pass for a stored one.
    EXPECT_TRUE(eng::UserDefault::getInstance()->getBoolForKey("isSound", false));
    EXPECT_FLOAT_EQ(eng::AudioEngine::getInstance()->getEffectsVolume(), 1.0f);
    toggle(menu, PauseMenu::kSoundToggleName)->activate();
    EXPECT_FALSE(eng::UserDefault::getInstance()->getBoolForKey("isSound", true));
    EXPECT_FLOAT_EQ(eng::AudioEngine::getInstance()->getEffectsVolume(), 0.0f);
}

TEST_F(PauseMenuTest, QuitAsksFirstAndNoBringsTheCloseButtonBack) {
    PauseMenu* menu = openMenu();
    ASSERT_TRUE(menu);
    ASSERT_TRUE(pressButton(menu, PauseMenu::kQuitName));
    KXQuitMenu* confirmation = menu->getQuitMenu();
    ASSERT_TRUE(confirmation);
    // The confirmation is a child of the pause menu, which hides its own close button as long as
    // the question is open.
    EXPECT_EQ(confirmation->getParent(), menu);
    EXPECT_FALSE(isShown(menu, PauseMenu::kCloseName));
    // An empty text keeps the layout's copy text.
    auto* label = dynamic_cast<eng::Label*>(confirmation->getElement(KXQuitMenu::kLabelName));
    ASSERT_TRUE(label);
    EXPECT_FALSE(label->getString().empty());

    // Answering no has to undo all of it: the menu forgets the confirmation, the close button
    // returns and the match is not forfeited.
    ASSERT_TRUE(pressButton(confirmation, "BTN_No"));
    EXPECT_EQ(menu->getQuitMenu(), nullptr);
    EXPECT_TRUE(isShown(menu, PauseMenu::kCloseName));
    EXPECT_FALSE(_scene->isMatchForfeited);
}

// "Quit?" is answered by its own buttons: a tap on the pause menu's replay
// or toggles under it reaches nothing, and reaches them again once it is gone.
TEST_F(PauseMenuTest, TheQuitConfirmationTakesEveryTouchOutsideItsOwnButtons) {
    // Paused after a ball, past the first over's pager.
    _scene = startScene(LevelShape{});
    ASSERT_TRUE(_scene);
    // Two results are scripted but only one delivery is played, so the match is still going when
    // it is paused.
    autoplay::MatchDriver driver({autoplay::MatchDriver::result(1), autoplay::MatchDriver::result(1)});
    ASSERT_TRUE(driver.playDeliveries(1, 20000));
    _scene->pauseButtonPressed(nullptr);
    auto* menu = dynamic_cast<PauseMenu*>(_scene->getChildByTag(GamePlay::kPauseMenuTag));
    ASSERT_TRUE(menu);
    int restarts = 0;
    eng::EventDispatcher* events = eng::Director::getInstance()->getEventDispatcher();
    eng::EventListenerCustom* listener =
        events->addCustomEventListener("restartMatchNotification", [&restarts](eng::EventCustom*) { ++restarts; });
    ASSERT_TRUE(pressButton(menu, PauseMenu::kQuitName));
    KXQuitMenu* confirmation = menu->getQuitMenu();
    ASSERT_TRUE(confirmation);
    // Both in place on the screen.
    eng::Director::getInstance()->stepSeconds(1.0);
    eng::UserDefault* settings = eng::UserDefault::getInstance();
    // Taken before the taps, so that the checks after the loop show whether any of them got
    // through to a toggle.
    const bool sound = settings->getBoolForKey("isSound", true);
    const int controls = ScreenState::getInstance()->getControlsType();

    eng::InputInjector* finger = eng::InputInjector::getInstance();
    for (const char* name : {PauseMenu::kSoundToggleName, PauseMenu::kControlsToggleName, PauseMenu::kReplayName}) {
        SCOPED_TRACE(name);
        eng::Node* item = menu->getElement(name)->getChildByName("menuitem");
        ASSERT_TRUE(item);
        const eng::Vec2 point = eng::InputInjector::worldCentreOf(item);
        // The tap point must not lie on one of the confirmation's own buttons, or the tap would
        // press that button and prove nothing about the menu beneath. A button the layout does not
        // have counts as not covering it.
        for (const char* own : {"BTN_Yes", "BTN_No", "BTN_Close"}) {
            eng::Node* button = confirmation->getElement(own);
            EXPECT_FALSE(button && kxtest::covers(button->getChildByName("menuitem"), point)) << own;
        }
        EXPECT_TRUE(finger->tap(point)) << "the confirmation claims the touch";
    }
    EXPECT_EQ(settings->getBoolForKey("isSound", true), sound);
    EXPECT_EQ(ScreenState::getInstance()->getControlsType(), controls);
    EXPECT_EQ(restarts, 0);
    // The same confirmation is still open, so a touch outside its buttons does not dismiss it
    // either.
    EXPECT_EQ(menu->getQuitMenu(), confirmation);
    EXPECT_FALSE(_scene->isMatchForfeited);

    // Without it the same tap replays the match.
    ASSERT_TRUE(pressButton(confirmation, "BTN_No"));
    finger->tap(
        eng::InputInjector::worldCentreOf(menu->getElement(PauseMenu::kReplayName)->getChildByName("menuitem")));
    // Removed while the counter it captures by reference is still alive. The total of 1 below then
    // covers both halves: none from the blocked taps, one from the last.
    events->removeEventListener(listener);
    EXPECT_EQ(restarts, 1);
}

TEST_F(PauseMenuTest, YesForfeitsAtOnceAndCloseResumes) {
    PauseMenu* menu = openMenu();
    ASSERT_TRUE(menu);
    int forfeits = 0;
    eng::EventListenerCustom* listener = eng::Director::getInstance()->getEventDispatcher()->addCustomEventListener(
        "forfeitMatchNotification", [&forfeits](eng::EventCustom*) { ++forfeits; });
    ASSERT_TRUE(pressButton(menu, PauseMenu::kQuitName));
    // No frame is stepped between this press and the checks, so the notification, the forfeit flag
    // and the menu's removal must all happen within the press itself.
    ASSERT_TRUE(pressButton(menu->getQuitMenu(), "BTN_Yes"));
    eng::Director::getInstance()->getEventDispatcher()->removeEventListener(listener);
    EXPECT_EQ(forfeits, 1);
    EXPECT_TRUE(_scene->isMatchForfeited);
    EXPECT_EQ(_scene->getChildByTag(GamePlay::kPauseMenuTag), nullptr);

    // This starts a second match, and _scene now points to it. The checks on closing therefore say
    // nothing about the forfeited one.
    PauseMenu* again = openMenu();
    ASSERT_TRUE(again);
    ASSERT_TRUE(pressButton(again, PauseMenu::kCloseName));
    EXPECT_EQ(_scene->getChildByTag(GamePlay::kPauseMenuTag), nullptr);
    EXPECT_FALSE(_scene->isGamePaused);
}

}  // namespace
