/*
 * Shows the match score and the remaining time as minutes and seconds on the batting panel. Ball
 * results and clock ticks both end in refresh, which reads everything from Match again, so the
 * arguments they carry are ignored. The clock listener has to be taken off by hand, on exit or at
 * the latest in the destructor, while the score animation listener is registered against the node.
 */
#include "KX-Engine/Classes/KX-Engine/InGameElements/KXHUDScorePlusTimer.h"

#include "KX-Engine/Classes/KX-Engine/GameState/Singletons/Match.h"
#include "KX-Engine/Classes/KX-Engine/InGameElements/HUDReadouts.h"
#include "engine/Director.h"
#include "engine/EventDispatcher.h"
#include "engine/EventListenerCustom.h"
#include "engine/Format.h"
#include "engine/Label.h"
#include "engine/Log.h"

using namespace hudreadouts;

namespace {

constexpr int kClockListenerPriority = 10;
// The limit is inclusive: the timer turns red at 10 seconds, not yet at 11.
constexpr int32_t kLastSeconds = 10;

eng::EventDispatcher* dispatcher() { return eng::Director::getInstance()->getEventDispatcher(); }

bool isOwnHudType() { return isHudType(HUD_T1_SCORE_PLUS_TIMER, HUD_T2_SCORE_PLUS_TIMER); }

}  // namespace

KXHUDScorePlusTimer* KXHUDScorePlusTimer::create(eng::Node* battingPanel, eng::Node* bowlingPanel) {
    if (!battingPanel || !bowlingPanel) {
        eng::log("ERROR: Invalid input argument passed to KXHUDScorePlusTimer::create.\n");
        return nullptr;
    }
    return eng::create<KXHUDScorePlusTimer>(&KXHUDScorePlusTimer::initWithPanels, battingPanel, bowlingPanel);
}

KXHUDScorePlusTimer::~KXHUDScorePlusTimer() {
    // A HUD that never left the stage still has its clock listener.
    removeClockListener();
    // The score animation callback captures this, so it must not outlive the HUD.
    dispatcher()->removeEventListenersForTarget(this);
    eng::log("DESTRUCTOR FINISH: KXHUDScorePlusTimer");
}

void KXHUDScorePlusTimer::initWithPanels(eng::Node* battingPanel, eng::Node* bowlingPanel) {
    _battingPanel = battingPanel;
    _bowlingPanel = bowlingPanel;
    if (!init()) return;
    // Both labels have to exist before a listener is registered, because refresh uses them without
    // a null check.
    loadAssets();
    dispatcher()->addCustomEventListenerWithSceneGraphPriority(
        "scoreAnimationStarted", [this](eng::EventCustom*) { playCounterAnimation(); }, this);
    _clockListener =
        eng::EventListenerCustom::create("updateHUDEvent", [this](eng::EventCustom* event) { shouldUpdateHUD(event); });
    // A listener the dispatcher turned down is forgotten here, so removeClockListener will not try
    // to remove it later.
    if (!dispatcher()->addEventListenerWithFixedPriority(_clockListener, kClockListenerPriority))
        _clockListener = nullptr;
}

void KXHUDScorePlusTimer::onExit() {
    removeClockListener();
    KXHUDInterface::onExit();
}

void KXHUDScorePlusTimer::removeClockListener() {
    // Makes a second call harmless: onExit clears the pointer, and the destructor calls this
    // again.
    if (!_clockListener) return;
    dispatcher()->removeEventListener(_clockListener);
    _clockListener = nullptr;
}

void KXHUDScorePlusTimer::loadAssets() {
    const Match* match = Match::getInstance();
    _scoreLabel = makeLabel(eng::format("%d", static_cast<int>(match->getMatchScore())), FONT_SIZE_TITLE_1);
    _scoreLabel->setPosition(650, 105);
    _timerLabel = makeLabel(eng::format("%d", match->getTimeAttackSeconds()), FONT_SIZE_TITLE_1);
    _timerLabel->setPosition(260, 105);
    refresh();
    if (isOwnHudType()) {
        _scoreLabel->setColor(eng::Color3B::BLACK);
        _timerLabel->setColor(eng::Color3B::BLACK);
    } else {
        ENG_ASSERT(false, "KXHUDScorePlusTimer should not have been created for this level type");
    }
    _battingPanel->addChild(_scoreLabel);
    _battingPanel->addChild(_timerLabel);
}

void KXHUDScorePlusTimer::updateHUD(int) { refresh(); }

void KXHUDScorePlusTimer::shouldUpdateHUD(eng::EventCustom*) { refresh(); }

void KXHUDScorePlusTimer::refresh() {
    const Match* match = Match::getInstance();
    const int32_t seconds = match->getTimeAttackSeconds();
    _scoreLabel->setString(eng::format("%u", match->getMatchScore()));
    // The seconds are padded by hand to two digits: 125 seconds leave 5, which becomes "05", and
    // with 2 minutes the label reads "2:05".
    const int32_t secondsPart = seconds % 60;
    const std::string secondsText =
        secondsPart > 9 ? eng::format("%i", secondsPart) : eng::format("%s%i", "0", secondsPart);
    const int32_t minutes = (seconds / 60) % 60;
    _timerLabel->setString(eng::format("%i:%s", minutes, secondsText.c_str()));
    // Once red, the timer stays red, even when a six adds time.
    if (seconds <= kLastSeconds) _timerLabel->setColor(eng::Color3B::RED);
    if (isOwnHudType()) _scoreLabel->setColor(eng::Color3B::BLACK);
    // Replaces the text built above, which a negative clock would garble: -5 seconds would come
    // out as "0:0-5".
    if (seconds < 0) _timerLabel->setString("0:00");
}

void KXHUDScorePlusTimer::playCounterAnimation() { pulse(_scoreLabel); }
