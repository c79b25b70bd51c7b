#pragma once
// The home screen: the challenge and endless partnership tiles, the settings,
// leaderboard and attributes buttons, the two featured batsmen as animated
// buttons, the star total and the best partnership. It lies at the bottom of
// the overlay stack; every time it is shown again the shell's prompts are
// offered half a second later, and a key release opens or closes the quit
// confirmation.
#include <functional>
#include <string>

#include "Classes/Screens/Home/HomeLayoutElements.h"
#include "Classes/Screens/KXBaseLayer.h"
#include "KX-Common/Utilities/SettingsKeys.h"

class CUserDataManager;
class SpineButton;

class KXMainMenuScreen : public KXBaseLayer {
public:
    static constexpr const char* kChallengeTileName = LayoutElements::main_menu_screen::TILE_Tier01;
    static constexpr const char* kPartnershipTileName = LayoutElements::main_menu_screen::TILE_Tier02;
    static constexpr const char* kLockedPartnershipTileName = LayoutElements::main_menu_screen::TILE_Tier02_locked;
    static constexpr const char* kSettingsButtonName = LayoutElements::main_menu_screen::BTN_Settings;
    static constexpr const char* kLeaderboardButtonName = LayoutElements::main_menu_screen::BTN_Leaderboard;
    static constexpr const char* kAttributesButtonName = LayoutElements::main_menu_screen::BTN_Attributes;
    static constexpr const char* kSpineTestButtonName = LayoutElements::main_menu_screen::BTN_Blank_Small;
    static constexpr const char* kTotalStarsLabelName = LayoutElements::main_menu_screen::total_stars_earned_label;
    static constexpr const char* kHighScoreLabelName =
        LayoutElements::main_menu_screen::Label_Highest_Partnership_title;
    static constexpr const char* kLockedMessageLabelName =
        LayoutElements::main_menu_screen::Label_Partnership_locked_message;
    static constexpr const char* kQuitMenuName = "quit_menu";
    static constexpr const char* kQuitText = "Are you sure you want to quit the game?";
    // The batsmen's touch areas, named so a player's script can press them.
    static constexpr const char* kTavinButtonName = "BTN_Batsman_Tavin";
    static constexpr const char* kOrselButtonName = "BTN_Batsman_Orsel";
    static constexpr const char* kSkeletonFile = "menuBatsman.json";
    static constexpr const char* kAtlasFile = "menuBatsman.atlas";
    static constexpr const char* kPartnershipUnlockedKey = SettingsKeys::kPartnershipUnlocked;
    static constexpr const char* kHomeScreenKey = SettingsKeys::kHomeScreen;
    static constexpr float kPromptDelay = 0.5f;
    // After the screen has settled, the layouts of the screens its buttons
    // open first are read, one a frame: opening the attributes screen the
    // first time read its two entries in the frame of the tap, over 2 ms.
    static constexpr float kReadAheadDelay = 1.0f;
    static constexpr const char* kReadAheadKey = "readLayoutsAhead";
    static constexpr int kQuitMenuZOrder = 2147483646;
    // The tutorial's stars are not the player's own: they are left out of the total.
    static constexpr unsigned kTutorialStars = 3;

    // The table's factory: the screen of its arguments, with the shell's ads,
    // analytics and prompts.
    static UIOverlay* createFromContext(const ScreenContext& context);
    ~KXMainMenuScreen() override;

    void onKeyReleased(eng::KeyCode keyCode, eng::Event* event) override;
    void show() override;
    void loadScreenAssets(unsigned highScore, unsigned partnershipUnlockChallenge);
    void updateTotalStarsLabel();
    void updatePartnershipBtnVisibility();
    // The prompts, when the screen is still shown and uncovered.
    void showRationaleDialogWithDelay(float dt);
    void addQuitMenuLayer();
    void removeQuitMenuLayer(eng::Ref* sender);
    void quitGame(eng::Ref* sender);
    void firebaseFirstHomeScreenEvent(const std::string& action);

    void challengeButtonPressCallback(eng::Ref* sender);
    void partnershipButtonPressCallback(eng::Ref* sender);
    void settingsButtonPressCallback(eng::Ref* sender);
    void leaderboardsButtonPressCallback(eng::Ref* sender);
    void attributesButtonPressCallback(eng::Ref* sender);
    void spineTestButtonPressCallback(eng::Ref* sender);
    void tavinsButtonCallback(eng::Node* sender);
    void orselsButtonCallback(eng::Node* sender);

    SpineButton* getTavinButton() const { return tavinButton; }
    SpineButton* getOrselButton() const { return orselButton; }

protected:
    bool prepareScreen(const ScreenContext& context) override;
    ScreenButtons screenButtons() override;
    void screenBuilt() override;
    void screenStarted() override { loadScreenAssets(shownHighScore, shownUnlockChallenge); }

private:
    friend struct eng::Construction;
    KXMainMenuScreen() = default;

    void pressLeadingAway(eng::Ref* sender, const char* firstHomeAction);
    // The next of the layouts read ahead; the reading stops after the last.
    void readNextLayoutAhead();
    void openAttributesOf(const char* shortName);

    OpenAdsScreenFunc adsScreenCallback;
    CUserDataManager* userDataManager = nullptr;  // the shell's, not owned
    std::function<void()> showPromptsCallback;
    unsigned shownHighScore = 0;  // the arguments'
    unsigned shownUnlockChallenge = 0;
    SpineButton* tavinButton = nullptr;  // children of the safe-area layer
    SpineButton* orselButton = nullptr;
    size_t layoutsReadAhead = 0;  // of kLayoutsReadAhead, in the .cpp
};
