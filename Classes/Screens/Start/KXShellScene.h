#pragma once
// The scene the menu shell runs in: one layer that hosts the app's single
// overlay stack, taken over from wherever it was (an earlier shell scene or
// the match scene).
#include "engine/Layer.h"

class UIOverlaysManager;
namespace eng {
class Scene;
}

class KXShellScene : public eng::Layer {
public:
    static constexpr const char* kLayerName = "shellBgSceneLayer";
    static constexpr const char* kBackgroundPicture = "BG_Menu.png";

    // A new autoreleased scene holding one shell layer named "shellBgSceneLayer",
    // which takes over the shell's overlay stack (none: a layer without it).
    static eng::Scene* createScene(UIOverlaysManager* overlays);
    static KXShellScene* create(UIOverlaysManager* overlays);
    ~KXShellScene() override = default;

private:
    friend struct eng::Construction;
    KXShellScene() = default;
    bool initialize(UIOverlaysManager* overlays);
    // The menu background, below everything else.
    void addBackground();
};
