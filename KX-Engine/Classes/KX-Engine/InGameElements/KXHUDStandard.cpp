/*
 * Draws a cricket scoreboard over two panels and rewrites its labels from Match, TManager and the
 * start record as the game reports changes. The labels are built in one pass before the two event
 * listeners are registered, because the update methods use them unchecked. From then on a ball
 * goes through updateHUD, which writes its symbol, the overs, the striker, the score and the next
 * run-rate reading. A change of strike moves the labels and swaps the pointers to them, so the
 * striker pointers keep standing for the lower line.
 */
#include "KX-Engine/Classes/KX-Engine/InGameElements/KXHUDStandard.h"

#include <utility>

#include "KX-Common/DataModels/MatchStartData.h"
#include "KX-Engine/Classes/KX-Engine/EngineEntities/Player.h"
#include "KX-Engine/Classes/KX-Engine/GameState/Singletons/Match.h"
#include "KX-Engine/Classes/KX-Engine/GameState/Singletons/TManager.h"
#include "KX-Engine/Classes/KX-Engine/InGameElements/HUDReadouts.h"
#include "engine/Director.h"
#include "engine/EventDispatcher.h"
#include "engine/Format.h"
#include "engine/Label.h"
#include "engine/Log.h"
#include "engine/MoveTo.h"
#include "engine/Sprite.h"

using namespace hudreadouts;

namespace {

const eng::Vec2 kLeftMiddle(0.0f, 0.5f);
const eng::Vec2 kRightMiddle(1.0f, 0.5f);
constexpr float kBallLabelX[6] = {80, 170, 260, 350, 440, 530};
constexpr float kLowerLineY = 99;
constexpr float kUpperLineY = 151;
constexpr float kBatsmanNameX = 80;
constexpr float kBatsmanRunsX = 500;
constexpr float kStrikeSlideSeconds = 0.5f;
constexpr float kRatedBowler = 50.0f;

eng::EventDispatcher* dispatcher() { return eng::Director::getInstance()->getEventDispatcher(); }

std::string scoreText() {
    const Match* match = Match::getInstance();
    // Runs come before wickets: a side with the short name ABC on 123 runs for 4 wickets reads
    // "ABC  123/4".
    return eng::format("%s  %u/%u", battingShortName().c_str(), match->getMatchScore(), match->getWicketsFallen());
}

void slide(eng::Label* label, float x, float y) {
    // Ends a slide still under way, so that two strike changes within half a second do not leave
    // two moves pulling the label to different lines. The new move starts from wherever the label
    // is.
    label->stopAllActions();
    label->runAction(eng::MoveTo::create(kStrikeSlideSeconds, eng::Vec2(x, y)));
}

}  // namespace

KXHUDStandard* KXHUDStandard::create(eng::Node* battingPanel, eng::Node* bowlingPanel) {
    if (!battingPanel || !bowlingPanel) {
        eng::log("ERROR: Invalid input argument passed to KXHUDStandard::create.\n");
        return nullptr;
    }
    return eng::create<KXHUDStandard>(&KXHUDStandard::initWithPanels, battingPanel, bowlingPanel);
}

KXHUDStandard::~KXHUDStandard() {
    // Both callbacks capture this, so they have to go before the object does.
    dispatcher()->removeEventListenersForTarget(this);
    eng::log("DESTRUCTOR FINISH: KXHUDStandard");
}

void KXHUDStandard::initWithPanels(eng::Node* battingPanel, eng::Node* bowlingPanel) {
    _battingPanel = battingPanel;
    _bowlingPanel = bowlingPanel;
    if (!init()) return;
    // Both switches must be set before loadAssets, which reads them to decide whether the rating
    // badge shows and whether a confidence meter is built at all.
    _bowlerRatingEnabled = true;
    MatchStartData* start = startRecord();
    _confidenceEnabled = start && start->isBatsmanConfidenceEnabled();
    loadAssets();
    dispatcher()->addCustomEventListenerWithSceneGraphPriority(
        "updateBatsmenOnHUD", [this](eng::EventCustom*) { updateBatsmen(); }, this);
    dispatcher()->addCustomEventListenerWithSceneGraphPriority(
        "target_set_forWD", [this](eng::EventCustom*) { updateLevelTargetForWDMode(); }, this);
}

eng::Label* KXHUDStandard::getBallLabel(int ball) const {
    // Balls count from 1 and the array from 0, so ball 6 is entry 5; a number outside 1 to 6 gives
    // null.
    return ball >= 1 && ball <= 6 ? _ballLabels[static_cast<size_t>(ball - 1)] : nullptr;
}

void KXHUDStandard::loadAssets() {
    TManager* teams = TManager::getInstance();
    MatchStartData* start = startRecord();
    const level_type type = levelType();
    Player* striker = teams->getOnStrikeBatsman();
    Player* nonStriker = teams->getNonStrikerBatsman();
    Player* bowler = teams->getCurrentBowler();

    _scoreLabel = makeLabel(scoreText());
    place(_scoreLabel, kLeftMiddle, 45, 266);
    // Zero stands for "no target" here: it covers the individual slog types, a missing start
    // record and a level whose own target is 0.
    const uint32_t target = isIndividualSlog(type) || !start ? 0 : start->getTargetForLevel();
    // Without a target a blank label is still created, so updateLevelTargetForWDMode has one to
    // write into when a target arrives later.
    _targetLabel = target != 0 ? makeLabel(eng::format("(%s %u)", bowlingShortName().c_str(), target))
                               : makeLabel(" ", FONT_SIZE_BODY);
    place(_targetLabel, kRightMiddle, 544, 266);
    _rateCaptionLabel = makeLabel("CURRENT RR");
    place(_rateCaptionLabel, kLeftMiddle, 45, 210);
    _rateValueLabel = makeLabel(eng::format("%0.1f", 0.0));
    place(_rateValueLabel, kRightMiddle, 534, 210);
    // Needs the caption and value labels made just above. This first call shows the current rate
    // and, except in an infinite partnership, leaves the other reading for the next call.
    updateRunRate();
    _strikerNameLabel = makeLabel(lastNameOf(striker));
    place(_strikerNameLabel, kLeftMiddle, kBatsmanNameX, kLowerLineY);
    _strikerRunsLabel = makeLabel(eng::format("%i", runsOf(striker)));
    place(_strikerRunsLabel, kRightMiddle, kBatsmanRunsX, kLowerLineY);
    _nonStrikerNameLabel = makeLabel(lastNameOf(nonStriker));
    place(_nonStrikerNameLabel, kLeftMiddle, kBatsmanNameX, kUpperLineY);
    _nonStrikerRunsLabel = makeLabel(eng::format("%i", runsOf(nonStriker)));
    place(_nonStrikerRunsLabel, kRightMiddle, kBatsmanRunsX, kUpperLineY);
    _oversLabel = makeLabel(eng::format("OVERS  %u.%u", Match::getInstance()->getOversCompleted(), 0u));
    place(_oversLabel, kLeftMiddle, 45, 266);
    // Placed once: a wider overs text later does not move it.
    eng::Label* totalOvers = makeLabel(eng::format("    (%u)", start ? start->getNumOversInLevel() : 0));
    place(totalOvers, kLeftMiddle, _oversLabel->getContentSize().width + 45, 266);
    _bowlerNameLabel = makeLabel(lastNameOf(bowler));
    place(_bowlerNameLabel, kLeftMiddle, 75, 151);
    _bowlStyleLabel = makeLabel(bowlStyleName(bowler));
    place(_bowlStyleLabel, kLeftMiddle, 85, 99);
    for (size_t ball = 0; ball < _ballLabels.size(); ++ball) {
        _ballLabels[ball] = makeLabel(" ");
        _ballLabels[ball]->setPosition(kBallLabelX[ball], 210);
    }

    for (eng::Label* label : {_strikerNameLabel, _strikerRunsLabel, _nonStrikerNameLabel, _nonStrikerRunsLabel,
                              _bowlerNameLabel, _bowlStyleLabel})
        label->setColor(eng::Color3B::BLACK);

    for (eng::Label* label : {_scoreLabel, _targetLabel, _rateCaptionLabel, _rateValueLabel})
        _battingPanel->addChild(label);
    for (eng::Label* label : {_strikerNameLabel, _strikerRunsLabel, _nonStrikerNameLabel, _nonStrikerRunsLabel})
        _battingPanel->addChild(label, 99);
    for (eng::Label* label : {_oversLabel, _bowlerNameLabel, _bowlStyleLabel}) _bowlingPanel->addChild(label);
    for (eng::Label* label : _ballLabels) _bowlingPanel->addChild(label);
    // An infinite partnership shows the overs bowled without a total behind them.
    if (type != LEVEL_TYPE_INFINITE_PARTNERSHIP) _bowlingPanel->addChild(totalOvers);

    _bowlerRating = makeBowlerRatingBadge();
    // The badge may be missing, which is why showRatingFor checks for it on each call.
    if (_bowlerRating) {
        _bowlingPanel->addChild(_bowlerRating);
        showRatingFor(bowler);
    }

    if (_confidenceEnabled) {
        // The meter starts from the striker's level; later changes arrive through
        // updateConfidenceMeter, which swaps the picture on this same sprite.
        _confidenceLevel = confidenceLevel(striker);
        _confidenceMeter = eng::Sprite::create(confidencePicture(_confidenceLevel));
        if (_confidenceMeter) {
            place(_confidenceMeter, eng::Vec2(0, 0), 0, 0);
            _battingPanel->addChild(_confidenceMeter);
        } else {
            ENG_ASSERT(false, "Fatal Error: Failed to create confidenceMeter");
        }
    }
}

void KXHUDStandard::refreshScore() { _scoreLabel->setString(scoreText()); }

void KXHUDStandard::refreshOvers() {
    const Match* match = Match::getInstance();
    _oversLabel->setString(eng::format("OVERS  %u.%u", match->getOversCompleted(), match->getBallNumber()));
}

void KXHUDStandard::showRatingFor(const Player* bowler) {
    if (!_bowlerRating) return;
    // A null bowler hides the badge, and the limit is inclusive: a rating of 50 shows it, 49.9
    // does not.
    _bowlerRating->setVisible(_bowlerRatingEnabled && bowler && bowler->getBowlerRating() >= kRatedBowler);
}

void KXHUDStandard::updateHUD(int result) {
    const std::string symbol = ballSymbol(result);
    // A result without a symbol leaves the ball's label as it was; the overs, score and run rate
    // below are refreshed all the same.
    if (!symbol.empty())
        _ballLabels[static_cast<size_t>(ballSlot(Match::getInstance()->getBallNumber()))]->setString(symbol);
    refreshOvers();
    // A result of -1 leaves the striker's name and runs untouched.
    if (result != -1) {
        Player* striker = TManager::getInstance()->getOnStrikeBatsman();
        _strikerNameLabel->setString(touppercc(lastNameOf(striker)));
        _strikerRunsLabel->setString(eng::format("%i", runsOf(striker)));
    }
    refreshScore();
    updateRunRate();
}

// Works out both readings' inputs first, then shows one of them and flips _showCurrentRate for the
// next call. The sums use signed 64-bit numbers because the differences can fall below zero, where
// unsigned ones would wrap to huge values.
void KXHUDStandard::updateRunRate() {
    const Match* match = Match::getInstance();
    MatchStartData* start = startRecord();
    const level_type type = levelType();
    const long long target = start ? start->getTargetForLevel() : 0;
    const long long overs = start ? start->getNumOversInLevel() : 0;
    const long long score = match->getMatchScore();
    const double current = currentRunRate();

    // Winning takes one run more than the target: with a target of 150 and a score of 100, 51 runs
    // are needed.
    long long needed = target + 1 - score;
    // Once the score is past the winning mark, or in an individual slog, there is nothing left to
    // chase, so the current rate is forced whatever the last call showed. With a target of 150
    // this starts at 152; at 151 the runs needed are already 0.
    if ((target != 0 && score > target + 1) || isIndividualSlog(type)) {
        needed = 0;
        _showCurrentRate = true;
    }
    // Six balls to the over: 20 overs with 45 balls played leave 75.
    const long long remaining = overs * 6 - static_cast<long long>(match->getBallsPlayed());

    if (_showCurrentRate) {
        // An infinite partnership keeps the flag set, so it stays on the current rate and does not
        // alternate.
        if (type != LEVEL_TYPE_INFINITE_PARTNERSHIP) _showCurrentRate = false;
        _rateCaptionLabel->setString("CURRENT RR");
        _rateValueLabel->setString(eng::format("%0.1f", current));
        return;
    }
    _showCurrentRate = true;
    if (target != 0) {
        _rateCaptionLabel->setString("REQUIRED RR");
        _rateValueLabel->setString(requiredRateText(needed, remaining));
    } else {
        _rateCaptionLabel->setString("PROJECTED");
        // The projection is the full number of overs at the current rate, with the fraction cut
        // off: 20 overs at 7.48 give 149.6, shown as 149.
        _rateValueLabel->setString(eng::format("%i", static_cast<int>(static_cast<double>(overs) * current)));
    }
}

// Refills the over from stored ball texts, entry 0 going to ball 1. Null data returns before
// anything is refreshed; an empty array changes no ball label but still updates the overs and the
// run rate.
void KXHUDStandard::populateHUDfromOverData(eng::Array* overData) {
    if (!overData) return;
    // Entries beyond the sixth are ignored, and labels beyond the last entry keep their text.
    for (size_t entry = 0; entry < overData->count() && entry < _ballLabels.size(); ++entry) {
        auto* text = dynamic_cast<eng::String*>(overData->getObjectAtIndex(entry));
        // An entry that is not a string blanks its label.
        _ballLabels[entry]->setString(text ? text->getText() : std::string());
        refreshScore();
    }
    refreshOvers();
    updateRunRate();
}

// Rewrites the texts in place for whoever TManager now has at each end. No label moves and no
// pointer is swapped, unlike in updateBatIndicator.
void KXHUDStandard::updateBatsmen() {
    TManager* teams = TManager::getInstance();
    Player* striker = teams->getOnStrikeBatsman();
    Player* nonStriker = teams->getNonStrikerBatsman();
    _strikerNameLabel->setString(touppercc(lastNameOf(striker)));
    _strikerRunsLabel->setString(eng::format("%d", runsOf(striker)));
    _nonStrikerNameLabel->setString(touppercc(lastNameOf(nonStriker)));
    _nonStrikerRunsLabel->setString(eng::format("%d", runsOf(nonStriker)));
}

void KXHUDStandard::setBowler(Player* bowler) {
    _bowlerNameLabel->setString(touppercc(lastNameOf(bowler)));
    // The style is read from TManager, while the name and the badge follow the argument, so
    // TManager must already hold the same bowler for the three to agree.
    _bowlStyleLabel->setString(bowlStyleName(TManager::getInstance()->getCurrentBowler()));
    showRatingFor(bowler);
}

// The labels travel with their batsmen, so no text is rewritten: the old striker's pair slides up
// to 151 and the partner's down to 99.
void KXHUDStandard::updateBatIndicator() {
    slide(_strikerNameLabel, kBatsmanNameX, kUpperLineY);
    slide(_strikerRunsLabel, kBatsmanRunsX, kUpperLineY);
    slide(_nonStrikerNameLabel, kBatsmanNameX, kLowerLineY);
    slide(_nonStrikerRunsLabel, kBatsmanRunsX, kLowerLineY);
    // The batsman now on strike owns the lower line.
    std::swap(_strikerNameLabel, _nonStrikerNameLabel);
    // The runs must be swapped together with the names, or the next updateHUD would write the
    // striker's runs on the other batsman's line.
    std::swap(_strikerRunsLabel, _nonStrikerRunsLabel);
}

void KXHUDStandard::clearOverStatsLabel() {
    for (eng::Label* label : _ballLabels) label->setString(" ");
}

void KXHUDStandard::updateConfidenceMeter(Player* striker) {
    if (!_confidenceEnabled) return;
    // The level is recorded even when the meter's sprite could not be created.
    _confidenceLevel = confidenceLevel(striker);
    if (_confidenceMeter) _confidenceMeter->setTexture(confidencePicture(_confidenceLevel));
}

void KXHUDStandard::updateLevelTargetForWDMode() {
    MatchStartData* start = startRecord();
    const uint32_t target = start ? start->getTargetForLevel() : 0;
    // A target of 0 empties the label, which removes a target shown before.
    _targetLabel->setString(target != 0 ? eng::format("(%s %u)", bowlingShortName().c_str(), target) : "");
}
