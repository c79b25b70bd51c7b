/*
 * Gives screen tests a running scene to open screens in and turns what a screen asks of the shell
 * into entries of the fixture's lists. A screen's factory receives a context whose callbacks point
 * back at the fixture, so a pressed button ends as a record the test can read. Those callbacks and
 * the records tie screens, fixture and sample data together, which makes the order of the teardown
 * matter.
 */
#include "Screens/ScreenFixture.h"

#include <utility>

#include "Screens/ScreenSamples.h"

#include "Classes/AppLifecycle.h"
#include "Classes/KXShellController.h"
#include "Classes/Screens/KXLayoutManager.h"
#include "engine/DataTree.h"
#include "engine/Director.h"
#include "engine/FileUtils.h"
#include "engine/GLView.h"
#include "engine/Menu.h"
#include "engine/MenuItem.h"
#include "engine/Scene.h"
#include "support/GameSingletons.h"

namespace kxtest {

LayoutScreen* LayoutScreen::create(const std::string& layoutName, const ScreenContext& context) {
    return eng::create<LayoutScreen>(&LayoutScreen::initialize, layoutName, context);
}

// The screen value is set before the elements are built, and the transition starts once they
// exist. A layout name outside the screen table, such as "credits" spelled with a capital, gives
// value 0, yet its entry is still looked up by the text.
bool LayoutScreen::initialize(const std::string& layoutName, const ScreenContext& context) {
    if (!KXBaseLayer::init(context.navigation, context.hudVisibility)) return false;
    screenName = stringToScreenType(layoutName);
    populateBaseScreen(eng::String::create(layoutName));
    startTransitionWithOrientation(false);
    blockTouchesToLowerLayers(true);
    return true;
}

void LayoutScreen::addElement(eng::Dictionary* element, eng::Node* parent) {
    KXBaseLayer::addElement(element, parent);
    if (!element || !parent || element->textForKey("type") != "button") return;
    const std::string name = element->textForKey("name");
    // The back button is left to the base class; building it here as well would put a second one
    // under the same name.
    if (name == kBackButtonName) return;
    // When the parent is itself a menu button, the new one goes under that button's item node. The
    // lookup can come back null, which is why the parent is tested again below.
    if (dynamic_cast<eng::Menu*>(parent)) parent = parent->getChildByName(KXLayoutManager::kMenuItemName);
    eng::Menu* button = KXLayoutManager::getInstance()->createMenuButton(
        element, [this](eng::Ref* sender) { changeScreenButtonCallback(sender); });
    if (!button || !parent) return;
    parent->addChild(button, 1);
    // Registered under its layout name, which is how pressLayoutButton asks for it.
    elements->setObject(button, name);
}

void LayoutScreen::backButtonPressed(eng::Ref* sender) {
    // Counted here apart from the navigation records, so a test can tell a back press from any
    // other button that leaves the screen.
    ++backPresses;
    changeScreenButtonCallback(sender);
}

void ScreenFixture::SetUp() {
    makeLastingGameSingletons();
    EngineTest::SetUp();
    eng::FileUtils::getInstance()->setSearchPaths(AppLifecycle::resourceSearchPaths());
    eng::Director* director = eng::Director::getInstance();
    // The view and its size are in place before the scene and the screens are made, so what is
    // laid out later finds the 1536 x 2048 frame.
    eng::GLView* view = eng::GLView::createWithName("screen test view");
    view->setFrameSize(1536.0f, 2048.0f);
    director->setOpenGLView(view);
    _scene = eng::Scene::create();
    director->runWithScene(_scene);
    // A scene change takes effect with a frame, so one is stepped before a test adds anything.
    director->stepFrame();
}

void ScreenFixture::TearDown() {
    // What the records hold (data objects, completions) goes before the count of live objects.
    navigations.clear();
    adRequests.clear();
    // The director owns the scene's life from here on; the pointer is dropped before the reset so
    // that it cannot outlast the scene. The samples go after the scene, since its screens may
    // still use them.
    _scene = nullptr;
    eng::Director::getInstance()->resetForTests();
    releaseScreenSamples();
    resetGameSingletons();
    EngineTest::TearDown();
}

// The callbacks capture the fixture, so a context must not be used after the test that made it.
// The two answers, adsAvailable and upgradeAnswer, are read at the time of the call, so a test can
// change them while the screen is open.
ScreenContext ScreenFixture::context() {
    ScreenContext made;
    made.navigation = [this](UIOverlay* source, ScreenName target, const NavigationData& data) {
        navigations.push_back({source, target, data});
    };
    made.hudVisibility = [this](bool currency, bool reward, ScreenName screen, bool store) {
        hudRequests.push_back({currency, reward, screen, store});
    };
    made.analytics = [this](const std::string& name, eng::Dictionary*, bool) { analyticsEvents.push_back(name); };
    made.services.addCurrency = [this](unsigned amount) { credits.push_back(amount); };
    made.services.openAdsScreen = [this](AdvertisementType type, std::function<void(bool)> onClose) {
        // The completion is stored rather than called; a test plays the end of the ad by calling
        // onClose with the result it wants.
        adRequests.push_back({type, std::move(onClose)});
        return adsAvailable;
    };
    made.services.upgradeAttribute = [this](AttributeType attribute, CPlayerData* batsman, ScreenName source) {
        upgrades.push_back({attribute, batsman, source});
        return upgradeAnswer;
    };
    made.services.showPrompts = [this]() { ++promptRequests; };
    // As the shell counts them, when a test made one.
    made.services.unlockedChallenges = [] {
        // Asks for an existing shell so that reading the count does not create one; without a
        // shell the answer is 0.
        KXShellController* shell = KXShellController::getExistingInstance();
        return shell ? shell->getUnlockedChallengesCount() : 0u;
    };
    return made;
}

UIOverlay* ScreenFixture::openScreen(ScreenName screen) { return openScreen(screen, sampleScreenArguments(screen)); }

UIOverlay* ScreenFixture::openScreen(ScreenName screen, ScreenArguments arguments) {
    const ScreenEntry* entry = screenEntryFor(screen);
    // Two cases end here: a value outside the table has no row, and some rows have no factory. A
    // factory that itself returns null adds no failure, so callers still check the result.
    if (!entry || !entry->factory) {
        ADD_FAILURE() << "no factory for screen " << screen;
        return nullptr;
    }
    ScreenContext made = context();
    made.arguments = std::move(arguments);
    UIOverlay* overlay = entry->factory(made);
    if (overlay) _scene->addChild(overlay, 1);
    return overlay;
}

LayoutScreen* ScreenFixture::openLayout(const std::string& layoutName) {
    LayoutScreen* screen = LayoutScreen::create(layoutName, context());
    if (screen) _scene->addChild(screen, 1);
    return screen;
}

bool ScreenFixture::pressButton(KXBaseLayer* screen, const std::string& name) {
    return pressLayoutButton(screen, name);
}

bool pressLayoutButton(KXBaseLayer* screen, const std::string& name) {
    // A null screen, an unknown name and an element without a menu item all end in the same
    // reported failure, so the tests can chain this call without checks of their own.
    eng::Node* button = screen ? screen->getElement(name) : nullptr;
    auto* item =
        button ? dynamic_cast<eng::MenuItem*>(button->getChildByName(KXLayoutManager::kMenuItemName)) : nullptr;
    if (!item) {
        ADD_FAILURE() << "no button \"" << name << "\"";
        return false;
    }
    // The item is activated directly with no touch simulated, so the button's place on the view
    // plays no part.
    item->activate();
    return true;
}

std::vector<std::string> layoutButtonTargets(eng::Node* node) {
    std::vector<std::string> targets;
    if (!node) return targets;
    // The node comes before its children. An item with target "a" that holds an item with target
    // "b" gives {"a", "b"}.
    if (auto* item = dynamic_cast<eng::MenuItem*>(node); item && item->getUserData())
        targets.push_back(static_cast<const char*>(item->getUserData()));
    for (eng::Node* child : node->getChildren())
        for (std::string& target : layoutButtonTargets(child)) targets.push_back(std::move(target));
    return targets;
}

void ScreenFixture::stepSeconds(double seconds) { eng::Director::getInstance()->stepSeconds(seconds); }

}  // namespace kxtest
