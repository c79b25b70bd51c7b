/*
 * Runs a user search as a scene of its own and lets the player follow the users it finds. A
 * confirmed text goes to the account service, whose answer comes back later as a custom event
 * carrying an array. That array becomes the data behind a table that is built anew for each
 * non-empty result. Pressing a row's add button sends a follow request, and its answer, also an
 * event, records the followed ids and redraws the rows. The listeners, both arrays and the table's
 * links to this screen last until the destructor undoes them.
 */
#include "Classes/Screens/Account/KXSearchScreen.h"

#include "Classes/KXAccountSession.h"
#include "Classes/Screens/Account/KXAccountCredentials.h"
#include "Classes/Screens/Account/KXAccountScene.h"
#include "Classes/Screens/KXLayoutManager.h"
#include "Classes/Screens/Prompts/KXAlertScreen.h"
#include "KX-Common/Utilities/KXAds.h"
#include "KX-Common/Utilities/ScreenState.h"
#include "engine/DataTree.h"
#include "engine/Director.h"
#include "engine/EditBox.h"
#include "engine/EventCustom.h"
#include "engine/EventDispatcher.h"
#include "engine/EventListenerCustom.h"
#include "engine/Label.h"
#include "engine/LayerColor.h"
#include "engine/Log.h"
#include "engine/Menu.h"
#include "engine/MenuItemSprite.h"
#include "engine/Scene.h"
#include "engine/Sprite.h"
#include "engine/TableView.h"
#include "engine/TableViewCell.h"
#include "engine/UserDefault.h"

namespace {

// Handed to KXAccountScene::switchScene together with SCENE_USER_SEARCH, so the number has a
// meaning only as a destination of that scene.
constexpr unsigned kToFriends = 0;

eng::EventDispatcher* dispatcher() { return eng::Director::getInstance()->getEventDispatcher(); }

// Does nothing for a listener that was not registered, so the destructor can call it even when
// screenStarted() did not run. The dispatcher lets go first, while this screen's own reference
// still keeps the listener alive.
void stopListening(eng::EventListenerCustom*& listener) {
    if (!listener) return;
    dispatcher()->removeEventListener(listener);
    eng::safeRelease(listener);
}

// Loads the picture just to measure it, as row height follows the add button's image. A picture
// that can't be created gives 0.
float addPictureHeight() {
    eng::Sprite* picture = eng::Sprite::create(KXSearchScreen::kAddPicture);
    return picture ? picture->getContentSize().height : 0.0f;
}

}  // namespace

eng::Scene* KXSearchScreen::createSearchScene(const SceneContext& context) {
    KXSearchScreen* screen = create(context);
    // Set only after create() has returned, so code that runs during initialization can't switch
    // scenes through it yet.
    if (screen) screen->sceneSwitch = context.switchScene;
    return KXAccountScene::wrap(screen, nullptr);
}

eng::Scene* KXSearchScreen::createFromContext(const SceneContext& context) { return createSearchScene(context); }

KXSearchScreen* KXSearchScreen::create(const SceneContext& context) {
    return eng::create<KXSearchScreen>(&KXSearchScreen::initializeSearchScreen, context);
}

KXSearchScreen::~KXSearchScreen() {
    stopListening(searchListener);
    stopListening(followListener);
    // The table was given this screen as data source and delegate. Both links are cut here so that
    // a table which outlives this body doesn't call into a destroyed screen.
    if (table) {
        table->setDataSource(nullptr);
        table->setDelegate(nullptr);
    }
    eng::safeRelease(results);
    eng::safeRelease(added);
}

bool KXSearchScreen::initializeSearchScreen(const SceneContext& context) {
    // A scene of its own: of the shell it asks only the services it was made with.
    accountServices = KXAccountScene::Services(context);
    return initLayout(kLayoutName, ScreenContext());
}

bool KXSearchScreen::prepareScreen(const ScreenContext&) {
    // A whole scene is shown for as long as it runs; the base's back key asks for that.
    setShowing(true);
    // Must exist before the first row is drawn, because isAdded() walks it without a null check.
    // The array starts autoreleased, hence the retain, which the destructor balances.
    added = eng::Array::create();
    added->retain();
    KXAccountScene::addBackground(this);
    return true;
}

void KXSearchScreen::screenStarted() {
    // The callbacks capture a bare pointer to this screen. They stay valid because the destructor
    // removes both listeners, and the extra retain keeps the stored pointers usable until then.
    searchListener = dispatcher()->addCustomEventListener(
        "glentFriendSearchCompleted", [this](eng::EventCustom* e) { searchCompletedEventListener(e); });
    eng::safeRetain(searchListener);
    followListener = dispatcher()->addCustomEventListener("followFriendsRequestCompleted", [this](eng::EventCustom* e) {
        followFriendsRequestCompletedEventListener(e);
    });
    eng::safeRetain(followListener);
}

eng::EditBox* KXSearchScreen::createEditBox() {
    return createField(false, kUserNamePlaceholder,
                       "FATAL ERROR: KXSearchScreen::createEditBox failed to create the edit box.");
}

void KXSearchScreen::createUsernameTextField() {
    eng::EditBox* box = createEditBox();
    if (box) box->setName(kSearchField);
    placeField(box, getElement(kPanelName), 0.5f, 0.8f, 0.5f, 0.5f);
}

void KXSearchScreen::startTransitionWithOrientation(bool isOrientationChange) {
    KXLayoutManager* layout = KXLayoutManager::getInstance();
    // A copy of the child list, so the loop isn't disturbed if starting a transition changes the
    // layer's children.
    const std::vector<eng::Node*> children = getSafeAreaLayer()->getChildren();
    for (eng::Node* child : children) {
        // For a menu the transition moves the item inside it, not the menu node. A menu without an
        // item of that name gives null and is skipped.
        eng::Node* target =
            dynamic_cast<eng::Menu*>(child) ? child->getChildByName(KXLayoutManager::kMenuItemName) : child;
        if (target) layout->startTransitionIn(target, isOrientationChange, eng::Size(0, 0));
    }
    if (hasBanner) KX::Ads::getInstance()->repositionBannerAd(ScreenState::getInstance()->getRotationAngle());
}

void KXSearchScreen::backButtonPressed(eng::Ref*) {
    // The switch waits for the fade, so the callback uses this screen after the method has
    // returned; the screen has to stay alive until then.
    KXAccountScene::switchAfterFade(this, [this] { replaceSceneOnAnimationEnd(kToFriends); });
}

void KXSearchScreen::replaceSceneOnAnimationEnd(unsigned destination) {
    if (!KXAccountScene::switchScene(sceneSwitch, SCENE_USER_SEARCH, destination))
        eng::log("ERROR: Unknown sceneIndex passed to KXSearchScreen::replaceSceneAfterAnimation");
}

// ---- Search ----

void KXSearchScreen::editBoxReturn(eng::EditBox* editBox) {
    if (!editBox) return;
    const std::string text = editBox->getText();
    // The text may be an e-mail address: the log shows it masked.
    eng::log("user name: %s", KXAccountCredentials::masked(text).c_str());
    // The search call below takes no text, so the setting is written first: whatever reads it
    // during the call finds the new text. An empty text is stored too but starts no search.
    eng::UserDefault::getInstance()->setStringForKey(kSearchTextKey, text);
    if (!text.empty() && accountServices.account) accountServices.account->searchForGlentworksUser();
    scheduleFieldRefresh();
}

void KXSearchScreen::showNoUserAlert() {
    // The alert hangs on the running scene and not on this screen. Without a running scene nothing
    // is shown.
    eng::Scene* scene = eng::Director::getInstance()->getRunningScene();
    KXAlertScreen* alert = KXAlertScreen::create(kNoUserMessage, "OOPS!");
    if (scene && alert) scene->addChild(alert, KXAlertScreen::kZOrder);
}

void KXSearchScreen::searchCompletedEventListener(eng::EventCustom* event) {
    // Comes before the checks, so the loader goes away even when the answer has no data.
    KXAccountScene::removeLoader();
    // The cast is unchecked: whoever sends this event must pass an eng::Array as its user data. A
    // null leaves the earlier results and their table as they are, while an empty array replaces
    // them and brings up the alert.
    auto* found = event ? static_cast<eng::Array*>(event->getUserData()) : nullptr;
    if (!found) return;
    eng::safeRelease(results);
    results = found;
    // The table asks for rows while the player scrolls, long after the event is over, so the array
    // must be held here.
    results->retain();
    if (results->count() > 0) {
        addTableViewForFriendsList();
        return;
    }
    removeSearchTableView();
    showNoUserAlert();
}

// ---- The table ----

void KXSearchScreen::removeSearchTableView() {
    if (!table) return;
    // The links are cut before the removal, and the pointer is cleared after it: the table isn't
    // retained here, so leaving its parent may destroy it. Calling this without a table is
    // harmless.
    table->setDataSource(nullptr);
    table->setDelegate(nullptr);
    table->removeFromParentAndCleanup(true);
    table = nullptr;
}

void KXSearchScreen::addTableViewForFriendsList() {
    eng::Node* panel = getElement(kPanelName);
    if (!panel) return;
    const eng::Size size = panel->getContentSize();
    // Only one table hangs on the panel at a time; a new search starts with a new one, scrolled to
    // its own beginning.
    removeSearchTableView();
    table = eng::TableView::create(this, eng::Size(size.width * 0.8f, size.height * 0.8f));
    if (!table) return;
    table->setDirection(eng::ScrollView::Direction::VERTICAL);
    table->setDelegate(this);
    // With the anchor at the top centre, the position set below is that of the table's upper edge.
    // On a panel 1000 high the edge lies at 670 and the view is 530 high, so the table covers 140
    // to 670. The anchor counts only because ignoring it is switched off on the next line.
    table->setAnchorPoint(eng::Vec2(0.5f, 1.0f));
    table->setIgnoreAnchorPointForPosition(false);
    table->setBounceable(true);
    table->setVerticalFillOrder(eng::TableView::VerticalFillOrder::TOP_DOWN);
    panel->addChild(table, kTableZOrder);
    table->setViewSize(eng::Size(size.width * 0.8f, size.height * 0.53f));
    table->setPosition(size.width * 0.5f, size.height * 0.67f);
    // Last, so that the rows are laid out with the final view size and fill order.
    table->reloadData();
}

ssize_t KXSearchScreen::numberOfCellsInTableView(eng::TableView*) {
    return results ? static_cast<ssize_t>(results->count()) : 0;
}

eng::Size KXSearchScreen::cellSizeForTable(eng::TableView*) {
    eng::Node* panel = getElement(kPanelName);
    // A row is as wide as the whole panel although the view shows 0.8 of it. The positions in
    // addSearchTableViewCell() are fractions of the same panel width, so the two must change
    // together.
    return eng::Size(panel ? panel->getContentSize().width : 0.0f, addPictureHeight());
}

eng::TableViewCell* KXSearchScreen::tableCellAtIndex(eng::TableView* view, ssize_t idx) {
    eng::TableViewCell* cell = view ? view->dequeueCell() : nullptr;
    if (!cell) cell = eng::TableViewCell::create();
    // A reused cell still holds the name and button of the row it showed before. An index outside
    // the results returns the cell empty instead of reading past the array.
    cell->removeAllChildrenWithCleanup(true);
    if (results && idx >= 0 && static_cast<size_t>(idx) < results->count())
        addSearchTableViewCell(cell, results->at<eng::Dictionary>(static_cast<size_t>(idx)));
    return cell;
}

void KXSearchScreen::addSearchTableViewCell(eng::TableViewCell* cell, eng::Dictionary* entry) {
    if (!cell || !entry) return;
    eng::Node* panel = getElement(kPanelName);
    const float width = panel ? panel->getContentSize().width : 0.0f;
    const float height = addPictureHeight();
    const std::string playerId = entry->textForKey("playerId");
    eng::Sprite* normal = eng::Sprite::create(kAddPicture);
    eng::Sprite* selected = eng::Sprite::create(kAddPicture);
    // A user already followed gets a row with the name alone. This check is what makes the button
    // vanish when the table is reloaded after a follow, and keeps it away in later searches on
    // this screen.
    if (normal && selected && !isAdded(playerId)) {
        eng::MenuItemSprite* add =
            eng::MenuItemSprite::create(normal, selected, [this](eng::Ref* sender) { addFriendToList(sender); });
        add->setAnchorPoint(eng::Vec2(0.5f, 0.0f));
        add->setPosition(width * 0.63f, height);
        KXLayoutManager::getInstance()->applyScaleOnPressedImg(normal, selected, add);
        // The node name carries the player id to addFriendToList(), which has nothing but the
        // pressed item to tell whom to follow.
        add->setName(playerId);
        add->setScale(0.8f);
        eng::Menu* menu = eng::Menu::createWithItem(add);
        menu->setPosition(0.0f, 0.0f);
        cell->addChild(menu, 2);
    }
    eng::Label* name = KXLayoutManager::getInstance()->createLabelTTF(nullptr, FONT_SIZE_TITLE_2, FONT_STYLE_3,
                                                                      entry->textForKey("displayName"));
    if (!name) return;
    name->setAnchorPoint(eng::Vec2(0.0f, 0.5f));
    name->setColor(eng::Color3B::WHITE);
    name->setHorizontalAlignment(eng::TextHAlignment::LEFT);
    // On a panel 1000 wide the name starts at 50 and the button is placed at 630, both inside the
    // 800 that the table shows.
    name->setPosition(width * 0.05f, height / 2.0f);
    cell->addChild(name);
}

bool KXSearchScreen::isAdded(const std::string& playerId) const {
    for (eng::Ref* object : *added) {
        auto* text = dynamic_cast<eng::String*>(object);
        if (text && text->getText() == playerId) return true;
    }
    return false;
}

// ---- Follow ----

void KXSearchScreen::addFriendToList(eng::Ref* sender) {
    auto* item = dynamic_cast<eng::Node*>(sender);
    if (!item) {
        eng::log("ERROR: Invalid input argument passed to KXSearchScreen::addFriendToList");
        return;
    }
    eng::Array* ids = eng::Array::create();
    // The service takes a list, so the one id read from the button's name is wrapped in an array.
    // Nothing is marked as followed yet; that waits for the answer.
    ids->addObject(eng::String::create(item->getName()));
    if (accountServices.account)
        accountServices.account->followFriendsPlayingBramlow2(SOCIAL_SERVICE_GLENTWORKS, ids, true);
}

void KXSearchScreen::followFriendsRequestCompletedEventListener(eng::EventCustom* event) {
    KXAccountScene::removeLoader();
    auto* answers = event ? static_cast<eng::Array*>(event->getUserData()) : nullptr;
    if (!answers) return;
    // An empty answer is treated like an empty search: table gone, alert shown. A null one changes
    // nothing beyond the loader.
    if (answers->count() == 0) {
        removeSearchTableView();
        showNoUserAlert();
        return;
    }
    for (eng::Ref* object : *answers) {
        auto* answer = dynamic_cast<eng::Dictionary*>(object);
        if (!answer || !answer->hasKey("following") || !answer->hasKey("playerId")) {
            eng::log(
                "ERROR: KXSearchScreen::followFriendsRequestCompletedEventListener skipped a follow result "
                "without \"following\" or \"playerId\".");
            continue;
        }
        // Only a confirmed follow is recorded. A refused one leaves the row with its button, so
        // the player can press it again.
        if (!eng::String::boolOf(answer->textForKey("following"))) continue;
        // Recorded before the reload, because the reload asks isAdded() for each row it draws.
        // Without a table the id is still kept for the next search.
        added->addObject(eng::String::create(answer->textForKey("playerId")));
        if (!table) continue;
        // The row loses its add button where it is.
        const eng::Vec2 offset = table->getContentOffset();
        table->reloadData();
        table->setContentOffset(offset, false);
    }
}
