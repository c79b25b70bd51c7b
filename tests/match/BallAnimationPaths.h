#pragma once
// The search paths under which the ball-flight and shot-result descriptions
// are packaged, taken from the ones the application installs.
#include <string>
#include <vector>

#include "Classes/AppLifecycle.h"

namespace kxtest {

inline const std::vector<std::string>& ballAnimationSearchPaths() {
    static const std::vector<std::string> paths = [] {
        std::vector<std::string> found = {"json/", "EngineResources/iPhonehd"};
        for (const std::string& path : AppLifecycle::resourceSearchPaths())
            if (path.rfind("BallAnimations/", 0) == 0) found.push_back(path);
        return found;
    }();
    return paths;
}

}  // namespace kxtest
