/*
 * Shows up to four rows of the last-man-standing table on the batting panel and the over in play
 * on the bowling panel. The labels are made once in loadAssets and then only refilled, with
 * _shownRows holding what the rows show at the moment. A delivery enters through updateHUD, which
 * writes new scores into the rows in their old order and schedules a flip:
 * playLeaderboardAnimation folds the rows that change, and playLeaderboardAnimation2 refills them
 * from the new window and unfolds them.
 */
#include "KX-Engine/Classes/KX-Engine/InGameElements/KXHUDLeaderboardLMS.h"

#include "Classes/Managers/KXSoundManager.h"
#include "Classes/TeamManager/CPlayerData.h"
#include "KX-Common/DataModels/MatchStartData.h"
#include "KX-Engine/Classes/KX-Engine/EngineEntities/Player.h"
#include "KX-Engine/Classes/KX-Engine/GameState/Singletons/Match.h"
#include "KX-Engine/Classes/KX-Engine/GameState/Singletons/TManager.h"
#include "KX-Engine/Classes/KX-Engine/InGameElements/HUDReadouts.h"
#include "engine/DataTree.h"
#include "engine/Format.h"
#include "engine/Label.h"
#include "engine/Log.h"
#include "engine/ScaleTo.h"
#include "engine/Sprite.h"

using namespace hudreadouts;

namespace {

constexpr float kBallLabelX[6] = {80, 170, 260, 350, 440, 530};
// Both the length of each fold or unfold and the delay before the next stage: a delivery at 0 s
// starts folding at 0.5 s, refills at 1.0 s and is open again at 1.5 s.
constexpr float kFlipHalfSeconds = 0.5f;
const char* const kUserName = "YOU";

// Gives null for a missing list, a position past its end or an entry that is not a dictionary, so
// callers need one check.
eng::Dictionary* rowAt(const eng::Array* rows, size_t position) {
    return rows && position < rows->count() ? dynamic_cast<eng::Dictionary*>(rows->getObjectAtIndex(position))
                                            : nullptr;
}

std::string oversText() {
    const Match* match = Match::getInstance();
    MatchStartData* start = startRecord();
    return eng::format("OVERS  %u.%u    (%d)", match->getOversCompleted(), match->getBallNumber(),
                       start ? start->getNumOversInLevel() : 0);
}

void colour(std::initializer_list<eng::Label*> labels, const eng::Color3B& shade) {
    for (eng::Label* label : labels) label->setColor(shade);
}

}  // namespace

KXHUDLeaderboardLMS* KXHUDLeaderboardLMS::create(eng::Node* battingPanel, eng::Node* bowlingPanel) {
    if (!battingPanel || !bowlingPanel) {
        eng::log("ERROR: Invalid input argument passed to KXHUDLeaderboardLMS::create.\n");
        return nullptr;
    }
    return eng::create<KXHUDLeaderboardLMS>(&KXHUDLeaderboardLMS::initWithPanels, battingPanel, bowlingPanel);
}

KXHUDLeaderboardLMS::~KXHUDLeaderboardLMS() { eng::log("DESTRUCTOR FINISH: KXHUDLeaderboardLMS"); }

void KXHUDLeaderboardLMS::initWithPanels(eng::Node* battingPanel, eng::Node* bowlingPanel) {
    _battingPanel = battingPanel;
    _bowlingPanel = bowlingPanel;
    if (!init()) return;
    MatchStartData* start = startRecord();
    // Read once here; showRatingFor uses the stored answer for the rest of this HUD's life.
    _ratingEnabled = start && start->isBowlerRatingEnabled();
    loadAssets();
}

std::vector<KXHUDLeaderboardLMS::ShownRow> KXHUDLeaderboardLMS::currentWindow() {
    std::vector<ShownRow> rows;
    const eng::Array* window = Match::getInstance()->getLMSObjectsForHUD();
    // Stops at four rows because there are four sets of labels. Entries that are not dictionaries
    // are skipped, so a row's index here can be lower than its position in the list.
    for (size_t position = 0; window && position < window->count() && rows.size() < 4; ++position) {
        if (eng::Dictionary* row = rowAt(window, position))
            rows.push_back({row->textForKey("name"), row->textForKey("index"), row->textForKey("score")});
    }
    return rows;
}

void KXHUDLeaderboardLMS::loadAssets() {
    _rowHeights = {214, 154, 100, 48};
    _shownRows = currentWindow();
    // Four sets of labels are made even when fewer rows exist; the spare ones stay empty, and a
    // window that grows later has labels to fill.
    for (size_t row = 0; row < 4; ++row) {
        const bool shown = row < _shownRows.size();
        const float y = static_cast<float>(_rowHeights[row]);
        _positionLabels[row] = makeLabel(shown ? _shownRows[row].position : "");
        _positionLabels[row]->setColor(eng::Color3B::BLACK);
        _positionLabels[row]->setPosition(56, y);
        _battingPanel->addChild(_positionLabels[row]);
        _nameLabels[row] = makeLabel(shown ? _shownRows[row].name : "");
        place(_nameLabels[row], eng::Vec2(0, 0.5f), 105, y);
        _scoreLabels[row] = makeLabel(shown ? _shownRows[row].score : "");
        place(_scoreLabels[row], eng::Vec2(1, 0.5f), 500, y);
    }
    // The leader's position is never shown.
    _positionLabels[0]->setVisible(false);

    Player* bowler = TManager::getInstance()->getCurrentBowler();
    _oversLabel = makeLabel(oversText());
    place(_oversLabel, eng::Vec2(0, 0.5f), 45, 216);
    _bowlerNameLabel = makeLabel(lastNameOf(bowler));
    place(_bowlerNameLabel, eng::Vec2(0, 0.5f), 75, 101);
    _bowlStyleLabel = makeLabel(bowlStyleName(bowler));
    place(_bowlStyleLabel, eng::Vec2(0, 0.5f), 85, 49);
    for (size_t ball = 0; ball < _ballLabels.size(); ++ball) {
        _ballLabels[ball] = makeLabel(" ");
        _ballLabels[ball]->setPosition(kBallLabelX[ball], 160);
    }

    if (isHudType(HUD_T1_LEADERBOARD_LMS, HUD_T2_LEADERBOARD_LMS)) {
        colourRows();
        colour({_oversLabel}, eng::Color3B::WHITE);
        colour({_bowlerNameLabel, _bowlStyleLabel}, eng::Color3B::BLACK);
    } else {
        ENG_ASSERT(false, "KXHUDLeaderboardLMS should not have been created for this level type");
    }

    for (size_t row = 0; row < 4; ++row) {
        _battingPanel->addChild(_nameLabels[row]);
        _battingPanel->addChild(_scoreLabels[row]);
    }
    for (eng::Label* label : {_oversLabel, _bowlerNameLabel, _bowlStyleLabel}) _bowlingPanel->addChild(label);
    for (eng::Label* label : _ballLabels) _bowlingPanel->addChild(label);

    _ratingBadge = makeBowlerRatingBadge();
    // The badge may be null when its picture cannot be read; the HUD then works without it.
    if (_ratingBadge) {
        _bowlingPanel->addChild(_ratingBadge);
        showRatingFor(bowler);
    }
}

// Besides setting the first colours, this wipes the red that markLastLivePlayer gave a row, so it
// has to run before that method and not after.
void KXHUDLeaderboardLMS::colourRows() {
    for (size_t row = 0; row < 4; ++row) {
        // Row 1's position label stays black: it is never shown.
        _positionLabels[row]->setColor(eng::Color3B::BLACK);
        colour({_nameLabels[row], _scoreLabels[row]}, row == 0 ? eng::Color3B::WHITE : eng::Color3B::BLACK);
    }
}

int KXHUDLeaderboardLMS::getIndexOfUserPlayer() const {
    // Gives the position shown in the table, not the row's index on the panel, and 0 when the user
    // is not among the shown rows.
    for (const ShownRow& row : _shownRows)
        if (row.name == kUserName) return static_cast<int>(eng::String::uintOf(row.position));
    return 0;
}

// Counts the live players and takes one off, which is the last one's index as long as live rows
// stand ahead of eliminated ones: eight rows with three eliminated leave five live, so index 4. An
// empty table gives -1.
int KXHUDLeaderboardLMS::getIndexOfLastPlayer() const {
    const eng::Array* table = Match::getInstance()->getLMSObjects();
    int live = 0;
    for (size_t position = 0; table && position < table->count(); ++position) {
        eng::Dictionary* row = rowAt(table, position);
        if (row && row->textForKey("eliminated") != "true") ++live;
    }
    return live - 1;
}

void KXHUDLeaderboardLMS::markLastLivePlayer() {
    const eng::Array* table = Match::getInstance()->getLMSObjects();
    const int last = getIndexOfLastPlayer();
    // With one live player (or none) nobody is last.
    if (last <= 0) return;
    eng::Dictionary* lastRow = rowAt(table, static_cast<size_t>(last));
    if (!lastRow) return;
    const std::string name = lastRow->textForKey("name");
    // Matched by name, because the index is one into the full table while the panel shows a window
    // of it. Nothing turns red when the last live player is outside that window.
    for (size_t row = 0; row < _shownRows.size(); ++row)
        if (_shownRows[row].name == name)
            colour({_positionLabels[row], _nameLabels[row], _scoreLabels[row]}, eng::Color3B::RED);
}

void KXHUDLeaderboardLMS::updateHUD(int result) {
    const std::string symbol = ballSymbol(result);
    // An empty symbol means the code is no delivery result, and the label keeps its text.
    if (!symbol.empty())
        _ballLabels[static_cast<size_t>(ballSlot(Match::getInstance()->getBallNumber()))]->setString(symbol);
    _oversLabel->setString(oversText());
    colourRows();

    const eng::Array* table = Match::getInstance()->getLMSObjects();
    for (size_t position = 0; table && position < table->count(); ++position) {
        eng::Dictionary* tableRow = rowAt(table, position);
        if (!tableRow) continue;
        const std::string name = tableRow->textForKey("name");
        // Scores are updated where the rows stand, without reordering them; a new order waits for
        // the flip.
        for (size_t row = 0; row < _shownRows.size(); ++row) {
            if (_shownRows[row].name != name) continue;
            _shownRows[row].score = tableRow->textForKey("score");
            _scoreLabels[row]->setString(_shownRows[row].score);
        }
    }
    // Taken while _shownRows still has the old order, so that playLeaderboardAnimation2 can
    // compare it with the new position.
    _rememberedPosition = getIndexOfUserPlayer();
    markLastLivePlayer();
    scheduleOnce([this](float) { playLeaderboardAnimation(); }, kFlipHalfSeconds, "lmsFlipFold");
}

// Scales the height alone: 0 folds the row flat and 1 opens it again, while the width stays at 1.
void KXHUDLeaderboardLMS::scaleRow(size_t row, float scaleY) {
    for (eng::Label* label : {_positionLabels[row], _nameLabels[row], _scoreLabels[row]})
        label->runAction(eng::ScaleTo::create(kFlipHalfSeconds, 1.0f, scaleY));
}

void KXHUDLeaderboardLMS::playLeaderboardAnimation() {
    const std::vector<ShownRow> window = currentWindow();
    for (size_t row = 0; row < window.size(); ++row) {
        // A row flips when its name or position changes, or when the window has grown to reach it.
        // A change of score alone does not flip it, since updateHUD has already written that.
        const bool changed = row >= _shownRows.size() || window[row].name != _shownRows[row].name ||
                             window[row].position != _shownRows[row].position;
        if (changed) scaleRow(row, 0.0f);
    }
    // Rows below a shrunk window fold too, and unfold empty.
    for (size_t row = window.size(); row < 4; ++row) scaleRow(row, 0.0f);
    scheduleOnce([this](float) { playLeaderboardAnimation2(); }, kFlipHalfSeconds, "lmsFlipUnfold");
}

void KXHUDLeaderboardLMS::playLeaderboardAnimation2() {
    // Emptied first so that rows beyond a shorter window do not keep their old player when they
    // unfold.
    for (size_t row = 0; row < 4; ++row)
        for (eng::Label* label : {_positionLabels[row], _nameLabels[row], _scoreLabels[row]}) label->setString("");
    colourRows();
    // Replaces the old rows before the position is read again, so the next line gives the new
    // place while _rememberedPosition holds the old one.
    _shownRows = currentWindow();
    const int position = getIndexOfUserPlayer();
    // A smaller number is a better place: going from 3 to 2 plays the "up" sound, from 2 to 3 the
    // "down" sound, and an unchanged place plays none.
    if (_rememberedPosition != position)
        KXSoundManager::sharedManager()->playSoundEffect(position < _rememberedPosition ? "hud_rank_change_up"
                                                                                        : "hud_rank_change_down");
    for (size_t row = 0; row < _shownRows.size(); ++row) {
        _positionLabels[row]->setString(_shownRows[row].position);
        _nameLabels[row]->setString(_shownRows[row].name);
        _scoreLabels[row]->setString(_shownRows[row].score);
    }
    // Has to follow both colourRows and the new _shownRows, since it looks for the last player's
    // name in those rows.
    markLastLivePlayer();
    // Opens all four rows without tracking which were folded; one that stayed open is already at
    // full height and does not visibly move.
    for (size_t row = 0; row < 4; ++row) scaleRow(row, 1.0f);
}

void KXHUDLeaderboardLMS::showRatingFor(const Player* bowler) {
    CPlayerData* record = bowler ? bowler->getPlayerData() : nullptr;
    // The badge shows when ratings are enabled and the bowler has a record with a rating other
    // than 0; a missing bowler hides it.
    if (_ratingBadge) _ratingBadge->setVisible(_ratingEnabled && record && record->getBowlRating() != 0);
}

void KXHUDLeaderboardLMS::setBowler(Player* bowler) {
    _bowlerNameLabel->setString(touppercc(lastNameOf(bowler)));
    _bowlStyleLabel->setString(bowlStyleName(TManager::getInstance()->getCurrentBowler()));
    showRatingFor(bowler);
}

void KXHUDLeaderboardLMS::clearOverStatsLabel() {
    // A single space is the same blank text that loadAssets gives these labels.
    for (eng::Label* label : _ballLabels) label->setString(" ");
}
