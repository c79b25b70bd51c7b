// The whole scenes' table and the router's scene rows: every row makes the
// class it names with the shell's switch, every scene row leads from a scene
// of the table to another, and a destination nothing answers changes nothing.
#include <cxxabi.h>

#include <cstdlib>
#include <memory>
#include <set>
#include <string>
#include <typeinfo>
#include <utility>

#include "Classes/KXShellController.h"
#include "Classes/KXShellControllerNavigation.h"
#include "Classes/Screens/Account/KXSearchScreen.h"
#include "Classes/Screens/KXBaseLayer.h"
#include "Classes/Screens/ScreenName.h"
#include "Screens/Account/AccountSceneTest.h"
#include "engine/Director.h"

namespace {

std::string classOf(const eng::Node* node) {
    int status = 0;
    std::unique_ptr<char, void (*)(void*)> name(abi::__cxa_demangle(typeid(*node).name(), nullptr, nullptr, &status),
                                                std::free);
    return status == 0 && name ? name.get() : "";
}

// The class of the screen the scene holds; empty when it holds none.
std::string screenClassOf(eng::Scene* scene) {
    if (!scene) return "";
    for (eng::Node* child : scene->getChildren())
        if (dynamic_cast<KXBaseLayer*>(child)) return classOf(child);
    return "";
}

class AccountSceneTableTest : public kxtest::AccountSceneTest {};

TEST_F(AccountSceneTableTest, EveryRowMakesTheClassItNames) {
    KXShellController* shell = KXShellController::getInstance();
    const SceneEntry* rows = sceneEntries();
    EXPECT_EQ(rows[0].factory, nullptr);
    for (int32_t value = 1; value < kSceneNameCount; ++value) {
        SCOPED_TRACE(rows[value].className);
        EXPECT_EQ(rows[value].value, value);
        EXPECT_EQ(sceneEntryFor(static_cast<SceneName>(value)), &rows[value]);
        ASSERT_NE(rows[value].factory, nullptr);
        EXPECT_EQ(screenClassOf(shell->createScene(static_cast<SceneName>(value))), rows[value].className);
    }
    EXPECT_EQ(sceneEntryFor(static_cast<SceneName>(kSceneNameCount)), nullptr);
    EXPECT_EQ(createWholeScene(SCENE_NONE, shell->makeSceneContext()), nullptr);
}

TEST_F(AccountSceneTableTest, EverySceneRowLeadsFromASceneOfTheTableToAnother) {
    std::set<std::pair<SceneName, unsigned>> pairs;
    std::set<SceneName> reached;
    for (const SceneRoute& route : sceneRoutes()) {
        SCOPED_TRACE(std::to_string(route.source) + " " + std::to_string(route.destination));
        EXPECT_TRUE(pairs.insert({route.source, route.destination}).second) << "a second row for the pair";
        for (SceneName scene : {route.source, route.target}) {
            const SceneEntry* row = sceneEntryFor(scene);
            ASSERT_NE(row, nullptr);
            EXPECT_NE(row->factory, nullptr);
        }
        EXPECT_NE(route.source, route.target);
        reached.insert(route.target);
    }
    // Every scene but none can be reached from another one.
    EXPECT_EQ(reached.size(), static_cast<size_t>(kSceneNameCount - 1));
}

TEST_F(AccountSceneTableTest, TheSwitchReplacesTheRunningSceneOnlyForARow) {
    KXShellController* shell = KXShellController::getInstance();
    run(shell->createScene(SCENE_FRIENDS));
    eng::Scene* friends = eng::Director::getInstance()->getRunningScene();
    EXPECT_FALSE(shell->switchScene(SCENE_FRIENDS, 7));
    stepFrames(1);
    EXPECT_EQ(eng::Director::getInstance()->getRunningScene(), friends);

    EXPECT_TRUE(shell->switchScene(SCENE_FRIENDS, 0));
    stepFrames(1);
    EXPECT_EQ(screenClassOf(eng::Director::getInstance()->getRunningScene()), "KXSearchScreen");
}

// Made outside the table, with no switch, a scene goes nowhere and says why.
TEST_F(AccountSceneTableTest, ASceneMadeWithNoSwitchStaysAndSaysSo) {
    run(KXSearchScreen::createSearchScene());
    KXSearchScreen* search = running<KXSearchScreen>();
    ASSERT_NE(search, nullptr);
    search->backButtonPressed(nullptr);
    wait(0.3);
    EXPECT_EQ(running<KXSearchScreen>(), search);
    EXPECT_NE(logText().find("made with no scene switch"), std::string::npos);
    EXPECT_NE(logText().find("ERROR: Unknown sceneIndex passed to KXSearchScreen::replaceSceneAfterAnimation"),
              std::string::npos);
}

}  // namespace
