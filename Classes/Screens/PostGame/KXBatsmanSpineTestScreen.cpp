#include "Classes/Screens/PostGame/KXBatsmanSpineTestScreen.h"

#include "Classes/Screens/PostGame/PostGameLayoutElements.h"
#include "engine/DataTree.h"
#include "engine/Label.h"
#include "engine/LayerColor.h"
#include "engine/Log.h"
#include "engine/Menu.h"
#include "engine/SkeletonAnimation.h"

namespace layout = LayoutElements::batsman_spine_unit_test;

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

KXBatsmanSpineTestScreen* KXBatsmanSpineTestScreen::create(const NavigationCallback& navigation,
                                                           const HandleHUDVisibilityFunc& hud) {
    KXBatsmanSpineTestScreen* screen = eng::create<KXBatsmanSpineTestScreen>(
        [&](KXBatsmanSpineTestScreen* made) { return made->initialize(navigation, hud); });
    if (!screen) eng::log("FATAL ERROR: Failed to create KXBatsmanSpineTestScreen");
    return screen;
}

KXBatsmanSpineTestScreen::~KXBatsmanSpineTestScreen() { stopAllActions(); }

bool KXBatsmanSpineTestScreen::initialize(const NavigationCallback& navigation, const HandleHUDVisibilityFunc& hud) {
    if (!KXBaseLayer::init(navigation, hud)) {
        eng::log("ERROR: KXBatsmanSpineTestSreen::initialize failed to initialize the KXBaseLayer");
        return false;
    }
    screenName = SCREEN_BATSMAN_SPINE_TEST;
    populateBaseScreen(eng::String::create(kLayoutName));
    startTransitionWithOrientation(false);
    firstSkeleton = addRig("batsman", 0.8f);
    nameLabel = dynamic_cast<eng::Label*>(getElement(layout::LBL_ShotAnimation));
    showName();
    if (firstSkeleton) {
        firstSkeleton->setEndListener([this](int, eng::SkeletonTrackEntry*) {
            if (playButton) playButton->setVisible(true);
            if (secondButton) secondButton->setVisible(true);
            firstSkeleton->setToSetupPose();
            if (secondSkeleton) secondSkeleton->setToSetupPose();
        });
    }
    secondSkeleton = addRig("batsman_old", 0.3f);
    return true;
}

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
    KXBaseLayer::addElement(element, parent);
    if (!element || !parent || element->textForKey("type") != "button") return;
    const std::string name = element->textForKey("name");
    if (name == layout::BTN_PlayAnimation) {
        playButton = addLayoutButton(element, parent, [this](eng::Ref* sender) { playShotButtonCallback(sender); });
    } else if (name == layout::BTN_NextAnimation) {
        // Whichever of the two is built later is the one hidden during a play.
        if (eng::Menu* next =
                addLayoutButton(element, parent, [this](eng::Ref* sender) { nextShotButtonCallback(sender); }))
            secondButton = next;
    } else if (name == layout::BTN_SwicthSkin) {
        if (eng::Menu* skin =
                addLayoutButton(element, parent, [this](eng::Ref* sender) { toggleSkinButtonCallback(sender); }))
            secondButton = skin;
    }
}

void KXBatsmanSpineTestScreen::backButtonPressed(eng::Ref* sender) { changeScreenButtonCallback(sender); }

void KXBatsmanSpineTestScreen::playShotButtonCallback(eng::Ref*) {
    if (secondButton) secondButton->setVisible(false);
    if (playButton) playButton->setVisible(false);
    const std::string& name = arrBatsmanAnimations[animationIndex % kAnimationCount];
    bool playing = false;
    for (eng::SkeletonAnimation* skeleton : {firstSkeleton, secondSkeleton})
        if (skeleton && skeleton->setAnimation(0, name, false) && skeleton == firstSkeleton) playing = true;
    // Without the first rig's animation no end would bring the buttons back.
    if (!playing) {
        if (secondButton) secondButton->setVisible(true);
        if (playButton) playButton->setVisible(true);
    }
}

void KXBatsmanSpineTestScreen::nextShotButtonCallback(eng::Ref*) {
    animationIndex = (animationIndex + 1) % kAnimationCount;
    showName();
}

void KXBatsmanSpineTestScreen::toggleSkinButtonCallback(eng::Ref*) {
    const char* skin = skinFlag ? "batter_tavin" : "batter_orsel";
    skinFlag = !skinFlag;
    for (eng::SkeletonAnimation* skeleton : {firstSkeleton, secondSkeleton})
        if (skeleton) skeleton->setSkin(skin);
}

UIOverlay* KXBatsmanSpineTestScreen::createFromContext(const ScreenContext& context) {
    return create(context.navigation, context.hudVisibility);
}
