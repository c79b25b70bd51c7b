#pragma once
// The scene about the maker in the whole-scene cluster: credits, disclaimer,
// the Facebook and Twitter pages (opened by the Java side), the more-games
// list once its icons are cached, and the version label; back returns to the
// older main scene.
#include <string>

#include "Classes/Screens/KXBaseLayer.h"
#include "Classes/Screens/OlderScenes/OlderScenesLayoutElements.h"

namespace eng {
class Scene;
}

class KXCorporateScreen : public KXBaseLayer {
public:
    static constexpr const char* kLayoutName = "CorporateScreen";
    static constexpr const char* kCreditsButton = LayoutElements::CorporateScreen::BTN_Credits;
    static constexpr const char* kDisclaimerButton = LayoutElements::CorporateScreen::BTN_Disclaimer;
    static constexpr const char* kFacebookButton = LayoutElements::CorporateScreen::BTN_Facebook;
    static constexpr const char* kTwitterButton = LayoutElements::CorporateScreen::BTN_Twitter;
    static constexpr const char* kMoreGamesButton = LayoutElements::CorporateScreen::BTN_More_Games;
    static constexpr const char* kVersionLabel = LayoutElements::CorporateScreen::Version_Label;
    static constexpr int kInformationTag = 17;

    enum Destination : unsigned { TO_CREDITS = 1, TO_DISCLAIMER = 2, TO_MAIN_SCENE = 3, TO_MORE_GAMES = 4 };

    // The scene holding a new screen; its destinations go to the context's switch.
    static eng::Scene* createScene(const SceneContext& context = SceneContext());
    // The scene table's factory.
    static eng::Scene* createFromContext(const SceneContext& context);
    static KXCorporateScreen* create(const ScreenServices& services);
    ~KXCorporateScreen() override;

    using KXBaseLayer::init;
    bool init(const ScreenServices& services);
    void onKeyReleased(eng::KeyCode keyCode, eng::Event* event) override;
    // The credits and disclaimer buttons are labels of the scene's own, and
    // the version label shows the build; the other buttons come from the table.
    void addElement(eng::Dictionary* element, eng::Node* parent) override;
    eng::Node* createLabelMenuButton(const std::string& text, eng::Dictionary* element,
                                     const std::function<void(eng::Ref*)>& callback);
    void backButtonPressed(eng::Ref* sender) override;
    void delayedReplaceScene(unsigned destination);

    void facebookButtonCallBack(eng::Ref* sender);
    void twitterButtonCallBack(eng::Ref* sender);
    void showMoreGames(eng::Ref* sender);
    void creditsButtonCallback(eng::Ref* sender);
    void disclaimerButtonCallback(eng::Ref* sender);

protected:
    bool prepareScreen(const ScreenContext& context) override;
    ScreenButtons screenButtons() override;
    void screenBuilt() override;

private:
    SceneSwitchCallback sceneSwitch;  // where the destinations go
    friend struct eng::Construction;
    KXCorporateScreen() = default;

    void replaceAfterDelay(unsigned destination, bool moveOut);
    // The shell's credits or disclaimer overlay over this scene; it closes
    // whatever its buttons name, and the scene's elements come back.
    void openInformation(ScreenName screen);
};
