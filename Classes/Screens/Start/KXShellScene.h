#pragma once
// The scene the menu shell runs in: one layer that hosts the app's single
// overlay stack, taken over from wherever it was (an earlier shell scene or
// the match scene).
#include "engine/Layer.h"

namespace eng {
class Scene;
}

class KXShellScene : public eng::Layer {
public:
    static constexpr const char* kLayerName = "shellBgSceneLayer";
    static constexpr const char* kBackgroundPicture = "BG_Menu.png";

    // A new autoreleased scene holding one shell layer named "shellBgSceneLayer".
    static eng::Scene* createScene();
    static KXShellScene* create();
    ~KXShellScene() override = default;

private:
    friend struct eng::Construction;
    KXShellScene() = default;
    bool initialize();
    // The menu background, below everything else.
    void addBackground();
};
