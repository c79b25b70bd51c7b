#include "KX-Engine/Classes/KX-Engine/InGameElements/CardBuild.h"

bool CardBuild::runNext() {
    if (isDone()) return true;
    if (steps[next]()) ++next;
    if (!isDone()) return false;
    // What the steps captured goes with them.
    steps.clear();
    next = 0;
    return true;
}

void CardBuild::runAll() {
    while (!runNext()) {}
}
