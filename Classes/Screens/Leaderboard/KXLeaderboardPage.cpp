/*
 * Shows one board as a titled, scrolling table, acting as the table's data source and delegate.
 * Creation stores the board and title before the layout is built, and screenStarted then fills the
 * title and adds the table. The table asks back for the row count, row size and cells, which are
 * worked out from the board at each call. A board of kSeparatedBoardSize entries has one more row
 * than entries, so the count and the cell lookup must agree on that shift.
 */
#include "Classes/Screens/Leaderboard/KXLeaderboardPage.h"

#include "Classes/PresentationModels/KXLeaderboardCellDataModel.h"
#include "Classes/PresentationModels/KXLeaderboardPresentationModel.h"
#include "Classes/Screens/Leaderboard/KXLeaderboardCell.h"
#include "Classes/Screens/Leaderboard/KXLeaderboardScreen.h"
#include "Classes/Screens/Widgets/VerticalScrollbar.h"
#include "engine/Array.h"
#include "engine/DataTree.h"
#include "engine/Label.h"
#include "engine/LayerColor.h"
#include "engine/Log.h"
#include "engine/Menu.h"
#include "engine/Sprite.h"
#include "engine/TableView.h"
#include "engine/TableViewCell.h"

namespace {
constexpr int kTableZOrder = 0x7ffffffe;
constexpr int kCellZOrder = 0x7ffffffe;
constexpr int kScrollbarZOrder = 10;
}  // namespace

KXLeaderboardPage* KXLeaderboardPage::create(const NavigationCallback& navigation, eng::Array* entries,
                                             const std::string& title) {
    ScreenContext context;
    context.navigation = navigation;
    KXLeaderboardPage* page = eng::create<KXLeaderboardPage>([&](KXLeaderboardPage* made) {
        // The model owns the board; held here too so that a page never shows a freed board.
        made->entries = entries;
        eng::safeRetain(made->entries);
        made->title = title;
        // A page of the leaderboards' pager, not an overlay: it keeps no screen name.
        return made->initLayout(screenEntryFor(SCREEN_LEADERBOARD_PAGE)->layoutName, context);
    });
    if (!page) eng::log("FATAL ERROR: ptrLeaderboardPageObject::init failed !");
    return page;
}

UIOverlay* KXLeaderboardPage::createFromContext(const ScreenContext& context) {
    const auto* arguments = screenArguments<LeaderboardArguments>(context, "KXLeaderboardPage::create");
    if (!arguments || !arguments->model) return nullptr;
    // Pages count from 1 and the table of pages from 0: page 1 becomes index 0, while page 0
    // becomes -1 and is refused.
    const int index = arguments->page - 1;
    if (index < 0 || index >= KXLeaderboardScreen::kPageCount) {
        logInvalidScreenArguments("KXLeaderboardPage::create");
        return nullptr;
    }
    return create(context.navigation, KXLeaderboardScreen::boardOf(arguments->model, index),
                  KXLeaderboardScreen::kPages[index].title);
}

KXLeaderboardPage::~KXLeaderboardPage() {
    // The table was given this page as data source and delegate; both are withdrawn so that it
    // cannot call a destroyed page.
    if (tableView) {
        tableView->setDataSource(nullptr);
        tableView->setDelegate(nullptr);
    }
    eng::safeRelease(entries);
}

void KXLeaderboardPage::screenStarted() {
    removeLayerOffset();
    loadScreenAssets();
    addTableView();
}

void KXLeaderboardPage::loadScreenAssets() {
    if (auto* label = dynamic_cast<eng::Label*>(getElement(kTitleLabel))) label->setString(title);
    // The button is shown only on the page whose title matches exactly, so a changed title text
    // must change in kFacebookTitle too.
    if (eng::Node* facebook = getElement(kFacebookName)) facebook->setVisible(title == kFacebookTitle);
}

void KXLeaderboardPage::addTableView() {
    // This sprite is never added to the screen; it only lends its size, and a picture that fails
    // to load makes every size below zero.
    eng::Sprite* measure = eng::Sprite::create(kSizePicture);
    const eng::Size panelSize = measure ? measure->getContentSize() : eng::Size(0, 0);
    // For a picture of 600 by 800 a row is 80 high and the view 540, so 6.75 rows show at once.
    // rowSize has to be set before the table loads, as cellSizeForTable returns it.
    rowSize = eng::Size(panelSize.width, 0.1f * panelSize.height);
    const eng::Size viewSize(panelSize.width, 0.675f * panelSize.height);
    tableView = eng::TableView::create(this, viewSize);
    tableView->setDirection(eng::ScrollView::Direction::VERTICAL);
    tableView->setAnchorPoint(eng::Vec2(0.5f, 0));
    // With the anchor respected, the position below places the table's bottom centre, at half the
    // parent's width and 14% of its height.
    tableView->setIgnoreAnchorPointForPosition(false);
    tableView->setDelegate(this);
    tableView->setVerticalFillOrder(eng::TableView::VerticalFillOrder::TOP_DOWN);
    tableView->setBounceable(false);
    tableView->setViewSize(viewSize);
    eng::Node* panel = getElement(kPanelName);
    eng::Node* parent = panel ? panel : safeAreaLayer;
    const eng::Size& parentSize = parent->getContentSize();
    tableView->setPosition(eng::Vec2(0.5f * parentSize.width, 0.14f * parentSize.height));
    parent->addChild(tableView, kTableZOrder);
    tableView->reloadData();
    if (VerticalScrollbar* bar = VerticalScrollbar::create(tableView, -0.105f * panelSize.width, 15.0f))
        parent->addChild(bar, kScrollbarZOrder);
}

void KXLeaderboardPage::updateView() {
    // The page keeps the same board object, so a reload picks up entries changed in it since the
    // last one.
    if (tableView) tableView->reloadData();
}

eng::Size KXLeaderboardPage::cellSizeForTable(eng::TableView*) { return rowSize; }

ssize_t KXLeaderboardPage::numberOfCellsInTableView(eng::TableView*) {
    if (!entries) return 0;
    const size_t count = entries->count();
    // 20 entries give 20 rows, 21 give 22, and 22 give 22 again without a separator.
    return static_cast<ssize_t>(count == kSeparatedBoardSize ? count + 1 : count);
}

eng::TableViewCell* KXLeaderboardPage::tableCellAtIndex(eng::TableView* table, ssize_t idx) {
    eng::TableViewCell* cell = table ? table->dequeueCell() : nullptr;
    if (!cell) cell = eng::TableViewCell::create();
    // A reused cell still carries the row it showed before, which would otherwise show through on
    // the blank separator or under the new row.
    cell->removeAllChildrenWithCleanup(true);
    if (!entries || idx < 0) return cell;
    size_t entry = static_cast<size_t>(idx);
    // With 21 entries, rows 0 to 19 map straight across, row 20 stays blank and row 21 shows entry
    // 20.
    if (entries->count() == kSeparatedBoardSize) {
        if (entry == kSeparatedBoardSize - 1) return cell;  // the blank separator
        if (entry == kSeparatedBoardSize) entry = kSeparatedBoardSize - 1;
    }
    if (entry >= entries->count()) return cell;
    // An entry of another type gives a null model, and the row is then built without player texts.
    auto* model = dynamic_cast<KXLeaderboardCellDataModel*>(entries->getObjectAtIndex(entry));
    if (KXLeaderboardCell* row = KXLeaderboardCell::create(rowSize, model)) {
        cell->addChild(row, kCellZOrder);
        cell->setContentSize(rowSize);
    }
    return cell;
}
