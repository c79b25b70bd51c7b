#include "KX-Engine/Classes/KX-Engine/InGameElements/KXHUDNoHud.h"

#include "engine/Log.h"

KXHUDNoHud* KXHUDNoHud::create(eng::Node* battingPanel, eng::Node* bowlingPanel) {
    if (!battingPanel || !bowlingPanel) {
        eng::log("ERROR: Invalid input argument passed to KXHUDNoHud::create.\n");
        return nullptr;
    }
    auto* hud = new KXHUDNoHud(battingPanel, bowlingPanel);
    hud->init();
    hud->autorelease();
    return hud;
}

KXHUDNoHud::~KXHUDNoHud() { eng::log("DESTRUCTOR FINISH: KXHUDNoHud"); }
