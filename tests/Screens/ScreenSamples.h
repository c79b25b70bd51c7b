#pragma once
// The arguments the screen tests make each screen with when a test gives
// none: the smallest record the screen accepts, or none for the screens that
// take nothing beyond the shell's callbacks.
#include "Classes/Screens/ScreenName.h"

namespace kxtest {

ScreenArguments sampleScreenArguments(ScreenName screen);
// Lets go of the objects the samples keep (levels, batsmen, attribute tables);
// the next sample makes them again.
void releaseScreenSamples();

}  // namespace kxtest
