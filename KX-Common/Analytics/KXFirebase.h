#pragma once
// Custom events, crash reports and remote-configuration texts, each through a
// static method of the app's activity class. Main thread only.
#include <string>

#include "engine/Ref.h"

namespace eng {
class String;
}

namespace KX {

class firebase : public eng::Ref {
public:
    static firebase* getInstance();
    ~firebase() override;

    void logCustomEvent(const std::string& name, const std::string& value);
    void logCustomCrash(const std::string& text);
    // A new autoreleased string with the Java side's text; empty when the
    // method is missing.
    eng::String* fetchRemoteConfigObject(const std::string& key);

    // The Java side does this work itself; these only say so.
    void initializeFirebaseAnalytics();
    void initializeFirebaseRemoteConfigWithData();
    void initFirebaseRemoteConfig();
    void fetchRemoteConfigObject();
    void connectToFcm();

private:
    firebase() = default;
};

}  // namespace KX
