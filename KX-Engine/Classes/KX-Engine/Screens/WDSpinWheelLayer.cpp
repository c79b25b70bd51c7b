/*
 * Builds a screen where the player spins a wheel to pick the match's target, and runs its buttons
 * and rewarded videos. Building draws the eight values first and then gives each a segment whose
 * tag is the value and whose rotation is its position, which is how a stop turns a value into an
 * angle and a target. The three-state toggle drives the rest: a tap moves it on, and
 * startStopWheel acts on the state it has reached. A further spin goes through the video events,
 * with the loader child marking that the player is waiting for one.
 */
#include "KX-Engine/Classes/KX-Engine/Screens/WDSpinWheelLayer.h"

#include <climits>

#include "Classes/Managers/KXSoundManager.h"
#include "Classes/Screens/KXLayoutManager.h"
#include "Classes/Screens/Widgets/KXMenuItemSprite.h"
#include "Classes/Screens/Widgets/PopupDimming.h"
#include "KX-Common/DataModels/MatchStartData.h"
#include "KX-Common/KXCommonController.h"
#include "KX-Common/KXShellAccess.h"
#include "KX-Common/Utilities/FyberHelper.h"
#include "KX-Common/Utilities/KXHelper.h"
#include "KX-Common/Utilities/ScreenState.h"
#include "KX-Common/Utilities/support.h"
#include "KX-Engine/Classes/KX-Engine/GameState/Singletons/Match.h"
#include "engine/Director.h"
#include "engine/EaseBackInOut.h"
#include "engine/EaseIn.h"
#include "engine/EventDispatcher.h"
#include "engine/Label.h"
#include "engine/Log.h"
#include "engine/Menu.h"
#include "engine/MenuItemSprite.h"
#include "engine/MenuItemToggle.h"
#include "engine/MoveTo.h"
#include "engine/Random.h"
#include "engine/RepeatForever.h"
#include "engine/RotateBy.h"
#include "engine/Scene.h"
#include "engine/Sequence.h"
#include "engine/Sprite.h"

namespace {

// One below the largest int, so a single z order is still free above the wheel and its buttons.
constexpr int kTopZOrder = INT_MAX - 1;
constexpr uint8_t kDimOpacity = 190;

eng::Vec2 visibleOrigin() { return ScreenState::getInstance()->getVisibleOrigin(); }
eng::Size visibleSize() { return ScreenState::getInstance()->getVisibleSize(false); }
eng::Vec2 visibleCentre() { return ScreenState::getInstance()->getVisibleCenter(); }

// The app's message box, over everything on the running scene.
void showAlert(const std::string& message, const std::string& title) {
    KXShellAccess::get()->showAlert(message, title);
}

}  // namespace

WDSpinWheelLayer::~WDSpinWheelLayer() {
    // Only the two arrays are retained by the layer. The label, wheel, toggle and button pointers
    // refer to nodes held by the child tree, so they are not released here.
    eng::safeRelease(_values);
    eng::safeRelease(_pool);
    eng::log("DESTRUCTOR FINISH: WDSpinWheelLayer");
}

bool WDSpinWheelLayer::init(const CStadium& stadium) {
    if (!eng::Layer::init()) return false;
    addStadiumBackdrop(stadium);
    _highlightedLabel = nullptr;
    // The seed has to come before addWheel, which draws the eight values from this generator.
    eng::random::seed48(getCurrentTime());
    addButtons();
    addWheel();
    addToggle();
    addListeners();
    return true;
}

// ---- Building ----

void WDSpinWheelLayer::addStadiumBackdrop(const CStadium& stadium) {
    eng::Layer* backdrop = eng::Layer::create();
    eng::Layer* pictures = eng::Layer::create();
    backdrop->addChild(pictures);
    addChild(backdrop);
    const eng::Size size = getContentSize();
    const std::pair<std::string, float> placed[] = {
        {stadium.getSkyBGImageFile(), 532.0f},    {stadium.getStadiumBGImageFile(), 530.0f},
        {stadium.getFieldBGImageFile(), -439.0f}, {stadium.getSightScreenBGImageFile(), 203.0f},
        {stadium.getFenceBGImageFile(), 79.0f},   {stadium.getPitchBGImageFile(), 146.0f}};
    for (const auto& [file, offsetY] : placed) {
        // A stadium may leave a picture unnamed, and a named one may fail to load; either is left
        // out and the others keep their places, since each offset is counted from the layer's
        // centre and not from its neighbour.
        if (file.empty()) continue;
        if (eng::Sprite* picture = eng::Sprite::create("Stadium/" + file)) {
            picture->setPosition(size.width / 2.0f, size.height / 2.0f + offsetY);
            pictures->addChild(picture);
        }
    }
}

void WDSpinWheelLayer::addButtons() {
    const eng::Vec2 origin = visibleOrigin();
    KXMenuItemSprite* next = KXMenuItemSprite::create([this](eng::Ref* sender) { startGamePlay(sender); },
                                                      "BowlerIntro/BTN_Continue.png", "");
    KXMenuItemSprite* back =
        KXMenuItemSprite::create([this](eng::Ref* sender) { backBtnCallback(sender); }, "BTN_Back.png", "");
    eng::Menu* menu = eng::Menu::create();
    menu->setPosition(0.0f, 0.0f);
    if (next) {
        next->setName(kNextButtonName);
        // With the anchor in its bottom right corner the button can be placed straight on the
        // visible area's corner, whatever the picture's size. rotateScene relies on the same
        // anchor when it slides the button.
        next->setAnchorPoint(eng::Vec2(1.0f, 0.0f));
        next->setPosition(origin.x + visibleSize().width, origin.y);
        // There is no target to play for until a stop has drawn one, so stopWheel is what first
        // shows this button.
        next->setVisible(false);
        menu->addChild(next);
        _nextButton = next;
    }
    if (back) {
        back->setName(kBackButtonName);
        back->setAnchorPoint(eng::Vec2(0.0f, 0.0f));
        back->setPosition(origin);
        menu->addChild(back);
        _backButton = back;
    }
    addChild(menu, kTopZOrder);
}

void WDSpinWheelLayer::addWheel() {
    addLayerColorWithOpacity(this, kDimOpacity);
    // Must run before the segments are built: their tags and labels are read from the values it
    // draws and arranges.
    createSpinWheelDataFromTargetScore();
    const eng::Vec2 centre = visibleCentre();
    if (eng::Sprite* base = eng::Sprite::create("spinwheel_base.png")) {
        base->setAnchorPoint(eng::Vec2(0.5f, 0.5f));
        base->setPosition(centre);
        addChild(base, kTopZOrder);
    }
    _wheel = eng::Sprite::create("spinwheel_slices_base.png");
    // An empty sprite stands in for a picture that fails to load, so the segments still have a
    // parent and a stop can still find its value.
    if (!_wheel) _wheel = eng::Sprite::create();
    _wheel->setAnchorPoint(eng::Vec2(0.5f, 0.5f));
    _wheel->setPosition(centre);
    addChild(_wheel, kTopZOrder);

    const eng::Vec2 wheelCentre(_wheel->getContentSize().width / 2.0f, _wheel->getContentSize().height / 2.0f);
    for (int i = 0; i < kSegmentCount; ++i) {
        // Positions 0 and 4 have pictures of their own because the largest and the smallest value
        // sit there, opposite each other; 1 to 3 and 5 to 7 share one picture a side.
        const char* picture = i == 0   ? "spinwheel_segment_pitch_01.png"
                              : i < 4  ? "spinwheel_segment_grass-01.png"
                              : i == 4 ? "spinwheel_segment_pitch_02.png"
                                       : "spinwheel_segment_grass-02.png";
        eng::Sprite* segment = eng::Sprite::create(picture);
        if (!segment) segment = eng::Sprite::create();
        const int value = getValueAt(static_cast<size_t>(i));
        segment->setPosition(wheelCentre);
        // getFinalAngleToStop finds the segment by this tag, which works because the eight values
        // are all different.
        segment->setTag(value);
        // Position times 45 degrees, so position 3 stands at 135. stopWheel divides by the same 45
        // to get back to the position, so the two must change together.
        segment->setRotation(static_cast<float>(i * kSegmentDegrees));
        _wheel->addChild(segment);
        eng::Label* label = createLabel(std::to_string(value), FONT_SIZE_TITLE_1, FONT_STYLE_3, eng::Color3B::WHITE,
                                        KXLayoutManager::kLabelFont);
        if (!label) continue;
        // The negative anchor lifts the label's lower edge two and a half label heights above the
        // segment's centre, out towards the rim. As a child of the segment it turns with it.
        label->setAnchorPoint(eng::Vec2(0.5f, -2.5f));
        label->setHorizontalAlignment(eng::TextHAlignment::CENTER);
        label->setPosition(segment->getContentSize().width / 2.0f, segment->getContentSize().height / 2.0f);
        label->setName(kValueLabelName);
        segment->addChild(label, kTopZOrder);
    }
    // The slow idle turn, 20 degrees a second, which runs until the first stop.
    _wheel->runAction(eng::RepeatForever::create(eng::EaseIn::create(eng::RotateBy::create(1.0f, 20.0f), 1.0f)));

    if (eng::Sprite* pointer = eng::Sprite::create("spinwheel_pointer.png")) {
        pointer->setAnchorPoint(eng::Vec2(0.5f, 0.5f));
        // The pointer is a child of the layer and not of the wheel, so it stays still while the
        // wheel turns under it.
        pointer->setPosition(centre);
        addChild(pointer, kTopZOrder);
    }
}

eng::MenuItem* WDSpinWheelLayer::makeLabelledItem(const char* copyId) {
    eng::Sprite* normal = eng::Sprite::create("BTN_Blank_Small.png");
    eng::Sprite* pressed = eng::Sprite::create("BTN_Blank_Small.png");
    // A plain item keeps the toggle at three entries when a picture is missing; with one fewer,
    // the indices would no longer match ToggleState.
    if (!normal || !pressed) return eng::MenuItem::create(nullptr);
    eng::MenuItemSprite* item = eng::MenuItemSprite::create(normal, pressed, nullptr);
    KXLayoutManager::getInstance()->applyScaleOnPressedImg(normal, pressed, item);
    const std::string text = KXCommonController::getInstance()->getTextFromCopyData(copyId);
    if (eng::Label* label =
            createLabel(text, FONT_SIZE_TITLE_1, FONT_STYLE_1, eng::Color3B::WHITE, KXLayoutManager::kLabelFont)) {
        label->setHorizontalAlignment(eng::TextHAlignment::CENTER);
        label->setPosition(item->getContentSize().width / 2.0f, item->getContentSize().height / 2.0f);
        item->addChild(label);
    }
    return item;
}

void WDSpinWheelLayer::addToggle() {
    eng::MenuItem* spin = makeLabelledItem("but_spin");
    eng::MenuItem* stop = makeLabelledItem("but_stop");
    eng::MenuItem* again = nullptr;
    eng::Sprite* againNormal = eng::Sprite::create("BTN_Spin_Again.png");
    eng::Sprite* againPressed = eng::Sprite::create("BTN_Spin_Again.png");
    if (againNormal && againPressed) {
        auto* item = eng::MenuItemSprite::create(againNormal, againPressed, nullptr);
        KXLayoutManager::getInstance()->applyScaleOnPressedImg(againNormal, againPressed, item);
        again = item;
    } else {
        again = eng::MenuItem::create(nullptr);
    }
    // The items go in the order of ToggleState: spin, stop, spin again. The callback compares the
    // selected index with those constants, so the order must not change.
    _toggle = eng::MenuItemToggle::createWithCallback([this](eng::Ref* sender) { startStopWheel(sender); }, spin, stop,
                                                      again);
    _toggle->setName(kToggleName);
    _toggle->setPosition(visibleCentre());
    eng::Menu* menu = eng::Menu::create();
    menu->setPosition(0.0f, 0.0f);
    menu->addChild(_toggle);
    addChild(menu, kTopZOrder);
}

void WDSpinWheelLayer::addListeners() {
    eng::EventDispatcher* events = eng::Director::getInstance()->getEventDispatcher();
    events->addCustomEventListenerWithSceneGraphPriority(
        "fyber_ad_finished", [this](eng::EventCustom* event) { fyberAdFinished(event); }, this);
    events->addCustomEventListenerWithSceneGraphPriority(
        "fyber_ad_cancelled", [this](eng::EventCustom* event) { fyberAdCancelled(event); }, this);
    events->addCustomEventListenerWithSceneGraphPriority(
        "fyber_ad_loaded", [this](eng::EventCustom* event) { fyberAdLoaded(event); }, this);
    events->addCustomEventListenerWithSceneGraphPriority(
        "fyber_ad_failed", [this](eng::EventCustom* event) { fyberAdFailed(event); }, this);
    events->addCustomEventListenerWithSceneGraphPriority(
        "OrientationChange", [this](eng::EventCustom* event) { rotateScene(event); }, this);
}

// ---- The toggle ----

void WDSpinWheelLayer::startFastSpin() {
    if (_wheel)
        _wheel->runAction(eng::RepeatForever::create(eng::EaseIn::create(eng::RotateBy::create(0.06f, 100.0f), 1.0f)));
}

// Draws the value, places its segment at the pointer and writes the match's target. Each call uses
// up one value of the pool, so it must run once for each stop.
void WDSpinWheelLayer::stopWheel() {
    if (_nextButton) _nextButton->setVisible(true);
    if (!_wheel) return;
    // Every running turn has to end before the rotation is set, or it would carry the wheel on
    // past the drawn segment.
    _wheel->stopAllActions();
    const int angle = getFinalAngleToStop();
    // Turning the wheel back by the segment's own angle brings that segment upright. For position
    // 3 the angle is 135, the wheel is set to -135, and 135 / 45 gives position 3 again for the
    // target below.
    _wheel->setRotation(static_cast<float>(-angle));
    // A short shake of 10 degrees back and 10 forward. The two must cancel out, or the wheel would
    // rest off the value that was drawn.
    _wheel->runAction(eng::Sequence::create(eng::EaseBackInOut::create(eng::RotateBy::create(0.1f, -10.0f)),
                                            eng::EaseBackInOut::create(eng::RotateBy::create(0.1f, 10.0f))));
    MatchStartData* start = Match::getInstance()->getMatchStartData();
    // Written at each stop, so the value of a further spin replaces the one before it.
    if (start) start->setLevelTarget(getValueAt(static_cast<size_t>(angle / kSegmentDegrees)));
}

void WDSpinWheelLayer::startStopWheel(eng::Ref*) {
    if (!_toggle) return;
    // The state is the one just reached, not the one tapped: tapping "spin" arrives as TOGGLE_STOP
    // and starts the wheel, tapping "stop" arrives as TOGGLE_SPIN_AGAIN and stops it, and tapping
    // "spin again" wraps round to TOGGLE_SPIN and asks for a video.
    switch (_toggle->getSelectedIndex()) {
        case TOGGLE_STOP:
            // From the first spin on there is no way back; nothing in this class shows the button
            // again.
            if (_backButton) _backButton->setVisible(false);
            if (_nextButton) _nextButton->setVisible(false);
            startFastSpin();
            break;
        case TOGGLE_SPIN_AGAIN:
            stopWheel();
            break;
        case TOGGLE_SPIN:
            if (!KX::Helper::isInternetConnected()) {
                showAlert("Please make sure you are connected to the Internet and try again.", "Internet Unavailable");
                // The tap has already moved the toggle on to "spin", so it is put back; otherwise
                // the next tap would start a spin without a video.
                _toggle->setSelectedIndex(TOGGLE_SPIN_AGAIN);
                if (_nextButton) _nextButton->setVisible(true);
                break;
            }
            if (_nextButton) _nextButton->setVisible(false);
            // The loader is added before the helper is asked for anything, because
            // waitToLoadFyberAd ignores an answer that comes while no loader is up.
            if (eng::Node* loader = KXShellAccess::get()->createLoaderScreen())
                addChild(loader, kTopZOrder, kLoaderName);
            // Set back now, so that a cancelled video leaves the toggle on "spin again". Only
            // fyberAdFinished moves it on to "stop".
            _toggle->setSelectedIndex(TOGGLE_SPIN_AGAIN);
            if (FyberHelper::sharedHelper()->isFyberVideoAdLoaded())
                FyberHelper::sharedHelper()->playFyberVideoAd();
            else
                FyberHelper::sharedHelper()->loadFyberVideoAd();
            break;
    }
    // The eighth stop takes the last value from the pool, and the toggle goes with it, as a
    // further spin would have nothing to draw.
    if (_pool && _pool->count() == 0) _toggle->setVisible(false);
}

void WDSpinWheelLayer::startGamePlay(eng::Ref*) {
    // Sent while the layer and its children are still whole, so a listener can still read the
    // wheel.
    eng::Director::getInstance()->getEventDispatcher()->dispatchCustomEvent("target_set_forWD");
    // Kept alive to the end of the call: removing the children releases the buttons.
    retain();
    removeAllChildrenWithCleanup(true);
    // The pointers are cleared because their nodes may be gone once the children are removed; the
    // other methods test them for null before use.
    _highlightedLabel = nullptr;
    _toggle = nullptr;
    _wheel = nullptr;
    _nextButton = _backButton = nullptr;
    removeFromParentAndCleanup(true);
    // Balances the retain above, but only later, so the layer outlives the button callback that is
    // still running.
    autorelease();
}

void WDSpinWheelLayer::backBtnCallback(eng::Ref*) {
    Match::getInstance()->dispatchMatchForfeitEvent();
    KXSoundManager::sharedManager()->playSoundEffect("button_standard");
}

// ---- Rewarded video ----

void WDSpinWheelLayer::removeLoader() { removeChildByName(kLoaderName); }

void WDSpinWheelLayer::waitToLoadFyberAd() {
    // The loader's presence is the sign that the player asked for a video. Without it, a video
    // that loads or fails in the background must neither start playing nor raise an alert.
    if (!getChildByName(kLoaderName)) return;
    if (FyberHelper::sharedHelper()->isFyberVideoAdLoaded()) {
        FyberHelper::sharedHelper()->playFyberVideoAd();
        if (KXSoundManager::sharedManager()->isBackgroundMusicPlaying())
            KXSoundManager::sharedManager()->pauseBgMusic();
        // The loader stays up while the video plays; the finished or cancelled event takes it
        // down.
        return;
    }
    if (_toggle) _toggle->setSelectedIndex(TOGGLE_SPIN_AGAIN);
    showAlert("Sorry, there aren't any videos available at the moment. Please try again later.", "Videos Unavailable");
    removeLoader();
    if (_nextButton) _nextButton->setVisible(true);
}

// Loaded and failed take the same path, since waitToLoadFyberAd asks the helper whether a video is
// ready and does not go by which event came.
void WDSpinWheelLayer::fyberAdLoaded(eng::EventCustom*) { waitToLoadFyberAd(); }
void WDSpinWheelLayer::fyberAdFailed(eng::EventCustom*) { waitToLoadFyberAd(); }

void WDSpinWheelLayer::fyberAdFinished(eng::EventCustom*) {
    removeLoader();
    if (_toggle) {
        _toggle->setVisible(true);
        // The watched video pays for the spin, so the wheel starts at once. No tap has run
        // startStopWheel here, so the state and the fast spin are both set by hand, and the next
        // tap stops the wheel.
        _toggle->setSelectedIndex(TOGGLE_STOP);
    }
    startFastSpin();
    KXSoundManager::sharedManager()->resumeBgMusic();
}

void WDSpinWheelLayer::fyberAdCancelled(eng::EventCustom*) {
    removeLoader();
    // The last drawn target still holds, so the player may go on with it. The toggle already
    // stands on "spin again".
    if (_nextButton) _nextButton->setVisible(true);
}

void WDSpinWheelLayer::rotateScene(eng::EventCustom*) {
    const eng::Vec2 origin = visibleOrigin();
    if (_nextButton)
        _nextButton->runAction(eng::MoveTo::create(0.5f, eng::Vec2(origin.x + visibleSize().width, origin.y)));
    if (_backButton) _backButton->runAction(eng::MoveTo::create(0.5f, origin));
}
