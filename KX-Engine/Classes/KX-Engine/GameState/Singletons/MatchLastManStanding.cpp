// Match: the last-man-standing table. Every live row gains each delivery's
// result (the user's from the ball, the opponents' from the server's lists),
// the table is ranked after every delivery and the lowest live row goes at
// the end of every over.
#include <cerrno>
#include <cstdlib>
#include <vector>

#include "KX-Common/DataModels/MatchStartData.h"
#include "KX-Engine/Classes/KX-Engine/GameState/Singletons/Match.h"
#include "KX-Engine/Classes/KX-Engine/Screens/GamePlayScene.h"
#include "engine/Director.h"
#include "engine/EventCustom.h"
#include "engine/Log.h"
#include "engine/Scene.h"

namespace {

// Only a label: the code finds the user's row through the _lmsUserRow pointer, not by this text.
const char* const kUserRowName = "YOU";
// Opponent results beyond this are nonsense from the server; reading them unbounded would overflow the score.
const long kOpponentResultBound = 1000;
// Must cover every key that countKeyFor returns and ranksAbove compares, since newRow starts these
// at "0".
const char* const kCountKeys[] = {"sixCount", "fourCount", "threeCount", "twoCount",
                                  "oneCount", "zeroCount", "outCount"};

// Numbers are kept in the rows as decimal text; atoi turns text without a number into 0.
int intOf(eng::Dictionary* row, const char* key) { return std::atoi(row->textForKey(key).c_str()); }

void setInt(eng::Dictionary* row, const char* key, int value) {
    row->setObject(eng::String::createWithFormat("%d", value), key);
}

bool isEliminated(eng::Dictionary* row) { return row->textForKey("eliminated") == "true"; }

eng::Dictionary* newRow(const std::string& name) {
    eng::Dictionary* row = eng::Dictionary::create();
    row->setObject(eng::String::create(name), "name");
    row->setObject(eng::String::create("0"), "score");
    row->setObject(eng::String::create("false"), "eliminated");
    for (const char* key : kCountKeys) row->setObject(eng::String::create("0"), key);
    row->setObject(eng::String::create("0"), "index");
    return row;
}

// True when a ranks above b.
bool ranksAbove(eng::Dictionary* a, eng::Dictionary* b) {
    // Equal scores are split by the bigger hits: at 12 each, a row with two sixes ranks above one
    // with three fours, because sixCount 2 beats 0.
    const char* const higherFirst[] = {"score", "sixCount", "fourCount", "threeCount", "twoCount", "oneCount"};
    for (const char* key : higherFirst) {
        const int x = intOf(a, key);
        const int y = intOf(b, key);
        if (x != y) return x > y;
    }
    // For these two counts the smaller number wins: fewer dots, then fewer outs.
    for (const char* key : {"zeroCount", "outCount"}) {
        const int x = intOf(a, key);
        const int y = intOf(b, key);
        if (x != y) return x < y;
    }
    // A complete tie must give false both ways, or the sort would keep swapping equal rows; this
    // way they keep their order.
    return false;
}

// Both -1 and -5 count as an out. A value without a counter, such as 5, gives null.
const char* countKeyFor(int value) {
    switch (value) {
        case 0:
            return "zeroCount";
        case 1:
            return "oneCount";
        case 2:
            return "twoCount";
        case 3:
            return "threeCount";
        case 4:
            return "fourCount";
        case 6:
            return "sixCount";
        case -1:
        case -5:
            return "outCount";
        default:
            return nullptr;
    }
}

}  // namespace

// Without opponents the previous table stays as it is. The user is added last and all rows start
// level, so with nine opponents the sort leaves the user tenth, with "index" 10.
void Match::makeLMSObjectsFromOpponents() {
    eng::Dictionary* opponents = _startData ? _startData->getLastManStandingOpponentScores() : nullptr;
    if (!opponents) return;
    eng::safeRelease(_lmsObjects);
    eng::safeRelease(_lmsObjectsForHUD);
    _lmsObjects = eng::Array::create();
    _lmsObjects->retain();
    for (const eng::DictElement& entry : *opponents) _lmsObjects->addObject(newRow(entry.textKey));
    // The pointer holds no reference of its own, so it has to be replaced together with the table.
    _lmsUserRow = newRow(kUserRowName);
    _lmsObjects->addObject(_lmsUserRow);
    sortLMSArrayInDescendingOrder();
    _lmsObjectsForHUD = eng::Array::create();
    _lmsObjectsForHUD->retain();
    updateLMSObjectsForHUD();
}

int Match::lmsOpponentResult(eng::Dictionary* row, unsigned int deliveryIndex) const {
    const std::string name = row->textForKey("name");
    auto* list = _startData->getLastManStandingOpponentScores()->get<eng::Array>(name);
    auto* entry = list && deliveryIndex < list->count() ? list->at<eng::String>(deliveryIndex) : nullptr;
    if (!entry) {
        eng::log("ERROR: Match::updateLMSObjectsAfterDelivery has no result of %s for delivery %u; counted as a dot.",
                 name.c_str(), deliveryIndex);
        return 0;
    }
    // strtol sets errno on overflow but never clears it, so an old ERANGE would otherwise be taken
    // for this entry's.
    errno = 0;
    long value = std::strtol(entry->getCString(), nullptr, 10);
    // An overflowing entry saturates with its sign kept, so a huge positive number becomes 1000
    // and a huge negative one -1000.
    if (errno == ERANGE || value > kOpponentResultBound)
        value = value < 0 ? -kOpponentResultBound : kOpponentResultBound;
    if (value < -kOpponentResultBound) value = -kOpponentResultBound;
    return static_cast<int>(value);
}

void Match::updateLMSObjectsAfterDelivery(unsigned int deliveryIndex, int result) {
    // lmsOpponentResult uses the start record and its opponent lists unchecked, so both are tested
    // here.
    if (!_lmsObjects || !_startData || !_startData->getLastManStandingOpponentScores()) return;
    for (eng::Ref* item : *_lmsObjects) {
        auto* row = dynamic_cast<eng::Dictionary*>(item);
        // Eliminated rows keep the score and counts they went out with.
        if (!row || isEliminated(row)) continue;
        const int value = row == _lmsUserRow ? result : lmsOpponentResult(row, deliveryIndex);
        const bool out = value == -1 || value == -5;
        // An out costs five runs whether it arrives as -1 or -5: a score of 12 becomes 7, and one
        // of 3 becomes -2. A value without a counter still changes the score.
        setInt(row, "score", intOf(row, "score") + (out ? -5 : value));
        if (const char* key = countKeyFor(value)) {
            setInt(row, key, intOf(row, key) + 1);
        } else {
            eng::log("Error: Runs out of bounds");
        }
    }
    sortLMSArrayInDescendingOrder();
}

// Bubble sort over the live rows only, relying on them filling the front of the table with the
// eliminated ones behind. It stops after a pass without swaps.
void Match::sortLMSArrayInDescendingOrder() {
    if (!_lmsObjects) return;
    const unsigned live = getNonEliminatedPlayersCount();
    bool swapped = true;
    for (unsigned pass = 0; swapped && pass < live; ++pass) {
        swapped = false;
        for (unsigned j = 0; j + 1 < live; ++j) {
            auto* upper = _lmsObjects->at<eng::Dictionary>(j);
            auto* lower = _lmsObjects->at<eng::Dictionary>(j + 1);
            if (upper && lower && ranksAbove(lower, upper)) {
                _lmsObjects->exchangeObjectAtIndex(j, j + 1);
                swapped = true;
            }
        }
    }
    // The 1-based rank is rewritten for eliminated rows too.
    for (size_t i = 0; i < _lmsObjects->count(); ++i) {
        if (auto* row = _lmsObjects->at<eng::Dictionary>(i)) setInt(row, "index", static_cast<int>(i) + 1);
    }
}

unsigned Match::getNonEliminatedPlayersCount() const {
    unsigned live = 0;
    if (!_lmsObjects) return live;
    for (eng::Ref* item : *_lmsObjects) {
        auto* row = dynamic_cast<eng::Dictionary*>(item);
        if (row && !isEliminated(row)) ++live;
    }
    return live;
}

// Takes the last live row, so the table must be sorted first. The row is marked, not removed,
// which keeps the live rows together at the front and the table's size constant.
void Match::eliminateLMSObject() {
    if (!_lmsObjects) return;
    for (size_t i = _lmsObjects->count(); i-- > 0;) {
        auto* row = _lmsObjects->at<eng::Dictionary>(i);
        if (!row || isEliminated(row)) continue;
        row->setObject(eng::String::create("true"), "eliminated");
        if (row == _lmsUserRow) _isUserEliminatedInLMS = true;
        return;
    }
}

bool Match::isUserLastInLMS() const {
    const unsigned live = getNonEliminatedPlayersCount();
    // A sole survivor is not treated as last. This also returns before a missing table is used, as
    // the count is then 0.
    if (live < 2) return false;
    return _lmsObjects->getObjectAtIndex(live - 1) == _lmsUserRow;
}

unsigned Match::getUsersLMSIndex() const {
    if (!_lmsObjects) return 0;
    const size_t index = _lmsObjects->getIndexOfObject(_lmsUserRow);
    return index == eng::Array::npos ? 0 : static_cast<unsigned>(index);
}

void Match::updateLMSObjectsForHUD() {
    if (!_lmsObjects || !_lmsObjectsForHUD) return;
    _lmsObjectsForHUD->removeAllObjects();
    const long rows = static_cast<long>(_lmsObjects->count());
    // Rows still live, given one elimination per completed over: 10 rows after 3 overs leave 7.
    // _oversCompleted must therefore already include an over that has just ended.
    const long b = rows - static_cast<long>(_oversCompleted);
    const long u = static_cast<long>(getUsersLMSIndex());
    std::vector<long> shown;
    if (b >= 1 && b <= 3) {
        for (long i = 0; i < b; ++i) shown.push_back(i);
    } else if (b >= 4 && u >= 2 && u <= b - 2) {
        // Leader, then the user between both neighbours: b = 10 and u = 5 show 0, 4, 5, 6. The
        // bounds on u prevent showing the leader twice or reaching an eliminated row.
        shown = {0, u - 1, u, u + 1};
    } else if (b >= 4 && u == b - 1) {
        // The user is last and has no live row below, so two above are shown: b = 10 and u = 9
        // give 0, 7, 8, 9.
        shown = {0, u - 2, u - 1, u};
    } else if (b >= 4) {
        // The user is in the top two, or already eliminated with u at or beyond b.
        shown = {0, 1, 2, 3};
    }
    for (long i : shown) {
        if (eng::Ref* row = _lmsObjects->getObjectAtIndex(static_cast<size_t>(i))) _lmsObjectsForHUD->addObject(row);
    }
}

void Match::lmsDeliveryCompleted(bool overChanged, int result) {
    // _ballsPlayed must already count this ball: the first gives index 0, while a count of 0 would
    // wrap around.
    updateLMSObjectsAfterDelivery(_ballsPlayed - 1, result);
    if (isUserLastInLMS()) {
        startHeartbeat();
    } else {
        stopHeartbeat();
    }
    if (overChanged) {
        // Runs after the ranking above, so that this ball's result decides who goes.
        eliminateLMSObject();
        if (_isUserEliminatedInLMS) {
            // Losing the bottom row can make the user last: fourth of five becomes fourth of four,
            // so the check is repeated.
            stopHeartbeat();
        } else if (isUserLastInLMS()) {
            startHeartbeat();
        }
    }
    // Comes last so that the HUD rows reflect both the new order and the elimination.
    updateLMSObjectsForHUD();
}

void Match::updateLMSDataBeforeMatchRestartEventListener(eng::EventCustom* event) {
    auto* opponents = event ? static_cast<eng::Dictionary*>(event->getUserData()) : nullptr;
    if (!opponents || !_startData) return;
    // The order matters: the table is built from the start record's opponents, and the game
    // restarts only once the new table stands.
    _startData->updateLastManStandingOpponentsScores(opponents);
    makeLMSObjectsFromOpponents();
    if (eng::Scene* running = eng::Director::getInstance()->getRunningScene()) {
        if (auto* gamePlay = dynamic_cast<GamePlay*>(running->getChildByName("gamePlay"))) gamePlay->restartGame();
    }
}
