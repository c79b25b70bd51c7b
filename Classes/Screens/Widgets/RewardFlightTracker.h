#pragma once
// Tells a screen's own reward flights from the others'. "reward_anim_completed"
// reaches every live screen, and two screens may fly under the same id (the
// store and the reward popup both use "match_fee_anim"): a screen that acted
// on another's completion would start its next flight while its own coins
// are still in the air, and would forget its own count of arrivals.
//
// The screen reports each flight it starts, each arrival of its own coins
// (before the base counts it) and asks claim() for every completion event.
#include <string>
#include <vector>

namespace eng {
class Dictionary;
class EventCustom;
}  // namespace eng

class RewardFlightTracker {
public:
    void started(const std::string& id) { _flying.push_back(id); }
    // A started flight that flies no coin after all.
    void abandoned(const std::string& id);
    // One of the screen's coins has landed; counters are the base's arrival
    // counts by id, read before the base adds this arrival.
    void noteArrival(eng::Dictionary* counters, unsigned total, const std::string& id);
    // True, once, when the event ends one of the screen's own flights.
    bool claim(eng::EventCustom* event);
    bool inFlight() const { return !_flying.empty(); }

private:
    std::vector<std::string> _flying;     // started, not yet landed
    std::vector<std::string> _completed;  // landed, completion not yet claimed
};
