/*
 * Shows the catalogue of games as a vertical table, with this layer as both the table's data
 * source and its delegate. The services must reach the layer through init, because preparation
 * reads the number of games from them and the table later fetches each game by index. The table is
 * added once the screen has started, and a rotation resizes, reloads and moves it. Leaving plays
 * the exit transition first and switches scenes after a delay, through the callback that
 * createScene stored.
 */
#include "Classes/Screens/OlderScenes/KXMoreGamesScreen.h"

#include <cmath>

#include "Classes/MoreGamesManager/MoreGamesManager.h"
#include "Classes/Screens/Account/KXAccountScene.h"
#include "Classes/Screens/OlderScenes/KXMoreGamesCell.h"
#include "Classes/Screens/Prompts/KXLoaderScreen.h"
#include "KX-Common/Analytics/KXEventLogger.h"
#include "KX-Common/KXCommonController.h"
#include "KX-Common/Utilities/ScreenState.h"
#include "engine/Director.h"
#include "engine/EventDispatcher.h"
#include "engine/MoveTo.h"
#include "engine/Sprite.h"
#include "engine/TableView.h"
#include "engine/TableViewCell.h"

namespace {

constexpr int kTableZOrder = 2;

// Measures the row by loading the panel picture that KXMoreGamesCell also takes its size from, so
// rows and cells agree. A missing picture gives a zero size.
eng::Size rowSize() {
    eng::Sprite* panel = eng::Sprite::create(KXMoreGamesCell::kPanelPicture);
    return panel ? panel->getContentSize() : eng::Size(0, 0);
}

}  // namespace

eng::Scene* KXMoreGamesScreen::createFromContext(const SceneContext& context) { return createScene(context); }

eng::Scene* KXMoreGamesScreen::createScene(const SceneContext& context) {
    KXMoreGamesScreen* screen = create(context.services);
    // Stored only after create has returned, so nothing that runs during init can use the switch.
    if (screen) screen->sceneSwitch = context.switchScene;
    eng::Scene* scene = KXAccountScene::wrap(screen, nullptr);
    eng::Director::getInstance()->getEventDispatcher()->dispatchCustomEvent("shellScreenHop");
    return scene;
}

KXMoreGamesScreen* KXMoreGamesScreen::create(const ScreenServices& services) {
    return eng::create<KXMoreGamesScreen>([&services](KXMoreGamesScreen* made) { return made->init(services); });
}

// The table is a child and can outlast this destructor's body, so its pointers back to this object
// are cleared first.
KXMoreGamesScreen::~KXMoreGamesScreen() {
    if (!table) return;
    table->setDataSource(nullptr);
    table->setDelegate(nullptr);
}

bool KXMoreGamesScreen::init(const ScreenServices& services) {
    // A scene of its own: of the shell it asks only the catalogue of games.
    ScreenContext context;
    context.services = services;
    // The result is kept rather than returned at once, so the screen view is logged whether or not
    // the layout was built.
    const bool built = initLayout(kLayoutName, context);
    if (KXEventLogger* logger = KXCommonController::getInstance()->getKXEventLogger())
        logger->logViewedScreenEvent(EVENT_SCREEN_MORE_GAMES);
    return built;
}

bool KXMoreGamesScreen::prepareScreen(const ScreenContext&) {
    // A whole scene is shown for as long as it runs; the base's back key asks for that.
    setShowing(true);
    // Counted once. Later reloads use this number, so the table's length stays the same while the
    // screen lives; without a catalogue it is 0 and the table is empty.
    gameCount = games() ? games()->getTotalNumberOfGamesToDisplay() : 0;
    KXAccountScene::addBackground(this);
    return true;
}

void KXMoreGamesScreen::screenStarted() {
    addTableView();
    eng::EventDispatcher* dispatcher = eng::Director::getInstance()->getEventDispatcher();
    dispatcher->addCustomEventListenerWithSceneGraphPriority(
        "showAppStoreLoader", [this](eng::EventCustom*) { showAppStoreLoader(); }, this);
    dispatcher->addCustomEventListenerWithSceneGraphPriority(
        "hideAppStoreLoader", [this](eng::EventCustom*) { hideAppStoreLoader(); }, this);
}

// Gives the table's top centre, matching the anchor set in addTableView. In portrait the top is at
// 1550 and the view reaches down past zero by the visible origin: an origin y of -200 gives a
// height of 1750, ending at -200. In landscape, a visible height of 1000 with origin 0 puts the
// top at 820 with a height of 690, so the bottom stays at 130.
void KXMoreGamesScreen::tablePlacement(eng::Vec2& position, eng::Size& viewSize) const {
    ScreenState* screen = ScreenState::getInstance();
    const eng::Size row = rowSize();
    if (!screen->getIsLandscape()) {
        position = eng::Vec2(1024.0f, 1550.0f);
        viewSize = eng::Size(row.width, 1550.0f + std::fabs(screen->getVisibleOrigin().y));
        return;
    }
    const float y = 0.82f * screen->getVisibleSize(false).height + screen->getVisibleOrigin().y;
    position = eng::Vec2(1024.0f, y);
    viewSize = eng::Size(row.width, y - 130.0f);
}

void KXMoreGamesScreen::addTableView() {
    const eng::Size row = rowSize();
    table = eng::TableView::create(this, row);
    if (!table) return;
    table->setDirection(eng::ScrollView::Direction::VERTICAL);
    table->setDelegate(this);
    table->setAnchorPoint(eng::Vec2(0.5f, 1.0f));
    // The position from tablePlacement is the top centre, so the anchor has to count when the
    // table is placed.
    table->setIgnoreAnchorPointForPosition(false);
    table->setBounceable(true);
    table->setVerticalFillOrder(eng::TableView::VerticalFillOrder::TOP_DOWN);
    addChild(table, kTableZOrder);
    eng::Vec2 position;
    eng::Size viewSize;
    tablePlacement(position, viewSize);
    table->setPosition(position);
    table->setViewSize(viewSize);
    // Comes last, so the rows are laid out with the direction, fill order and view size already in
    // place.
    table->reloadData();
}

void KXMoreGamesScreen::startTransitionWithOrientation(bool isOrientationChange) {
    KXBaseLayer::startTransitionWithOrientation(isOrientationChange);
    // The table exists only after screenStarted, so an earlier call has nothing to move. The size
    // changes at once, while the position glides over kMoveSeconds.
    if (!isOrientationChange || !table) return;
    eng::Vec2 position;
    eng::Size viewSize;
    tablePlacement(position, viewSize);
    table->setViewSize(viewSize);
    table->reloadData();
    table->runAction(eng::MoveTo::create(kMoveSeconds, position));
}

void KXMoreGamesScreen::backButtonPressed(eng::Ref*) {
    transitionOutAllChildren();
    // The wait of half a second leaves the exit transition time to be seen before the scene is
    // replaced.
    scheduleOnce([this](float dt) { delayedReplaceScene(dt); }, kLeaveDelay, "delayedReplaceScene");
}

void KXMoreGamesScreen::delayedReplaceScene(float) {
    // The scene's one destination, back to the corporate scene.
    KXAccountScene::switchScene(sceneSwitch, SCENE_MORE_GAMES, 0);
}

// The loader carries a fixed tag, which is how hideAppStoreLoader finds it without a stored
// pointer.
void KXMoreGamesScreen::showAppStoreLoader() {
    if (KXLoaderScreen* loader = KXLoaderScreen::create())
        addChild(loader, KXLoaderScreen::kZOrder, KXLoaderScreen::kTag);
}

void KXMoreGamesScreen::hideAppStoreLoader() { removeChildByTag(KXLoaderScreen::kTag, true); }

ssize_t KXMoreGamesScreen::numberOfCellsInTableView(eng::TableView*) { return static_cast<ssize_t>(gameCount); }

eng::Size KXMoreGamesScreen::cellSizeForTable(eng::TableView*) { return rowSize(); }

eng::TableViewCell* KXMoreGamesScreen::tableCellAtIndex(eng::TableView* view, ssize_t idx) {
    eng::TableViewCell* cell = view ? view->dequeueCell() : nullptr;
    if (!cell) cell = eng::TableViewCell::create();
    // A reused cell still holds the row of its former index; without this the new row would be
    // drawn over it.
    cell->removeAllChildrenWithCleanup(true);
    std::string iconFileName;
    // The index is checked before the cast, since -1 would turn into a huge unsigned number. With
    // no catalogue or no game the table still gets a cell, just an empty one.
    MoreGamesData* game =
        games() && idx >= 0 ? games()->getGameModelObject(static_cast<unsigned>(idx), &iconFileName) : nullptr;
    if (KXMoreGamesCell* row = game ? KXMoreGamesCell::create(game, iconFileName) : nullptr) cell->addChild(row);
    cell->setTag(static_cast<int>(idx));
    return cell;
}
