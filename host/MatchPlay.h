#pragma once
// The match as the host plays and prints it: the narratives before it read
// and tapped away, every ball and what the HUD shows after it, and the end
// record; and the running match played by a script's "play".
#include <string>

namespace autoplay {
class MatchDriver;
struct EndNumbers;
}  // namespace autoplay

namespace host {

class ScreenView;

// Prints every ball the driver closes and what the HUD then shows; the view,
// when there is one, prints the screen as it changes.
void reportBallByBall(autoplay::MatchDriver& driver, ScreenView* view = nullptr);
// Prints the end record.
void reportMatchEnd(const autoplay::EndNumbers& end);

// How a script's player plays the running match.
struct PlayChoices {
    int tapEarly = 0;            // frames before each delivery's sweet spot
    int missFrom = 0;            // from this delivery (1 first) he misses until a wicket falls; 0 never
    bool regainByVideo = false;  // a regain offer is taken by its video, not skipped
    long deliveries = 0;         // he stops after this many deliveries; 0 plays to the end
};

// Plays the match that is starting or running by taps, as a player would,
// after tapping away the narratives before it; prints the screen as it
// changes, every ball and the end record. A player who plays on taps more
// loosely after two dozen balls, so levels that good taps never end do end.
// False when no match came or it did not end (or stop) within the limits.
bool playRunningMatch(const PlayChoices& choices, ScreenView* view);

}  // namespace host
