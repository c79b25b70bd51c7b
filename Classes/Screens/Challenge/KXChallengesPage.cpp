/*
 * Builds the level column as a table view for which the page is both data source and delegate.
 * initialize stores the callbacks and the level count, addTableView makes the table and its
 * backing panel, and autoScrollToIndex moves it to the row firstRowFor picked. From then on the
 * table asks tableCellAtIndex for rows, which looks each level up afresh and builds its tile.
 * Whether a tile shows the padlock is decided in one place, isDrawnLocked, from the level and the
 * shouldPlayAnimation flag. Presses come back through challengeButtonPress to the callback given
 * at creation.
 */
#include "Classes/Screens/Challenge/KXChallengesPage.h"

#include <algorithm>

#include "Classes/LevelManager/CLevelData.h"
#include "Classes/Managers/KXSoundManager.h"
#include "Classes/Screens/KXLayoutManager.h"
#include "Classes/Screens/Widgets/SpriteButton.h"
#include "KX-Common/Utilities/ScreenState.h"
#include "KX-Common/Utilities/support.h"
#include "engine/DrawNode.h"
#include "engine/Label.h"
#include "engine/LayerColor.h"
#include "engine/Log.h"
#include "engine/Sprite.h"
#include "engine/String.h"
#include "engine/TableView.h"
#include "engine/TableViewCell.h"

namespace {

constexpr float kTableWidth = 0.4f;
constexpr float kTableHeight = 0.755f;
constexpr float kTableLeft = 0.3f;
constexpr float kTableBottom = 0.03f;  // of the width, as the left edge
constexpr float kScrollDuration = 0.1f;
// Far above the panel's order, so the panel still draws behind the table although it is added
// after it.
constexpr int kTableZOrder = 0x7ffffffe;
constexpr int kPanelZOrder = 2;
constexpr int kTileZOrder = 1;

// Table rows count from 0 and level ids from 1, so row 0 is "1" and row 12 is "13".
// getChallengeLevelButton does the reverse; change both together.
std::string levelIdOfRow(ssize_t row) {
    return eng::String::createWithFormat("%u", static_cast<unsigned>(row + 1))->getText();
}

}  // namespace

KXChallengesPage* KXChallengesPage::create(unsigned levels, unsigned maxUnlocked, CLevelData* newlyUnlocked,
                                           const LevelLookup& lookup, const PressCallback& press) {
    KXChallengesPage* page = eng::create<KXChallengesPage>(
        [&](KXChallengesPage* made) { return made->initialize(levels, maxUnlocked, newlyUnlocked, lookup, press); });
    // When execution continues past the assertion, the caller still receives null.
    if (!page) ENG_ASSERT(false, "FATAL ERROR: Failed to create KXChallengesPage");
    return page;
}

KXChallengesPage::~KXChallengesPage() {
    // The table calls back into the page: it must not outlive it.
    if (tableView) {
        tableView->setDataSource(nullptr);
        tableView->setDelegate(nullptr);
    }
    // Balances the retain in initialize; the pointer is null when no level was passed.
    eng::safeRelease(newlyUnlockedLevel);
}

bool KXChallengesPage::initialize(unsigned levels, unsigned maxUnlocked, CLevelData* newlyUnlocked,
                                  const LevelLookup& lookup, const PressCallback& press) {
    // Both callbacks are required: the lookup is called for each row built, and without the press
    // callback a tile would do nothing.
    if (!lookup || !press) {
        eng::log("ERROR: Invalid input argument(s) passed to KXChallengesPage::initialize");
        return false;
    }
    pressCallback = press;
    newlyUnlockedLevel = newlyUnlocked;
    if (newlyUnlockedLevel) newlyUnlockedLevel->retain();
    if (!KXBaseLayer::init(NavigationCallback(), HandleHUDVisibilityFunc())) {
        eng::log("ERROR: KXBaseLayer::init failed in KXChallengesPage::initialize.");
        return false;
    }
    // The page already sits inside the selection's safe area.
    removeLayerOffset();
    // The count and the lookup must be in place before addTableView, because its reloadData
    // already asks the page for the number of rows and for their cells.
    levelCount = levels;
    lookupCallback = lookup;
    addTableView();
    firstRow = firstRowFor(levels, maxUnlocked);
    autoScrollToIndex(firstRow, tableView);
    return true;
}

// Picks the row for the bottom edge. Rounding the unlocked count up to even and taking 7 off makes
// the row odd, so the left-hand column comes first. With 40 levels, 20 unlocked gives 20 + 0 - 7 =
// 13 and 21 gives 21 + 1 - 7 = 15. With 35 unlocked the result 29 is past 28 and becomes 28; with
// 6 unlocked it is -1 and becomes 1.
unsigned KXChallengesPage::firstRowFor(unsigned levels, unsigned maxUnlocked) {
    // A save may count more unlocked levels than the document holds.
    const long unlocked = static_cast<long>(std::min(maxUnlocked, levels));
    // Signed arithmetic matters here: small counts go below zero, which unsigned values would turn
    // into huge rows.
    long row = unlocked + (unlocked & 1) - 7;
    if (row <= 0) {
        row = 1;
    } else if (levels >= 12 && row >= static_cast<long>(levels) - 12) {
        // Near the top the view would run past the last level: the last screenful shows.
        row = static_cast<long>(levels) - 12;
    }
    // The clamp still has work after the branches: with 12 levels all unlocked, row 5 is replaced
    // by 12 - 12 = 0 and raised to 1 here. An empty list also gives 1.
    return static_cast<unsigned>(std::clamp(row, 1L, std::max(1L, static_cast<long>(levels))));
}

void KXChallengesPage::addTableView() {
    const eng::Size visible = ScreenState::getInstance()->getVisibleSize(false);
    const float w = visible.width;
    const float h = visible.height;
    // The sprite only serves the measurement.
    eng::Sprite* measure = eng::Sprite::create(kRowPicture);
    // A row is half a picture high because the tiles alternate between two columns: levels 1 and 3
    // share a column and lie two rows, that is one full picture, apart. Set this before the table
    // is made, as the table reads it through cellSizeForTable.
    rowSize = eng::Size(w, measure ? measure->getContentSize().height / 2.0f : 0.0f);

    // On a visible size of 1000 by 600 the view is 400 by 453 with its lower left corner at (300,
    // 30). The panel below repeats the same terms, so a change to one must be made to the other.
    const eng::Size viewSize(kTableWidth * w, kTableHeight * h);
    tableView = eng::TableView::create(this, viewSize);
    tableView->setDirection(eng::ScrollView::Direction::VERTICAL);
    tableView->setBounceable(true);
    tableView->setVerticalFillOrder(eng::TableView::VerticalFillOrder::BOTTOM_UP);
    tableView->setAnchorPoint(eng::Vec2(0, 0));
    tableView->setIgnoreAnchorPointForPosition(false);
    tableView->setPosition(eng::Vec2(kTableLeft * w, kTableBottom * w));
    tableView->setDelegate(this);
    safeAreaLayer->addChild(tableView, kTableZOrder);
    tableView->reloadData();

    // A pale panel exactly behind the table.
    eng::DrawNode* panel = eng::DrawNode::create();
    panel->setPosition(eng::Vec2(0, 0));
    panel->drawSolidRect(eng::Vec2(kTableLeft * w, kTableBottom * w),
                         eng::Vec2((kTableLeft + kTableWidth) * w, kTableBottom * w + kTableHeight * h),
                         eng::Color4F(1.0f, 1.0f, 1.0f, 0.2f));
    safeAreaLayer->addChild(panel, kPanelZOrder);
    // The safe area is transparent; its tiles are not.
    safeAreaLayer->setCascadeColorEnabled(false);
    safeAreaLayer->setCascadeOpacityEnabled(false);
}

// Scrolls so that level `row` stands at the bottom edge. The distance is the height of the rows
// from `row` to the last level, less the height of the view. With 40 levels and row 13 that is 28
// rows less the view, which leaves levels 1 to 12 below the edge.
void KXChallengesPage::autoScrollToIndex(unsigned row, eng::TableView* table) {
    if (!table) return;
    table->reloadData();
    // The distance is measured from the top of the list, so nothing moves unless the last level's
    // cell is loaded. The test for zero comes first to keep index -1 from being asked for.
    if (levelCount == 0 || !table->cellAtIndex(static_cast<ssize_t>(levelCount) - 1)) return;
    // After the reload the table shows its top; the move brings level `row` to the bottom edge.
    const double rowHeight = cellSizeForTable(table).height;
    const double viewHeight = ScreenState::getInstance()->getVisibleSize(false).height;
    const float dy =
        static_cast<float>(rowHeight * static_cast<double>(levelCount - row + 1u) - kTableHeight * viewHeight);
    const eng::Vec2 offset = table->getContentOffset();
    // The move is animated and still running when initialize returns, so tiles near the target row
    // may not be loaded yet and getChallengeLevelButton can give null for them.
    table->setContentOffsetInDuration(eng::Vec2(offset.x, offset.y + dy), kScrollDuration);
}

eng::Size KXChallengesPage::cellSizeForTable(eng::TableView*) { return rowSize; }

ssize_t KXChallengesPage::numberOfCellsInTableView(eng::TableView*) { return static_cast<ssize_t>(levelCount); }

// Needs a non-null level. A newly unlocked level keeps its padlock until
// setShouldPlayAnimation(false) is called and its cell is built again. The comparison is by
// pointer, so the lookup has to return the very object that was passed to create.
bool KXChallengesPage::isDrawnLocked(CLevelData* level) const {
    return !level->isLevelUnlocked() || (shouldPlayAnimation && level == newlyUnlockedLevel);
}

eng::TableViewCell* KXChallengesPage::tableCellAtIndex(eng::TableView* table, ssize_t idx) {
    eng::TableViewCell* cell = table ? table->dequeueCell() : nullptr;
    if (!cell) cell = eng::TableViewCell::create();
    // A reused cell still holds the tile of another level; without this the old tile would stay
    // under the new one and getChildByName could meet both.
    cell->removeAllChildrenWithCleanup(true);
    const unsigned number = static_cast<unsigned>(idx + 1);
    const float width = safeAreaLayer->getContentSize().width;
    // Odd levels stand left and even ones right: on a safe area 1000 wide, level 1 is at x 100 and
    // level 2 at x 300.
    const float x = (number & 1u) ? 0.1f * width : 0.3f * width;
    const std::string levelId = levelIdOfRow(idx);
    CLevelData* level = lookupCallback(levelId.c_str());
    const std::string asset = getChallengeLevelAsset(level);
    // An unknown level gives an empty asset, so this return also protects the uses of `level`
    // below from null. The cell goes back empty, since the table still needs one for the row.
    if (asset.empty()) {
        eng::log("ERROR: Failed to get the asset for challenge id: \"%s\"", levelId.c_str());
        return cell;
    }
    SpriteButton* tile = SpriteButton::create(asset, [this](eng::Node* sender) { challengeButtonPress(sender); });
    if (!tile) return cell;
    tile->setPosition(eng::Vec2(x, tile->getContentSize().height / 2.0f));
    tile->setName(levelId);
    cell->addChild(tile, kTileZOrder);
    if (!isDrawnLocked(level)) {
        addStarsEarnedInChallenge(level->getStarsEarned(), tile);
        addChallengeNumberLabelToChallengeButton(number, tile);
    } else {
        // A padlocked tile gets neither number nor stars and takes no presses, but it keeps its
        // name, so getChallengeLevelButton still finds it.
        tile->setEnabled(false);
    }
    return cell;
}

std::string KXChallengesPage::getChallengeLevelAsset(CLevelData* level) const {
    if (!level) {
        eng::log("ERROR: Invalid input argument passed to KXChallengesPage::getChallengeLevelAsset");
        return std::string();
    }
    if (isDrawnLocked(level)) return kLockedTile;
    return getChallengeTypeAsset(level->getLevelType());
}

std::string KXChallengesPage::getChallengeTypeAsset(level_type type) {
    switch (type) {
        case LEVEL_TYPE_TUTORIAL:
            return "TILE_Level_Tutorial.png";
        case LEVEL_TYPE_SLOG:
            return "TILE_Level_Slog.png";
        case LEVEL_TYPE_SURVIVE:
            return "TILE_Level_Survive.png";
        case LEVEL_TYPE_CHASE:
            return "TILE_Level_Chase.png";
        case LEVEL_TYPE_BOUNDARIES:
            return "TILE_Level_Boundaries.png";
        case LEVEL_TYPE_SIXES:
            return "TILE_Level_Sixes.png";
        case LEVEL_TYPE_CONSECUTIVE_BOUNDARIES:
            return "TILE_Level_Consecutive_Boundaries.png";
        case LEVEL_TYPE_CONSECUTIVE_SIXES:
            return "TILE_Level_Consecutive_Sixes.png";
        case LEVEL_TYPE_NO_DOTS:
            return "TILE_Level_No_Dots.png";
        case LEVEL_TYPE_SIX_DERBY:
            return "TILE_Level_Six_Derby.png";
        case LEVEL_TYPE_TIME_ATTACK:
            return "TILE_Level_Time_Attack.png";
        // The four individual slog types share one picture.
        case LEVEL_TYPE_INDIVIDUAL_SLOG_BOTH:
        case LEVEL_TYPE_INDIVIDUAL_SLOG_QUARNE:
        case LEVEL_TYPE_INDIVIDUAL_SLOG_MENTRY:
        case LEVEL_TYPE_INDIVIDUAL_SLOG_EITHER:
            return "TILE_Level_Individual_Slog.png";
        default:
            // An empty row here would leave the level out of reach for good.
            return kFallbackTile;
    }
}

void KXChallengesPage::addChallengeNumberLabelToChallengeButton(unsigned number, SpriteButton* tile,
                                                                const char* owner) {
    if (!tile) {
        eng::log("ERROR: Invalid input argument passed to %s::addChallengeNumberLabelToChallengeButton", owner);
        return;
    }
    eng::Label* label = createLabel(eng::String::createWithFormat("%u", number)->getText(), FONT_SIZE_BODY,
                                    FONT_STYLE_0, eng::Color3B::BLACK, KXLayoutManager::kLabelFont);
    if (!label) return;
    const eng::Size& size = tile->getContentSize();
    label->setAnchorPoint(eng::Vec2(0.5f, 0.5f));
    // The position is a fraction of the tile, so it follows the picture's size: on a 200 by 100
    // tile the number is centred at (52, 82.5).
    label->setPosition(eng::Vec2(0.26f * size.width, 0.825f * size.height));
    tile->addChild(label);
}

void KXChallengesPage::addStarsEarnedInChallenge(unsigned stars, SpriteButton* tile) {
    if (!tile) {
        eng::log("ERROR: Invalid input argument passed to KXChallengesPage::addStarsEarnedInChallengeLabel");
        return;
    }
    // Pictures are requested for 1 to 3 stars only; a level with 0 stars, or any count above 3,
    // shows none.
    if (stars < 1 || stars > 3) return;
    eng::Sprite* stumps =
        eng::Sprite::create(eng::String::createWithFormat("ICON_Stump_Small-%u.png", stars)->getText());
    if (!stumps) return;
    const eng::Size box = tile->getBoundingBox().size;
    stumps->setAnchorPoint(eng::Vec2(0.5f, 0.5f));
    stumps->setPosition(eng::Vec2(box.width / 2.0f, box.height / 2.0f));
    tile->addChild(stumps);
}

// The id is read as a number to find the row, then matched as text against the tile's name. "7"
// finds the tile in row 6, while "07" reaches the same row but matches no name and gives null.
SpriteButton* KXChallengesPage::getChallengeLevelButton(const std::string& levelId) const {
    const unsigned long number = eng::String::create(levelId)->uintValue();
    // Zero has to be refused before the subtraction, which would wrap around on an unsigned
    // number.
    if (!tableView || number == 0) return nullptr;
    eng::TableViewCell* cell = tableView->cellAtIndex(static_cast<ssize_t>(number - 1));
    return cell ? dynamic_cast<SpriteButton*>(cell->getChildByName(levelId)) : nullptr;
}

void KXChallengesPage::challengeButtonPress(eng::Ref* sender) {
    KXSoundManager::sharedManager()->playSoundEffect(kPressSound);
    if (pressCallback) pressCallback(sender);
}
