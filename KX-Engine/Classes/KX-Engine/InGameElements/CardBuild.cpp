/*
 * Works through a queue of steps, staying on one until it returns true, and empties the queue
 * after the last.
 */
#include "KX-Engine/Classes/KX-Engine/InGameElements/CardBuild.h"

#include "Classes/Screens/KXBaseLayer.h"
#include "engine/String.h"

void CardBuild::addLayout(KXBaseLayer* card, const char* layoutName, bool overFrames, size_t elementsAStep) {
    add([card, layoutName, overFrames] {
        card->beginPopulating(eng::String::create(layoutName), overFrames);
        return true;
    });
    add([card, elementsAStep] { return card->populateSome(elementsAStep); });
}

bool CardBuild::runNext() {
    if (isDone()) return true;
    // A step that returns false leaves next alone, so the following call runs it again.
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
