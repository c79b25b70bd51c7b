#pragma once
// The loading animation: the logo with the turning bar over it, added to a
// parent near its foot. The launch splash and the match's pre-game splash
// both show it.
namespace eng {
class Node;
}

namespace LoadingAnimation {
constexpr const char* kLogoPicture = "Loading-logo.png";
constexpr const char* kBarPicture = "Loading-bar.png";
}  // namespace LoadingAnimation

void addGlentworksLoadingAnimation(eng::Node* parent);
