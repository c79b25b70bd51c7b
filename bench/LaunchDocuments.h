#pragma once
// The documents the start-up benchmarks weigh the launch against.
//
// The yardstick of the in-process start-up benchmark: the documents a fresh
// install's launch read when the figure was set, by their place under the
// resource root (and the bowler types the first launch's tutorial match
// reads since). It stays fixed while the launch changes, so the launch is
// always weighed against the same work; a test checks that the launch opens
// no document outside it.
//
// The documents of a returning player's launch (offline, as the exec
// benchmark starts it): what its plain jsoncpp program reads and parses, so
// that both sides of that comparison read the same files. A test holds the
// list to exactly what such a launch reads.
#include <string>
#include <vector>

namespace bench {

const std::vector<std::string>& launchDocuments();

struct LaunchDocument {
    std::string path;     // under the resource root, or the name on the writable path
    bool onWritablePath;  // the save and the settings the earlier launches left
};
const std::vector<LaunchDocument>& returningLaunchDocuments();

}  // namespace bench
