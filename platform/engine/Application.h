#pragma once
// The process's application object: holds the lifecycle delegate and the
// target platform, and relays launch, background and foreground to the
// delegate when the host program or a test calls them between frames.
#include "engine/ApplicationProtocol.h"

namespace eng {

enum class Platform { Android, IPhone, IPad, Linux };

class Application {
public:
    static Application* getInstance();

    // Not owned.
    void setDelegate(ApplicationProtocol* delegate) { _delegate = delegate; }
    ApplicationProtocol* getDelegate() const { return _delegate; }

    Platform getTargetPlatform() const { return _platform; }
    void setTargetPlatform(Platform platform) { _platform = platform; }

    // GL context attributes, then the launch callback; false (with a log line) without a delegate.
    bool launch();
    void enterBackground();
    void enterForeground();

    // No delegate, Android.
    void resetForTests();

private:
    Application() = default;
    ApplicationProtocol* _delegate = nullptr;
    Platform _platform = Platform::Android;
};

}  // namespace eng
