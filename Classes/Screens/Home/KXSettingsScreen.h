#pragma once
// The settings popup: music, sound effects and the tap controls, each stored
// and put in force at once; the credits and disclaimer screens; the product's
// pages on two social networks; and the game-services sign-in and sign-out,
// answered by the Java side. The banner stays hidden while it exists.
#include "Classes/Screens/Home/HomeLayoutElements.h"
#include "Classes/Screens/KXBaseLayer.h"

class KXSettingsScreen : public KXBaseLayer {
public:
    static constexpr const char* kCloseName = LayoutElements::settings::BTN_Close;
    static constexpr const char* kMusicToggleName = LayoutElements::settings::BTN_Music_State;
    static constexpr const char* kSoundToggleName = LayoutElements::settings::BTN_Sound_State;
    static constexpr const char* kControlsToggleName = LayoutElements::settings::BTN_Ctrl_Classic;
    static constexpr const char* kCreditsName = LayoutElements::settings::BTN_Credits;
    static constexpr const char* kDisclaimerName = LayoutElements::settings::BTN_Disclaimer;
    static constexpr const char* kFacebookName = LayoutElements::settings::BTN_Facebook;
    static constexpr const char* kTwitterName = LayoutElements::settings::BTN_Twitter;
    static constexpr const char* kSignInName = LayoutElements::settings::BTN_Sign_In;
    static constexpr const char* kSignOutName = LayoutElements::settings::BTN_Sign_Out;
    static constexpr const char* kGameCenterNameSprite = LayoutElements::settings::game_center_display_name;
    static constexpr const char* kGameCenterLogo = LayoutElements::settings::game_center_logo;
    static constexpr const char* kSignInIcon = LayoutElements::settings::icon_game_center_sign_in;
    static constexpr const char* kSignInEvent = "gps_sign_in";
    static constexpr const char* kSignOutEvent = "gps_sign_out";
    static constexpr const char* kMenuMusic = "menu_music_loop.mp3";
    static constexpr float kAnswerDelay = 0.1f;

    // Announces the change of screen ("shellScreenHop") when it is made.
    static UIOverlay* createFromContext(const ScreenContext& context);
    ~KXSettingsScreen() override;

    void onKeyReleased(eng::KeyCode keyCode, eng::Event* event) override;
    // The controls toggle is built of its own pictures; the other buttons come from the table.
    void addElement(eng::Dictionary* element, eng::Node* parent) override;

    void createControlsToggleButton(eng::Dictionary* element, eng::Node* parent);
    void setDefaultButtonsStates();
    void setGameCenterItemsVisbility(bool visible);

    void musicButtonCallback(eng::Ref* sender);
    void soundButtonCallback(eng::Ref* sender);
    void controlButtonCallback(eng::Ref* sender);
    void closeButtonPressed(eng::Ref* sender);
    void creditsButtonCallback(eng::Ref* sender);
    void disclaimerButtonCallback(eng::Ref* sender);
    void facebookShareButtonCallback(eng::Ref* sender);
    void twitterShareButtonCallback(eng::Ref* sender);
    void googleSigninBtnCallback(eng::Ref* sender);
    void googleSignoutBtnCallback(eng::Ref* sender);
    void googleSignedInEvent(eng::EventCustom* event);
    void googleSignedOutEvent(eng::EventCustom* event);
    void googleSignedIn(float dt);
    void googleSignedOut(float dt);

protected:
    ScreenButtons screenButtons() override;
    void screenStarted() override;
    BackKey backKey() override;

private:
    friend struct eng::Construction;
    KXSettingsScreen();

    eng::EventListenerCustom* signInListener = nullptr;
    eng::EventListenerCustom* signOutListener = nullptr;
};
