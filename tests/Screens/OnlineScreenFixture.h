#pragma once
// The screen fixture with the host app standing in for the Java side: online,
// with an interstitial and a video ready unless a test says otherwise.
#include <filesystem>
#include <string>
#include <vector>

#include "KX-Common/Utilities/KXHelper.h"
#include "Screens/HostScreenFixture.h"
#include "engine/Director.h"
#include "engine/EventDispatcher.h"
#include "engine/FileUtils.h"

namespace kxtest {

// A copy of the packaged resources, less the files named (relative to them),
// becomes the resource root and the search paths follow it; the copy's folder
// is returned for the caller to remove.
inline std::string useResourcesWithout(const std::vector<std::string>& missing) {
    const std::string scratch = makeTempDir();
    const std::string copy = scratch + "/Resources/";
    std::filesystem::copy(resourcesDir(), copy, std::filesystem::copy_options::recursive);
    for (const std::string& file : missing) EXPECT_TRUE(std::filesystem::remove(copy + file)) << file;
    // Search paths are resolved against the root when they are set.
    eng::FileUtils* files = eng::FileUtils::getInstance();
    std::vector<std::string> paths = files->getSearchPaths();
    for (std::string& path : paths)
        if (path.compare(0, resourcesDir().size(), resourcesDir()) == 0)
            path = copy + path.substr(resourcesDir().size());
    files->setResourceRoot(copy);
    files->setSearchPaths(paths);
    return scratch;
}

class OnlineScreenFixture : public HostScreenFixture {
protected:
    void SetUp() override {
        KX::Helper::getInstance();
        HostScreenFixture::SetUp();
    }
    void TearDown() override {
        HostScreenFixture::TearDown();
        if (!scratchResources.empty()) removeTree(scratchResources);
    }
    // The packaged resources, less the files named (relative to them), as the resource root.
    void useResourcesWithout(const std::vector<std::string>& missing) {
        scratchResources = kxtest::useResourcesWithout(missing);
    }
    static void setReady(bool interstitial, bool video, bool online) {
        host().registry().setBoolean("isAdsReady", interstitial);
        host().registry().setBoolean("isVideoAvailable", video);
        host().registry().setBoolean("isInternetConnected", online);
    }
    static void dispatch(const char* name, void* data = nullptr) {
        eng::Director::getInstance()->getEventDispatcher()->dispatchCustomEvent(name, data);
    }
    // The navigations with that target, in order.
    std::vector<Navigation> navigationsTo(ScreenName target) const {
        std::vector<Navigation> found;
        for (const Navigation& navigation : navigations)
            if (navigation.target == target) found.push_back(navigation);
        return found;
    }
    std::string scratchResources;
    static bool visible(KXBaseLayer* screen, const char* name) {
        eng::Node* node = screen ? screen->getElement(name) : nullptr;
        return node && node->isVisible();
    }
};

}  // namespace kxtest
