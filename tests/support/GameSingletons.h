#pragma once
// Puts every process-wide object of the game back as a new run finds it: the
// ones made on first use are destroyed (the next getInstance makes a fresh
// one), the ones kept for the whole run are cleared. A new singleton is one
// line of the table in GameSingletons.cpp.
namespace kxtest {

// Makes the objects the game keeps for the whole run (the match engine, the
// bridges to the Java side), so that a fixture can make them before it counts
// the live objects.
void makeLastingGameSingletons();
void resetGameSingletons();

}  // namespace kxtest
