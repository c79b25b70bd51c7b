/*
 * Plays the tutorial as a player would, by looking at what it shows and tapping the button that
 * answers it. playToEnd loops until the tutorial is no longer the running scene or its budget is
 * spent; each turn either lets act tap something or steps the game one frame. act waits until the
 * same card, popup or panel has been watched for kLookFrames stepped frames. Meanwhile a listener
 * logs the score after each completed ball.
 */
#include "host/TutorialDriver.h"

#include "Classes/Screens/Challenge/KXChallengePreGameScreen.h"
#include "Classes/Screens/KXLayoutManager.h"
#include "Classes/Screens/Tutorial/KXTutorialNarrativeScreen.h"
#include "Classes/Screens/Tutorial/TutorialScreen.h"
#include "KX-Engine/Classes/KX-Engine/GameState/Singletons/Match.h"
#include "KX-Engine/Classes/KX-Engine/Screens/GamePlayScene.h"
#include "engine/Director.h"
#include "engine/EventDispatcher.h"
#include "engine/EventListenerCustom.h"
#include "engine/Label.h"
#include "engine/Log.h"
#include "engine/MenuItemSprite.h"
#include "engine/Sprite.h"
#include "engine/internal/InputInjector.h"

namespace autoplay {

namespace {

// Half a second: what a player takes to read a card or see a panel.
constexpr int kLookFrames = 30;
// The pre-game popup's play button.
constexpr const char* kPlayButton = KXChallengePreGameScreen::kPlayName;

// Null stands for a node that is no KXBaseLayer, a missing element or an element without its item;
// act takes it as nothing to press yet and waits.
eng::Node* layoutItem(eng::Node* screen, const char* name) {
    auto* layer = dynamic_cast<KXBaseLayer*>(screen);
    eng::Node* holder = layer ? layer->getElement(name) : nullptr;
    return holder ? holder->getChildByName(KXLayoutManager::kMenuItemName) : nullptr;
}

bool endsWith(const std::string& text, const std::string& tail) {
    // The size check must come first: with a longer tail the unsigned subtraction would wrap
    // around.
    return text.size() >= tail.size() && text.compare(text.size() - tail.size(), tail.size(), tail) == 0;
}

}  // namespace

TutorialDriver::TutorialDriver() {
    _ballListener = eng::Director::getInstance()->getEventDispatcher()->addCustomEventListener(
        "ballCompletedEvent", [this](eng::EventCustom*) {
            ++_ballsCompleted;
            Match* match = Match::getInstance();
            eng::log("host: tutorial ball %d: %u/%u after %u balls", _ballsCompleted, match->getMatchScore(),
                     match->getWicketsFallen(), match->getBallsPlayed());
        });
    // The extra reference keeps the pointer valid until the destructor, which has to remove the
    // listener because its callback captures this.
    eng::safeRetain(_ballListener);
}

TutorialDriver::~TutorialDriver() {
    if (_ballListener) eng::Director::getInstance()->getEventDispatcher()->removeEventListener(_ballListener);
    eng::safeRelease(_ballListener);
}

TutorialScreen* TutorialDriver::running() {
    return dynamic_cast<TutorialScreen*>(eng::Director::getInstance()->getRunningScene());
}

// A node not watched before starts again at 0, and playToEnd adds one per stepped frame, so the
// first true comes after 30 steps with the same node.
bool TutorialDriver::seenLongEnough(eng::Node* node) {
    if (node != _watched) {
        _watched = node;
        _watchedFrames = 0;
    }
    return _watchedFrames >= kLookFrames;
}

void TutorialDriver::tap(eng::Node* node, const std::string& line) {
    if (_tapObserver) _tapObserver(line);
    eng::InputInjector::getInstance()->tap(eng::InputInjector::worldCentreOf(node));
    // Forgetting the node makes whatever shows next earn its full look, even if it is the same
    // node or a new one at the same address.
    _watched = nullptr;
}

// A card comes before the popup and the popup before the panel; one that is present but not ready
// ends the turn instead of letting the next be tried.
bool TutorialDriver::act(TutorialScreen* tutorial) {
    if (auto* card = dynamic_cast<KXTutorialNarrativeScreen*>(tutorial->getChildByTag(TutorialScreen::kCardTag))) {
        eng::Node* item = layoutItem(card, KXNarrativeCard::kButtonName);
        if (!item || !seenLongEnough(card)) return false;
        eng::Label* text = card->getBodyLabel();
        _cardTexts.push_back(text ? text->getString() : std::string());
        eng::log("host: tutorial card %d: \"%s\"", static_cast<int>(_cardTexts.size()), _cardTexts.back().c_str());
        tap(item, std::string("press ") + KXNarrativeCard::kButtonName);
        return true;
    }
    if (eng::Node* popup = tutorial->getChildByTag(TutorialScreen::kPreGamePopupTag)) {
        eng::Node* item = layoutItem(popup, kPlayButton);
        if (!item || !seenLongEnough(popup)) return false;
        ++_popupsTapped;
        eng::log("host: the tutorial's pre-game popup shows; the player plays");
        tap(item, std::string("press ") + kPlayButton);
        return true;
    }
    auto* panel = dynamic_cast<eng::Sprite*>(tutorial->getChildByTag(TutorialScreen::kHitPanelTag));
    GamePlay* scene = tutorial->getMatchLayer();
    if (!panel || !scene || !seenLongEnough(panel)) return false;
    // The player taps the button the panel points at.
    const std::string picture = panel->getTexturePath();
    // Any picture that does not end in the right panel's name counts as left.
    const bool right = endsWith(picture, TutorialScreen::kRightPanelPicture);
    eng::MenuItemSprite* button = right ? scene->rightTapButton : scene->leftTapButton;
    // While the button is disabled the panel stays watched, so the tap follows as soon as it is
    // enabled.
    if (!button || !button->isEnabled()) return false;
    _panels.push_back(picture);
    eng::log("host: tutorial ball %d stops; the panel points at the %s button", static_cast<int>(_panels.size()),
             right ? "right" : "left");
    tap(button, "press " + button->getName());
    return true;
}

bool TutorialDriver::playToEnd(int maxFrames) {
    if (!running()) return false;
    eng::Director* director = eng::Director::getInstance();
    // maxFrames limits turns, not frames: a turn that taps steps no frame, yet it counts and calls
    // the frame observer.
    for (int frame = 0; frame < maxFrames; ++frame) {
        TutorialScreen* tutorial = running();
        if (!tutorial) return true;
        if (!act(tutorial)) {
            director->stepFrame();
            ++_watchedFrames;
        }
        if (_frameObserver) _frameObserver();
    }
    // Catches a tutorial that ended in the very last turn.
    return !running();
}

}  // namespace autoplay
