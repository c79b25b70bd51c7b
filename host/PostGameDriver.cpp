/*
 * Does by taps what a player does between matches: answers the menu's prompts, leaves a result
 * screen and collects the store's video. Each task takes the overlay on top of the shell's stack,
 * steps frames until the button it needs is ready, taps it and steps on until the overlay is gone
 * or the dollars have come. Frames run between finding an overlay and being done with it, so the
 * tasks retain it first and release it at the end. A BalanceWatch made for each task logs the
 * dollars as they change along the way.
 */
#include "host/PostGameDriver.h"

#include <functional>
#include <string>

#include "Classes/KXShellController.h"
#include "Classes/Screens/KXBaseLayer.h"
#include "Classes/Screens/KXLayoutManager.h"
#include "Classes/Screens/PostGame/PostGameLayoutElements.h"
#include "Classes/Screens/Prompts/KXAndroidPermissionsRationale.h"
#include "Classes/Screens/Prompts/KXDailyBonusLayer.h"
#include "Classes/Screens/Prompts/KXIOSNotificationExplanationPopup.h"
#include "Classes/Screens/Prompts/KXPartnershipUnlockedSplashScreen.h"
#include "Classes/Screens/Prompts/KXRatingsPromptPopup.h"
#include "Classes/Screens/Store/KXDollarPurchaseScreen.h"
#include "Classes/Screens/Store/StoreLayoutElements.h"
#include "Classes/Screens/UIOverlaysManager.h"
#include "Classes/UserDataManager/CUserData.h"
#include "Classes/UserDataManager/CUserDataManager.h"
#include "engine/DataTree.h"
#include "engine/Director.h"
#include "engine/FileUtils.h"
#include "engine/Log.h"
#include "engine/Menu.h"
#include "engine/TableView.h"
#include "engine/TableViewCell.h"
#include "engine/internal/InputInjector.h"
#include "host-app/HostApp.h"
#include "host/HostSession.h"
#include "host/ScreenView.h"

namespace host {

namespace {

// Longer than any payout, interstitial or video with its coins.
constexpr int kPatienceFrames = 60 * 30;
// 240 frames, four seconds at sixty a second.
constexpr int kReadingFrames = 60 * 4;
// Long enough for an interstitial, the selection's unlock reveal and the prompts' half second.
constexpr int kArrivalFrames = 60 * 8;

KXShellController* shell() { return KXShellController::getInstance(); }

// Null without a stack; a dynamic_cast of null is null too, so callers need a single test for no
// overlay and for one of another type.
UIOverlay* topOverlay() {
    UIOverlaysManager* stack = shell()->getUIOverlaysManager();
    return stack ? stack->getTopOverlay() : nullptr;
}

// Compares the pointer, not the screen's name. The caller must hold the overlay retained, or its
// address could be given to a new object while it waits.
bool onStack(UIOverlay* overlay) {
    UIOverlaysManager* stack = shell()->getUIOverlaysManager();
    return stack && overlay && stack->getOverLayArray()->containsObject(overlay);
}

// The dollars of the save model and of the save file, whenever they change.
class BalanceWatch {
public:
    explicit BalanceWatch(ScreenView* view) : view(view) {}
    // Compares only the model's amount with the last one printed. The file is read when a line is
    // due, so the line can show a file still behind the model, and a file that catches up later
    // prints nothing by itself.
    void report() {
        CUserData* save = shell()->getUserDataControllerObject()->getUserData();
        const unsigned dollars = save ? save->getUserDollarAmount() : 0;
        // The flag is needed because last starts at 0: without it a first balance of 0 would never
        // be printed.
        if (reported && dollars == last) return;
        reported = true;
        last = dollars;
        const std::string line = "balance " + std::to_string(dollars) + " dollars (save file: " + onDisk() + ")";
        eng::log("host: %s", line.c_str());
        if (view) view->note(line);
    }

private:
    // The save file's balance member as it is written.
    static std::string onDisk() {
        eng::FileUtils* files = eng::FileUtils::getInstance();
        const std::string text = files->getStringFromFile(files->getWritablePath() + "userData.json");
        // Searches the text instead of parsing it; the quotes keep longer names that contain this
        // one from matching.
        const size_t key = text.find("\"playerCurrencyAmount\"");
        if (key == std::string::npos) return "no balance";
        const size_t start = text.find_first_of("0123456789", key);
        // For "playerCurrencyAmount":1250, the digits start at the 1 and end at the comma, giving
        // 1250. Digits that run to the end of the text leave end at npos, and substr then takes
        // all that is left.
        const size_t end = text.find_first_not_of("0123456789", start);
        return start == std::string::npos ? "?" : text.substr(start, end - start);
    }
    ScreenView* view;
    bool reported = false;
    unsigned last = 0;
};

// Steps frames until the condition holds; false after the patience runs out.
bool stepUntil(ScreenView* view, BalanceWatch& balance, const std::function<bool()>& done) {
    eng::Director* director = eng::Director::getInstance();
    // The condition is tested before each step, so one that already holds costs no frame. The
    // limit is 1800 frames.
    for (int frame = 0; frame < kPatienceFrames && !director->hasEnded(); ++frame) {
        if (done()) return true;
        stepFrame();
        if (view) view->refresh();
        balance.report();
    }
    // Covers the last frame stepped and a director that ended during it.
    return done();
}

void tapItemOf(eng::Node* button, ScreenView* view) {
    // The tap aims at the menu item inside the button when there is one, and at the button's own
    // centre otherwise.
    eng::Node* item = button ? button->getChildByName(KXLayoutManager::kMenuItemName) : nullptr;
    if (view) view->note(std::string("tap ") + (button ? button->getName() : "?"));
    eng::InputInjector::getInstance()->tap(eng::InputInjector::worldCentreOf(item ? item : button));
}

// The button a player answers a prompt with: the daily bonus collected, the
// permission explained, the splash and the ratings prompt skipped.
const char* answerOf(ScreenName screen) {
    switch (screen) {
        case SCREEN_DAILY_BONUS:
            return KXDailyBonusLayer::kCollectName;
        case SCREEN_ANDROID_PERMISSIONS_RATIONALE:
            return KXAndroidPermissionsRationale::kNextName;
        case SCREEN_NOTIFICATION_EXPLANATION:
            return KXIOSNotificationExplanationPopup::kNextName;
        case SCREEN_PARTNERSHIP_UNLOCKED:
            return KXPartnershipUnlockedSplashScreen::kSkipName;
        case SCREEN_RATINGS_PROMPT:
            return KXRatingsPromptPopup::kSkipName;
        // Null tells answerPrompts that no prompt is up, so a new kind of prompt needs a case
        // above or it is waited out unanswered.
        default:
            return nullptr;
    }
}

}  // namespace

// Returns how many prompts were answered and seen to leave. With none offered it still steps all
// 480 frames of kArrivalFrames before it returns 0.
int answerPrompts(ScreenView* view) {
    BalanceWatch balance(view);
    eng::Director* director = eng::Director::getInstance();
    int answered = 0;
    // Each answer may offer the next prompt of the chain; the wait starts again after it.
    for (int frame = 0; frame < kArrivalFrames && !director->hasEnded(); ++frame) {
        // Just the top overlay is looked at; a prompt under another one waits its turn.
        auto* prompt = dynamic_cast<KXBaseLayer*>(topOverlay());
        const char* answer = prompt ? answerOf(prompt->getScreenName()) : nullptr;
        if (!answer) {
            stepFrame();
            if (view) view->refresh();
            balance.report();
            continue;
        }
        // The tap may take the prompt off the stack, yet its name is still read for the log
        // afterwards.
        prompt->retain();
        // A prompt can be on the stack before it can be used, so its button must exist and be
        // visible and the layer must report that it is showing.
        stepUntil(view, balance, [prompt, answer] {
            eng::Node* button = prompt->getElement(answer);
            return button && button->isVisible() && prompt->getShowing();
        });
        // The kill tests tell by this line which saves came after the collection.
        if (prompt->getScreenName() == SCREEN_DAILY_BONUS) eng::log("host: collects the daily bonus");
        tapItemOf(prompt->getElement(answer), view);
        const bool gone = stepUntil(view, balance, [prompt] { return !onStack(prompt); });
        eng::log("host: the %s was %s", prompt->getName().c_str(), gone ? "answered" : "answered but stayed");
        prompt->release();
        // A prompt that stayed would be found on top again in the next round, so the loop ends
        // here and leaves it uncounted.
        if (!gone) break;
        ++answered;
        // The loop's own increment makes this 1, so up to 479 more frames are stepped for the next
        // prompt.
        frame = 0;
    }
    return answered;
}

// True only when the result screen was on top, showed its way on and left the stack after the tap.
// Both kinds of result screen go the same way and differ in the button's name.
bool leavePostGame(ScreenView* view) {
    auto* screen = dynamic_cast<KXBaseLayer*>(topOverlay());
    const ScreenName name = screen ? screen->getScreenName() : SCREEN_NONE;
    if (name != SCREEN_CHALLENGE_POST_GAME && name != SCREEN_INFINITE_POST_GAME) {
        eng::log("host: no result screen is up");
        return false;
    }
    screen->retain();
    BalanceWatch balance(view);
    balance.report();
    const char* wayOn = name == SCREEN_CHALLENGE_POST_GAME
                            ? LayoutElements::challenge_mode_post_game_screen::BTN_NextScreen
                            : LayoutElements::infinite_mode_post_game_screen::MainMenu;
    const bool shown = stepUntil(view, balance, [screen, wayOn] {
        eng::Node* button = screen->getElement(wayOn);
        return button && button->isVisible() && screen->getShowing();
    });
    bool left = false;
    if (shown) {
        // The player reads the amounts, which fade in a while after the panels.
        for (int frame = 0; frame < kReadingFrames; ++frame) stepFrame();
        // The reading frames are stepped without the view, so this one refresh shows the amounts
        // as they stand before the tap.
        if (view) view->refresh();
        tapItemOf(screen->getElement(wayOn), view);
        left = stepUntil(view, balance, [screen] { return !onStack(screen); });
    }
    eng::log("host: the result screen %s", !shown ? "never showed its way on" : left ? "was left" : "did not leave");
    screen->release();
    return left;
}

// True needs both halves: the dollars arrived and the store closed again.
bool collectStoreVideo(ScreenView* view) {
    BalanceWatch balance(view);
    balance.report();
    // Prompts still to come are answered first, so that none lies over the store. This waits out
    // kArrivalFrames even when there are none.
    answerPrompts(view);
    if (view) view->note("the store's cash button");
    shell()->UIButtonPressedCallback(nullptr, SCREEN_DOLLAR_PURCHASE, NavigationData());
    // Looked for with no frame stepped since the call, so this counts on the router putting the
    // store on the stack at once.
    auto* store = dynamic_cast<KXDollarPurchaseScreen*>(topOverlay());
    if (!store || store->getScreenName() != SCREEN_DOLLAR_PURCHASE) {
        eng::log("host: the store did not open");
        return false;
    }
    store->retain();
    // The rows come in with the store's entry transitions.
    stepUntil(view, balance, [store] { return store->getTableView() && store->getTableView()->cellAtIndex(0); });
    for (int frame = 0; frame < 60; ++frame) stepFrame();
    if (view) view->refresh();
    // Asked for again after the extra frames instead of keeping the cell seen during the wait. The
    // first row is taken to be the video's.
    eng::TableViewCell* row = store->getTableView() ? store->getTableView()->cellAtIndex(0) : nullptr;
    // The buttons are found through the layer that is the row's first child; a missing row, an
    // empty one or another type gives null, and the video then counts as not collected.
    auto* cell = row && !row->getChildren().empty() ? dynamic_cast<KXBaseLayer*>(row->getChildren().front()) : nullptr;
    bool collected = false;
    if (cell) {
        CUserData* save = shell()->getUserDataControllerObject()->getUserData();
        // Must be read before the tap, as the payment is recognised by comparing with it.
        const unsigned before = save->getUserDollarAmount();
        tapItemOf(cell->getElement(LayoutElements::dollar_purchase_cell_view::BTN_Blank_Small), view);
        // A gain of 200 or more counts: from 1000 dollars, 1200 ends the wait and 1100 does not.
        collected = stepUntil(view, balance, [save, before] { return save->getUserDollarAmount() >= before + 200; });
        // The coins fly to the currency display.
        for (int frame = 0; frame < 90; ++frame) stepFrame();
        if (view) view->refresh();
    }
    bool closed = false;
    // Without the dollars the store is left open and false is returned, so the caller finds it
    // still on the stack.
    if (collected) {
        tapItemOf(store->getElement(KXBaseLayer::kBackButtonName), view);
        closed = stepUntil(view, balance, [store] { return !onStack(store); });
    }
    eng::log("host: the store's video was %s and the store %s", collected ? "collected" : "not collected",
             closed ? "closed" : "stayed open");
    // Comes after the last wait, whose condition still uses the pointer.
    store->release();
    return collected && closed;
}

}  // namespace host
