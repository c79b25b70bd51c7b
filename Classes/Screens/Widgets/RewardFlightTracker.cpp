/*
 * Keeps two lists of ids: the last coin's arrival moves an id from flying to completed, and
 * claim() takes it out again.
 */
#include "Classes/Screens/Widgets/RewardFlightTracker.h"

#include <algorithm>

#include "engine/DataTree.h"
#include "engine/EventCustom.h"

namespace {

// Removes one match only, so two flights under the same id are counted separately.
bool takeOne(std::vector<std::string>& ids, const std::string& id) {
    auto found = std::find(ids.begin(), ids.end(), id);
    if (found == ids.end()) return false;
    ids.erase(found);
    return true;
}

}  // namespace

void RewardFlightTracker::noteArrival(eng::Dictionary* counters, unsigned total, const std::string& id) {
    auto* counter = counters ? counters->get<eng::Integer>(id) : nullptr;
    const unsigned arrived = counter && counter->getValue() > 0 ? static_cast<unsigned>(counter->getValue()) : 0;
    // The + 1 is the coin now landing: with a total of 5, a stored 3 returns here and a stored 4
    // completes the flight.
    if (arrived + 1 < total) return;
    takeOne(_flying, id);
    _completed.push_back(id);
}

void RewardFlightTracker::abandoned(const std::string& id) { takeOne(_flying, id); }

bool RewardFlightTracker::claim(eng::EventCustom* event) {
    // The sender puts an engine string there.
    auto* id = event ? static_cast<eng::String*>(event->getUserData()) : nullptr;
    return id && takeOne(_completed, id->getText());
}
