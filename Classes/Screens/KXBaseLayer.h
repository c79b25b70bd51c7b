#pragma once
// The base of every screen built from the layout document: it runs the
// screen's life from its ScreenName row (made with the shell's context, built
// from the row's layout entry, its entry transitions started), keeps every
// element by name, binds the screen's buttons from the screen's own table,
// reads the screen-level flags (banner, popup, currency display), asks the
// shell for the currency display through the HUD callback, answers the back
// key as the screen says and counts the arrivals of reward fly animations.
//
// A screen is its row, its table of buttons and its handlers. Adding one:
//  1. the class, in its family folder under Classes/Screens/, derived from
//     this base: a private constructor with `friend struct eng::Construction`,
//     a `createFromContext` that is `makeScreen<TheScreen>(SCREEN_..., context)`,
//     `screenButtons()` naming each of its layout buttons with its handler,
//     and what else it needs of the life's steps below;
//  2. its row in ScreenName.h/.cpp (value, layout name, class, factory);
//  3. its arguments record in ScreenArguments.h when it takes data, checked
//     in `createFromContext` with screenArguments<...> (which logs a record
//     of another kind) and read in `prepareScreen`;
//  4. its routes in the shell's KXShellControllerNavigation*.cpp file of its
//     family, for the targets its buttons name;
//  5. its layout entry, under the row's layout name, in the layout sources
//     that tools/gen-layout builds the layout document (and the family's
//     header of element names) from;
//  6. its test beside the family's (tests/Screens/<family>/), opened with
//     ScreenFixture::openScreen; the screen table's test then builds it, checks
//     its entry and its buttons' targets and its back key.
// The life, in order: the base's init with the context's callbacks, the row's
// value as screenName, prepareScreen, the layout entry (layoutEntry's or the
// row's) built (each button of screenButtons() bound as it is built),
// screenBuilt, the entry transitions, screenStarted. A screen that fails
// prepareScreen, or calls refuseScreen, is not made. A screen without a row
// (a card, a list's row, a widget) runs the same life from initLayout.
#include <functional>
#include <string>
#include <vector>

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
    using ButtonHandler = std::function<void(eng::Ref*)>;

    // How a button of the screen's table is built from its element.
    enum class ButtonKind { Menu, Toggle };
    // A row of a screen's table: the layout button of that name calls the
    // handler with its item when pressed; it lies at that z under its parent.
    struct ScreenButton {
        const char* name;
        ButtonHandler handler;
        ButtonKind kind = ButtonKind::Menu;
        int zOrder = 1;
    };
    using ScreenButtons = std::vector<ScreenButton>;

    // A screen's answer to the back key: the element whose press the key
    // stands for (null: the key does nothing), whether that element must be
    // visible, and what the press does (null: backButtonPressed), called with
    // the element's item. A line to log as the key is taken may come with it.
    struct BackKey {
        const char* button = kBackButtonName;
        bool mustBeVisible = true;
        ButtonHandler press;
        const char* takenLine = nullptr;
    };

    ~KXBaseLayer() override;
    // The back-key rule: on a shown, idle, uncovered screen whose backKey()
    // element is there (and visible, when that counts) the press runs 0.25 s
    // after the release, as an action of that element.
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
    // The life of the screen of that row (see the opening comment); false
    // when the screen cannot be made.
    bool initScreen(ScreenName screen, const ScreenContext& context);
    // The same life for a screen without a row of its own (a card, a popup
    // of an older scene, a widget, a row of a list): built from that entry,
    // its screenName left SCREEN_NONE.
    bool initLayout(const char* layoutName, const ScreenContext& context);

    void populateBaseScreen(eng::String* layoutName);
    // The same build spread over calls, for a screen built over frames:
    // `beginPopulating` reads the entry (with `overFrames`, into a list of
    // the screen's own, since the manager's is the next screen's once it
    // reads one); each `populateSome` builds the next `count` elements and,
    // after the last, finishes as populateBaseScreen does. True once finished.
    void beginPopulating(eng::String* layoutName, bool overFrames);
    bool populateSome(size_t count);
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

    // The factory of a screen of the table: the screen made and run through
    // its life, autoreleased; null when it fails.
    template <class Screen>
    static Screen* makeScreen(ScreenName screen, const ScreenContext& context) {
        return eng::create<Screen>([&](Screen* made) { return made->initScreen(screen, context); });
    }

    // The steps of the life a screen may fill in. prepareScreen reads the
    // arguments and builds what lies under the layout's elements; false
    // refuses the screen.
    virtual bool prepareScreen(const ScreenContext& context) {
        (void)context;
        return true;
    }
    // The layout entry the screen is built from, asked after prepareScreen:
    // null is its row's; a screen with a second face names that face's entry.
    virtual const char* layoutEntry() const { return nullptr; }
    // The screen's buttons, asked once before its layout entry is built.
    virtual ScreenButtons screenButtons() { return {}; }
    // After the layout's elements are built, before the entry transitions.
    virtual void screenBuilt() {}
    // After the entry transitions have started.
    virtual void screenStarted() {}
    // Called from screenBuilt or screenStarted when what was built cannot be
    // shown: the screen is then not made (nor its transitions started).
    void refuseScreen() { refused = true; }
    // The back key's element, its visibility rule and its press.
    virtual BackKey backKey() { return BackKey(); }
    // Whether the screen tells the shell what currency display it needs; a
    // screen shown over another that keeps the display as it is says no.
    virtual bool tellsCurrencyDisplay() const { return true; }
    // A handler of the screen's table that calls the screen's member function.
    template <class Screen>
    ButtonHandler handler(void (Screen::*method)(eng::Ref*)) {
        auto* screen = static_cast<Screen*>(this);
        return [screen, method](eng::Ref* sender) { (screen->*method)(sender); };
    }
    // The challenges the player has unlocked, as the shell counts them; 0
    // without a shell.
    unsigned unlockedChallenges() const;

    // A screen's own layout button: a menu button of the element calling back,
    // added to the parent (a button's item when the parent is a button) at z 1
    // (or the one given) and kept under the element's name. Null when it
    // cannot be made.
    eng::Menu* addLayoutButton(eng::Dictionary* element, eng::Node* parent,
                               const std::function<void(eng::Ref*)>& callback, ButtonKind kind = ButtonKind::Menu,
                               int zOrder = 1);

    bool hasBanner = false;
    eng::Dictionary* layoutElements = nullptr;     // the screens manager's (not retained) or ownLayoutElements
    eng::Dictionary* ownLayoutElements = nullptr;  // retained while a build over frames lasts
    // The elements of the entry being built, in order, and the next one to build.
    std::vector<eng::Dictionary*> elementsToBuild;
    size_t nextElementToBuild = 0;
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
    // The shell's services of the context the screen was made with.
    ScreenServices services;

private:
    bool runLife(ScreenName screen, const char* layoutName, const ScreenContext& context);
    // Binds the element to its row of the table, when it is a button that has one.
    void bindTableButton(eng::Dictionary* element, eng::Node* parent);

    ScreenButtons tableButtons;
    bool refused = false;
};
