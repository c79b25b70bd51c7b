/*
 * Asks for a yes or no and runs the matching action its creator supplied. While the layout is
 * populated, addElement ties the buttons to their handlers. No calls its action at once, whereas
 * yes first offers the advertisement function a chance to show an ad and runs the yes action only
 * after it. The menu never removes itself.
 */
#include "KX-Engine/Classes/KX-Engine/InGameElements/KXQuitMenu.h"

#include "Classes/Screens/KXLayoutManager.h"
#include "KX-Engine/Classes/KX-Engine/InGameElements/InGameElementsLayoutElements.h"
#include "engine/DataTree.h"
#include "engine/Label.h"
#include "engine/Log.h"
#include "engine/Menu.h"
#include "engine/String.h"

namespace layout = LayoutElements::quit_menu;

KXQuitMenu* KXQuitMenu::create(const Action& yes, const Action& no, const AdvertisementFunc& advertisement,
                               const std::string& text) {
    return eng::create<KXQuitMenu>([&](KXQuitMenu* menu) { return menu->init(yes, no, advertisement, text); });
}

KXQuitMenu::KXQuitMenu() { eng::log("CONSTRUCTOR FINISH: QuitMenu"); }

KXQuitMenu::~KXQuitMenu() { eng::log("DESTRUCTOR FINISH: QuitMenu"); }

bool KXQuitMenu::init(const Action& yes, const Action& no, const AdvertisementFunc& advertisement,
                      const std::string& message) {
    if (!KXBaseLayer::init(NavigationCallback(), HandleHUDVisibilityFunc())) return false;
    yesAction = yes;
    noAction = no;
    advertisementFunc = advertisement;
    // Must be stored before loadScreenAssets(), which copies it into the label that
    // populateBaseScreen() has made.
    text = message;
    screenName = SCREEN_QUIT_MENU;
    populateBaseScreen(eng::String::create(kLayoutName));
    startTransitionWithOrientation(false);
    loadScreenAssets();
    // A confirmation is answered by its own buttons: nothing beneath it takes a touch meanwhile.
    blockTouchesToLowerLayers(true);
    return true;
}

void KXQuitMenu::onEnter() { KXBaseLayer::onEnter(); }

// The children go for good once the menu leaves the stage, so a menu added again would come back
// empty; create a new one instead.
void KXQuitMenu::onExit() {
    KXBaseLayer::onExit();
    removeAllChildrenWithCleanup(true);
}

// Close and No share one handler, so dismissing the menu counts as a no. Other buttons get no
// handler here.
void KXQuitMenu::addElement(eng::Dictionary* element, eng::Node* parent) {
    KXBaseLayer::addElement(element, parent);
    if (!element || !parent || element->textForKey("type") != "button") return;
    const std::string name = element->textForKey("name");
    KXLayoutManager::PressCallback handler;
    if (name == layout::BTN_Close || name == layout::BTN_No) {
        handler = [this](eng::Ref* sender) {
            if (noAction) noAction(sender);
        };
    } else if (name == layout::BTN_Yes) {
        handler = [this](eng::Ref* sender) { yesBtnPressed(sender); };
    } else {
        return;
    }
    addLayoutButton(element, parent, handler);
}

void KXQuitMenu::loadScreenAssets() {
    auto* label = dynamic_cast<eng::Label*>(getElement(kLabelName));
    if (!label) return;
    label->setHorizontalAlignment(eng::TextHAlignment::CENTER);
    // An empty text keeps the layout's copy text.
    if (!text.empty()) label->setString(text);
}

// When the advertisement function returns true, the yes action waits for its completion, which
// captures this, so the menu has to outlive the ad. With no function, or on false, the action runs
// immediately. It receives null, not the pressed button.
void KXQuitMenu::yesBtnPressed(eng::Ref*) {
    if (advertisementFunc &&
        advertisementFunc(ADVERTISEMENT_TYPE_INTERSTITIAL, [this](bool watched) { collectRewardCallback(watched); })) {
        return;
    }
    if (yesAction) yesAction(nullptr);
}

// The watched flag is ignored: an ad that was cut short still leads to the yes action.
void KXQuitMenu::collectRewardCallback(bool) {
    if (yesAction) yesAction(nullptr);
}

UIOverlay* KXQuitMenu::createFromContext(const ScreenContext& context) {
    const auto* arguments = screenArguments<QuitMenuArguments>(context, "KXQuitMenu::create");
    return arguments ? create(arguments->yes, arguments->no, arguments->advertisement, arguments->text) : nullptr;
}
