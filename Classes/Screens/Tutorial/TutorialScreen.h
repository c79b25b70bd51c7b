#pragma once
// The first-play tutorial scene. It logs its analytics through the callback
// that the start sequence hands it before it runs.
#include "Classes/KXShellController.h"
#include "engine/Scene.h"

class TutorialScreen : public eng::Scene {
public:
    // A new autoreleased tutorial scene, or null when its initialisation fails.
    static TutorialScreen* create();
    ~TutorialScreen() override = default;
    using eng::Scene::init;
    bool init() override;

    KXShellController::FuncLogFlurryEvent getFuncLogFlurryEvent() const { return funcLogFlurryEvent; }
    void setFuncLogFlurryEvent(KXShellController::FuncLogFlurryEvent function) {
        funcLogFlurryEvent = std::move(function);
    }

private:
    friend struct eng::Construction;
    TutorialScreen() = default;

    KXShellController::FuncLogFlurryEvent funcLogFlurryEvent;
};
