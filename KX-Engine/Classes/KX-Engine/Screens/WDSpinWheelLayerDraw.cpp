// The wheel's values and the draw of a stop.
#include <algorithm>

#include "KX-Common/DataModels/MatchStartData.h"
#include "KX-Engine/Classes/KX-Engine/GameState/Singletons/Match.h"
#include "KX-Engine/Classes/KX-Engine/Screens/WDSpinWheelLayer.h"
#include "engine/Integer.h"
#include "engine/Label.h"
#include "engine/Log.h"
#include "engine/Random.h"
#include "engine/Sprite.h"

namespace {

int valueOf(eng::Array* values, size_t index) { return values->at<eng::Integer>(index)->getValue(); }

}  // namespace

// A draw of 2^30 between 4 and 5 gives 4.5. The very largest draws round up to 2^31 when turned
// into float, so high itself can come out.
float WDSpinWheelLayer::rand_FloatRange(float low, float high) {
    const float draw = static_cast<float>(eng::random::lrand48()) / 2147483648.0f;
    return low + (high - low) * draw;
}

bool WDSpinWheelLayer::containsInteger(int value) const {
    if (!_values) return false;
    for (size_t i = 0; i < _values->count(); ++i)
        if (valueOf(_values, i) == value) return true;
    return false;
}

// Gives 0 for a position outside the wheel or before the values exist. No drawn value is 0, since
// the least is 1.
int WDSpinWheelLayer::getValueAt(size_t position) const {
    return _values && position < _values->count() ? valueOf(_values, position) : 0;
}

// Expects a value that is already taken, and so does not test it. It looks one below, one above,
// two below and so on: with 1 and 2 taken, a drawn 1 skips 0, finds 2 taken and gives 3. The loop
// ends because the values are few and the upward side has no limit.
int WDSpinWheelLayer::nearestUnusedValue(int drawn) const {
    for (int distance = 1;; ++distance) {
        if (drawn - distance >= 1 && !containsInteger(drawn - distance)) return drawn - distance;
        if (!containsInteger(drawn + distance)) return drawn + distance;
    }
}

int WDSpinWheelLayer::drawDistinctValue(float base, float overs, float low, float high, bool add) {
    int value = 1;
    for (int attempt = 0; attempt < kMaxRedraws; ++attempt) {
        const float r = rand_FloatRange(low, high);
        // A target below one run is no target; the least is 1.
        value = std::max(1, static_cast<int>((add ? base + r : base - r) * overs));
        if (!containsInteger(value)) return value;
    }
    // Few overs or a small target cannot give eight different draws.
    return nearestUnusedValue(value);
}

void WDSpinWheelLayer::createSpinWheelDataFromTargetScore() {
    // The old arrays go first, so a second call starts afresh and does not leak them.
    eng::safeRelease(_values);
    eng::safeRelease(_pool);
    _values = eng::Array::create();
    _values->retain();
    _pool = eng::Array::create();
    _pool->retain();

    MatchStartData* start = Match::getInstance()->getMatchStartData();
    // Without match data both numbers are 0 and every draw comes to 1, so the fallback fills the
    // wheel with 1 to 8.
    const float target = start ? static_cast<float>(start->getLevelTargetForWD()) : 0.0f;
    const float overs = start ? static_cast<float>(start->getNumOversInLevel()) : 0.0f;
    struct Band {
        float low, high;
        bool add;
    };
    // One value far above the base target, three a little above, three a little below and one far
    // below. For a target of 8 and 5 overs these are 60 to 65, 40 to 50, 30 to 40 and 15 to 20.
    static const Band kBands[kSegmentCount] = {{4, 5, true},  {0, 2, true},  {0, 2, true},  {0, 2, true},
                                               {0, 2, false}, {0, 2, false}, {0, 2, false}, {4, 5, false}};
    for (const Band& band : kBands)
        _values->addObject(eng::Integer::create(drawDistinctValue(target, overs, band.low, band.high, band.add)));
    // The pool is an array of its own, so sorting it and removing drawn values leaves the wheel's
    // positions in _values alone.
    for (size_t i = 0; i < _values->count(); ++i) _pool->addObject(_values->at<eng::Integer>(i));
    setMaxAndMinAtOppositeEnd();
}

void WDSpinWheelLayer::setMaxAndMinAtOppositeEnd() {
    if (!_values || _values->count() < kSegmentCount) return;
    size_t largest = 0;
    for (size_t i = 1; i < _values->count(); ++i)
        if (valueOf(_values, i) > valueOf(_values, largest)) largest = i;
    // Already there unless a fallback value overtook the first draw.
    if (largest != 0) _values->exchangeObjectAtIndex(0, largest);
    // The search for the smallest must follow the first exchange, which may have moved it. With
    // distinct values it cannot be at 0, so the second exchange leaves the largest in place: 1 to
    // 8 in order become 8 2 3 4 5 6 7 1, then 8 2 3 4 1 6 7 5.
    size_t smallest = 0;
    for (size_t i = 1; i < _values->count(); ++i)
        if (valueOf(_values, i) < valueOf(_values, smallest)) smallest = i;
    if (smallest != 4) _values->exchangeObjectAtIndex(4, smallest);
}

void WDSpinWheelLayer::sortNumbersArray() {
    if (!_pool) return;
    // A plain exchange sort, which is enough for a pool of at most eight.
    for (size_t i = 0; i < _pool->count(); ++i)
        for (size_t j = i + 1; j < _pool->count(); ++j)
            if (valueOf(_pool, j) > valueOf(_pool, i)) _pool->exchangeObjectAtIndex(i, j);
}

int WDSpinWheelLayer::findRandomNumberForSpin() {
    sortNumbersArray();
    if (!_pool || _pool->count() == 0) return 0;
    for (size_t i = 0; i < _pool->count(); ++i) eng::log("Sorted Index %d\n,", valueOf(_pool, i));
    const size_t index = static_cast<size_t>(eng::random::lrand48()) % _pool->count();
    return valueOf(_pool, index);
}

int WDSpinWheelLayer::getFinalAngleToStop() {
    // The 0 given for an empty pool is also the angle of position 0, so a caller cannot tell them
    // apart; startStopWheel hides the toggle once the pool is empty.
    if (!_pool || _pool->count() == 0 || !_wheel) return 0;
    const int drawn = findRandomNumberForSpin();
    eng::Node* segment = _wheel->getChildByTag(drawn);
    // Dims the label of the stop before, which is why the label is remembered between calls.
    // Labels drawn earlier stay dimmed and mark the values already used.
    if (_highlightedLabel) _highlightedLabel->setOpacity(100);
    const int angle = segment ? static_cast<int>(segment->getRotation()) : 0;
    _highlightedLabel = segment ? dynamic_cast<eng::Label*>(segment->getChildByName(kValueLabelName)) : nullptr;
    eng::log("Removing %d", drawn);
    for (size_t i = 0; i < _pool->count(); ++i) {
        if (valueOf(_pool, i) == drawn) {
            // The loop must end here, as the removal shifts the entries behind it; the values are
            // distinct, so there is no second match to look for.
            _pool->removeObjectAtIndex(i);
            break;
        }
    }
    return angle;
}
