/*
 * Opens screens from named layout entries and checks what the base layer makes of them: the tree
 * of elements, the requests for other screens and for the currency display, the back key and the
 * reward counters. The outcome is read from what the fixture records, namely navigations,
 * hudRequests and logs. The first tests use packaged entries. The last two write a layout file
 * into a temporary folder, put that folder first in the search paths and reset KXScreensManager so
 * that the file is read; they reset it again at the end so that their entries do not stay loaded.
 */
#include "Classes/Screens/KXBaseLayer.h"

#include <gtest/gtest.h>
#include <json/json.h>

#include <memory>
#include <string>

#include "Classes/AppLifecycle.h"
#include "Classes/Screens/KXLayoutManager.h"
#include "Classes/Screens/KXScreensManager.h"
#include "Classes/Screens/Prompts/KXAlertScreen.h"
#include "Classes/Screens/UIOverlaysManager.h"
#include "Screens/ScreenFixture.h"
#include "engine/DataTree.h"
#include "engine/Director.h"
#include "engine/EventCustom.h"
#include "engine/EventDispatcher.h"
#include "engine/FileUtils.h"
#include "engine/Label.h"
#include "engine/LayerColor.h"
#include "engine/Scene.h"
#include "support/InputHelpers.h"

namespace {

using KXBaseLayerTest = kxtest::ScreenFixture;

// A layout element of the plainest kind, under the parent given ("" for none).
Json::Value colourElement(const std::string& name, const std::string& parent) {
    Json::Value element;
    element["name"] = name;
    element["type"] = "layer_color";
    element["color"] = "000000";
    // The key is left out altogether for an empty name, and such an element is placed directly
    // under the safe area layer.
    if (!parent.empty()) element["parent"] = parent;
    // Every position key is given for both orientations, so the element is complete and only its
    // parent decides whether it is built.
    for (const char* key :
         {"x", "y", "landscape_x", "landscape_y", "anchor_x", "anchor_y", "landscape_anchor_x", "landscape_anchor_y"})
        element["position"][key] = 0.0;
    return element;
}

TEST_F(KXBaseLayerTest, TheSafeAreaIsTheCentredNineBySixteenColumn) {
    kxtest::LayoutScreen* screen = openLayout("credits");
    ASSERT_NE(screen, nullptr);
    eng::LayerColor* safe = screen->getSafeAreaLayer();
    EXPECT_EQ(safe->getName(), "safe_area_layer");
    // The width is 2048 × 0.56 = 1146.88, slightly less than the exact nine sixteenths, which
    // would be 1152.
    EXPECT_FLOAT_EQ(safe->getContentSize().width, 1146.88f);
    EXPECT_FLOAT_EQ(safe->getContentSize().height, 2048.0f);
    EXPECT_FLOAT_EQ(safe->getPositionX(), 192.0f);
    // The layer holds elements without being seen itself.
    EXPECT_EQ(safe->getOpacity(), 0);
    // One below the largest 32-bit signed integer, so siblings with ordinary orders are drawn
    // before it.
    EXPECT_EQ(safe->getLocalZOrder(), 0x7ffffffe);
}

TEST_F(KXBaseLayerTest, BuildsTheEntryByNameAndAButtonAsksForItsTarget) {
    kxtest::LayoutScreen* screen = openLayout("settings");
    ASSERT_NE(screen, nullptr);
    EXPECT_EQ(screen->getName(), "settings");
    // A child whose parent element is the panel sits under the panel.
    eng::Node* panel = screen->getElement("PANEL_Settings");
    ASSERT_NE(panel, nullptr);
    eng::Node* close = screen->getElement("BTN_Close");
    ASSERT_NE(close, nullptr);
    EXPECT_EQ(close->getParent(), panel);
    // A label is named by its own text, the copy text of its element name.
    auto* title = dynamic_cast<eng::Label*>(screen->getElement("settings_title_label"));
    ASSERT_NE(title, nullptr);
    // getElement() finds the label by its layout name, but the node's own name is the displayed
    // text, so a search of the node tree for the layout name would not find it.
    EXPECT_EQ(title->getName(), title->getString());
    EXPECT_FALSE(title->getString().empty());

    ASSERT_TRUE(pressButton(screen, "BTN_Close"));
    ASSERT_EQ(navigations.size(), 1u);
    EXPECT_EQ(navigations[0].source, screen);
    EXPECT_EQ(navigations[0].target, SCREEN_CLOSE);
    // Without a sender the button names no screen.
    screen->changeScreenButtonCallback(nullptr);
    // A null sender still produces a request, so whoever receives it has to cope with SCREEN_NONE.
    EXPECT_EQ(navigations.back().target, SCREEN_NONE);
}

TEST_F(KXBaseLayerTest, TheCurrencyRequestFollowsTheLayoutFlags) {
    kxtest::LayoutScreen* screen = openLayout("dollar_purchase_screen");
    ASSERT_NE(screen, nullptr);
    ASSERT_FALSE(hudRequests.empty());
    // Opening may send several requests; the last one is the state that holds.
    const auto& populated = hudRequests.back();
    EXPECT_TRUE(populated.currencyNeeded);
    EXPECT_TRUE(populated.rewardVisible);
    EXPECT_EQ(populated.screen, SCREEN_DOLLAR_PURCHASE);
    EXPECT_FALSE(populated.storeEnabled);

    screen->transitionOutAllChildren();
    // Leaving the screen sends a new request, in which the currency is still needed but the reward
    // is no longer shown.
    EXPECT_TRUE(hudRequests.back().currencyNeeded);
    EXPECT_FALSE(hudRequests.back().rewardVisible);
    EXPECT_FALSE(hudRequests.back().storeEnabled);
}

TEST_F(KXBaseLayerTest, BackKeyCallsBackOnceAQuarterSecondLaterOnlyOnAnIdleUncoveredScreen) {
    UIOverlaysManager* stack = UIOverlaysManager::create();
    scene()->addChild(stack);
    // The screen is shown through an overlay stack, not by openLayout(), because one case needs a
    // second overlay to cover it.
    kxtest::LayoutScreen* screen = kxtest::LayoutScreen::create("credits", context());
    stack->overlayNeedsDisplay(screen, false, false);
    stepSeconds(1.0);  // entry transitions done

    kxtest::releaseBackKey();
    // The steps bracket the quarter second: no call at 0.2 s, one by 0.3 s.
    stepSeconds(0.2);
    EXPECT_EQ(screen->backPresses, 0);
    stepSeconds(0.1);
    EXPECT_EQ(screen->backPresses, 1);
    ASSERT_FALSE(navigations.empty());
    EXPECT_EQ(navigations.back().target, SCREEN_CLOSE);  // the sender is the button's item

    struct Case {
        const char* what;
        std::function<void()> make;
        std::function<void()> undo;
    };
    // Declared outside the table because one lambda sets it and another closes it.
    kxtest::LayoutScreen* cover = nullptr;
    // Each row brings about one reason to ignore the key and then takes it back, so the screen is
    // idle and uncovered again for the next row.
    const Case cases[] = {
        {"busy", [&] { screen->setBusy(true); }, [&] { screen->setBusy(false); }},
        {"covered",
         [&] {
             cover = kxtest::LayoutScreen::create("daily_bonus_popup", context());
             stack->overlayNeedsDisplay(cover, false, false);
         },
         [&] { stack->closeOverlay(cover); }},
        {"hidden", [&] { screen->hide(); }, [&] { screen->show(); }},
        {"no visible back button", [&] { screen->getElement("BTN_Back")->setVisible(false); },
         [&] { screen->getElement("BTN_Back")->setVisible(true); }},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        c.make();
        kxtest::releaseBackKey();
        // Twice the wait, so that a call that was only late would have shown up. The total stays
        // at the 1 from the accepted press before the loop.
        stepSeconds(0.5);
        EXPECT_EQ(screen->backPresses, 1);
        c.undo();
    }
    // Two accepted presses within the wait give two calls.
    kxtest::releaseBackKey();
    // Shorter than the wait, so the first call is still pending when the second key comes. Neither
    // replaces the other, and 1 + 2 gives 3, which also shows that every undo above worked.
    stepSeconds(0.1);
    kxtest::releaseBackKey();
    stepSeconds(0.5);
    EXPECT_EQ(screen->backPresses, 3);
}

TEST_F(KXBaseLayerTest, ARewardAnimationCompletesOnItsLastItemAndAnnouncesItsId) {
    kxtest::LayoutScreen* screen = openLayout("credits");
    ASSERT_NE(screen, nullptr);
    std::vector<std::string> completed;
    eng::EventDispatcher* events = eng::Director::getInstance()->getEventDispatcher();
    // The id travels as an eng::String in the event's data; the listener collects it so that the
    // number and the order of the announcements can be checked.
    eng::EventListenerCustom* listener = events->addCustomEventListener(
        "reward_anim_completed",
        [&](eng::EventCustom* e) { completed.push_back(static_cast<eng::String*>(e->getUserData())->getText()); });
    const auto& step = screen->getRewardStepCallback();
    // The first argument is the number of items in the animation and the second its id. With 3
    // items, two steps announce nothing and the third announces "coins".
    step(3, "coins");
    step(3, "coins");
    EXPECT_TRUE(completed.empty());
    step(3, "coins");
    EXPECT_EQ(completed, std::vector<std::string>{"coins"});
    // The counter is dropped on completion. If it stayed at 3, the next animation with the same id
    // would not start from 1.
    EXPECT_EQ(screen->getRewardCounters()->count(), 0u);
    step(3, "coins");  // a new count starts at 1
    EXPECT_EQ(screen->getRewardCounters()->get<eng::Integer>("coins")->getValue(), 1);
    events->removeEventListener(listener);
}

TEST_F(KXBaseLayerTest, ParentsThatFormACycleAreRefusedWithALogLineAndTheRestIsBuilt) {
    // The packaged alert entry and a screen of its own, each given cycles of parents.
    const std::string packaged =
        kxtest::readFile(kxtest::resourcesDir() + "/ShellResources/iPhonehd/adaptive_menu_layout.json");
    Json::Value document;
    Json::CharReaderBuilder builder;
    std::string errors;
    std::unique_ptr<Json::CharReader> reader(builder.newCharReader());
    ASSERT_TRUE(reader->parse(packaged.data(), packaged.data() + packaged.size(), &document, &errors));
    Json::Value screens(Json::arrayValue);
    for (Json::Value& screen : document["screens"]) {
        // Only the alert's entry is kept from the packaged file; it gets one ring of two elements
        // beside its own.
        if (screen["screen"].asString() != KXAlertScreen::kLayoutName) continue;
        screen["assets"].append(colourElement("alert_a", "alert_b"));
        screen["assets"].append(colourElement("alert_b", "alert_a"));
        screens.append(screen);
    }
    // Makes sure that the alert's entry was found, since the alert part of the test would
    // otherwise have nothing to build from.
    ASSERT_EQ(screens.size(), 1u);
    Json::Value cycles;
    cycles["screen"] = "cycles";
    // Each pair is an element and its parent. The last rows are sound chains, one of them with the
    // child listed before its parent, which must be built in spite of the rings around them.
    const char* const elements[][2] = {
        {"a", "b"},          {"b", "a"},                      // two naming each other
        {"self", "self"},                                     // its own parent
        {"d", "e"},          {"e", "f"},         {"f", "d"},  // a longer ring
        {"under_ring", "d"},                                  // not in the ring, but above it there is no end
        {"panel", ""},       {"child", "panel"}, {"later_child", "later_panel"},
        {"later_panel", ""},
    };
    for (const auto& element : elements) cycles["assets"].append(colourElement(element[0], element[1]));
    screens.append(cycles);
    Json::Value written;
    written["screens"] = screens;
    const std::string folder = kxtest::makeTempDir();
    kxtest::writeFile(folder + KXScreensManager::kLayoutFile, Json::writeString(Json::StreamWriterBuilder(), written));
    std::vector<std::string> paths = AppLifecycle::resourceSearchPaths();
    // First in the list, so this folder's layout file is found before the packaged one.
    paths.insert(paths.begin(), folder);
    eng::FileUtils::getInstance()->setSearchPaths(paths);
    // Comes after the change of search paths, so that the layouts are loaded again from the new
    // file.
    KXScreensManager::resetForTests();

    kxtest::LayoutScreen* screen = openLayout("cycles");
    ASSERT_NE(screen, nullptr);
    // All seven are refused with the same line, including under_ring, which is not in a ring
    // itself but whose chain of parents never ends.
    for (const char* name : {"a", "b", "self", "d", "e", "f", "under_ring"}) {
        EXPECT_EQ(screen->getElement(name), nullptr) << name;
        EXPECT_TRUE(logs->hasLine(std::string("ERROR: KXBaseLayer::addChildFromDict: the element \"") + name +
                                  "\" of \"cycles\" is among its own parents; it is not built."))
            << name;
    }
    ASSERT_NE(screen->getElement("child"), nullptr);
    EXPECT_EQ(screen->getElement("child")->getParent(), screen->getElement("panel"));
    ASSERT_NE(screen->getElement("later_child"), nullptr);
    EXPECT_EQ(screen->getElement("later_child")->getParent(), screen->getElement("later_panel"));

    // The alert builds its elements by its own method, so the refusal is checked there too; its
    // line has its own prefix and does not name the entry.
    KXAlertScreen* alert = KXAlertScreen::create("message", "TITLE");
    ASSERT_NE(alert, nullptr);
    EXPECT_TRUE(logs->hasLine(
        "ERROR: KXAlertScreen::addChildFromDict: the element \"alert_a\" is among its own parents; it is not built."));
    EXPECT_FALSE(alert->getAlertElements()->hasKey("alert_b"));

    KXScreensManager::resetForTests();
    kxtest::removeTree(folder);
}

// Elements nested a thousand deep, each listed before its parent (the order
// that makes every element wait for the whole chain above it): a chain that
// reaches the safe area is built whole, one that reaches a missing parent or
// a ring of parents builds nothing, and each element under the ring is
// refused with its line.
TEST_F(KXBaseLayerTest, ElementsNestedAThousandDeepBuildOrAreRefusedAsTheirChainEnds) {
    constexpr int kDepth = 1000;
    Json::Value screens(Json::arrayValue);
    struct Chain {
        const char* screen;
        const char* top;  // the parent of the topmost element
    };
    const Chain chains[] = {{"deep", ""}, {"deep_missing", "nowhere"}, {"deep_ring", "ring_a"}};
    for (const Chain& chain : chains) {
        Json::Value screen;
        screen["screen"] = chain.screen;
        // Counts down so that n999 is listed first and its parent n998 after it, down to n0, whose
        // parent is the chain's top.
        for (int i = kDepth - 1; i >= 0; --i)
            screen["assets"].append(
                colourElement("n" + std::to_string(i), i ? "n" + std::to_string(i - 1) : chain.top));
        // Adds the ring itself, two elements naming each other, with n0 hanging from ring_a.
        if (std::string(chain.top) == "ring_a") {
            screen["assets"].append(colourElement("ring_a", "ring_b"));
            screen["assets"].append(colourElement("ring_b", "ring_a"));
        }
        screens.append(screen);
    }
    Json::Value written;
    written["screens"] = screens;
    const std::string folder = kxtest::makeTempDir();
    kxtest::writeFile(folder + KXScreensManager::kLayoutFile, Json::writeString(Json::StreamWriterBuilder(), written));
    std::vector<std::string> paths = AppLifecycle::resourceSearchPaths();
    paths.insert(paths.begin(), folder);
    eng::FileUtils::getInstance()->setSearchPaths(paths);
    KXScreensManager::resetForTests();

    kxtest::LayoutScreen* deep = openLayout("deep");
    ASSERT_NE(deep, nullptr);
    EXPECT_EQ(deep->getElement("n0")->getParent(), deep->getSafeAreaLayer());
    // Compares each element's parent with the one before it, so the whole chain is followed. The
    // assertions stop at the first break and do not report every element after it.
    for (int i = 1; i < kDepth; ++i) {
        eng::Node* node = deep->getElement("n" + std::to_string(i));
        ASSERT_NE(node, nullptr) << i;
        ASSERT_EQ(node->getParent(), deep->getElement("n" + std::to_string(i - 1))) << i;
    }
    // Exactly the thousand listed elements, so none was built twice under another name or added
    // besides.
    EXPECT_EQ(deep->getElements()->count(), static_cast<size_t>(kDepth));

    kxtest::LayoutScreen* missing = openLayout("deep_missing");
    ASSERT_NE(missing, nullptr);
    EXPECT_EQ(missing->getElements()->count(), 0u);
    // Has to be checked before the ring is opened, because that screen writes this very text to
    // the same log. A parent that does not exist is not reported as a ring.
    EXPECT_FALSE(logs->contains("among its own parents"));

    kxtest::LayoutScreen* ring = openLayout("deep_ring");
    ASSERT_NE(ring, nullptr);
    EXPECT_EQ(ring->getElements()->count(), 0u);
    // One line for each of the 1000 chained elements and one for each of the two in the ring, 1002
    // in all. A second attempt at a refused element would raise the count.
    EXPECT_EQ(logs->count("\" of \"deep_ring\" is among its own parents"), kDepth + 2);
    // The full line is checked for both ends of the chain and both members of the ring; the count
    // above covers the others.
    for (const std::string name : {"n0", "n999", "ring_a", "ring_b"})
        EXPECT_TRUE(logs->hasLine("ERROR: KXBaseLayer::addChildFromDict: the element \"" + name +
                                  "\" of \"deep_ring\" is among its own parents; it is not built."))
            << name;

    KXScreensManager::resetForTests();
    kxtest::removeTree(folder);
}

}  // namespace
