#pragma once
// Puts every process-wide object of the game back as a new run finds it: the
// ones made on first use are destroyed (the next getInstance makes a fresh
// one), the ones kept for the whole run are cleared. A new singleton is one
// line of the table in GameSingletons.cpp.
namespace kxtest {

void resetGameSingletons();

}  // namespace kxtest
