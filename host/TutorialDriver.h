#pragma once
// Plays the first-launch tutorial frame by frame, as a player would: once a
// narrative card, the pre-game popup or a hit panel has been on the screen
// for a moment, it taps the card's button, the popup's play button, or the
// hit button the ball waits for. It stops when the tutorial scene has gone.
#include <functional>
#include <string>
#include <vector>

namespace eng {
class EventListenerCustom;
class Node;
}  // namespace eng

class TutorialScreen;

namespace autoplay {

class TutorialDriver {
public:
    TutorialDriver();
    ~TutorialDriver();
    TutorialDriver(const TutorialDriver&) = delete;
    TutorialDriver& operator=(const TutorialDriver&) = delete;

    // The running tutorial scene, or null.
    static TutorialScreen* running();

    // Steps frames and taps until the tutorial scene has left the stage; false
    // when it had not within the limit (or no tutorial was running).
    bool playToEnd(int maxFrames = 30000);

    // Told of every tap, as a line of the player's transcript.
    void onTap(std::function<void(const std::string&)> observer) { _tapObserver = std::move(observer); }
    // Called after every frame stepped.
    void onFrame(std::function<void()> observer) { _frameObserver = std::move(observer); }

    // The texts of the cards in the order they were tapped away.
    const std::vector<std::string>& cardTexts() const { return _cardTexts; }
    // The panels' pictures in the order their balls were hit.
    const std::vector<std::string>& panels() const { return _panels; }
    int popupsTapped() const { return _popupsTapped; }
    int ballsCompleted() const { return _ballsCompleted; }

private:
    // One tap, or false when nothing can be tapped yet.
    bool act(TutorialScreen* tutorial);
    // Whether the node has been watched for long enough to be read.
    bool seenLongEnough(eng::Node* node);
    void tap(eng::Node* node, const std::string& line);

    eng::Node* _watched = nullptr;
    int _watchedFrames = 0;
    std::vector<std::string> _cardTexts;
    std::vector<std::string> _panels;
    int _popupsTapped = 0;
    int _ballsCompleted = 0;
    eng::EventListenerCustom* _ballListener = nullptr;
    std::function<void(const std::string&)> _tapObserver;
    std::function<void()> _frameObserver;
};

}  // namespace autoplay
