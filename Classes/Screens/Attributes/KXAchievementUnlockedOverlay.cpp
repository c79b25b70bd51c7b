/*
 * Runs the celebration as a chain of named scheduler steps: the start hook schedules the entrance,
 * the entrance schedules the shot, and the end of the shot schedules the close. The batsman
 * skeleton made in the entrance step is kept in a member because the shot step plays on it.
 * Closing goes through one guarded path, which first navigates away and then dispatches the closed
 * event. Beside this chain, a listener for the Facebook status event switches the brag button off.
 */
#include "Classes/Screens/Attributes/KXAchievementUnlockedOverlay.h"

#include <cstring>

#include "Classes/Managers/KXSoundManager.h"
#include "Classes/Screens/Attributes/AttributesLayoutElements.h"
#include "Classes/Screens/Attributes/KXAttributeLockedShotPopup.h"
#include "Classes/Screens/KXLayoutManager.h"
#include "KX-Common/Utilities/SocialManager.h"
#include "engine/DataTree.h"
#include "engine/Director.h"
#include "engine/EventDispatcher.h"
#include "engine/EventListenerCustom.h"
#include "engine/Label.h"
#include "engine/LayerColor.h"
#include "engine/Log.h"
#include "engine/Menu.h"
#include "engine/SkeletonAnimation.h"

namespace layout = LayoutElements::achievement_unlocked_overlay;

namespace {

// Keys under which the steps are scheduled. isScheduled looks up the close and disable steps by
// the same key, so each key has to stay distinct.
constexpr const char* kAnimationStep = "playAchievementUnlockedAnimation";
constexpr const char* kShotStep = "playShotAnimation";
constexpr const char* kCloseStep = "closeScreen";
constexpr const char* kDisableStep = "disableFBBtn";
constexpr const char* kSoundPrefix = "sfx_";

// One decorative skeleton: file is the base name of its .json and .atlas, and x and y are
// fractions of the safe area. With a height of 600, a y of 0.37 puts it at 222.
struct Celebration {
    const char* file;
    float x, y;
    int zOrder;
    int track;
    const char* animation;
};
// The z order is one below the batsman's 2147483646, so he is drawn in front of both effects.
constexpr Celebration kCelebrations[] = {
    {"Celebration", 0.5f, 0.37f, 2147483645, 0, "HUD_Shot_Unlocked"},
    {"ani_fireworks", 0.5f, 0.5f, 2147483645, 0, "fireworks"},
};

// The skeleton data and its atlas must share a base name. Callers check the result for null and
// carry on without that skeleton.
eng::SkeletonAnimation* skeletonOf(const std::string& file) {
    return eng::SkeletonAnimation::create(file + ".json", file + ".atlas", 1.0f);
}

}  // namespace

KXAchievementUnlockedOverlay::~KXAchievementUnlockedOverlay() {
    // The listener's lambda captures this, so it has to leave the dispatcher before the overlay is
    // gone, or a later status event would call into a destroyed object. The pointer is null if the
    // screen never started.
    if (statusListener) eng::Director::getInstance()->getEventDispatcher()->removeEventListener(statusListener);
    eng::log("KXAchievementUnlockedOverlay destroyed");
}

bool KXAchievementUnlockedOverlay::prepareScreen(const ScreenContext& context) {
    // Without arguments: the default batsman and no shot.
    if (const auto* arguments = std::get_if<AchievementUnlockedArguments>(&context.arguments)) {
        shotId = arguments->shotName;
        playerType = arguments->playerType;
    }
    return true;
}

void KXAchievementUnlockedOverlay::screenStarted() {
    blockTouchesToLowerLayers(true);
    loadScreenAssets();
    scheduleOnce([this](float dt) { playAchievementUnlockedAnimation(dt); }, kAnimationDelay, kAnimationStep);
    statusListener = eng::EventListenerCustom::create(
        kStatusEvent, [this](eng::EventCustom* event) { onFacebookStatusUpdated(event); });
    eng::Director::getInstance()->getEventDispatcher()->addEventListenerWithFixedPriority(statusListener, 1);
    eng::log("KXAchievementUnlockedOverlay created for \"%s\"", shotId.c_str());
}

const char* KXAchievementUnlockedOverlay::skinFor(UserPlayerType type) {
    // Any type other than Orsel gets the Tavin skin.
    return type == USER_PLAYER_TYPE_ORSEL ? "batter_orsel" : "batter_tavin";
}

void KXAchievementUnlockedOverlay::loadScreenAssets() {
    // Hidden, so the base's back key never acts; its item still carries the close target.
    if (eng::Node* back = getElement(kBackButtonName)) back->setVisible(false);
    // A shot id that the name table does not hold leaves this label empty.
    if (auto* name = dynamic_cast<eng::Label*>(getElement(kShotNameLabel)))
        name->setString(convertShotIDtoName(shotId));
    if (eng::Node* header = getElement(layout::PANEL_Header_Leaderboard)) header->setLocalZOrder(2147483647);
}

// Runs 0.2 s after the start, and the shot step follows 1 s later, so the shot begins about 1.2 s
// after the overlay opens.
void KXAchievementUnlockedOverlay::playAchievementUnlockedAnimation(float) {
    eng::log("Playing Achievment unlocked animation");
    const eng::Size area = safeAreaLayer->getContentSize();
    batsman = skeletonOf("batsman");
    if (batsman) {
        batsman->setSkin(skinFor(playerType));
        batsman->setAnchorPoint(eng::Vec2(0.5f, 0.5f));
        batsman->setPosition(0.5f * area.width, 0.575f * area.height);
        safeAreaLayer->addChild(batsman, 2147483646);
        batsman->setAnimation(1, "stance", false);
        batsman->setEventListener([](int, const eng::SkeletonEvent& event) {
            eng::log("achievement unlocked animation is playing");
            // Events in the skeleton name their sounds: "sfx_cheer" plays "cheer". The name must
            // be longer than the prefix, so a bare "sfx_" plays nothing, and events without the
            // prefix are ignored.
            const size_t prefix = std::strlen(kSoundPrefix);
            if (event.name.size() > prefix && event.name.compare(0, prefix, kSoundPrefix) == 0)
                KXSoundManager::sharedManager()->playSoundEffect(event.name.substr(prefix));
        });
    }
    // Without the batsman the shot step still runs: it closes the overlay on a timer.
    scheduleOnce([this](float dt) { playShotAnimation(dt); }, kShotDelay, kShotStep);
    for (const Celebration& celebration : kCelebrations) {
        eng::SkeletonAnimation* skeleton = skeletonOf(celebration.file);
        // A missing effect is skipped without holding up the other one or the shot.
        if (!skeleton) continue;
        skeleton->setAnchorPoint(eng::Vec2(0.5f, 0.5f));
        skeleton->setPosition(celebration.x * area.width, celebration.y * area.height);
        safeAreaLayer->addChild(skeleton, celebration.zOrder);
        skeleton->setAnimation(celebration.track, celebration.animation, false);
    }
}

void KXAchievementUnlockedOverlay::playShotAnimation(float) {
    if (!batsman || !batsman->setAnimation(0, shotId, false)) {
        // Nothing would ever end: the overlay must not stay up for good.
        scheduleClose();
        return;
    }
    // Installed only now, so a stance that ended earlier cannot start the close wait. The track
    // number is ignored: the first end reported from here on, on whichever track, counts.
    batsman->setEndListener([this](int, eng::SkeletonTrackEntry*) { scheduleClose(); });
}

void KXAchievementUnlockedOverlay::scheduleClose() {
    // The first end notice counts; later ones do not restart the wait.
    if (!closing && !isScheduled(kCloseStep))
        scheduleOnce([this](float dt) { closeScreen(dt); }, kCloseDelay, kCloseStep);
}

// The flag is set before navigating, so a second call made while the shell answers returns at once
// and the closed event goes out a single time. The sender is the menu item inside the hidden back
// button, or null when the layout has no such button.
void KXAchievementUnlockedOverlay::closeScreen(float) {
    if (closing) return;
    closing = true;
    // The shell removes the overlay while it answers; the event comes after.
    retain();
    eng::Node* back = getElement(kBackButtonName);
    changeScreenButtonCallback(back ? back->getChildByName(KXLayoutManager::kMenuItemName) : nullptr);
    eng::Director::getInstance()->getEventDispatcher()->dispatchCustomEvent(kClosedEvent);
    release();
}

void KXAchievementUnlockedOverlay::backButtonPressed(eng::Ref* sender) { changeScreenButtonCallback(sender); }

void KXAchievementUnlockedOverlay::facebookBragButtonPressCallback(eng::Ref*) {
    eng::log("facebook brag button pressed");
    SocialManager::sharedHelper()->shareAchievement(shotId);
}

// Several notices within the 0.1 s delay collapse into one scheduled step.
void KXAchievementUnlockedOverlay::onFacebookStatusUpdated(eng::EventCustom*) {
    // The notice may come from another thread's hand-over: act on the scheduler.
    if (!isScheduled(kDisableStep)) scheduleOnce([this](float dt) { disableFBBtn(dt); }, 0.1f, kDisableStep);
}

void KXAchievementUnlockedOverlay::disableFBBtn(float) {
    auto* button = dynamic_cast<eng::Menu*>(getElement(kFacebookButton));
    if (!button) return;
    // Takes the button out of use and dims it to 150 of 255, about 59% opacity. A missing element,
    // or one that is not a menu, is left alone.
    button->setEnabled(false);
    button->setOpacity(150);
}

UIOverlay* KXAchievementUnlockedOverlay::createFromContext(const ScreenContext& context) {
    // Having no arguments is allowed and gives the defaults, but arguments of another screen's
    // type are refused with null. prepareScreen therefore meets either none or the right kind.
    if (!std::holds_alternative<std::monostate>(context.arguments) &&
        !screenArguments<AchievementUnlockedArguments>(context, "KXAchievementUnlockedOverlay::create"))
        return nullptr;
    return makeScreen<KXAchievementUnlockedOverlay>(SCREEN_ACHIEVEMENT_UNLOCKED, context);
}
