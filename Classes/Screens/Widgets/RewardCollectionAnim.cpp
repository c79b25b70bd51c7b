/*
 * Flies one coin sprite along a straight line while it swells, turns and finally fades, then
 * reports the arrival. The whole flight is a single action sequence on the coin, so it runs only
 * as long as the coin stays in the scene, and a coin removed early never reports. A separate
 * helper works out the point to fly to.
 */
#include "Classes/Screens/Widgets/RewardCollectionAnim.h"

#include <vector>

#include "Classes/Managers/KXSoundManager.h"
#include "engine/CallFunc.h"
#include "engine/DelayTime.h"
#include "engine/EaseOut.h"
#include "engine/FadeTo.h"
#include "engine/Layer.h"
#include "engine/MoveTo.h"
#include "engine/RotateBy.h"
#include "engine/ScaleTo.h"
#include "engine/Sequence.h"
#include "engine/Spawn.h"
#include "engine/Sprite.h"

namespace {

constexpr float kFlyDuration = 0.5f;
constexpr int kSteps = 10;
constexpr float kStartScale = 1.2f;
constexpr double kScaleStep = 0.15;
constexpr int kGrowingSteps = 6;
constexpr float kStepRotation = 10.0f;
constexpr float kReportDelay = 0.05f;

}  // namespace

void startRewardCollectionAnim(eng::Sprite* coin, eng::Vec2 from, eng::Vec2 to, RewardAnimCallback callback,
                               unsigned count, std::string id) {
    if (!coin) return;
    coin->setPosition(from);
    const float step = kFlyDuration / kSteps;
    std::vector<eng::FiniteTimeAction*> steps;
    // Each step scales towards this value, which is changed afterwards: the targets run 1.2, 1.35
    // and so on up to 2.1 in the seventh step, then fall to 1.65 in the tenth.
    float scale = kStartScale;
    for (int i = 0; i < kSteps; ++i) {
        eng::FiniteTimeAction* turn =
            i < kSteps - 1 ? static_cast<eng::FiniteTimeAction*>(eng::RotateBy::create(step, kStepRotation))
                           : eng::FadeTo::create(step, 0);
        steps.push_back(eng::EaseOut::create(eng::Spawn::create(eng::ScaleTo::create(step, scale), turn), 0.05f));
        scale = static_cast<float>(i < kGrowingSteps ? scale + kScaleStep : scale - kScaleStep);
    }
    auto* fly = eng::EaseOut::create(
        eng::Spawn::create(eng::Sequence::create(steps), eng::MoveTo::create(kFlyDuration, to)), 0.5f);
    // Runs after the function has returned, so callback, count and id are captured by value.
    // Removing the coin comes last, as it may destroy the sprite whose action is running.
    auto* arrive = eng::CallFunc::create([coin, callback, count, id]() {
        if (callback) callback(count, id);
        KXSoundManager::sharedManager()->playSoundEffect("ticking_loop");
        coin->removeFromParentAndCleanup(true);
    });
    coin->runAction(eng::Sequence::create(fly, eng::DelayTime::create(kReportDelay), arrive));
}

// The layer must not be null. At 1000 x 500 the main menu gives (50, 430), the challenge post-game
// screen (680, 430) and other screens (620, 430).
eng::Vec2 getDestinationPosForCurrencyType(eng::Layer* layer, ScreenName screen) {
    const eng::Size& size = layer->getContentSize();
    float share = 0.62f;
    if (screen == SCREEN_MAIN_MENU)
        share = 0.05f;
    else if (screen == SCREEN_CHALLENGE_POST_GAME)
        share = 0.68f;
    return eng::Vec2(share * size.width, 0.86f * size.height);
}
