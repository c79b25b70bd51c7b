/*
 * Plays named batsman animations on two skeletons side by side, so that the two rigs can be
 * compared. One index into the name table drives both the label and what the play button starts;
 * the next button advances it, and the skin button changes both rigs together. During a play the
 * buttons are hidden, and the end of the first skeleton's animation brings them back. The second
 * skeleton only follows along, and either rig may be missing.
 */
#include "Classes/Screens/PostGame/KXBatsmanSpineTestScreen.h"

#include "Classes/Screens/PostGame/PostGameLayoutElements.h"
#include "engine/DataTree.h"
#include "engine/Label.h"
#include "engine/LayerColor.h"
#include "engine/Log.h"
#include "engine/Menu.h"
#include "engine/SkeletonAnimation.h"

namespace layout = LayoutElements::batsman_spine_unit_test;

// The index steps through the names in this order. Each one is shown on the label and passed
// unchanged to setAnimation, so it must match the animation's name in the rig data.
// kAnimationCount must not exceed the array's length, as it bounds every lookup.
const std::string arrBatsmanAnimations[57] = {
    "awkward_hook",
    "awkward_hook_wrong_button",
    "backfoot_defense",
    "backfoot_drive",
    "backfoot_glance",
    "backfoot_leave",
    "body_blow_head",
    "body_blow_head1",
    "body_blow_head2",
    "body_blow_head3",
    "body_blow_leg",
    "body_blow_torso",
    "bouncer_ramp",
    "celebration",
    "celebration_alt",
    "celebration_fifty",
    "celebration_fifty_alt",
    "celebration_small",
    "cut",
    "cut_wrong_button",
    "evade",
    "fine_hook",
    "flair_step_left",
    "flair_step_right",
    "frontfoot_cut",
    "frontfoot_defense",
    "frontfoot_leave",
    "frontfoot_pull",
    "helicopter",
    "hook",
    "late_cut",
    "leg_glance",
    "legside_slog",
    "legside_slog_wrong_button",
    "off_drive",
    "off_drive_wrong_button",
    "offside_push",
    "on_drive",
    "paddle_hook",
    "pirouette",
    "pull",
    "pull_wrong_button",
    "reverse_sweep",
    "scoop",
    "slog_sweep",
    "square_drive",
    "stance",
    "stance_brace",
    "stance_idle",
    "stance_taking_guard",
    "straight_drive",
    "straight_pull",
    "sweep",
    "switch_hit",
    "the_hitman",
    "out_walk_off",
    "walk_on",
};

KXBatsmanSpineTestScreen::~KXBatsmanSpineTestScreen() { stopAllActions(); }

void KXBatsmanSpineTestScreen::screenStarted() {
    firstSkeleton = addRig("batsman", 0.8f);
    // Null when the layout has no such element or it is not a label; showName then does nothing.
    nameLabel = dynamic_cast<eng::Label*>(getElement(layout::LBL_ShotAnimation));
    showName();
    if (firstSkeleton) {
        // The listener reads the member pointers when it fires, not when it is set, so it can
        // refer to the second skeleton before that one is created below.
        firstSkeleton->setEndListener([this](int, eng::SkeletonTrackEntry*) {
            if (playButton) playButton->setVisible(true);
            if (secondButton) secondButton->setVisible(true);
            // Both rigs return to their setup pose when the first one ends, even if the second
            // one's animation has a different length.
            firstSkeleton->setToSetupPose();
            if (secondSkeleton) secondSkeleton->setToSetupPose();
        });
    }
    secondSkeleton = addRig("batsman_old", 0.3f);
}

// Loads the json and atlas files that share the rig's name and centres the skeleton on a point of
// the safe area. The x argument is a fraction of the width: in an area 2000 wide, 0.8 gives 1600
// and 0.3 gives 600. Needs safeAreaLayer to exist. Null means the rig did not load, and the other
// methods check for that.
eng::SkeletonAnimation* KXBatsmanSpineTestScreen::addRig(const char* rig, float x) {
    const std::string name = rig;
    eng::SkeletonAnimation* skeleton = eng::SkeletonAnimation::create(name + ".json", name + ".atlas", 1.0f);
    if (!skeleton) {
        // The screen goes on with the rig it has.
        eng::log("FATAL ERROR: This should never happen!");
        return nullptr;
    }
    skeleton->setSkin("batter_orsel");
    skeleton->setAnchorPoint(eng::Vec2(0.5f, 0.5f));
    skeleton->setIgnoreAnchorPointForPosition(false);
    const eng::Size area = safeAreaLayer->getContentSize();
    skeleton->setPosition(x * area.width, 0.5f * area.height);
    safeAreaLayer->addChild(skeleton);
    return skeleton;
}

void KXBatsmanSpineTestScreen::showName() {
    if (nameLabel) nameLabel->setString(arrBatsmanAnimations[animationIndex % kAnimationCount]);
}

void KXBatsmanSpineTestScreen::addElement(eng::Dictionary* element, eng::Node* parent) {
    // The base has to build the element first, because the lookup by name below finds only what
    // already exists.
    KXBaseLayer::addElement(element, parent);
    if (!element || !parent || element->textForKey("type") != "button") return;
    const std::string name = element->textForKey("name");
    auto* built = dynamic_cast<eng::Menu*>(getElement(name));
    if (!built) return;
    // Whichever of the two others is built later is the one hidden during a play.
    if (name == layout::BTN_PlayAnimation)
        playButton = built;
    else if (name == layout::BTN_NextAnimation || name == layout::BTN_SwicthSkin)
        secondButton = built;
}

KXBaseLayer::ScreenButtons KXBatsmanSpineTestScreen::screenButtons() {
    return {{layout::BTN_PlayAnimation, handler(&KXBatsmanSpineTestScreen::playShotButtonCallback)},
            {layout::BTN_NextAnimation, handler(&KXBatsmanSpineTestScreen::nextShotButtonCallback)},
            {layout::BTN_SwicthSkin, handler(&KXBatsmanSpineTestScreen::toggleSkinButtonCallback)}};
}

// Back does the same as the button that changes screens.
void KXBatsmanSpineTestScreen::backButtonPressed(eng::Ref* sender) { changeScreenButtonCallback(sender); }

void KXBatsmanSpineTestScreen::playShotButtonCallback(eng::Ref*) {
    // Hidden before anything starts, so a second press cannot restart the animation halfway.
    if (secondButton) secondButton->setVisible(false);
    if (playButton) playButton->setVisible(false);
    const std::string& name = arrBatsmanAnimations[animationIndex % kAnimationCount];
    bool playing = false;
    // Both rigs are asked to play the name once, without looping, but only the first one's success
    // counts, since the end listener is attached to it alone. If only the second rig has the
    // animation, it plays while the buttons come straight back.
    for (eng::SkeletonAnimation* skeleton : {firstSkeleton, secondSkeleton})
        if (skeleton && skeleton->setAnimation(0, name, false) && skeleton == firstSkeleton) playing = true;
    // Without the first rig's animation no end would bring the buttons back.
    if (!playing) {
        if (secondButton) secondButton->setVisible(true);
        if (playButton) playButton->setVisible(true);
    }
}

void KXBatsmanSpineTestScreen::nextShotButtonCallback(eng::Ref*) {
    // Wraps round to the first name: with a count of 57, index 56 is followed by 0. Nothing plays
    // until the play button is pressed.
    animationIndex = (animationIndex + 1) % kAnimationCount;
    showName();
}

void KXBatsmanSpineTestScreen::toggleSkinButtonCallback(eng::Ref*) {
    // The skin is picked from the flag's value before it flips: true selects "batter_tavin" and
    // leaves false, so the next press selects "batter_orsel".
    const char* skin = skinFlag ? "batter_tavin" : "batter_orsel";
    skinFlag = !skinFlag;
    for (eng::SkeletonAnimation* skeleton : {firstSkeleton, secondSkeleton})
        if (skeleton) skeleton->setSkin(skin);
}

UIOverlay* KXBatsmanSpineTestScreen::createFromContext(const ScreenContext& context) {
    KXBatsmanSpineTestScreen* screen = makeScreen<KXBatsmanSpineTestScreen>(SCREEN_BATSMAN_SPINE_TEST, context);
    // The failure is only logged; the caller receives null and has to handle it.
    if (!screen) eng::log("FATAL ERROR: Failed to create KXBatsmanSpineTestScreen");
    return screen;
}
