#pragma once
// Makes the target invisible.
#include "engine/ActionInstant.h"

namespace eng {

class Hide : public ActionInstant {
public:
    static Hide* create();

protected:
    void execute() override;

private:
    friend struct Construction;
    Hide() = default;
    bool init() { return true; }
};

}  // namespace eng
