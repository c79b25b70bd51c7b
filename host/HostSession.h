#pragma once
// What the host program does with the game: the Java side's stand-in, then
// the launch through the game's application delegate, as the activity would.
#include <string>

namespace host {

class ScreenView;

struct Options {
    std::string resources;
    std::string writable;
    std::string level;             // the challenge to play; "" plays none
    bool returningPlayer = false;  // the install has played the tutorial: the launch goes to the shell
    bool allLevels = false;        // one challenge of each level type, then the endless partnership
    int tapEarly = 0;              // frames before the sweet spot at which the player taps
    bool offline = false;          // what the stand-in answers for the internet check
    std::string accountService;    // base URL of the account service; "" for the deployment settings
    bool olderScenes = false;      // open the older main scene, the door to the account scenes
};

// Installs the stand-in (with its friendly script) and the natives, sets the
// resource root and the writable path, keeps the credential store in its own
// owner-only file there and applies the account-service URL; false when that
// URL is not acceptable.
bool startPlatform(const Options& options);
// Launches the game on a view of this frame size and steps frames through the
// splash until the start sequence has run and the game-data update is over;
// reports the view and what the data managers hold.
bool launchGame(float frameWidth, float frameHeight);
// The frame (the director's count after its step) that ran the start
// sequence; 0 before the launch has run it.
unsigned long long startSequenceFrame();
// Whether the first launch's tutorial runs or is about to (a fresh install).
bool isTutorialRunning();
// Plays the running tutorial to its end by taps as a player would, printing
// each card and ball and, on the view, what the screen shows; false when it
// did not end.
bool playTutorial(ScreenView* view);
// Plays one challenge as logic, tapping at the chosen frame of every delivery,
// and reports every ball and the end record; false when it could not be played.
bool playChallenge(const Options& options);
// Plays the first packaged challenge of each level type (a locked one is
// opened for the run, not in the save), then the endless partnership, each
// to its end; false when any of them did not end.
bool playEveryLevelType(const Options& options);
// A quick way back to the menu after a match for the benchmarks, where a
// player would go through the result screen: its screen goes off the overlay
// stack and a shell scene takes the finished match scene's place.
void returnToShell();
// Signs in to the account service by the device id, as the game does after
// the tutorial, and waits (bounded) for the answer; reports the account. A
// player who is signed in already keeps his account, as in the game.
bool signInByDevice();
// Replaces the running scene with the older main scene in its loading state,
// remembered by the shell, whose menu the shell then shows; false when it
// cannot be made.
bool openOlderMainScene();
// Nothing is left that the game would still do by itself: no scene to
// replace, no work queued for the main thread, no request in flight, no
// native on its way from the Java side, no timer (a fade ends its own) and no
// action that ends. Per-frame updates and animations that repeat forever do
// not count.
bool gameHasSettled();
// How many rounds of a tenth of a second the host gives the HTTP client to
// answer: at least its connect and read time-outs together, and never less
// than the game's own read time-out, with a margin.
int answerWaitRounds();
// Waits (bounded) until the Java side's stand-in has run everything queued
// for its thread and every request in flight has been answered, so that what
// the next frame sees never depends on how fast another thread ran.
void waitForThreads();
// Waits for the writer thread, then prints the saves it put on disk
// (waitForThreads does both first).
void settleWrites();
// One frame of the host: the waits above, then the frame. Every frame the
// host steps goes through it, so a script with --seed and --clock plays the
// same way every time.
void stepFrame();
// Writes the save and lets the application delegate go.
void finish();

}  // namespace host
