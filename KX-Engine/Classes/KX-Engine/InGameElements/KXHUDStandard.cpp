#include "KX-Engine/Classes/KX-Engine/InGameElements/KXHUDStandard.h"

#include "KX-Common/DataModels/MatchStartData.h"
#include "KX-Engine/Classes/KX-Engine/InGameElements/HUDReadouts.h"
#include "engine/Director.h"
#include "engine/EventDispatcher.h"
#include "engine/Format.h"
#include "engine/Label.h"
#include "engine/Log.h"

KXHUDStandard* KXHUDStandard::create(eng::Node* battingPanel, eng::Node* bowlingPanel) {
    if (!battingPanel || !bowlingPanel) {
        eng::log("ERROR: Invalid input argument passed to KXHUDStandard::create.\n");
        return nullptr;
    }
    return eng::create<KXHUDStandard>(&KXHUDStandard::initWithPanels, battingPanel, bowlingPanel);
}

KXHUDStandard::~KXHUDStandard() { eng::log("DESTRUCTOR FINISH: KXHUDStandard"); }

void KXHUDStandard::initWithPanels(eng::Node* battingPanel, eng::Node* bowlingPanel) {
    if (!initScoreboard(battingPanel, bowlingPanel)) return;
    eng::Director::getInstance()->getEventDispatcher()->addCustomEventListenerWithSceneGraphPriority(
        "target_set_forWD", [this](eng::EventCustom*) { updateLevelTargetForWDMode(); }, this);
}

void KXHUDStandard::updateLevelTargetForWDMode() {
    MatchStartData* start = hudreadouts::startRecord();
    const uint32_t target = start ? start->getTargetForLevel() : 0;
    getTargetLabel()->setString(target != 0 ? eng::format("(%s %u)", hudreadouts::bowlingShortName().c_str(), target)
                                            : "");
}
