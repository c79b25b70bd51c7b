#pragma once
// The home scene of the whole-scene cluster (this scene, the corporate and
// more-games scenes and the account scenes): the menu background, a
// "LOADING" label whose dots advance while downloads complete, and once the
// menu is shown the play, settings, account and corporate buttons. The back
// key shows and removes the quit popup.
#include <functional>

#include "Classes/Screens/KXBaseLayer.h"
#include "Classes/Screens/OlderScenes/OlderScenesLayoutElements.h"

namespace eng {
class Label;
class Scene;
}  // namespace eng

enum main_screen_state : int32_t {
    MAIN_SCREEN_LOADING = 0,
    MAIN_SCREEN_BUILDING_MENU = 1,
    MAIN_SCREEN_MENU_SHOWN = 2,
};

class KXMainScreen : public KXBaseLayer {
public:
    static constexpr const char* kLayoutName = "main_menu";
    static constexpr const char* kNodeName = "main_screen";
    static constexpr const char* kBackgroundPicture = "BG_Menu.png";
    static constexpr const char* kPlayButton = LayoutElements::main_menu::BTN_Play;
    static constexpr const char* kSettingsButton = LayoutElements::main_menu::BTN_Settings;
    static constexpr const char* kAccountButton = LayoutElements::main_menu::BTN_Account;
    static constexpr const char* kCorporateButton = LayoutElements::main_menu::BTN_Glentworks;
    static constexpr const char* kLogoName = LayoutElements::main_menu::LOGO_small;
    static constexpr int kSettingsTag = 16;
    static constexpr int kQuitPopupTag = 15;
    static constexpr int kQuitPopupZOrder = 2147483646;

    enum Destination : unsigned { TO_CORPORATE = 1, TO_LOGIN_METHOD = 3, TO_ACCOUNT_PAGE = 4 };

    // Makes the quit popup the back key shows in place of the game's quit
    // confirmation (tests); null gives the confirmation back.
    using QuitPopupFactory = std::function<eng::Node*()>;
    static void setQuitPopupFactory(QuitPopupFactory factory);

    // The scene holding a new screen; its destinations go to the context's switch.
    static eng::Scene* createMainScene(main_screen_state state, const SceneContext& context = SceneContext());
    // The way back from the other scenes of the cluster: a new scene in its
    // loading state whose menu is shown at once.
    static eng::Scene* createMainSceneWithMenu(const SceneContext& context = SceneContext());
    // The scene table's factory: loading, or with its menu when the arguments say so.
    static eng::Scene* createFromContext(const SceneContext& context);
    static KXMainScreen* create(main_screen_state state);
    ~KXMainScreen() override;

    bool initializeMainScreen(main_screen_state state);
    void populateMainScreenAssets();
    void showMainMenu();
    void animateLoadingStatus();
    void startTransitionWithOrientation(bool isOrientationChange) override;
    void animateMainMenuButtons();
    void animateAllAssets(bool isOrientationChange);
    void transitionOutAllChildren();
    void replaceSceneOnAnimationEnd(unsigned destination);
    void onKeyReleased(eng::KeyCode keyCode, eng::Event* event) override;
    void addElement(eng::Dictionary* element, eng::Node* parent) override;

    void playButtonPressCallback(eng::Ref* sender);
    void settingsButtonPressCallback(eng::Ref* sender);
    void accountButtonPressCallback(eng::Ref* sender);
    void corporateButtonPressCallback(eng::Ref* sender);

    main_screen_state getState() const { return state; }
    eng::Label* getLoadingLabel() const { return loadingLabel; }

private:
    friend struct eng::Construction;
    KXMainScreen();

    eng::Node* addMenuButton(eng::Dictionary* element, const std::function<void(eng::Ref*)>& callback);
    void switchTo(Destination destination);

    SceneSwitchCallback sceneSwitch;     // where the destinations go
    eng::Label* loadingLabel = nullptr;  // a child
    unsigned loadingStep = 0;
    main_screen_state state = MAIN_SCREEN_LOADING;
};
