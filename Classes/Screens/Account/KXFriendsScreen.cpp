/*
 * Shows the followed players in a table and drives two asynchronous flows that meet in
 * friendsList. The download requested in screenStarted replaces that list, while a Facebook link
 * later adds newly followed friends to it. The link runs from facebookButtonCallback through a
 * login or credentials answer to facebookGraphCallback, which stores the profile and sends it to
 * the account service. The account-update event then starts the follow request, and its completion
 * event merges the results. Answers arrive as custom events or plugin callbacks on this object, so
 * the destructor has to detach it from both. The table is rebuilt from friendsList whenever an
 * answer leaves that list non-empty.
 */
#include "Classes/Screens/Account/KXFriendsScreen.h"

#include "Classes/KXAccountSession.h"
#include "Classes/Screens/Account/KXAccountScene.h"
#include "Classes/Screens/Account/KXSocialFriends.h"
#include "Classes/Screens/KXLayoutManager.h"
#include "KX-Common/KXCommonController.h"
#include "KX-Common/Utilities/KXHelper.h"
#include "KX-Common/Utilities/SettingsKeys.h"
#include "KX-Common/Utilities/support.h"
#include "engine/DataTree.h"
#include "engine/Director.h"
#include "engine/EventCustom.h"
#include "engine/EventDispatcher.h"
#include "engine/EventListenerCustom.h"
#include "engine/FacebookPlugin.h"
#include "engine/Label.h"
#include "engine/Log.h"
#include "engine/Menu.h"
#include "engine/TableView.h"
#include "engine/TableViewCell.h"
#include "engine/UserDefault.h"

namespace {

// Delay before a Facebook answer is processed, so that the work runs from the scheduler and not
// inside the plugin's or the dispatcher's own call.
constexpr float kHop = 0.1f;
// High enough to draw the caption over the menu item's other children.
constexpr int kCaptionZOrder = 999;
constexpr const char* kMissingIdLine =
    "ERROR: KXFriendsScreen::userDataUpdatedEventListener failed to find the key \"id\" in the facebook friends' "
    "data.";
// The row height follows a one-line label of the body size.
constexpr const char* kRowSample = "Sample";

eng::EventDispatcher* dispatcher() { return eng::Director::getInstance()->getEventDispatcher(); }

}  // namespace

eng::Scene* KXFriendsScreen::createFriendsScene(const SceneContext& context) {
    KXFriendsScreen* screen = create(context);
    // The switch is set after create returns, so code that runs while the screen is being
    // initialised still finds it empty.
    if (screen) screen->sceneSwitch = context.switchScene;
    return KXAccountScene::wrap(screen, nullptr);
}

eng::Scene* KXFriendsScreen::createFromContext(const SceneContext& context) { return createFriendsScene(context); }

KXFriendsScreen* KXFriendsScreen::create(const SceneContext& context) {
    return eng::create<KXFriendsScreen>(&KXFriendsScreen::initializeFriendsScreen, context);
}

KXFriendsScreen::~KXFriendsScreen() {
    // The plugin holds the pointer given to it in prepareScreen and must drop it before this
    // object goes.
    eng::FacebookPlugin::listenerDestroyed(this);
    // The loop takes the members' addresses because stopListening works on the member itself.
    // Listeners that were never registered are null and are passed over, for example
    // facebookListener when the button was not pressed.
    for (eng::EventListenerCustom** listener :
         {&downloadListener, &accountListener, &followListener, &facebookListener})
        stopListening(*listener);
    // The table is not owned here and can still exist while this body runs, so its pointers back
    // to the screen are cleared.
    if (table) {
        table->setDataSource(nullptr);
        table->setDelegate(nullptr);
    }
    eng::safeRelease(friendsList);
    eng::safeRelease(facebookFriends);
}

bool KXFriendsScreen::initializeFriendsScreen(const SceneContext& context) {
    // A scene of its own: of the shell it asks only the services it was made with.
    accountServices = KXAccountScene::Services(context);
    // The services are stored before the layout is initialised, so that the hooks the base class
    // calls can use them.
    return initLayout(kLayoutName, ScreenContext());
}

bool KXFriendsScreen::prepareScreen(const ScreenContext&) {
    // A whole scene is shown for as long as it runs; the base's back key asks for that.
    setShowing(true);
    // From here on login and Graph answers reach onLogin and onAPI; the destructor ends this.
    eng::FacebookPlugin::getInstance()->setListener(this);
    KXAccountScene::addBackground(this);
    return true;
}

KXBaseLayer::ScreenButtons KXFriendsScreen::screenButtons() {
    return {{kAddFriendsButton, handler(&KXFriendsScreen::addFriendsButtonCallback)},
            {kFacebookButton, handler(&KXFriendsScreen::facebookButtonCallback)}};
}

void KXFriendsScreen::screenBuilt() {
    // A player signed in with Facebook has it linked already.
    eng::Node* facebook = getElement(kFacebookButton);
    if (facebook && eng::UserDefault::getInstance()->getStringForKey(SettingsKeys::kLoginMethod, "") == "facebook")
        facebook->setVisible(false);
}

void KXFriendsScreen::screenStarted() {
    if (eng::Node* add = getElement(kAddFriendsButton)) {
        if (eng::Node* item = add->getChildByName(KXLayoutManager::kMenuItemName)) {
            // The caption belongs to the menu item inside the button's node, and half the item's
            // size centres it: an item of 200 x 60 puts it at (100, 30). If the node, the item or
            // the label is missing, the screen goes on without a caption.
            eng::Label* caption =
                createLabel(KXCommonController::getInstance()->getTextFromCopyData("add_friends"), FONT_SIZE_TITLE_2,
                            FONT_STYLE_0, eng::Color3B::WHITE, KXLayoutManager::kLabelFont);
            if (caption) {
                caption->setPosition(item->getContentSize().width / 2.0f, item->getContentSize().height / 2.0f);
                item->addChild(caption, kCaptionZOrder);
            }
        }
    }
    downloadListener = listen("friendsListDownloadCompleted", &KXFriendsScreen::friendsListDownloadedEventListener);
    accountListener = listen("userDataUpdatedOnAuth", &KXFriendsScreen::userDataUpdatedEventListener);
    followListener =
        listen("followFriendsRequestCompleted", &KXFriendsScreen::followFriendsRequestCompletedEventListener);
    // Requested after the listeners are in place, so that an answer cannot arrive before there is
    // a handler for it.
    if (accountServices.account) accountServices.account->downloadFriendsListFromServer();
}

eng::EventListenerCustom* KXFriendsScreen::listen(const char* event,
                                                  void (KXFriendsScreen::*handler)(eng::EventCustom*)) {
    // The lambda keeps a raw pointer to this screen, so a listener must be removed before the
    // screen is destroyed.
    eng::EventListenerCustom* listener =
        dispatcher()->addCustomEventListener(event, [this, handler](eng::EventCustom* e) { (this->*handler)(e); });
    // The extra reference keeps the member pointer valid until stopListening, which gives it back.
    eng::safeRetain(listener);
    return listener;
}

void KXFriendsScreen::stopListening(eng::EventListenerCustom*& listener) {
    if (!listener) return;
    // Removal comes first: it needs the listener alive, and the release may drop the last
    // reference.
    dispatcher()->removeEventListener(listener);
    eng::safeRelease(listener);
}

void KXFriendsScreen::startTransitionWithOrientation(bool isOrientationChange) {
    KXBaseLayer::startTransitionWithOrientation(isOrientationChange);
}

void KXFriendsScreen::backButtonPressed(eng::Ref*) { switchTo(TO_ACCOUNT_PAGE); }

void KXFriendsScreen::addFriendsButtonCallback(eng::Ref*) { switchTo(TO_SEARCH); }

void KXFriendsScreen::switchTo(Destination destination) {
    // The destination is captured by value, because the lambda runs after the fade, when this call
    // has long returned.
    KXAccountScene::switchAfterFade(this, [this, destination] { replaceSceneOnAnimationEnd(destination); });
}

void KXFriendsScreen::replaceSceneOnAnimationEnd(unsigned destination) {
    if (!KXAccountScene::switchScene(sceneSwitch, SCENE_FRIENDS, destination))
        eng::log("ERROR: Unknown sceneIndex passed to KXFriendsScreen::replaceSceneAfterAnimation");
}

// ---- The table ----

void KXFriendsScreen::addTableViewForFriendsList() {
    // Builds a new table on every call instead of refreshing the old one, so it can be called
    // again after any change to friendsList.
    eng::Node* panel = getElement(kPanelName);
    if (!panel) return;
    const eng::Size size = panel->getContentSize();
    if (table) {
        // The old table is cut off from this screen before it leaves the panel, so it cannot ask
        // for rows while it is taken down.
        table->setDataSource(nullptr);
        table->setDelegate(nullptr);
        table->removeFromParentAndCleanup(true);
        table = nullptr;
    }
    table = eng::TableView::create(this, eng::Size(size.width * 0.8f, size.height * 0.8f));
    if (!table) return;
    table->setDirection(eng::ScrollView::Direction::VERTICAL);
    table->setDelegate(this);
    // With this anchor the position set below means the top centre of the table. In a panel of
    // 1000 x 600 the view becomes 800 x 318 with its top centre at (500, 480), which leaves the
    // upper fifth of the panel free.
    table->setAnchorPoint(eng::Vec2(0.5f, 1.0f));
    table->setIgnoreAnchorPointForPosition(false);
    table->setBounceable(true);
    table->setVerticalFillOrder(eng::TableView::VerticalFillOrder::TOP_DOWN);
    panel->addChild(table, kTableZOrder);
    table->setViewSize(eng::Size(size.width * 0.8f, size.height * 0.53f));
    table->setPosition(size.width * 0.5f, size.height * 0.8f);
    // Comes last, when the final view size and the delegate are set, since loading asks this
    // screen for the row count, row size and cells.
    table->reloadData();
}

ssize_t KXFriendsScreen::numberOfCellsInTableView(eng::TableView*) {
    return friendsList ? static_cast<ssize_t>(friendsList->count()) : 0;
}

eng::Size KXFriendsScreen::cellSizeForTable(eng::TableView*) {
    eng::Node* panel = getElement(kPanelName);
    // The label is made just to be measured and is added to no node. A sample 20 high gives rows
    // 30 high; without a label the height is 0.
    eng::Label* sample =
        KXLayoutManager::getInstance()->createLabelTTF(nullptr, FONT_SIZE_BODY, FONT_STYLE_0, kRowSample);
    const float height = sample ? sample->getContentSize().height * 1.5f : 0.0f;
    return eng::Size(panel ? panel->getContentSize().width : 0.0f, height);
}

eng::TableViewCell* KXFriendsScreen::tableCellAtIndex(eng::TableView* view, ssize_t idx) {
    eng::TableViewCell* cell = view ? view->dequeueCell() : nullptr;
    if (!cell) cell = eng::TableViewCell::create();
    // A reused cell still carries the name of its former row, which would otherwise show under the
    // new one.
    cell->removeAllChildrenWithCleanup(true);
    // A negative index, one equal to the count, or a missing list gives no entry, and the cell is
    // then returned blank.
    auto* entry = friendsList && idx >= 0 && static_cast<size_t>(idx) < friendsList->count()
                      ? friendsList->at<eng::Dictionary>(static_cast<size_t>(idx))
                      : nullptr;
    if (!entry || !entry->hasKey("displayName")) return cell;
    eng::Label* name = KXLayoutManager::getInstance()->createLabelTTF(nullptr, FONT_SIZE_BODY_LARGE, FONT_STYLE_1,
                                                                      entry->textForKey("displayName"));
    if (!name) return cell;
    name->setAnchorPoint(eng::Vec2(0.0f, 0.0f));
    name->setColor(eng::Color3B::WHITE);
    name->setHorizontalAlignment(eng::TextHAlignment::LEFT);
    eng::Node* panel = getElement(kPanelName);
    const float width = panel ? panel->getContentSize().width : 0.0f;
    // Measured from the label's lower left corner: a panel 1000 wide and a row 30 high put it at
    // (50, 16.5).
    name->setPosition(width * 0.05f, cellSizeForTable(view).height * 0.55f);
    cell->addChild(name);
    return cell;
}

// ---- The service's answers ----

void KXFriendsScreen::friendsListDownloadedEventListener(eng::EventCustom* event) {
    KXAccountScene::removeLoader();
    // The cast is unchecked, so whoever sends this event must pass an eng::Array as its user data.
    // Without one the present list stays as it is.
    auto* list = event ? static_cast<eng::Array*>(event->getUserData()) : nullptr;
    if (!list) return;
    eng::safeRelease(friendsList);
    friendsList = list;
    // The screen's own reference, so that the list outlives the event that brought it.
    friendsList->retain();
    if (friendsList->count() > 0) addTableViewForFriendsList();
}

void KXFriendsScreen::userDataUpdatedEventListener(eng::EventCustom*) {
    // facebookFriends is null until a Graph answer with friends has been read, so an account
    // update that has nothing to do with the link ends in the branch below.
    eng::Array* ids = facebookFriends ? KXSocialFriends::friendIds(facebookFriends, kMissingIdLine) : nullptr;
    // Without a friend to follow no answer will come: the link ends here.
    if (!ids || ids->count() == 0) {
        KXAccountScene::removeLoader();
        return;
    }
    // The loader stays up here; followFriendsRequestCompletedEventListener takes it down when the
    // answer comes.
    if (accountServices.account)
        accountServices.account->followFriendsPlayingBramlow2(SOCIAL_SERVICE_FACEBOOK, ids, false);
}

void KXFriendsScreen::followFriendsRequestCompletedEventListener(eng::EventCustom* event) {
    KXAccountScene::removeLoader();
    auto* results = event ? static_cast<eng::Array*>(event->getUserData()) : nullptr;
    if (!results) return;
    // Merges the answer into the list. With player 7 listed and an answer of 7 followed, 8
    // followed and 9 not followed, the list becomes 7 and 8. A malformed result is logged and
    // passed over without stopping the rest.
    for (eng::Ref* object : *results) {
        auto* result = dynamic_cast<eng::Dictionary*>(object);
        if (!result || !result->hasKey("following") || !result->hasKey("playerId")) {
            eng::log(
                "ERROR: KXFriendsScreen::followFriendsRequestCompletedEventListener skipped a follow result "
                "without \"following\" or \"playerId\".");
            continue;
        }
        if (!eng::String::boolOf(result->textForKey("following"))) continue;
        // Entries are appended as the loop goes, so this also catches an id that occurs twice in
        // the same answer.
        if (isFriendAdded(result->textForKey("playerId"))) continue;
        // A follow answer can come before any download has delivered a list.
        if (!friendsList) {
            friendsList = eng::Array::create();
            friendsList->retain();
        }
        // The result itself becomes the table entry, so tableCellAtIndex shows a name for it if it
        // has "displayName".
        friendsList->addObject(result);
    }
    if (friendsList && friendsList->count() > 0) addTableViewForFriendsList();
}

bool KXFriendsScreen::isFriendAdded(const std::string& playerId) const {
    // An empty id is logged and reported as not added.
    if (playerId.empty()) {
        eng::log("ERROR: Invalid input argument passed to KXFriendsScreen::isFriendAdded");
        return false;
    }
    if (!friendsList) return false;
    for (eng::Ref* object : *friendsList) {
        auto* entry = dynamic_cast<eng::Dictionary*>(object);
        if (entry && entry->hasKey("playerId") && entry->textForKey("playerId") == playerId) return true;
    }
    return false;
}

// ---- The Facebook link ----

void KXFriendsScreen::facebookButtonCallback(eng::Ref*) {
    accountServices.setDataSyncing(false);
    // A second press while the answer is still pending keeps the first listener, so one event is
    // not handled twice.
    if (!facebookListener)
        facebookListener = listen("FBCredentialsReceived", &KXFriendsScreen::facebookCredentialsReceivedEventListener);
    KX::Helper::loginViaFacebook();
}

void KXFriendsScreen::facebookCredentialsReceivedEventListener(eng::EventCustom* event) {
    if (!event) {
        eng::log("ERROR: Invalid input argument passed to KXFriendsScreen::facebookCredentialsReceivedEventListener.");
        return;
    }
    auto* text = static_cast<eng::String*>(event->getUserData());
    if (!text) {
        eng::log(
            "ERROR: KXFriendsScreen::facebookCredentialsReceivedEventListener failed to receive a valid Graph API "
            "response JSON.");
        return;
    }
    // Copied, because the scheduled callback reads the text after the event is over. The log line
    // gets its size, not its content.
    graphResponse = text->getText();
    eng::log("KXFriendsScreen::facebookCredentialsReceivedEventListener received a GraphAPIResponse of %zu bytes",
             graphResponse.size());
    scheduleOnce([this](float dt) { facebookGraphCallback(dt); }, kHop, "facebookGraphCallback");
    // One answer is enough. The early returns above leave the listener on, so a later event with a
    // text can still be taken.
    stopListening(facebookListener);
}

void KXFriendsScreen::onLogin(bool isLoggedIn, const std::string& error) {
    eng::log("##FB isLogin: %d, error: %s", isLoggedIn ? 1 : 0, error.c_str());
    // The arguments are just logged; facebookLoginCallback asks the plugin itself whether the
    // player is logged in.
    scheduleOnce([this](float dt) { facebookLoginCallback(dt); }, kHop, "facebookLoginCallback");
}

void KXFriendsScreen::onAPI(const std::string&, const std::string& response) {
    // Shares graphResponse with the credentials event, so a callback that is still waiting reads
    // whichever text came last.
    graphResponse = response;
    scheduleOnce([this](float dt) { facebookGraphCallback(dt); }, kHop, "facebookGraphCallback");
}

void KXFriendsScreen::facebookLoginCallback(float) {
    if (!eng::FacebookPlugin::getInstance()->isLoggedIn()) {
        eng::log("login failed");
        return;
    }
    eng::log("login successful");
    getUserInfoFromFacebookAndCallGlentAPI();
}

void KXFriendsScreen::getUserInfoFromFacebookAndCallGlentAPI() {
    // The answer comes back through onAPI.
    KXSocialFriends::requestFacebookProfile(KXSocialFriends::profileFields());
}

void KXFriendsScreen::facebookGraphCallback(float) {
    KXSocialFriends::FacebookProfile profile;
    // An answer that is no profile has nothing to link.
    if (!KXSocialFriends::readFacebookProfile(graphResponse, profile)) return;
    facebookId = profile.id;
    firstName = profile.firstName;
    lastName = profile.lastName;
    email = profile.email;
    // Stored before the account call below, because the account update that follows reads
    // facebookFriends to decide whom to follow. A profile without friends leaves an earlier copy
    // in place.
    if (profile.friends) {
        eng::safeRelease(facebookFriends);
        facebookFriends = KXSocialFriends::copyOf(profile.friends);
        facebookFriends->retain();
    }
    if (accountServices.account)
        accountServices.account->addFacebookToUserAccount(facebookId, firstName, lastName, email);
    // Ends the pause in data syncing that facebookButtonCallback began.
    accountServices.setDataSyncing(true);
    eng::log("login callback successful");
}
