/*
 * Keeps a single label on the batting panel and drives it from two sides: updateHUD rewrites the
 * number from Match, while the "scoreAnimationStarted" event pulses the label and plays a sound.
 * Neither side calls the other, so whether the pulse shows the new number depends on the order in
 * which the callers run.
 */
#include "KX-Engine/Classes/KX-Engine/InGameElements/KXHUDCounter.h"

#include "Classes/Managers/KXSoundManager.h"
#include "KX-Common/DataModels/MatchStartData.h"
#include "KX-Engine/Classes/KX-Engine/GameState/Singletons/Match.h"
#include "KX-Engine/Classes/KX-Engine/InGameElements/HUDReadouts.h"
#include "engine/Director.h"
#include "engine/EventDispatcher.h"
#include "engine/Format.h"
#include "engine/Label.h"
#include "engine/Log.h"

using namespace hudreadouts;

KXHUDCounter* KXHUDCounter::create(eng::Node* battingPanel, eng::Node* bowlingPanel) {
    if (!battingPanel || !bowlingPanel) {
        eng::log("ERROR: Invalid input argument passed to KXHUDCounter::create.\n");
        return nullptr;
    }
    return eng::create<KXHUDCounter>(&KXHUDCounter::initWithPanels, battingPanel, bowlingPanel);
}

KXHUDCounter::~KXHUDCounter() {
    // The listener's lambda holds this object's pointer, so it is removed before the object is
    // gone.
    eng::Director::getInstance()->getEventDispatcher()->removeEventListenersForTarget(this);
    eng::log("DESTRUCTOR FINISH: KXHUDCounter");
}

void KXHUDCounter::initWithPanels(eng::Node* battingPanel, eng::Node* bowlingPanel) {
    _battingPanel = battingPanel;
    _bowlingPanel = bowlingPanel;
    if (!init()) return;
    loadAssets();
    eng::Director::getInstance()->getEventDispatcher()->addCustomEventListenerWithSceneGraphPriority(
        "scoreAnimationStarted", [this](eng::EventCustom*) { playCounterAnimation(); }, this);
}

void KXHUDCounter::loadAssets() {
    _counterLabel = makeLabel(eng::format("%d", 0), FONT_SIZE_TITLE_1);
    _counterLabel->setPosition(260, 105);
    if (isHudType(HUD_T1_COUNTER, HUD_T2_COUNTER))
        _counterLabel->setColor(eng::Color3B::BLACK);
    else
        ENG_ASSERT(false, "KXHUDCounter should not have been created for this level type");
    _battingPanel->addChild(_counterLabel);
}

void KXHUDCounter::updateHUD(int result) {
    // Wickets and dots leave the old number standing: after a single, two dots and a four, the
    // label goes from 1 straight to 4.
    if (result == -1 || result == 0) return;
    _counterLabel->setString(eng::format("%u", Match::getInstance()->getBallsPlayed()));
}

void KXHUDCounter::playCounterAnimation() {
    pulse(_counterLabel);
    KXSoundManager::sharedManager()->playSoundEffect("counter");
}
