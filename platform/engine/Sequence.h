#pragma once
// Runs its actions one after another. Its duration is the sum of theirs.
// An action is reached when the time passes the end of the one before it,
// so a call after a move runs in the pass in which the move ends. Stopping
// the sequence stops the running part; later parts never start.
#include <vector>

#include "engine/ActionInterval.h"

namespace eng {

class Sequence : public ActionInterval {
public:
    // Retains the actions; null (with a log line) when empty or holding a null.
    static Sequence* create(const std::vector<FiniteTimeAction*>& actions);
    template <typename... More>
    static Sequence* create(FiniteTimeAction* first, More*... more) {
        return create(std::vector<FiniteTimeAction*>{first, more...});
    }
    ~Sequence() override;

    void startWithTarget(Node* target) override;
    void update(float fraction) override;
    void stop() override;

private:
    friend struct Construction;
    Sequence() = default;
    bool initWithActions(const std::vector<FiniteTimeAction*>& actions);

    std::vector<FiniteTimeAction*> _actions;
    std::vector<double> _starts;
    size_t _current = 0;
    bool _currentStarted = false;
};

}  // namespace eng
