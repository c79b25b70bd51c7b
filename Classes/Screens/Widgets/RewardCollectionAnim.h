#pragma once
// Coins flying from a reward panel to the dollar amount of the currency
// display. A screen flies one sprite per coin, all with the same count and
// reward id; each arrival reports (count, id) to the screen's counter.
#include <functional>
#include <string>

#include "Classes/Screens/ScreenName.h"
#include "engine/Types.h"

namespace eng {
class Layer;
class Sprite;
}  // namespace eng

using RewardAnimCallback = std::function<void(unsigned count, std::string id)>;

// The coin must already be in the screen's tree. It lands 0.5 s later,
// reports 0.05 s after that, plays "ticking_loop" and is removed.
void startRewardCollectionAnim(eng::Sprite* coin, eng::Vec2 from, eng::Vec2 to, RewardAnimCallback callback,
                               unsigned count, std::string id);

// Where the dollar amount sits on the given screen.
eng::Vec2 getDestinationPosForCurrencyType(eng::Layer* layer, ScreenName screen);
