#pragma once
// The player's way through the screens after a match: the result screen's
// reveal, its way on (next, or main menu after the endless partnership)
// with the payout and the interstitial, and a visit to the currency store
// whose free video is watched and collected, after any prompt the arrival
// offers is answered. The screen and the balance
// (in the save model and in the save file on disk) are printed on the way.
namespace host {

class ScreenView;

// Waits for the result screen on top to show its way on, taps it and steps
// until the screen has gone; false when there is none or it never leaves.
bool leavePostGame(ScreenView* view);
// Answers the prompts the menu offers on arrival, as a player would: the
// daily bonus collected, a permission explanation read on, the partnership
// splash and the ratings prompt skipped; each answer waits for the next one
// the chain may offer. Returns how many were answered.
int answerPrompts(ScreenView* view);
// Answers the prompts on arrival, then opens the currency store as its cash button does, taps the free-video row,
// lets the video play and the coins land, and closes the store; false when
// any step does not happen.
bool collectStoreVideo(ScreenView* view);

}  // namespace host
