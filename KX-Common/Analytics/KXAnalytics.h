#pragma once
// The analytics-session channel to the app's Java side: it starts the session
// once and sends named events, with or without parameters. Main thread only.
#include <string>

#include "engine/Ref.h"

namespace eng {
class Dictionary;
}

namespace KX {

class Analytics : public eng::Ref {
public:
    // The first call makes the channel and starts the session; the name is
    // not passed on. Later calls give the same channel and start nothing.
    static Analytics* getInstanceWithPropertyFile(const std::string& propertyFile);
    // Null (with an assertion line) until getInstanceWithPropertyFile has run.
    static Analytics* getInstance();

    ~Analytics() override;

    // Parameters go to the Java side as indented JSON; the timed flag has no effect.
    void logEvent(const std::string& name, eng::Dictionary* parameters, bool timed);

    // Forgets the channel (tests).
    static void resetForTests();

private:
    Analytics() = default;
};

}  // namespace KX
