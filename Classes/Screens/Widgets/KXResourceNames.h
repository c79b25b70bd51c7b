#pragma once
// Picture names that come from data the game downloads (shot ids, bundle
// assets, help icons) go through here before they reach the file system: a
// name must stay inside the resource folders.
#include <string>

namespace eng {
class Sprite;
}

namespace KXResourceNames {

// False for an empty name, an absolute one ("/..", "\\..", "C:...") and one
// with a ".." segment; a refused name is logged.
bool isSafeResourceName(const std::string& name);

// True for a non-empty name made only of letters, digits, "_", "." and "-":
// the form of shot ids and picture stems that documents hand over, which
// then become part of a picture name. Any other name is logged and refused.
bool isPlainName(const std::string& name);

// A sprite of the picture, or null (showing nothing) for a refused name or a
// picture that cannot be read.
eng::Sprite* createSprite(const std::string& name);

}  // namespace KXResourceNames
