#pragma once
// One row of the more-games scene: the game's panel with its icon, name and
// description, the screenshots and trailer buttons, and either "OPEN" for a
// game that is installed or the store button (with a free badge for a free
// game) for one that is not. The buttons only ask the Java side.
#include <functional>
#include <string>

#include "engine/Node.h"

namespace eng {
class Menu;
}
class MoreGamesData;

class KXMoreGamesCell : public eng::Node {
public:
    static constexpr const char* kPanelPicture = "PANEL_MoreGames.png";
    static constexpr const char* kScreenshotsPicture = "BTN_Screenshots.png";
    static constexpr const char* kTrailerPicture = "BTN_Trailer.png";
    static constexpr const char* kFreeBadgePicture = "BADGE_Free.png";
    static constexpr const char* kStorePicture = "Google_Badge.png";

    // Null when the game is null or the cell cannot be built.
    static KXMoreGamesCell* create(MoreGamesData* game, const std::string& iconFileName);
    ~KXMoreGamesCell() override;

    using eng::Node::init;
    bool init(MoreGamesData* game, const std::string& iconFileName);
    void showContent();
    eng::Menu* creatMenuButton(const std::string& picture, const std::function<void(eng::Ref*)>& callback);

    void openPressed(eng::Ref* sender);
    void screenShotBtnPressed(eng::Ref* sender);
    void openAppStore(eng::Ref* sender);
    void trailerBtnPressed(eng::Ref* sender);

    // The panel of the row; every element is its child.
    eng::Node* getPanel() const { return panel; }

private:
    friend struct eng::Construction;
    KXMoreGamesCell() = default;

    MoreGamesData* game = nullptr;  // retained
    std::string iconFileName;
    eng::Node* panel = nullptr;
};
