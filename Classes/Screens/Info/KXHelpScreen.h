#pragma once
// A whole scene listing the help tips whose prerequisites the player meets,
// one help panel per tip (icon, title and text) in a vertically scrolling
// table. The number of tips is read once, when the screen is made. Its back
// button and the back key play the exit transitions; nothing replaces the
// scene afterwards.
#include <sys/types.h>

#include "Classes/Screens/KXBaseLayer.h"
#include "engine/TableViewDataSource.h"
#include "engine/TableViewDelegate.h"

namespace eng {
class Scene;
class TableView;
}  // namespace eng

class KXHelpScreen : public KXBaseLayer, public eng::TableViewDataSource, public eng::TableViewDelegate {
public:
    static constexpr const char* kLayoutName = "HelpScreen";
    static constexpr const char* kBackground = "BG_Corporate.png";
    static constexpr const char* kPanelPicture = "PANEL_Help.png";
    // The table's top centre in portrait, design units.
    static constexpr float kTableX = 1024.0f;
    static constexpr float kPortraitTop = 1550.0f;
    static constexpr float kMoveSeconds = 0.4f;
    static constexpr float kBackDelay = 0.5f;

    // A new scene holding a new help screen, turned by the screen state's
    // rotation angle ("shellScreenHop" follows); its tips come from the help
    // catalogue of the services.
    static eng::Scene* createScene(const ScreenServices& services);
    static KXHelpScreen* create(const ScreenServices& services);
    ~KXHelpScreen() override;

    using KXBaseLayer::init;
    bool init(const ScreenServices& services);
    // The back key presses back; every other key is ignored.
    void onKeyReleased(eng::KeyCode keyCode, eng::Event* event) override;
    // The layout's entry transitions; after a turn of the device also the
    // table's new place (in 0.4 s) and size.
    void startTransitionWithOrientation(bool changed) override;
    void backButtonPressed(eng::Ref* sender) override;
    void delayedReplaceScene(float elapsed);
    void addTableView();

    eng::Size cellSizeForTable(eng::TableView* table) override;
    eng::TableViewCell* tableCellAtIndex(eng::TableView* table, ssize_t index) override;
    ssize_t numberOfCellsInTableView(eng::TableView* table) override;
    void tableCellTouched(eng::TableView* table, eng::TableViewCell* cell) override;

    unsigned getHelpTipCount() const { return helpTipCount; }
    eng::TableView* getTableView() const { return tableView; }
    // Where the table's top centre goes and how much of it is seen, for the
    // screen state's orientation now.
    eng::Vec2 tablePosition() const;
    eng::Size tableViewSize() const;

protected:
    // The number of tips and the background, under the layout's elements.
    bool prepareScreen(const ScreenContext& context) override;
    // After the layout's entry transitions: the table is not there before them.
    void screenStarted() override { addTableView(); }

private:
    friend struct eng::Construction;
    KXHelpScreen() = default;

    unsigned helpTipCount = 0;
    eng::TableView* tableView = nullptr;
    eng::Size panelSize;
};
