#pragma once
// Runs its actions side by side; its duration is the longest of theirs.
// Each part ends when its own duration has passed.
#include <vector>

#include "engine/ActionInterval.h"

namespace eng {

class Spawn : public ActionInterval {
public:
    // Retains the actions; null (with a log line) when empty or holding a null.
    static Spawn* create(const std::vector<FiniteTimeAction*>& actions);
    template <typename... More>
    static Spawn* create(FiniteTimeAction* first, More*... more) {
        return create(std::vector<FiniteTimeAction*>{first, more...});
    }
    ~Spawn() override;

    void startWithTarget(Node* target) override;
    void update(float fraction) override;
    void stop() override;

private:
    friend struct Construction;
    Spawn() = default;
    bool initWithActions(const std::vector<FiniteTimeAction*>& actions);

    enum class State { Waiting, Running, Ended };
    std::vector<FiniteTimeAction*> _actions;
    std::vector<State> _states;
};

}  // namespace eng
