/*
 * Shows the help tips as a scrolling table whose data source and delegate is the screen itself.
 * Creation hands the services on to the layout, and prepareScreen takes the tip count from the
 * help catalogue. The table comes later, from addTableView once the screen has started, and then
 * asks back for the count, the cell size and each cell. The panel size measured there is shared by
 * the cells and the view width, so it has to be known before the table loads. A turn of the device
 * recomputes place and size from the same two functions that first set them.
 */
#include "Classes/Screens/Info/KXHelpScreen.h"

#include <cmath>

#include "Classes/HelpDataManager/HelpDataManager.h"
#include "Classes/Screens/Widgets/KXTableViewCell.h"
#include "KX-Common/Analytics/KXEventLogger.h"
#include "KX-Common/KXCommonController.h"
#include "KX-Common/Utilities/ScreenState.h"
#include "engine/Director.h"
#include "engine/EventDispatcher.h"
#include "engine/MoveTo.h"
#include "engine/Scene.h"
#include "engine/Sprite.h"
#include "engine/String.h"
#include "engine/TableView.h"

namespace {

// In landscape the table hangs from 0.82 of the playing area's height and
// leaves 130 units below it.
constexpr double kLandscapeTopShare = 0.82;
constexpr float kLandscapeBottomMargin = 130.0f;

}  // namespace

eng::Scene* KXHelpScreen::createScene(const ScreenServices& services) {
    eng::Scene* scene = eng::Scene::create();
    // If the screen can't be made, the caller still gets a scene, only an empty one, and the event
    // below is sent all the same.
    if (KXHelpScreen* screen = create(services)) scene->addChild(screen);
    scene->setRotation(static_cast<float>(ScreenState::getInstance()->getRotationAngle()));
    eng::Director::getInstance()->getEventDispatcher()->dispatchCustomEvent("shellScreenHop");
    return scene;
}

KXHelpScreen* KXHelpScreen::create(const ScreenServices& services) {
    return eng::create<KXHelpScreen>([&services](KXHelpScreen* made) { return made->init(services); });
}

KXHelpScreen::~KXHelpScreen() = default;

bool KXHelpScreen::init(const ScreenServices& services) {
    // A scene of its own: of the shell it asks only the help catalogue.
    ScreenContext context;
    context.services = services;
    const bool made = initLayout(kLayoutName, context);
    // Counted as a view of the help screen whether it could be made or not.
    if (KXEventLogger* logger = KXCommonController::getInstance()->getKXEventLogger())
        logger->logViewedScreenEvent(EVENT_SCREEN_HELP);
    return made;
}

bool KXHelpScreen::prepareScreen(const ScreenContext&) {
    // The catalogue is optional: with no provider, or a provider that returns null, the count is 0
    // and the table stays empty.
    HelpDataManager* help = services.helpData ? services.helpData() : nullptr;
    helpTipCount = help ? help->getNumberOfHelpDataNodesToShow() : 0;
    if (eng::Sprite* background = eng::Sprite::create(kBackground)) {
        eng::Director* director = eng::Director::getInstance();
        const eng::Vec2 origin = director->getVisibleOrigin();
        const eng::Size visible = director->getVisibleSize();
        background->setPosition(origin.x + visible.width / 2, origin.y + visible.height / 2);
        addChild(background, 0);
    }
    return true;
}

eng::Vec2 KXHelpScreen::tablePosition() const {
    ScreenState* screen = ScreenState::getInstance();
    if (!screen->getIsLandscape()) return eng::Vec2(kTableX, kPortraitTop);
    // With a visible height of 1536 and an origin of 0 the top lies at 1536 * 0.82 = 1259.52.
    const double top = static_cast<double>(screen->getVisibleSize(false).height) * kLandscapeTopShare +
                       static_cast<double>(screen->getVisibleOrigin().y);
    return eng::Vec2(kTableX, static_cast<float>(top));
}

eng::Size KXHelpScreen::tableViewSize() const {
    ScreenState* screen = ScreenState::getInstance();
    if (!screen->getIsLandscape())
        return eng::Size(panelSize.width, std::fabs(screen->getVisibleOrigin().y) + kPortraitTop);
    // Taking the margin off the top puts the lower edge at y = 130: a top of 1259.52 gives a
    // height of 1129.52.
    return eng::Size(panelSize.width, tablePosition().y - kLandscapeBottomMargin);
}

void KXHelpScreen::addTableView() {
    // This sprite is never added to the screen; it only serves to measure the panel picture.
    if (eng::Sprite* panel = eng::Sprite::create(kPanelPicture)) panelSize = panel->getContentSize();
    tableView = eng::TableView::create(this, panelSize);
    if (!tableView) return;
    tableView->setDirection(eng::ScrollView::Direction::VERTICAL);
    tableView->setDelegate(this);
    // Anchored at its top centre, the table keeps its upper edge in place when the view height
    // changes, which is what tablePosition and tableViewSize count on.
    tableView->setAnchorPoint(eng::Vec2(0.5f, 1.0f));
    tableView->setIgnoreAnchorPointForPosition(false);
    tableView->setBounceable(true);
    tableView->setVerticalFillOrder(eng::TableView::VerticalFillOrder::TOP_DOWN);
    addChild(tableView, 0);
    tableView->setPosition(tablePosition());
    tableView->setViewSize(tableViewSize());
    tableView->reloadData();
}

void KXHelpScreen::startTransitionWithOrientation(bool changed) {
    KXBaseLayer::startTransitionWithOrientation(changed);
    // A turn can come before addTableView has run; the table then picks up the new orientation
    // when it is made.
    if (!changed || !tableView) return;
    tableView->setViewSize(tableViewSize());
    tableView->reloadData();
    tableView->runAction(eng::MoveTo::create(kMoveSeconds, tablePosition()));
}

eng::Size KXHelpScreen::cellSizeForTable(eng::TableView*) { return panelSize; }

ssize_t KXHelpScreen::numberOfCellsInTableView(eng::TableView*) { return static_cast<ssize_t>(helpTipCount); }

eng::TableViewCell* KXHelpScreen::tableCellAtIndex(eng::TableView* table, ssize_t index) {
    eng::TableViewCell* reused = table ? table->dequeueCell() : nullptr;
    KXTableViewCell* cell = dynamic_cast<KXTableViewCell*>(reused);
    if (!cell) cell = KXTableViewCell::create();
    // A reused cell still holds the panel of the tip it showed before, which would otherwise stay
    // beneath the new one.
    cell->removeAllChildrenWithCleanup(true);
    HelpDataManager* help = services.helpData ? services.helpData() : nullptr;
    // The sign is checked before the cast, since -1 as unsigned would become a huge index. Without
    // a catalogue the cell is set up with null.
    cell->setupHelpCell(help && index >= 0 ? help->getHelpDataNodeToShow(static_cast<unsigned>(index)) : nullptr);
    return cell;
}

void KXHelpScreen::tableCellTouched(eng::TableView*, eng::TableViewCell*) {}

void KXHelpScreen::backButtonPressed(eng::Ref*) {
    transitionOutAllChildren();
    // The 0.5 s wait gives the exit transitions started above time to play.
    scheduleOnce([this](float elapsed) { delayedReplaceScene(elapsed); }, kBackDelay, "delayedReplaceScene");
}

// What should follow the help screen is not settled: the screen stays without its elements.
void KXHelpScreen::delayedReplaceScene(float) {}

void KXHelpScreen::onKeyReleased(eng::KeyCode keyCode, eng::Event*) {
    if (keyCode == eng::KeyCode::BACK) backButtonPressed(nullptr);
}
