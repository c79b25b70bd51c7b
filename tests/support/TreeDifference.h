#pragma once
// Compares two data trees for tests.
#include <string>

#include "engine/DataTree.h"

namespace kxtest {

// "" when both trees hold the same kinds, texts and key order; else where they part.
std::string treeDifference(eng::Ref* a, eng::Ref* b, const std::string& at = "root");

}  // namespace kxtest
