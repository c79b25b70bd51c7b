#pragma once
// A yes/no confirmation with one text. It knows nothing of what quitting
// means: its creator hands it the yes and no actions, an optional
// advertisement function that runs before the yes action, and the text. The
// creator adds it to its own layer and removes it itself.
#include <functional>
#include <string>

#include "Classes/Screens/KXBaseLayer.h"
#include "KX-Engine/Classes/KX-Engine/GameState/Singletons/MatchEnums.h"
#include "KX-Engine/Classes/KX-Engine/InGameElements/InGameElementsLayoutElements.h"

class KXQuitMenu : public KXBaseLayer {
public:
    using Action = std::function<void(eng::Ref*)>;
    // Asked for an ad before the yes action; true when one is showing, and
    // the completion then brings the yes action.
    using AdvertisementFunc = std::function<bool(AdvertisementType, std::function<void(bool)>)>;

    static constexpr const char* kLayoutName = "quit_menu";
    static constexpr const char* kLabelName = LayoutElements::quit_menu::PANEL_Quit_label;

    static KXQuitMenu* create(const Action& yes, const Action& no, const AdvertisementFunc& advertisement,
                              const std::string& text);
    // Made by its row of the screen table.
    static UIOverlay* createFromContext(const ScreenContext& context);
    ~KXQuitMenu() override;

    void onEnter() override;
    void onExit() override;
    void addElement(eng::Dictionary* element, eng::Node* parent) override;

    using KXBaseLayer::init;
    bool init(const Action& yes, const Action& no, const AdvertisementFunc& advertisement, const std::string& text);
    void yesBtnPressed(eng::Ref* sender);
    void collectRewardCallback(bool watched);
    void loadScreenAssets();

    const std::string& getText() const { return text; }

private:
    friend struct eng::Construction;
    KXQuitMenu();

    std::string text;
    Action yesAction;
    Action noAction;
    AdvertisementFunc advertisementFunc;
};
