#pragma once
// What the host program does with the game: the Java side's stand-in, the
// resource search paths and the game data, loaded in the shell's order.
#include <string>

namespace host {

struct Options {
    std::string resources;
    std::string writable;
    std::string level = "1";  // the challenge to play; "" plays none
    int tapEarly = 0;         // frames before the sweet spot at which the player taps
    bool offline = false;     // what the stand-in answers for the internet check
};

// Installs the stand-in (with its friendly script) and the natives, sets the
// search paths and the writable path.
void startPlatform(const Options& options);
// Runs the start-up game-data update, then builds the data managers in the
// shell's order and reports what they hold.
bool loadGameData();
// Plays one challenge as logic, tapping at the chosen frame of every delivery,
// and reports every ball and the end record; false when it could not be played.
bool playChallenge(const Options& options);
// Writes the save and releases what the session made.
void finish();

}  // namespace host
