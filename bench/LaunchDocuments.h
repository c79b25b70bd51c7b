#pragma once
// The yardstick of the start-up benchmark: the documents a fresh install's
// launch read when the figure was set, by their place under the resource
// root (and the bowler types the first launch's tutorial match reads since). It stays fixed while the launch changes,
// so the launch is always weighed against the same work; a test checks that the launch opens no document outside it.
#include <string>
#include <vector>

namespace bench {

const std::vector<std::string>& launchDocuments();

}  // namespace bench
