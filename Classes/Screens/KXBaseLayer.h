#pragma once
// The base of every screen built from the layout document: it builds the
// screen's elements from its layout entry and keeps them by name, reads the
// screen-level flags (banner, popup, currency display), asks the shell for
// the currency display through the HUD callback, handles the back key and
// counts the arrivals of reward fly animations.
//
// A screen calls init, sets screenName, calls populateBaseScreen with its
// layout name, starts its entry transitions and overrides addElement (calling
// the base first) to build its own buttons.
#include <functional>
#include <string>

#include "Classes/Screens/LayoutParents.h"
#include "Classes/Screens/UIOverlay.h"
#include "KX-Common/DataModels/MatchStartData.h"

namespace eng {
class Dictionary;
class EventCustom;
class EventListenerCustom;
class EventListenerKeyboard;
class Menu;
class String;
}  // namespace eng

class KXBaseLayer : public UIOverlay {
public:
    static constexpr const char* kBackButtonName = "BTN_Back";
    static constexpr const char* kRewardCompletedEvent = "reward_anim_completed";
    static constexpr float kBackKeyDelay = 0.25f;

    using RewardStepCallback = std::function<void(unsigned int, std::string)>;

    ~KXBaseLayer() override;
    // The back-key rule: a shown, idle, uncovered screen with a visible
    // "BTN_Back" calls backButtonPressed 0.25 s after the release.
    void onKeyReleased(eng::KeyCode keyCode, eng::Event* event) override;
    // Restates the currency-display request of this screen.
    void checkAndDisplayHUDs() override;

    virtual void addElement(eng::Dictionary* element, eng::Node* parent);
    virtual void rewardAnimIterated(unsigned int total, std::string id);
    virtual void rewardAnimCompleted(eng::EventCustom* event);
    virtual FuncLogFlurryEvent getFuncLogFlurryEvent() const { return funcLogFlurryEvent; }
    virtual void setFuncLogFlurryEvent(FuncLogFlurryEvent callback) { funcLogFlurryEvent = std::move(callback); }
    virtual void startTransitionWithOrientation(bool isOrientationChange);
    virtual void backButtonPressed(eng::Ref* sender) { (void)sender; }
    using UIOverlay::init;
    virtual bool init(NavigationCallback navigation, HandleHUDVisibilityFunc hudVisibility);

    void populateBaseScreen(eng::String* layoutName);
    void addChildFromDict(eng::Dictionary* element);
    void transitionOutAllChildren();

    eng::Dictionary* getElements() const { return elements; }
    // The node built for the element of that name; null when there is none.
    eng::Node* getElement(const std::string& name) const;
    const std::string& getLayoutName() const { return layoutName; }
    bool getHasBanner() const { return hasBanner; }
    bool isBusy() const { return busy; }
    void setBusy(bool value) { busy = value; }
    const RewardStepCallback& getRewardStepCallback() const { return rewardStepCallback; }
    eng::Dictionary* getRewardCounters() const { return rewardCounters; }

protected:
    KXBaseLayer();

    // A screen's own layout button: a menu button of the element calling back,
    // added to the parent (a button's item when the parent is a button) at z 1
    // and kept under the element's name. Null when it cannot be made.
    eng::Menu* addLayoutButton(eng::Dictionary* element, eng::Node* parent,
                               const std::function<void(eng::Ref*)>& callback);

    bool hasBanner = false;
    eng::Dictionary* layoutElements = nullptr;  // the screens manager's, not retained
    // The parent chains of the entry being built.
    LayoutParents layoutParents;
    eng::Dictionary* elements = nullptr;
    bool currencyHudNeeded = false;
    bool rewardBtnVisible = true;
    bool storeBtnEnabled = true;
    std::string layoutName;
    HandleHUDVisibilityFunc hudVisibilityCallback;
    eng::Dictionary* rewardCounters = nullptr;
    eng::EventListenerCustom* rewardListener = nullptr;
    eng::EventListenerKeyboard* keyboardListener = nullptr;
    RewardStepCallback rewardStepCallback;
    bool busy = false;
    FuncLogFlurryEvent funcLogFlurryEvent;
};
