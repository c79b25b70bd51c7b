// Building a screen from a layout entry whose elements nest a thousand deep,
// each listed before its parent: the order in which every element waits for
// the whole chain above it.
#include <benchmark/benchmark.h>

#include <cstdio>
#include <string>

#include "Classes/AppLifecycle.h"
#include "Classes/Screens/KXBaseLayer.h"
#include "Classes/Screens/KXScreensManager.h"
#include "bench/BenchGame.h"
#include "engine/FileUtils.h"
#include "engine/Ref.h"

namespace {

// Used both to generate the document and to check the element count after the run, so the two
// cannot drift apart.
constexpr int kDepth = 1000;

// The plainest screen of any layout entry.
class NestedScreen : public KXBaseLayer {
public:
    // The lambda, being inside the class, can call the private build on the new object.
    static NestedScreen* create(const std::string& layoutName) {
        return eng::create<NestedScreen>(
            [](NestedScreen* screen, const std::string& name) { return screen->build(name); }, layoutName);
    }

private:
    friend struct eng::Construction;
    NestedScreen() = default;
    bool build(const std::string& layoutName) {
        // The base layer is initialised first, with empty callbacks as nothing here navigates;
        // populating only follows when that succeeds.
        if (!KXBaseLayer::init(NavigationCallback(), HandleHUDVisibilityFunc())) return false;
        populateBaseScreen(eng::String::create(layoutName));
        return true;
    }
};

// Counts down so that a child is written before its parent. With a depth of 3 the order would be
// n2 (parent n1), n1 (parent n0), then n0, which gets no parent and is the root of the chain.
std::string nestedDocument(const char* screen) {
    std::string assets;
    for (int i = kDepth - 1; i >= 0; --i) {
        if (!assets.empty()) assets += ",";
        const std::string parent = i ? "\"parent\": \"n" + std::to_string(i - 1) + "\", " : "";
        assets += "{\"name\": \"n" + std::to_string(i) + "\", " + parent + "\"type\": \"placeholder_node\"}";
    }
    return std::string("{\"screens\": [{\"screen\": \"") + screen + "\", \"assets\": [" + assets + "]}]}";
}

void BM_DeeplyNestedLayoutEntry(benchmark::State& state) {
    // Has to come first: it replaces the writable folder, in which the nested document is then
    // written.
    bench::prepareFreshInstall();
    const std::string folder = eng::FileUtils::getInstance()->getWritablePath() + "nested/";
    eng::FileUtils::getInstance()->createDirectory(folder);
    eng::FileUtils::getInstance()->writeStringToFile(nestedDocument("nested"), folder + KXScreensManager::kLayoutFile);
    std::vector<std::string> paths = AppLifecycle::resourceSearchPaths();
    // At the front of the search paths, the generated layout file is found ahead of a packaged one
    // of the same name.
    paths.insert(paths.begin(), folder);
    eng::FileUtils::getInstance()->setSearchPaths(paths);
    // Reset once the paths are set, so a layout held from before is not used for the nested
    // screen; the reset after the loop likewise keeps this layout from later users.
    KXScreensManager::resetForTests();
    size_t built = 0;
    for (auto _ : state) {
        NestedScreen* screen = NestedScreen::create("nested");
        // The count is taken before the drain, which may free the screen. A null screen counts as
        // 0 and fails the check below.
        built = screen ? screen->getElements()->count() : 0;
        eng::AutoreleasePool::drain();
    }
    KXScreensManager::resetForTests();
    if (built != static_cast<size_t>(kDepth)) state.SkipWithError("the nested entry was not built whole");
    state.counters["elements"] = static_cast<double>(built);
}
BENCHMARK(BM_DeeplyNestedLayoutEntry)->Unit(benchmark::kMillisecond);

}  // namespace
