/*
 * Plays a started match from outside by reading the scene's state and answering with taps or a fed
 * result. The loop in play() looks up the scene, lets act() do one thing at a time, and steps the
 * director once act() has nothing more to do in the frame. act() clears whatever covers the match
 * first, then moves the current delivery through its phases: run-up, live ball, booking. _next
 * counts booked deliveries and also picks the answer for the coming one. The listeners set up by
 * the constructor gather results on the side, and the end event they count is what stops the loop.
 */
#include "host/MatchDriver.h"

#include <string>

#include "Classes/GameDataUtility/BallData.h"
#include "Classes/Screens/KXLayoutManager.h"
#include "Classes/Screens/Leaderboard/KXHighestScoreScreen.h"
#include "KX-Common/DataModels/MatchEndData.h"
#include "KX-Common/DataModels/MatchStartData.h"
#include "KX-Engine/Classes/KX-Engine/EngineEntities/Ball.h"
#include "KX-Engine/Classes/KX-Engine/GameState/Singletons/Match.h"
#include "KX-Engine/Classes/KX-Engine/GameState/Singletons/TManager.h"
#include "KX-Engine/Classes/KX-Engine/InGameElements/KXHUDStandard.h"
#include "KX-Engine/Classes/KX-Engine/InGameElements/KXRegainWicketPopup.h"
#include "KX-Engine/Classes/KX-Engine/InGameElements/PaginationMenu.h"
#include "KX-Engine/Classes/KX-Engine/Screens/GamePlayScene.h"
#include "KX-Engine/Classes/KX-Engine/Screens/WDSpinWheelLayer.h"
#include "engine/DataTree.h"
#include "engine/Director.h"
#include "engine/EventDispatcher.h"
#include "engine/Label.h"
#include "engine/MenuItemSprite.h"
#include "engine/MenuItemToggle.h"
#include "engine/Scene.h"
#include "engine/internal/InputInjector.h"

namespace autoplay {

namespace {

// The menu item of a screen's layout button, or null when it is not there or not shown.
eng::Node* shownLayoutButton(KXBaseLayer* screen, const char* name) {
    eng::Node* holder = screen->getElement(name);
    eng::Node* item = holder ? holder->getChildByName(KXLayoutManager::kMenuItemName) : nullptr;
    // Visibility is read from the holder, not from the item inside it.
    return item && holder->isVisible() ? item : nullptr;
}

// A finger lands on the centre of the node and lifts.
bool tap(eng::Node* item) { return eng::InputInjector::getInstance()->tap(eng::InputInjector::worldCentreOf(item)); }

}  // namespace

// The three callbacks capture this, so the destructor has to take them off the dispatcher. An end
// event sent before the driver exists is not counted.
MatchDriver::MatchDriver(std::vector<Delivery> deliveries) : _deliveries(std::move(deliveries)) {
    _endListener = eng::Director::getInstance()->getEventDispatcher()->addCustomEventListener(
        "endMatchNotification", [this](eng::EventCustom* event) {
            // Counted before the record is checked, so an end event without data still stops the
            // loop and leaves _end as it was.
            ++_endEvents;
            auto* record = static_cast<MatchEndData*>(event->getUserData());
            if (!record) return;
            _end.score = record->getMatchScore();
            _end.wickets = record->getWicketsFallen();
            _end.balls = record->getBallsPlayed();
            _end.sixes = record->getSixesHit();
            _end.fours = record->getFoursHit();
            _end.boundaries = record->getBoundariesHit();
            _end.threes = record->getThreesTaken();
            _end.twos = record->getDoublesTaken();
            _end.singles = record->getSinglesTaken();
            _end.dots = record->getDotBalls();
            _end.consecutiveSixes = record->getConsecutiveSixesHit();
            _end.consecutiveBoundaries = record->getConsecutiveBoundariesHit();
            _end.perfectOvers = record->getPerfectOversCount();
            _end.levelType = record->getLevelType();
            _end.batsmen = record->getBatsmenList() ? record->getBatsmenList()->count() : 0;
            _end.slogEntries = record->getBallByBallSlogData() ? record->getBallByBallSlogData()->count() : 0;
        });
    // This reference keeps the pointer valid for the destructor whatever the dispatcher does with
    // its own; release() there pairs with it.
    eng::safeRetain(_endListener);
    _ballListener = eng::Director::getInstance()->getEventDispatcher()->addCustomEventListener(
        "ballCompletedEvent", [this](eng::EventCustom*) {
            // Read before the observer is called, so that lastHudReading() and the observer give
            // the same texts.
            _lastHud = readHud();
            if (_ballObserver) _ballObserver(_lastHud);
        });
    eng::safeRetain(_ballListener);
    // Heard before the scene, which may start the next banner in the same event.
    _bannerListener = eng::Director::getInstance()->getEventDispatcher()->addCustomEventListener(
        "HUDSPineAnimatorCompletedAnimationEvent", [this](eng::EventCustom* event) {
            if (const auto* kind = static_cast<const int*>(event->getUserData())) _bannersPlayed.push_back(*kind);
        });
    eng::safeRetain(_bannerListener);
}

HudReading readHud() {
    HudReading reading;
    auto* hud = dynamic_cast<KXHUDStandard*>(TManager::getInstance()->getHud());
    // No HUD and a HUD of another type end alike: present stays false and currentOver stays empty.
    if (!hud) return reading;
    auto text = [](eng::Label* label) { return label ? label->getString() : std::string(); };
    reading.present = true;
    reading.score = text(hud->getScoreLabel());
    reading.overs = text(hud->getOversLabel());
    reading.rateCaption = text(hud->getRateCaptionLabel());
    reading.rateValue = text(hud->getRateValueLabel());
    // Balls are numbered from 1, so ball 1 lands at index 0. A present HUD gives six entries, with
    // "" for a missing label.
    for (int ball = 1; ball <= 6; ++ball) reading.currentOver.push_back(text(hud->getBallLabel(ball)));
    return reading;
}

MatchDriver::~MatchDriver() {
    // A pager still on screen at this point is let go without being added to _pagersClosed.
    eng::safeRelease(_shownPager);
    for (eng::EventListenerCustom* listener : {_endListener, _ballListener, _bannerListener}) {
        if (!listener) continue;
        eng::Director::getInstance()->getEventDispatcher()->removeEventListener(listener);
        listener->release();
    }
}

GamePlay* MatchDriver::scene() {
    // Looked up by name in whatever scene is running, so the result is null while another scene
    // runs.
    eng::Scene* running = eng::Director::getInstance()->getRunningScene();
    return running ? dynamic_cast<GamePlay*>(running->getChildByName("gamePlay")) : nullptr;
}

bool MatchDriver::playToEnd(int maxFrames) { return play(maxFrames, nullptr); }

bool MatchDriver::playDeliveries(int count, int maxFrames) {
    // The target is absolute: with 3 deliveries booked and a count of 2 it is 5. play() answers
    // false when it stops at the target, which is why the count is compared again afterwards.
    const int target = _next + count;
    // Stopped once the last one is booked, before the next run-up is noted.
    return play(maxFrames, [this, target] { return _next >= target && _phase == Phase::AwaitRunUp; }) ||
           _next >= target;
}

MatchDriver::Delivery MatchDriver::deliveryFor(int index) const {
    // A chooser wins even when the list has entries. Without one, an index past the end of the
    // list is left alone.
    if (_chooser) return _chooser(index);
    return index < static_cast<int>(_deliveries.size()) ? _deliveries[static_cast<size_t>(index)] : leave();
}

// True means the end event came. False covers both the frame limit and a stop asked for by until,
// and the caller has to tell them apart.
bool MatchDriver::play(int maxFrames, const std::function<bool()>& until) {
    int frames = 0;
    int actionsThisFrame = 0;
    while (_endEvents == 0 && frames < maxFrames) {
        if (until && until()) {
            // The observers hear of the last delivery closed before the stop.
            if (_observer) _observer(scene());
            return false;
        }
        // Fetched again on every pass, because an action or a frame may have changed the running
        // scene.
        GamePlay* gamePlay = scene();
        if (_observer) _observer(gamePlay);
        // Several actions may share a frame, such as booking one ball and noting the next run-up.
        // Only a step raises the frame count, so the cap of 8 makes sure that actions which keep
        // reporting success cannot hold the loop forever.
        if (gamePlay && actionsThisFrame < 8 && act(gamePlay)) {
            ++actionsThisFrame;
            continue;
        }
        if (_stepObserver) _stepObserver();
        eng::Director::getInstance()->stepFrame();
        actionsThisFrame = 0;
        ++frames;
    }
    return _endEvents > 0;
}

// The reference is needed because getParent() and getType() are still read after the scene has
// dropped the pager. When another pager takes its place, the old one is noted if it has left its
// parent, and released either way.
void MatchDriver::watchPager(PaginationMenu* pager) {
    if (pager == _shownPager) return;
    noteClosedPager();
    eng::safeRelease(_shownPager);
    _shownPager = pager;
    eng::safeRetain(_shownPager);
}

// Having no parent is the sign that a pager has closed. Clearing the pointer afterwards keeps it
// from being noted twice.
void MatchDriver::noteClosedPager() {
    // Pressed, or closed by itself at the end of a countdown.
    if (!_shownPager || _shownPager->getParent()) return;
    _pagersClosed.push_back(_shownPager->getType());
    eng::safeRelease(_shownPager);
    _shownPager = nullptr;
}

bool MatchDriver::pressGo(PaginationMenu* pager) {
    watchPager(pager);
    eng::MenuItemSprite* go = pager->getGoButton();
    // Hidden or counting down (last man standing): the pager closes by itself or shows it later.
    if (!go || !go->isVisible() || !go->isEnabled()) return false;
    tap(go);
    noteClosedPager();
    // The pointer is null only if the tap detached the pager at once. Otherwise false lets a frame
    // pass, and the next look tries again.
    return _shownPager == nullptr;
}

bool MatchDriver::answerRegainOffer(GamePlay* gamePlay) {
    auto* popup = dynamic_cast<KXBaseLayer*>(gamePlay->getChildByTag(GamePlay::kRegainPopupTag));
    // The flag may be up while no popup is found under the tag; false then lets a frame pass.
    if (!popup) return false;
    // The player skips the offer, or watches its video; a free regain has
    // neither button and is taken.
    const char* choice = _regainByVideo ? KXRegainWicketPopup::kVideoName : KXRegainWicketPopup::kSkipName;
    // The first button shown wins. When the video is wanted but has no button, the skip button is
    // next, and the free one comes last. Without the video, skip is simply tried twice.
    for (const char* name : {choice, KXRegainWicketPopup::kSkipName, KXRegainWicketPopup::kFreeName})
        if (eng::Node* item = shownLayoutButton(popup, name)) return tap(item);
    return false;
}

bool MatchDriver::closeCelebration(GamePlay* gamePlay) {
    for (eng::Node* child : gamePlay->getChildren()) {
        auto* celebration = dynamic_cast<KXHighestScoreScreen*>(child);
        if (!celebration) continue;
        eng::Node* item = shownLayoutButton(celebration, KXHighestScoreScreen::kContinueName);
        // Returns straight after the tap, so the loop never goes on over a child list that the tap
        // may have changed.
        return item && tap(item);
    }
    return false;
}

void MatchDriver::feed(GamePlay* gamePlay, const Delivery& delivery) {
    // The ball stands still: the fed result is the delivery's outcome.
    if (gamePlay->ball) gamePlay->ball->stopAllAnimations();
    // The result has to be in place before the event goes out, since the event is what makes the
    // scene take it up. The event's data points to a local variable that is gone once this method
    // returns.
    gamePlay->ballResult = delivery.value;
    float secondsBeforeBooking = 0.5f;
    eng::Director::getInstance()->getEventDispatcher()->dispatchCustomEvent("ballReachedBat", &secondsBeforeBooking);
}

// True asks play() for another look within the same frame, false asks for a step. Overlays are
// handled before the phases, so a delivery keeps its phase while something covers the match.
bool MatchDriver::act(GamePlay* gamePlay) {
    noteClosedPager();
    if (gamePlay->isSpinWheelShowing) {
        auto* wheel = dynamic_cast<WDSpinWheelLayer*>(gamePlay->getChildByName(WDSpinWheelLayer::kLayerName));
        if (!wheel || !wheel->getToggle() || !wheel->getNextButton()) {
            // Without a wheel that can be tapped, the event is sent directly and no spin takes
            // place.
            eng::Director::getInstance()->getEventDispatcher()->dispatchCustomEvent("target_set_forWD");
            return true;
        }
        // Spin, stop, and go on with the target the wheel drew (or the one asked for).
        tap(wheel->getToggle());
        tap(wheel->getToggle());
        MatchStartData* start = Match::getInstance()->getMatchStartData();
        // Set after the tap that stops the wheel and before the one that goes on, so it replaces
        // the drawn value in time. 0 leaves the draw alone.
        if (start && _wheelTarget != 0) start->setLevelTarget(static_cast<int32_t>(_wheelTarget));
        tap(wheel->getNextButton());
        return true;
    }
    if (gamePlay->isRegainPopupShown) return answerRegainOffer(gamePlay);
    // A new high score of the endless partnership is celebrated until the player goes on.
    if (gamePlay->gamePlayState == STATE_HIGH_SCORE_POPUP) return closeCelebration(gamePlay);
    if (PaginationMenu* pager = gamePlay->paginationMenu) return pressGo(pager);
    switch (_phase) {
        case Phase::AwaitRunUp:
            // The run-up's own event releases the ball; a driver that takes
            // over a match in flight may come when the ball is already live.
            if (gamePlay->gamePlayState != STATE_RUN_UP &&
                (gamePlay->gamePlayState != STATE_BALL_LIVE || gamePlay->isBowlCompleted))
                return false;
            // A live ball that is already completed belongs to the previous delivery and was
            // turned away above. From here the tap frame and the live flag start afresh for this
            // one.
            _phase = Phase::AwaitLive;
            _tapFrame = -1;
            _sawLive = false;
            return true;
        case Phase::AwaitLive: {
            // isBowlCompleted may still be set from the previous ball. It counts as the end of
            // this one only after this ball has been seen live.
            if (gamePlay->gamePlayState == STATE_BALL_LIVE) _sawLive = true;
            if (_sawLive && gamePlay->isBowlCompleted) {
                // The ball went by before the chosen tap frame came: it was left alone.
                _phase = Phase::AwaitBooking;
                return true;
            }
            if (gamePlay->gamePlayState != STATE_BALL_LIVE) return false;
            // Asked again on each look while the ball is in flight, so a chooser can be called
            // many times with the same index before the tap falls due.
            const Delivery delivery = deliveryFor(_next);
            if (delivery.kind == Delivery::Kind::Result) {
                feed(gamePlay, delivery);
                _phase = Phase::AwaitBooking;
                return true;
            }
            if (delivery.kind == Delivery::Kind::Leave) {
                _phase = Phase::AwaitBooking;
                return true;
            }
            BallData* row = gamePlay->ball ? gamePlay->ball->getBallData() : nullptr;
            if (!row) return false;
            // Worked out once per delivery, -1 meaning not yet. A sweet spot of 40 with a value of
            // 3 gives frame 37.
            if (_tapFrame < 0) _tapFrame = static_cast<int>(row->getSweetSpot()) - delivery.value;
            // Not an exact match: a driver that first looks after the tap frame still taps, only
            // later.
            if (gamePlay->ball->getDeliveryFrame() < _tapFrame) return false;
            // The ball's row names the side as if the layer were not mirrored. A negative x scale
            // swaps the sides, so a left hit on a mirrored layer is tapped with the right button.
            const bool rowLeftHits = row->getShotOnLeftButton() == "hit";
            const bool mirrored = gamePlay->gameLayer && gamePlay->gameLayer->getScaleX() < 0.0f;
            // The finger lands on the button the player sees on that side.
            eng::Node* button = rowLeftHits != mirrored ? static_cast<eng::Node*>(gamePlay->leftTapButton)
                                                        : static_cast<eng::Node*>(gamePlay->rightTapButton);
            if (!button) return false;
            tap(button);
            _phase = Phase::AwaitBooking;
            return true;
        }
        case Phase::AwaitBooking:
            if (!gamePlay->isBowlCompleted) return false;
            // The one place where the count moves, so fed, tapped and untouched balls all count
            // once, when the scene has completed them.
            ++_next;
            _phase = Phase::AwaitRunUp;
            return true;
    }
    return false;
}

}  // namespace autoplay
