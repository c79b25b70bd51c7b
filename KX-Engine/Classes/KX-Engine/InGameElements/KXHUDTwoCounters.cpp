/*
 * Runs a four-row derby table on the batting panel, with three contestants above the player, plus
 * a picture of the lives left. A ball result updates the lives and the points at once, while the
 * ranking waits for the "scoreAnimationFinished" event. The player's points are then compared with
 * the contestants' scores, and the player's labels trade places with those of the best contestant
 * beaten. Where the player stands is not stored: it is read from the height of the name label,
 * which has to match an entry of _rowHeights.
 */
#include "KX-Engine/Classes/KX-Engine/InGameElements/KXHUDTwoCounters.h"

#include <string>

#include "Classes/Managers/KXSoundManager.h"
#include "KX-Common/DataModels/MatchStartData.h"
#include "KX-Engine/Classes/KX-Engine/GameState/Singletons/Match.h"
#include "KX-Engine/Classes/KX-Engine/InGameElements/HUDReadouts.h"
#include "engine/Director.h"
#include "engine/EventDispatcher.h"
#include "engine/Format.h"
#include "engine/Label.h"
#include "engine/Log.h"
#include "engine/MoveTo.h"
#include "engine/Sprite.h"
#include "engine/TintTo.h"

using namespace hudreadouts;

namespace {

constexpr float kNameX = 105;
constexpr float kScoreX = 500;
constexpr float kRankX = 56;
constexpr float kMoveSeconds = 0.5f;

std::string livesPicture() {
    MatchStartData* start = startRecord();
    const bool secondSkin = start && start->getLevelHudType() == HUD_T2_TWO_COUNTERS;
    // The number of lives is part of the file name: 3 lives in the first skin give
    // "HUD/HUD_T1_derby_lives_03.png". Without a start record the first skin is used.
    return eng::format(secondSkin ? "HUD/HUD_T2_derby_lives_0%u.png" : "HUD/HUD_T1_derby_lives_0%u.png",
                       Match::getInstance()->getLivesInDerby());
}

uint32_t contestantScore(int contestant) {
    const Match* match = Match::getInstance();
    switch (contestant) {
        case 1:
            return match->getContestant1Score();
        case 2:
            return match->getContestant2Score();
        default:
            // Any number other than 1 or 2 lands on the third contestant, whereas the label
            // getters return null outside 1 to 3.
            return match->getContestant3Score();
    }
}

std::string contestantName(int contestant) {
    const Match* match = Match::getInstance();
    switch (contestant) {
        case 1:
            return match->getContestant1Name();
        case 2:
            return match->getContestant2Name();
        default:
            return match->getContestant3Name();
    }
}

void moveTo(eng::Label* label, float x, float y) {
    label->runAction(eng::MoveTo::create(kMoveSeconds, eng::Vec2(x, y)));
}

// Takes as long as moveTo, so a label reaches its new colour as it arrives in its new row.
void tintTo(eng::Label* label, const eng::Color3B& colour) {
    label->runAction(eng::TintTo::create(kMoveSeconds, colour.r, colour.g, colour.b));
}

}  // namespace

KXHUDTwoCounters* KXHUDTwoCounters::create(eng::Node* battingPanel, eng::Node* bowlingPanel) {
    if (!battingPanel || !bowlingPanel) {
        eng::log("ERROR: Invalid input argument passed to KXHUDTwoCounters::create.\n");
        return nullptr;
    }
    return eng::create<KXHUDTwoCounters>(&KXHUDTwoCounters::initWithPanels, battingPanel, bowlingPanel);
}

KXHUDTwoCounters::~KXHUDTwoCounters() {
    // The callback captures this, so it has to be removed before the object is gone.
    eng::Director::getInstance()->getEventDispatcher()->removeEventListenersForTarget(this);
    eng::log("DESTRUCTOR FINISH: KXHUDTwoCounters");
}

void KXHUDTwoCounters::initWithPanels(eng::Node* battingPanel, eng::Node* bowlingPanel) {
    _battingPanel = battingPanel;
    _bowlingPanel = bowlingPanel;
    if (!init()) return;
    // The rows must exist before the listener does, because the animation reads the player's label
    // unchecked.
    loadAssets();
    eng::Director::getInstance()->getEventDispatcher()->addCustomEventListenerWithSceneGraphPriority(
        "scoreAnimationFinished", [this](eng::EventCustom*) { playLeaderboardAnimation(); }, this);
}

eng::Label* KXHUDTwoCounters::getContestantNameLabel(int contestant) const {
    return contestant >= 1 && contestant <= 3 ? _contestantNames[static_cast<size_t>(contestant - 1)] : nullptr;
}

eng::Label* KXHUDTwoCounters::getContestantScoreLabel(int contestant) const {
    return contestant >= 1 && contestant <= 3 ? _contestantScores[static_cast<size_t>(contestant - 1)] : nullptr;
}

void KXHUDTwoCounters::loadAssets() {
    // Row 1 is the top at 214 and row 4 the bottom at 48. These must be set before any row is
    // placed, and swapWithContestant later compares label positions with the same values.
    _rowHeights = {214, 154, 100, 48};
    // Row 1 gets no number here. The numbers belong to the rows and stay put when names move past
    // them.
    for (int row = 2; row <= 4; ++row) {
        eng::Label* rank = makeLabel(eng::format("%d", row), FONT_SIZE_BODY);
        rank->setColor(eng::Color3B::BLACK);
        rank->setPosition(kRankX, static_cast<float>(_rowHeights[static_cast<size_t>(row - 1)]));
        _battingPanel->addChild(rank);
    }

    _lives = eng::Sprite::create(livesPicture());
    if (_lives) {
        place(_lives, eng::Vec2(0, 1), 0, _battingPanel->getContentSize().height);
        _battingPanel->addChild(_lives);
    } else {
        ENG_ASSERT(false, "Fatal Error: Failed to create liveIndicator");
    }

    // Rows 1 to 3 are the contestants, row 4 the player; only row 1 is white.
    auto makeRow = [this](const std::string& text, size_t row, float x, const eng::Vec2& anchor) {
        eng::Label* label = makeLabel(text);
        place(label, anchor, x, static_cast<float>(_rowHeights[row]));
        label->setColor(row == 0 ? eng::Color3B::WHITE : eng::Color3B::BLACK);
        _battingPanel->addChild(label);
        return label;
    };
    const eng::Vec2 leftMiddle(0, 0.5f);
    const eng::Vec2 rightMiddle(1, 0.5f);
    for (size_t row = 0; row < 3; ++row)
        _contestantNames[row] = makeRow(contestantName(static_cast<int>(row) + 1), row, kNameX, leftMiddle);
    // Entry 3 is the bottom row, so the player starts at 48, below all contestants.
    _playerName = makeRow(Match::getInstance()->getYourName(), 3, kNameX, leftMiddle);
    for (size_t row = 0; row < 3; ++row)
        _contestantScores[row] = makeRow(
            eng::format("%d", static_cast<int>(contestantScore(static_cast<int>(row) + 1))), row, kScoreX, rightMiddle);
    _playerPoints =
        makeRow(eng::format("%d", static_cast<int>(Match::getInstance()->getPointsInDerby())), 3, kScoreX, rightMiddle);
}

void KXHUDTwoCounters::updateHUD(int result) {
    const std::string picture = livesPicture();
    // Results up to 5 play the lost-life sound and 6 or more the counter sound. The lives are not
    // changed here; the picture just follows what Match reports.
    KXSoundManager::sharedManager()->playSoundEffect(result <= 5 ? "life_lost" : "counter");
    if (_lives) _lives->setTexture(picture);
    // The new points show immediately, though the row may change only later.
    _playerPoints->setString(eng::format("%u", Match::getInstance()->getPointsInDerby()));
}

// Moves the player into the starting row of the given contestant, who must be 1 to 3, and returns
// false when the player is already there. The remaining contestants are not touched.
bool KXHUDTwoCounters::swapWithContestant(int contestant, bool swapColours) {
    const float contestantRow = static_cast<float>(_rowHeights[static_cast<size_t>(contestant - 1)]);
    // A move still under way counts as not arrived.
    if (_playerName->getPositionY() == contestantRow) return false;
    // Contestant n starts in row n, whose height is entry n - 1, so entry n is the row below:
    // contestant 2 drops from 154 to 100 while the player goes to 154.
    const float belowRow = static_cast<float>(_rowHeights[static_cast<size_t>(contestant)]);
    eng::Label* name = getContestantNameLabel(contestant);
    eng::Label* score = getContestantScoreLabel(contestant);
    moveTo(name, kNameX, belowRow);
    moveTo(score, kScoreX, belowRow);
    moveTo(_playerName, kNameX, contestantRow);
    moveTo(_playerPoints, kScoreX, contestantRow);
    // White marks the top row, so colours change hands only when the player takes first place.
    if (swapColours) {
        tintTo(name, eng::Color3B::BLACK);
        tintTo(score, eng::Color3B::BLACK);
        tintTo(_playerName, eng::Color3B::WHITE);
        tintTo(_playerPoints, eng::Color3B::WHITE);
    }
    return true;
}

void KXHUDTwoCounters::playLeaderboardAnimation() {
    const uint32_t points = Match::getInstance()->getPointsInDerby();
    bool moved = false;
    // Tested from the top down, so one call makes at most one swap. A tie is not enough: against
    // scores of 30, 20 and 10, 20 points beat only the third contestant, and 21 are needed to pass
    // the second.
    if (points > contestantScore(1)) {
        moved = swapWithContestant(1, true);
    } else if (points > contestantScore(2)) {
        moved = swapWithContestant(2, false);
    } else if (points > contestantScore(3)) {
        moved = swapWithContestant(3, false);
    }
    // Silent when the player already stands in the row earned, so the sound marks an actual move.
    if (moved) KXSoundManager::sharedManager()->playSoundEffect("hud_rank_change_up");
}
