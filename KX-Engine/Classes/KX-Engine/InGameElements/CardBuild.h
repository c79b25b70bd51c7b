#pragma once
// The build of a pager's card as a list of steps, so that the pager can
// spread an over change over frames: each step runs in a call of its own,
// and one that says it is not done (a layout's elements, a few a call) is
// called again. A card built whole runs them all at once: the two builds
// make the same card.
#include <cstddef>
#include <functional>
#include <vector>

class KXBaseLayer;

class CardBuild {
public:
    // True when the step is done; false to be called again.
    using Step = std::function<bool()>;

    void add(Step step) { steps.push_back(std::move(step)); }
    // The card's layout entry: read in a step (`overFrames`: into the card's
    // own list, for a build over frames), then built `elementsAStep` at a time.
    void addLayout(KXBaseLayer* card, const char* layoutName, bool overFrames, size_t elementsAStep);
    // Runs the next step; true once every step is done.
    bool runNext();
    void runAll();
    bool isDone() const { return next >= steps.size(); }

private:
    std::vector<Step> steps;
    size_t next = 0;
};

// A card the pager can build in steps.
class CardInSteps {
public:
    virtual ~CardInSteps() = default;
    // One step of the card's build; true once the card is whole.
    virtual bool buildNextStep() = 0;
};
