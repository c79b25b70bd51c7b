#pragma once
// The whole scene that lists the maker's other games from the more-games
// manager, one row each; back returns to the corporate scene.
#include "Classes/Screens/KXBaseLayer.h"
#include "engine/TableViewDataSource.h"
#include "engine/TableViewDelegate.h"

namespace eng {
class Scene;
class TableView;
}  // namespace eng

class KXMoreGamesScreen : public KXBaseLayer, public eng::TableViewDelegate, public eng::TableViewDataSource {
public:
    static constexpr const char* kLayoutName = "ShowMoreGamesScreen";
    static constexpr float kLeaveDelay = 0.5f;
    static constexpr float kMoveSeconds = 0.4f;

    // The scene holding a new screen; its destinations go to the context's switch.
    static eng::Scene* createScene(const SceneContext& context = SceneContext());
    // The scene table's factory.
    static eng::Scene* createFromContext(const SceneContext& context);
    static KXMoreGamesScreen* create(const ScreenServices& services);
    ~KXMoreGamesScreen() override;

    using KXBaseLayer::init;
    bool init(const ScreenServices& services);
    void addTableView();
    void startTransitionWithOrientation(bool isOrientationChange) override;
    void backButtonPressed(eng::Ref* sender) override;
    void delayedReplaceScene(float unused);
    void showAppStoreLoader();
    void hideAppStoreLoader();

    eng::TableViewCell* tableCellAtIndex(eng::TableView* table, ssize_t idx) override;
    ssize_t numberOfCellsInTableView(eng::TableView* table) override;
    eng::Size cellSizeForTable(eng::TableView* table) override;
    void tableCellTouched(eng::TableView*, eng::TableViewCell*) override {}

    eng::TableView* getTable() const { return table; }

protected:
    bool prepareScreen(const ScreenContext& context) override;
    // The table after the entry transitions, then the store loader's listeners.
    void screenStarted() override;

private:
    SceneSwitchCallback sceneSwitch;  // where the destinations go
    friend struct eng::Construction;
    KXMoreGamesScreen() = default;

    // The shell's catalogue of games; null when it has none.
    MoreGamesManager* games() const { return services.moreGames ? services.moreGames() : nullptr; }

    // Where the table's top sits and how much it shows, by the orientation.
    void tablePlacement(eng::Vec2& position, eng::Size& viewSize) const;

    unsigned gameCount = 0;
    eng::TableView* table = nullptr;  // a child
};
