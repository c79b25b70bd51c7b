// The layout document and its screen base: any text as the packaged layout
// document is refused with its log lines, or each of its first entries builds
// a screen, whatever parents, types and values its elements give (a cycle of
// parents among them).
#include <json/json.h>

#include <memory>
#include <string>
#include <vector>

#include "Classes/AppLifecycle.h"
#include "Classes/Screens/KXBaseLayer.h"
#include "Classes/Screens/KXScreensManager.h"
#include "FuzzSupport.h"
#include "engine/DataTree.h"
#include "engine/Director.h"
#include "engine/FileUtils.h"
#include "engine/GLView.h"
#include "engine/Scene.h"

namespace {

// A screen of any entry: the base builds its elements, nothing more.
class FuzzScreen : public KXBaseLayer {
public:
    static FuzzScreen* create(const std::string& layoutName) {
        return eng::create<FuzzScreen>(&FuzzScreen::initialize, layoutName);
    }

private:
    friend struct eng::Construction;
    FuzzScreen() = default;
    bool initialize(const std::string& layoutName) {
        if (!KXBaseLayer::init([](UIOverlay*, ScreenName, const NavigationData&) {},
                               [](bool, bool, ScreenName, bool) {}))
            return false;
        populateBaseScreen(eng::String::create(layoutName));
        startTransitionWithOrientation(false);
        return true;
    }
};

// The names of the document's first entries, read as the screens manager does not: leniently.
std::vector<std::string> entryNames(const std::string& text) {
    std::vector<std::string> names;
    Json::Value root;
    Json::CharReaderBuilder builder;
    std::unique_ptr<Json::CharReader> reader(builder.newCharReader());
    std::string errors;
    try {
        if (!reader->parse(text.data(), text.data() + text.size(), &root, &errors) || !root.isObject()) return names;
        const Json::Value& screens = root["screens"];
        if (!screens.isArray()) return names;
        for (const Json::Value& screen : screens) {
            if (names.size() == 4) break;
            if (screen.isObject() && screen["screen"].isString()) names.push_back(screen["screen"].asString());
        }
    } catch (const std::exception&) {}
    return names;
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    fuzz::setUp();
    static eng::Scene* scene = [] {
        eng::FileUtils* files = eng::FileUtils::getInstance();
        // The document of the input comes first; pictures and fonts from the packaged folders.
        std::vector<std::string> paths = AppLifecycle::resourceSearchPaths();
        paths.insert(paths.begin(), files->getWritablePath());
        files->setSearchPaths(paths);
        eng::Director* director = eng::Director::getInstance();
        eng::GLView* view = eng::GLView::createWithName("fuzz view");
        view->setFrameSize(1536.0f, 2048.0f);
        director->setOpenGLView(view);
        eng::Scene* running = eng::Scene::create();
        running->retain();
        director->runWithScene(running);
        director->stepFrame();
        return running;
    }();
    const std::string text = fuzz::text(data, size);
    eng::FileUtils::getInstance()->writeStringToFile(
        text, eng::FileUtils::getInstance()->getWritablePath() + KXScreensManager::kLayoutFile);
    KXScreensManager::resetForTests();
    for (const std::string& name : entryNames(text)) {
        if (FuzzScreen* screen = FuzzScreen::create(name)) {
            scene->addChild(screen, 1);
            screen->removeFromParent();
        }
    }
    // The removed screens and what their transitions hold go at the end of a step.
    eng::Director::getInstance()->stepFrame();
    fuzz::endInput();
    return 0;
}
