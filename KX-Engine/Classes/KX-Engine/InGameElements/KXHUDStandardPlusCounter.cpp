/*
 * Adds a counter picture with a number to the scoreboard inherited from KXHUDScoreboard. The level
 * type decides both which picture is used and which Match figure is counted, and a type outside
 * the four counting ones gets neither. The base class does its own update first, then the number
 * is read afresh from Match, so no count is kept here. The counter's pulse and sound come
 * separately, from the "scoreAnimationStarted" event.
 */
#include "KX-Engine/Classes/KX-Engine/InGameElements/KXHUDStandardPlusCounter.h"

#include "Classes/LevelManager/CLevelData.h"
#include "Classes/Managers/KXSoundManager.h"
#include "KX-Common/DataModels/MatchStartData.h"
#include "KX-Engine/Classes/KX-Engine/GameState/Singletons/Match.h"
#include "KX-Engine/Classes/KX-Engine/InGameElements/HUDReadouts.h"
#include "engine/Director.h"
#include "engine/EventDispatcher.h"
#include "engine/Format.h"
#include "engine/Label.h"
#include "engine/Log.h"
#include "engine/Sprite.h"

using namespace hudreadouts;

namespace {

// The number the level counts; false for a level type that counts nothing.
bool counterValue(level_type type, uint32_t& value) {
    const Match* match = Match::getInstance();
    switch (type) {
        case LEVEL_TYPE_BOUNDARIES:
            value = match->getBoundariesHit();
            return true;
        case LEVEL_TYPE_SIXES:
            value = match->getSixesHit();
            return true;
        case LEVEL_TYPE_CONSECUTIVE_BOUNDARIES:
            value = match->getConsecutiveBoundariesStreak();
            return true;
        case LEVEL_TYPE_CONSECUTIVE_SIXES:
            value = match->getConsecutiveSixesStreak();
            return true;
        default:
            // The caller's value is left untouched here, so it may be used only after a true
            // result.
            return false;
    }
}

}  // namespace

KXHUDStandardPlusCounter* KXHUDStandardPlusCounter::create(eng::Node* battingPanel, eng::Node* bowlingPanel) {
    if (!battingPanel || !bowlingPanel) {
        eng::log("ERROR: Invalid input argument passed to KXHUDStandardPlusCounter::create.\n");
        return nullptr;
    }
    return eng::create<KXHUDStandardPlusCounter>(&KXHUDStandardPlusCounter::initWithPanels, battingPanel, bowlingPanel);
}

KXHUDStandardPlusCounter::~KXHUDStandardPlusCounter() { eng::log("DESTRUCTOR FINISH: KXHUDStandardPlusCounter"); }

std::string KXHUDStandardPlusCounter::counterPicture(level_type type, hud_type hud, bool timingBar) {
    // Any HUD type other than this one falls back to the first skin.
    const bool secondSkin = hud == HUD_T2_STANDARD_PLUS_COUNTER;
    const char* skin = secondSkin ? "T2" : "T1";
    switch (type) {
        case LEVEL_TYPE_BOUNDARIES:
            // The only timing-meter picture there is carries the second skin's prefix.
            if (!secondSkin && timingBar) return "HUD/HUD_T2_counter_boundaries_TIMING_METER.png";
            // The second skin uses this plain picture even with the timing bar on:
            // "HUD/HUD_T2_counter_boundaries.png".
            return eng::format("HUD/HUD_%s_counter_boundaries.png", skin);
        case LEVEL_TYPE_SIXES:
            return eng::format("HUD/HUD_%s_counter_sixes.png", skin);
        case LEVEL_TYPE_CONSECUTIVE_BOUNDARIES:
            return eng::format("HUD/HUD_%s_counter_consecutive_boundaries.png", skin);
        case LEVEL_TYPE_CONSECUTIVE_SIXES:
            return eng::format("HUD/HUD_%s_counter_consecutive_sixes.png", skin);
        default:
            return std::string();
    }
}

void KXHUDStandardPlusCounter::initWithPanels(eng::Node* battingPanel, eng::Node* bowlingPanel) {
    // The counter goes on the panel first, so the scoreboard's labels draw over it.
    addCounter(battingPanel);
    // When the scoreboard cannot be set up, no listener is registered either.
    if (!initScoreboard(battingPanel, bowlingPanel)) return;
    eng::Director::getInstance()->getEventDispatcher()->addCustomEventListenerWithSceneGraphPriority(
        "scoreAnimationStarted", [this](eng::EventCustom*) { playCounterAnimation(); }, this);
}

void KXHUDStandardPlusCounter::addCounter(eng::Node* battingPanel) {
    MatchStartData* start = startRecord();
    if (!start) return;
    CLevelData* level = start->getLevelData();
    // Missing level data counts as a level without a timing bar.
    const std::string picture =
        counterPicture(start->getLevelType(), start->getLevelHudType(), level && level->isTimingBarEnabled());
    // A level type that counts nothing has no counter picture, and so no counter.
    if (picture.empty()) return;
    _counterSprite = eng::Sprite::create(picture);
    // A picture that fails to load leaves both the sprite and the label null; the HUD then works
    // as a plain scoreboard, and refreshCounter skips its work.
    if (!_counterSprite) return;
    // Pins the picture's top left corner to that of the panel: the anchor is the sprite's upper
    // left, and y is the full panel height.
    place(_counterSprite, eng::Vec2(0, 1), 0, battingPanel->getContentSize().height);
    battingPanel->addChild(_counterSprite);
    _counterLabel = makeLabel(eng::format("%u", 0u));
    _counterLabel->setPosition(186, 83);
    _counterLabel->setColor(eng::Color3B::BLACK);
    // As a child of the picture, the number is positioned relative to it, so 186, 83 is a place on
    // the picture and not on the panel.
    _counterSprite->addChild(_counterLabel);
}

void KXHUDStandardPlusCounter::refreshCounter() {
    uint32_t value = 0;
    // The label is checked first, and the text changes only for a level type that counts
    // something; otherwise the initial 0 would stay.
    if (_counterLabel && counterValue(levelType(), value)) _counterLabel->setString(eng::format("%u", value));
}

void KXHUDStandardPlusCounter::updateHUD(int result) {
    KXHUDScoreboard::updateHUD(result);
    refreshCounter();
}

void KXHUDStandardPlusCounter::populateHUDfromOverData(eng::Array* overData) {
    KXHUDScoreboard::populateHUDfromOverData(overData);
    // Restoring an over also brings the number up to date, without waiting for the next ball.
    refreshCounter();
}

// Leaves the number itself alone; its text changes in refreshCounter.
void KXHUDStandardPlusCounter::playCounterAnimation() {
    pulse(_counterLabel);
    KXSoundManager::sharedManager()->playSoundEffect("counter");
}
