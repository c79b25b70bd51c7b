/*
 * Creates a HUD that displays nothing: the factory refuses to build with a null panel, and
 * otherwise stores both panels before init runs.
 */
#include "KX-Engine/Classes/KX-Engine/InGameElements/KXHUDNoHud.h"

#include "engine/Log.h"

KXHUDNoHud* KXHUDNoHud::create(eng::Node* battingPanel, eng::Node* bowlingPanel) {
    if (!battingPanel || !bowlingPanel) {
        eng::log("ERROR: Invalid input argument passed to KXHUDNoHud::create.\n");
        return nullptr;
    }
    return eng::create<KXHUDNoHud>([=](KXHUDNoHud* hud) {
        hud->_battingPanel = battingPanel;
        hud->_bowlingPanel = bowlingPanel;
        hud->init();
    });
}

KXHUDNoHud::~KXHUDNoHud() { eng::log("DESTRUCTOR FINISH: KXHUDNoHud"); }
