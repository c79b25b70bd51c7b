#pragma once
// Makes the target visible.
#include "engine/ActionInstant.h"

namespace eng {

class Show : public ActionInstant {
public:
    static Show* create();

protected:
    void execute() override;

private:
    friend struct Construction;
    Show() = default;
    bool init() { return true; }
};

}  // namespace eng
