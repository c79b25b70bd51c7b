#pragma once
// The scrolling column of challenge tiles inside the challenge selection.
// Level 1 sits at the bottom and the levels climb in a zig-zag; a tile shows
// its level type's picture, its number and the stumps of the stars earned,
// or the padlock while the level is locked (or about to be revealed). Rows are
// built lazily by the table view and rebuilt from the level data on reuse.
// Each tile is named by its level id ("1", "2", ...), which is how the
// selection finds a tile and how a player's script presses one.
#include <functional>
#include <string>

#include "Classes/Screens/KXBaseLayer.h"
#include "KX-Common/DataModels/LevelEnums.h"
#include "engine/TableViewDataSource.h"
#include "engine/TableViewDelegate.h"

class CLevelData;
class SpriteButton;
namespace eng {
class TableView;
class TableViewCell;
}  // namespace eng

class KXChallengesPage : public KXBaseLayer, public eng::TableViewDataSource, public eng::TableViewDelegate {
public:
    using PressCallback = std::function<void(eng::Ref*)>;
    using LevelLookup = std::function<CLevelData*(const char*)>;

    static constexpr const char* kLockedTile = "TILE_Level_WorldDom_Locked.png";
    // Level types without a picture of their own (last man standing, world
    // domination and any other) show this tile, so their row stays playable.
    static constexpr const char* kFallbackTile = "TILE_Level_Generic.png";
    // The row height is half this picture's height; every tile has its height.
    static constexpr const char* kRowPicture = "TILE_Level_Chase.png";
    static constexpr const char* kPressSound = "button_standard";

    // Null, with the assertion line "FATAL ERROR: Failed to create KXChallengesPage", when it fails.
    static KXChallengesPage* create(unsigned levels, unsigned maxUnlocked, CLevelData* newlyUnlocked,
                                    const LevelLookup& lookup, const PressCallback& press);
    ~KXChallengesPage() override;

    // ---- Rules shared with the selection ----
    // The tile picture of a level type.
    static std::string getChallengeTypeAsset(level_type type);
    // The row counted from 1 whose level the opened list shows at its bottom
    // edge: the highest unlocked level six or seven rows up, less near the
    // top. The unlocked count and the row are both kept within the list.
    static unsigned firstRowFor(unsigned levels, unsigned maxUnlocked);
    // The level number on a tile; a null tile logs the owner's line.
    static void addChallengeNumberLabelToChallengeButton(unsigned number, SpriteButton* tile,
                                                         const char* owner = "KXChallengesPage");
    static void addStarsEarnedInChallenge(unsigned stars, SpriteButton* tile);

    // The loaded tile of a level id; null when its row is not loaded.
    SpriteButton* getChallengeLevelButton(const std::string& levelId) const;
    virtual bool getShouldPlayAnimation() const { return shouldPlayAnimation; }
    virtual void setShouldPlayAnimation(bool value) { shouldPlayAnimation = value; }
    eng::TableView* getTableView() const { return tableView; }
    unsigned getFirstRow() const { return firstRow; }

    // ---- The table's data source and delegate ----
    eng::Size cellSizeForTable(eng::TableView* table) override;
    eng::TableViewCell* tableCellAtIndex(eng::TableView* table, ssize_t idx) override;
    ssize_t numberOfCellsInTableView(eng::TableView* table) override;
    void tableCellTouched(eng::TableView*, eng::TableViewCell*) override {}

private:
    friend struct eng::Construction;
    KXChallengesPage() = default;
    using KXBaseLayer::init;
    bool initialize(unsigned levels, unsigned maxUnlocked, CLevelData* newlyUnlocked, const LevelLookup& lookup,
                    const PressCallback& press);
    void addTableView();
    void autoScrollToIndex(unsigned row, eng::TableView* table);
    void challengeButtonPress(eng::Ref* sender);
    std::string getChallengeLevelAsset(CLevelData* level) const;
    bool isDrawnLocked(CLevelData* level) const;

    PressCallback pressCallback;
    LevelLookup lookupCallback;
    eng::TableView* tableView = nullptr;
    unsigned levelCount = 0;
    unsigned firstRow = 1;
    eng::Size rowSize;
    CLevelData* newlyUnlockedLevel = nullptr;  // retained
    bool shouldPlayAnimation = true;
};
