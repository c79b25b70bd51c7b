#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "Classes/Screens/UIOverlay.h"
#include "Classes/Screens/Widgets/SpriteButton.h"
#include "KX-Common/Utilities/KXHelper.h"
#include "KX-Common/Utilities/ScreenState.h"
#include "engine/Director.h"
#include "engine/EditBox.h"
#include "engine/EditBoxDelegate.h"
#include "engine/EventDispatcher.h"
#include "engine/EventListenerKeyboard.h"
#include "engine/EventListenerTouch.h"
#include "engine/GLView.h"
#include "engine/Label.h"
#include "engine/Layer.h"
#include "engine/Menu.h"
#include "engine/MenuItem.h"
#include "engine/Scale9Sprite.h"
#include "engine/Scene.h"
#include "engine/Touch.h"
#include "host-app/HostApp.h"
#include "host/PlayerScript.h"
#include "host/ScreenView.h"
#include "hostapp/HostAppFixture.h"
#include "support/EngineTest.h"

using namespace eng;

namespace {

const std::string kPictures = std::string(KX_SOURCE_DIR) + "/tests/engine/fixtures/pictures/";

// Notes the text the box holds at the moment of the return, so a test sees both that the return
// came and that the typing was finished by then.
struct ReturnNotes : public EditBoxDelegate {
    void editBoxReturn(EditBox* box) override { heard.push_back("return " + box->getText()); }
    std::vector<std::string> heard;
};

// A screen as the layout builds them: a title, a hidden and a transparent
// label, a button "play_btn" (an item "menuitem" in a menu of that name), a
// disabled button, a named touch node and a password box.
class ScreenViewTest : public kxtest::EngineTest {
protected:
    void SetUp() override {
        EngineTest::SetUp();
        useSearchPaths({kPictures});
        scene = Scene::create();
        Director::getInstance()->runWithScene(scene);
        // runWithScene() leaves the scene still to come; this step brings it in, so the nodes
        // below join a running scene.
        Director::getInstance()->stepFrame();

        screen = Layer::create();
        screen->setName("main_screen");
        scene->addChild(screen);
        // The line break is there for the views, which must print it as \n to keep each label on
        // one line.
        Label* title = Label::createWithTTF("Play\nnow", "Helvetica-Bold.otf", 10);
        title->setName("title");
        title->setPosition(100, 100);
        screen->addChild(title);
        Label* hidden = Label::createWithTTF("secret", "Helvetica-Bold.otf", 10);
        hidden->setVisible(false);
        screen->addChild(hidden);
        // Opacity 0 leaves the label's visible flag set. The short view drops it while the full
        // view still lists it, unlike the hidden label above, which neither shows.
        Label* clear = Label::createWithTTF("faded", "Helvetica-Bold.otf", 10);
        clear->setOpacity(0);
        screen->addChild(clear);

        play = button("play_btn", Vec2(300, 300), [this](Ref*) { pressed.push_back("play"); });
        locked = button("locked_btn", Vec2(500, 300), [this](Ref*) { pressed.push_back("locked"); });
        locked->setEnabled(false);

        // No position is set, so the 10x10 box lies at the layer's origin and takes in the point
        // 5, 5 that a script taps.
        Node* spot = Node::create();
        spot->setName("spot");
        spot->setContentSize(Size(10, 10));
        screen->addChild(spot);
        EventListenerTouch* listener = EventListenerTouch::create();
        listener->onTouchBegan = [this, spot](Touch* touch, Event*) {
            // The bounding box is in the parent's coordinates, so the touch is converted to the
            // parent's space, not the node's own. Without this test the listener would claim
            // touches anywhere on the screen and note "spot" for them.
            if (!spot->getBoundingBox().containsPoint(spot->getParent()->convertToNodeSpace(touch->getLocation())))
                return false;
            pressed.push_back("spot");
            return true;
        };
        Director::getInstance()->getEventDispatcher()->addEventListenerWithSceneGraphPriority(listener, spot);

        box = EditBox::create(Size(300, 60), Scale9Sprite::create("rgba_37x21.png"));
        box->setName("password");
        box->setInputFlag(EditBox::InputFlag::PASSWORD);
        // The box gets the address of a fixture member, so notes has to outlast its use by the
        // box.
        box->setDelegate(&notes);
        box->setPosition(700, 700);
        screen->addChild(box);
    }

    // Adds a one-item menu to screen, which must exist by then. The menu carries the name a script
    // uses, while the item has the same name in each. With the menu at the origin, where is also
    // the item's place in the layer.
    MenuItem* button(const std::string& name, const Vec2& where, const MenuItem::Callback& callback) {
        MenuItem* item = MenuItem::create(callback);
        item->setName("menuitem");
        item->setContentSize(Size(100, 50));
        item->setPosition(where);
        Menu* menu = Menu::create(item, nullptr);
        menu->setName(name);
        menu->setPosition(0, 0);
        screen->addChild(menu);
        return item;
    }

    // These point into the tree that SetUp() builds anew for each test; the fixture does not
    // release them itself.
    Scene* scene = nullptr;
    Layer* screen = nullptr;
    MenuItem* play = nullptr;
    MenuItem* locked = nullptr;
    EditBox* box = nullptr;
    ReturnNotes notes;
    // The names of what was pressed, in the order the callbacks ran. An empty list means that no
    // press got through.
    std::vector<std::string> pressed;
};

TEST_F(ScreenViewTest, ShortViewListsVisibleLabelsEditBoxesAndPressableButtons) {
    box->setText("hunter2");
    // The count of 2 is play_btn and spot: the disabled menu item is left out, and the edit box
    // has a line but no part in the count. A button goes by its menu's name, not "menuitem". The
    // seven letters of the password come out as seven stars.
    EXPECT_EQ(host::ScreenView::render(host::ScreenView::collect(), host::ViewDetail::Short),
              "screen: 1 labels, 2 buttons\n"
              "  label \"Play\\nnow\"\n"
              "  button play_btn\n"
              "  button spot\n"
              "  edit password \"*******\"\n");
}

TEST_F(ScreenViewTest, FullViewAddsPathsPlacesSizesAndFadedLabels) {
    const std::string full = host::ScreenView::render(host::ScreenView::collect(), host::ViewDetail::Full);
    EXPECT_NE(full.find("  label main_screen/title \"Play\\nnow\" at (100, 100) size 24x24 opacity 255\n"),
              std::string::npos)
        << full;
    // The full view gives the path and, after "as", the short name; a script's press accepts
    // either.
    EXPECT_NE(full.find("  button main_screen/play_btn/menuitem as play_btn at (300, 300) size 100x50"),
              std::string::npos)
        << full;
    // A node without a name stands as "?" in the path.
    EXPECT_NE(full.find("label main_screen/? \"faded\""), std::string::npos) << full;
    EXPECT_EQ(full.find("secret"), std::string::npos);
    EXPECT_EQ(full.find("locked_btn"), std::string::npos);
}

TEST_F(ScreenViewTest, RefreshPrintsOnlyWhenTheScreenChanged) {
    FILE* out = std::tmpfile();
    host::ScreenView view(host::ViewDetail::Short, out);
    EXPECT_TRUE(view.refresh());
    EXPECT_FALSE(view.refresh());
    // Hides the menu and not the item, whose own flag stays set, so the view has to take the
    // parents into account to notice the change.
    play->getParent()->setVisible(false);
    EXPECT_TRUE(view.refresh());
    std::fclose(out);
}

TEST_F(ScreenViewTest, ScriptPressesTapsTypesAndWaitsAsAPlayer) {
    std::vector<host::ScriptCommand> commands;
    std::string error;
    ASSERT_TRUE(
        host::PlayerScript::parse("press play_btn # the big one\n"
                                  "press main_screen/play_btn/menuitem; tap 5 5\n"
                                  "press locked_btn\n"
                                  "type password open sesame\n"
                                  "back\n"
                                  "wait 7\n",
                                  commands, error))
        << error;
    // Six lines make seven commands: the second line holds two, parted by ";", and the text after
    // "#" is dropped.
    ASSERT_EQ(commands.size(), 7u);
    int backs = 0;
    screen->setKeypadEnabled(true);
    EventListenerKeyboard* keys = EventListenerKeyboard::create();
    keys->onKeyReleased = [&](KeyCode code, Event*) { backs += code == KeyCode::BACK; };
    Director::getInstance()->getEventDispatcher()->addEventListenerWithFixedPriority(keys, 1);
    // SetUp() has stepped a frame already, so the count is taken as a difference.
    const uint64_t framesBefore = Director::getInstance()->getTotalFrames();

    host::PlayerScript script(nullptr);
    EXPECT_EQ(script.run(commands), 1);  // the disabled button is not on the screen
    // The first "play" comes from the short name, the second from the full path, and "spot" from
    // the tap at 5, 5.
    EXPECT_EQ(pressed, (std::vector<std::string>{"play", "play", "spot"}));
    EXPECT_EQ(box->getText(), "open sesame");
    EXPECT_EQ(notes.heard, std::vector<std::string>{"return open sesame"});
    EXPECT_EQ(backs, 1);
    // All seven frames come from "wait 7"; the presses, the tap, the typing and the back key step
    // none.
    EXPECT_EQ(Director::getInstance()->getTotalFrames() - framesBefore, 7u);
    EXPECT_TRUE(logs->contains("no button \"locked_btn\" on the screen"));
}

TEST_F(ScreenViewTest, APressGoesWhereAPlayersFingerWouldAndAnOverlayTakesIt) {
    // At order 10 the overlay lies above the screen, and its listener claims and swallows each
    // touch. The press must therefore travel as a touch: calling the button's callback directly
    // would put "play" into pressed.
    Layer* overlay = Layer::create();
    scene->addChild(overlay, 10);
    EventListenerTouch* blocker = EventListenerTouch::create();
    blocker->setSwallowTouches(true);
    blocker->onTouchBegan = [](Touch*, Event*) { return true; };
    Director::getInstance()->getEventDispatcher()->addEventListenerWithSceneGraphPriority(blocker, overlay);
    std::vector<host::ScriptCommand> commands;
    std::string error;
    ASSERT_TRUE(host::PlayerScript::parse("press play_btn", commands, error));
    host::PlayerScript(nullptr).run(commands);
    EXPECT_TRUE(pressed.empty());
}

// A screen of the game: an overlay with the touch listener of its root.
class PlainScreen : public UIOverlay {
public:
    static PlainScreen* create(const char* name) {
        // The name is set before init() runs, and init()'s result goes back to eng::create(). The
        // navigation callback is empty, as these screens lead nowhere.
        return eng::create<PlainScreen>([name](PlainScreen* screen) {
            screen->setName(name);
            return screen->init(NavigationCallback());
        });
    }

private:
    // The constructor is private, so creation through eng::create() needs this friend.
    friend struct eng::Construction;
    PlainScreen() = default;
};

TEST_F(ScreenViewTest, WhatNoTapReachesIsLeftOutAndADisabledPictureButtonSaysSo) {
    PlainScreen* lower = PlainScreen::create("tiles_screen");
    scene->addChild(lower, 1);
    // Builds a picture button on the lower screen. Both tiles lie at the same place, so only the
    // enabled flag and the order of adding tell them apart. The local button hides the fixture's
    // method of that name here.
    auto tile = [&](const char* name, bool enabled) {
        SpriteButton* button = SpriteButton::create("rgba_37x21.png", [this, name](Node*) { pressed.push_back(name); });
        button->setName(name);
        button->setPosition(200, 200);
        button->setEnabled(enabled);
        lower->addChild(button);
    };
    tile("open_tile", true);
    tile("locked_tile", false);
    const std::string shown = host::ScreenView::render(host::ScreenView::collect(), host::ViewDetail::Short);
    // The four are play_btn, spot and the two tiles. A disabled picture button is counted and
    // marked, whereas the disabled menu item locked_btn is not listed at all.
    EXPECT_NE(shown.find("screen: 1 labels, 4 buttons (1 disabled)\n"), std::string::npos) << shown;
    EXPECT_NE(shown.find("  button open_tile\n  button locked_tile (disabled)\n"), std::string::npos) << shown;
    EXPECT_EQ(shown.find("tiles_screen"), std::string::npos) << "a screen's root is no button";
    // Being listed is not enough to be found: a disabled button cannot be pressed, so the search
    // gives null for it.
    EXPECT_EQ(host::ScreenView::findButton("locked_tile"), nullptr);
    EXPECT_NE(host::ScreenView::findButton("open_tile"), nullptr);

    // A screen above that keeps the touches from those below: only it is in reach.
    PlainScreen* upper = PlainScreen::create("store_screen");
    scene->addChild(upper, 2);
    upper->blockTouchesToLowerLayers(true);
    const std::string covered = host::ScreenView::render(host::ScreenView::collect(), host::ViewDetail::Full);
    // The search includes " as " because a bare name could also turn up within a path.
    for (const char* unreachable : {"open_tile", "locked_tile", "play_btn", "spot", "store_screen"})
        EXPECT_EQ(covered.find(std::string(" as ") + unreachable), std::string::npos) << unreachable << "\n" << covered;
    EXPECT_EQ(host::ScreenView::findButton("open_tile"), nullptr);
    upper->setVisible(false);
    EXPECT_NE(host::ScreenView::findButton("open_tile"), nullptr) << "a hidden screen keeps nothing";
    upper->setVisible(true);
    upper->blockTouchesToLowerLayers(false);
    EXPECT_NE(host::ScreenView::findButton("open_tile"), nullptr) << "nor one that lets touches through";
    // Made by the first screen.
    ScreenState::resetForTests();
}

TEST_F(ScreenViewTest, OfTwoButtonsOfOneNameThePressGoesToTheOneOnScreen) {
    GLView* view = GLView::createWithName("screen view test");
    // The view needs a frame size for the visible size to be known; the test below relies on a
    // width above 0 to place one button beyond it.
    view->setFrameSize(1536.0f, 2048.0f);
    Director::getInstance()->setOpenGLView(view);
    const Size visible = Director::getInstance()->getVisibleSize();
    ASSERT_GT(visible.width, 0.0f);
    // Added last, this button is above play but 500 past the right edge, so the search must pass
    // over it. Once it is moved to 400, 400 both are on screen and it wins.
    MenuItem* later = button("play_btn", Vec2(visible.width + 500, 300), [this](Ref*) { pressed.push_back("off"); });
    EXPECT_EQ(host::ScreenView::findButton("play_btn"), play);
    later->setPosition(Vec2(400, 400));
    EXPECT_EQ(host::ScreenView::findButton("play_btn"), later) << "the topmost of those on screen";
}

TEST_F(ScreenViewTest, AnAwaitStepsFramesUntilTheButtonShowsOrItsLimitRunsOut) {
    std::vector<host::ScriptCommand> commands;
    std::string error;
    ASSERT_TRUE(host::PlayerScript::parse("await locked_btn 20; press locked_btn; await nowhere 3; await play_btn",
                                          commands, error))
        << error;
    ASSERT_EQ(commands.size(), 4u);
    // An await without a count gets a limit of 3600 frames.
    EXPECT_EQ(commands[3].frames, 3600);
    // Five sixtieths of a second is five frames, well within the limit of 20, so the first await
    // succeeds and the press after it finds the button enabled.
    screen->scheduleOnce([this](float) { locked->setEnabled(true); }, 5.0f / 60.0f, "unlock");
    const uint64_t framesBefore = Director::getInstance()->getTotalFrames();
    host::PlayerScript script(nullptr);
    // The one failure is the await for "nowhere"; the script goes on to the next command after it.
    EXPECT_EQ(script.run(commands), 1);
    EXPECT_EQ(pressed, std::vector<std::string>{"locked"});
    // Five frames until the button showed, three for the one that never does, none for one on the screen.
    EXPECT_EQ(Director::getInstance()->getTotalFrames() - framesBefore, 8u);
    EXPECT_TRUE(logs->contains("no button \"nowhere\" showed within 3 frames"));
}

TEST_F(ScreenViewTest, TheJavaSidesAnswersAreSetByTheScriptAndGivenBack) {
    hostapp::StaticMethodRegistry& registry = hostapp::HostApp::getInstance()->registry();
    auto answerOf = [&](const std::string& method) {
        // Looks the method up by name alone and takes the first match, whatever its class or
        // signature. An unknown name gives a text that shows up in the failure message.
        for (const hostapp::MethodKey& known : registry.keys())
            if (known.method == method) return registry.answer(known, {}).toText();
        return method + " unknown";
    };
    std::vector<host::ScriptCommand> commands;
    std::string error;
    ASSERT_TRUE(
        host::PlayerScript::parse("java shouldShowPermissionRationale true\n"
                                  "java loadLeaderboardsData login_required\n"
                                  "java noSuchMethod true\n"
                                  "java shouldShowPermissionRationale 7\n",
                                  commands, error))
        << error;
    host::PlayerScript script(nullptr);
    EXPECT_EQ(script.run(commands), 2) << "an unknown method and an answer that does not fit cannot act";
    // The refused 7 leaves the earlier "true" in place.
    EXPECT_EQ(answerOf("shouldShowPermissionRationale"), "true");
    EXPECT_EQ(answerOf("loadLeaderboardsData"), "login_required");
    EXPECT_TRUE(logs->contains("the Java side has no method \"noSuchMethod\" that answers \"true\""));

    ASSERT_TRUE(host::PlayerScript::parse(
        "java shouldShowPermissionRationale default; java loadLeaderboardsData default", commands, error));
    // A result of 0 also shows that parse() replaced the first script's commands, two of which
    // would have failed again.
    EXPECT_EQ(script.run(commands), 0);
    EXPECT_EQ(answerOf("shouldShowPermissionRationale"), "false");
    EXPECT_EQ(answerOf("loadLeaderboardsData"), "");
}

TEST_F(ScreenViewTest, BadScriptLinesAreRefusedWithTheirLineNumber) {
    struct Case {
        const char* script;
        const char* error;
    } cases[] = {
        {"wait", "line 1: wait needs a frame count"},
        {"\nwait -2", "line 2: wait needs a frame count"},
        {"tap 1", "line 1: tap needs X and Y"},
        {"tap 1 2 3", "line 1: tap needs X and Y"},
        {"press", "line 1: press needs a button name"},
        {"back now", "line 1: back takes nothing"},
        {"type", "line 1: type needs an edit box name"},
        {"wait 1; jump", "line 1: unknown command \"jump\""},
        {"open nowhere", "line 1: open needs a screen's layout name"},
        {"await", "line 1: await needs a button name"},
        {"await ok -1", "line 1: await needs a frame count"},
        {"await ok 1 2", "line 1: await needs a button name and at most a frame count"},
        {"java isPreMarshmallow", "line 1: java needs a method and one answer"},
        {"java isPreMarshmallow true false", "line 1: java needs a method and one answer"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.script);
        std::vector<host::ScriptCommand> commands;
        std::string error;
        EXPECT_FALSE(host::PlayerScript::parse(c.script, commands, error));
        // Searching from position 0 only makes this a test of the beginning, so a message may go
        // on after the expected words.
        EXPECT_EQ(error.rfind(c.error, 0), 0u) << error;
    }
}

}  // namespace

namespace {

// The stand-in for the Java side installed, as the host program runs.
class ScreenViewOutsideTest : public kxtest::HostAppTest {};

TEST_F(ScreenViewOutsideTest, WhatAPressAsksTheJavaSideToOpenIsNotedBeforeTheNextScreen) {
    Scene* scene = Scene::create();
    Director::getInstance()->runWithScene(scene);
    Director::getInstance()->stepFrame();
    auto button = [scene](const char* name, float x, const MenuItem::Callback& callback) {
        MenuItem* item = MenuItem::create(callback);
        item->setName("menuitem");
        item->setContentSize(Size(100, 50));
        item->setPosition(x, 300);
        Menu* menu = Menu::create(item, nullptr);
        menu->setName(name);
        menu->setPosition(0, 0);
        scene->addChild(menu);
    };
    button("news_btn", 200, [](Ref*) { KX::Helper::openURL("https://example.org/news"); });
    button("like_btn", 400, [](Ref*) { KX::Helper::openFacebookURL(); });
    button("quiet_btn", 600, [](Ref*) {});
    // The watch is set before the script runs, so the requests made by its presses are noted.
    host::ScreenView::watchOutsideRequests(&host());

    std::vector<host::ScriptCommand> commands;
    std::string error;
    ASSERT_TRUE(host::PlayerScript::parse("press news_btn; press quiet_btn; press like_btn", commands, error));
    FILE* out = std::tmpfile();
    host::ScreenView view(host::ViewDetail::Short, out);
    EXPECT_EQ(host::PlayerScript(&view).run(commands), 0);
    // The stream was written to and is now read: it has to be repositioned between the two, and
    // reading starts from the top.
    std::rewind(out);
    std::string transcript;
    // Keeps the lines that begin with ">" and skips the screens printed between them. fgets()
    // leaves the line break on, so the pieces join up as they were printed.
    for (char line[256]; std::fgets(line, sizeof line, out);)
        if (line[0] == '>') transcript += line;
    std::fclose(out);
    // Each request stands right after the press that caused it, and quiet_btn, which asks for
    // nothing, has no such line.
    EXPECT_EQ(transcript,
              "> press news_btn\n"
              "> the Java side opens the web page https://example.org/news\n"
              "> press quiet_btn\n"
              "> press like_btn\n"
              "> the Java side opens the game's Facebook page\n");
}

}  // namespace
