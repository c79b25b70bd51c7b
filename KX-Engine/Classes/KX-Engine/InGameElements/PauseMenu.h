#pragma once
// The overlay of a paused match: resume, quit (after the quit confirmation),
// replay, a sound toggle and a three-way tap-controls toggle. It lives inside
// the match scene, which is always its parent, and calls the scene directly;
// every choice but resume is reported on the publisher analytics channel.
#include <string>

#include "Classes/Screens/KXBaseLayer.h"
#include "KX-Engine/Classes/KX-Engine/InGameElements/InGameElementsLayoutElements.h"

namespace eng {
class Menu;
}

class GamePlay;
class KXQuitMenu;

class PauseMenu : public KXBaseLayer {
public:
    static constexpr const char* kLayoutName = "pause_menu";
    static constexpr const char* kCloseName = LayoutElements::pause_menu::BTN_Close;
    static constexpr const char* kQuitName = LayoutElements::pause_menu::BTN_Quit;
    static constexpr const char* kReplayName = LayoutElements::pause_menu::BTN_Replay;
    static constexpr const char* kSoundToggleName = LayoutElements::pause_menu::BTN_Sound_toggle;
    static constexpr const char* kControlsToggleName = LayoutElements::pause_menu::BTN_Ctrl_Classic;
    static constexpr int kSoundToggleTag = 1;
    static constexpr int kControlsToggleTag = 2;

    static PauseMenu* create();
    // Made by its row of the screen table.
    static UIOverlay* createFromContext(const ScreenContext& context);
    ~PauseMenu() override;

    void onEnter() override;
    void onExit() override;
    using KXBaseLayer::init;
    bool init() override;
    void onKeyReleased(eng::KeyCode keyCode, eng::Event* event) override;
    void addElement(eng::Dictionary* element, eng::Node* parent) override;

    void closeButtonPressCallback(eng::Ref* sender);
    void quitButtonPressCallback(eng::Ref* sender);
    void replayButtonPressCallback(eng::Ref* sender);
    void soundButtonPressCallback(eng::Ref* sender);
    void controlsButtonPressCallback(eng::Ref* sender);
    // The quit confirmation's yes and no.
    void forfeitMatch(eng::Ref* sender);
    void removeQuitMenu(eng::Ref* sender);

    KXQuitMenu* getQuitMenu() const { return quitMenu; }

private:
    friend struct eng::Construction;
    PauseMenu();

    GamePlay* scene() const;
    void createSoundToggleButton(eng::Dictionary* element, eng::Node* parent);
    void createControlsToggleButton(eng::Dictionary* element, eng::Node* parent);
    // A toggle of one picture per state, wrapped in a menu named after the element.
    void createToggle(eng::Dictionary* element, eng::Node* parent, const char* const* pictures, size_t count, int tag,
                      unsigned index, void (PauseMenu::*handler)(eng::Ref*));
    void setCloseButtonVisible(bool visible);
    static void playCloseSound();
    static void logGamePauseEvent(const std::string& action);

    KXQuitMenu* quitMenu = nullptr;
};
