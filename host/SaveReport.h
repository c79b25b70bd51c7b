#pragma once
// What the host prints of the player's save: a line each time the save file
// put on disk holds another balance or booking, the standing at a chapter of
// a script, and the summary at its end.
#include <string>

namespace host {

// The balance and the booked levels (id, stars, plays, best) of a save
// file's text, as one line; "" when the text does not read as a save.
std::string saveFileDigest(const std::string& text);

// The batsmen's attributes and the endless partnership's standing of a team
// file's text, as one line; "" when the text does not read as JSON.
std::string teamFileDigest(const std::string& text);

// From now on, each save file put in place whose digest differs from the
// last one is noted as "host: save file: <digest>", and each team file so as
// "host: team file: <digest>", as soon as it is on disk.
void watchSaveFile();
// Prints the lines of the saves put on disk since the last call; the host
// calls it on the main thread once the writer thread is done, so a run
// killed at any moment has on disk the last one printed or one of those
// printed together just after it.
void printWrittenFiles();
// "host: save file at the start: ..." and "host: team file at the start: ...":
// what a restart finds on disk ("none" when nothing reads).
void printFilesAtTheStart();
// The process kills itself (SIGKILL) as soon as the game's count-th file
// write is on disk and reported: a kill test's moment, exact to the write.
void killAfterWrites(unsigned long count);
// "host: the run ended after N file writes, before its kill": a run that the
// kill never reached tells how many writes it made.
void reportWritesBeforeTheKill();
void stopWatchingSaveFile();

// "host: chapter NAME: balance N dollars, S stars, U challenges unlocked" and
// "host: chapter NAME: D dollars owed, the daily bonus last collected at T":
// the save model's standing at a chapter of a script, with what it still owes
// and the collection the settings hold.
void printChapter(const std::string& name);
// The balance, the stars and the unlocked count of the save model, then the
// save file's digest and the batsmen's attributes.
void printSummary();

}  // namespace host
