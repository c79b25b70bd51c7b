#pragma once
// Plays a started match frame by frame, as a player would: it taps the
// pager's go button as soon as it can be pressed, skips a regain offer (or
// takes it by its video button, when asked to), goes
// on past a high-score celebration, and spins and stops the target wheel by
// its buttons (a set target may then replace the one drawn). The bowler's
// run-up releases each ball and the result banners play on the scene's
// animator; each delivery gets either a result fed straight to the scene, a
// tap on the hit side at a chosen frame of the flight, or nothing. Deliveries
// past the end of the list are left alone; a chooser, when set, answers
// each delivery in the list's place.
#include <cstdint>
#include <functional>
#include <string>
#include <vector>

#include "KX-Engine/Classes/KX-Engine/Screens/GamePlayEnums.h"

namespace eng {
class EventListenerCustom;
}

class GamePlay;
class PaginationMenu;

namespace autoplay {

// The end record's numbers, copied when "endMatchNotification" arrives.
struct EndNumbers {
    uint32_t score = 0, wickets = 0, balls = 0, sixes = 0, fours = 0, boundaries = 0, threes = 0, twos = 0, singles = 0,
             dots = 0, consecutiveSixes = 0, consecutiveBoundaries = 0, perfectOvers = 0;
    int levelType = -1;
    size_t batsmen = 0;
    size_t slogEntries = 0;
};

// What the standard HUD shows; empty texts when the level has another HUD or none.
struct HudReading {
    std::string score, overs, rateCaption, rateValue;
    std::vector<std::string> currentOver;
    bool present = false;
};
HudReading readHud();

class MatchDriver {
public:
    // How a delivery is answered: a result code fed to the scene, a tap this
    // many frames before the sweet spot, or no tap at all.
    struct Delivery {
        enum class Kind { Result, Tap, Leave };
        Kind kind;
        int value;
    };
    static Delivery result(int code) { return {Delivery::Kind::Result, code}; }
    static Delivery tapEarly(int frames) { return {Delivery::Kind::Tap, frames}; }
    static Delivery leave() { return {Delivery::Kind::Leave, 0}; }

    explicit MatchDriver(std::vector<Delivery> deliveries);
    ~MatchDriver();
    MatchDriver(const MatchDriver&) = delete;
    MatchDriver& operator=(const MatchDriver&) = delete;

    // Steps frames until the end event arrives; false when it did not within the limit.
    bool playToEnd(int maxFrames = 200000);
    // Steps frames until this many more deliveries have closed or the match
    // has ended; false when neither happened within the limit.
    bool playDeliveries(int count, int maxFrames = 200000);

    // Answers each delivery by its number (0 first) in the list's place.
    void setDeliveryChooser(std::function<Delivery(int)> chooser) { _chooser = std::move(chooser); }
    // Takes a regain offer by watching its video instead of skipping it,
    // where the offer shows the video button.
    void setRegainByVideo(bool byVideo) { _regainByVideo = byVideo; }

    // The running match layer, or null.
    static GamePlay* scene();

    int endEvents() const { return _endEvents; }
    const EndNumbers& end() const { return _end; }
    // Pager kinds in the order they closed.
    const std::vector<PaginationMenuType>& pagersClosed() const { return _pagersClosed; }
    int deliveriesPlayed() const { return _next; }
    // Banner kinds in the order they played to their end.
    const std::vector<int>& bannersPlayed() const { return _bannersPlayed; }
    // The target world domination plays to once its wheel has stopped; 0 (the
    // default) keeps the value the wheel drew.
    void setWheelTarget(unsigned target) { _wheelTarget = target; }
    // Called before each of the driver's looks at the scene (tests may look at it too):
    // at least once a frame, and again after each action it takes.
    void onFrame(std::function<void(GamePlay*)> observer) { _observer = std::move(observer); }
    // Called once a frame, just before the director steps it.
    void onStep(std::function<void()> observer) { _stepObserver = std::move(observer); }
    // Called as each delivery closes ("ballCompletedEvent"), with the HUD as it then reads.
    void onBallCompleted(std::function<void(const HudReading&)> observer) { _ballObserver = std::move(observer); }
    // The HUD's reading at the last closed delivery.
    const HudReading& lastHudReading() const { return _lastHud; }

private:
    enum class Phase { AwaitRunUp, AwaitLive, AwaitBooking };

    // The frame loop of both plays: until the end event, or until `until` holds.
    bool play(int maxFrames, const std::function<bool()>& until);
    Delivery deliveryFor(int index) const;

    // One action of an absent part, or false when the scene needs a frame.
    bool act(GamePlay* gamePlay);
    void feed(GamePlay* gamePlay, const Delivery& delivery);
    // Taps the regain offer's skip button (or, when the regain is free, takes it).
    bool answerRegainOffer(GamePlay* gamePlay);
    // Presses the continue button of the high-score celebration, once it shows.
    bool closeCelebration(GamePlay* gamePlay);
    // Taps the pager's go button; false while it cannot be pressed or the tap did not close it.
    bool pressGo(PaginationMenu* pager);
    // The pager on screen is kept (retained) until it has gone, to note its kind.
    void watchPager(PaginationMenu* pager);
    void noteClosedPager();

    std::vector<Delivery> _deliveries;
    int _next = 0;
    Phase _phase = Phase::AwaitRunUp;
    int _tapFrame = -1;
    bool _sawLive = false;  // this delivery's ball has been bowled
    int _endEvents = 0;
    EndNumbers _end;
    std::vector<PaginationMenuType> _pagersClosed;
    PaginationMenu* _shownPager = nullptr;
    std::vector<int> _bannersPlayed;
    eng::EventListenerCustom* _endListener = nullptr;
    eng::EventListenerCustom* _ballListener = nullptr;
    eng::EventListenerCustom* _bannerListener = nullptr;
    std::function<void(const HudReading&)> _ballObserver;
    HudReading _lastHud;
    std::function<void(GamePlay*)> _observer;
    std::function<void()> _stepObserver;
    unsigned _wheelTarget = 0;
    std::function<Delivery(int)> _chooser;
    bool _regainByVideo = false;
};

}  // namespace autoplay
