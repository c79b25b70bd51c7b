#pragma once
// The application delegate: the one object through which the engine starts
// the game and reports background and foreground. The launch prepares the
// display, the resource search paths and the analytics session and runs the
// loading scene; when its splash ends the loading scene calls startTQSequence,
// which counts the launch, brings up the shell controller with all game data
// and shows the first-play tutorial or the menu shell.
#include <string>
#include <vector>

#include "engine/ApplicationProtocol.h"
#include "engine/Ref.h"

namespace eng {
class EventCustom;
class EventListenerCustom;
}  // namespace eng

class AppLifecycle : public eng::ApplicationProtocol, public eng::Ref {
public:
    AppLifecycle() = default;
    ~AppLifecycle() override;

    bool applicationDidFinishLaunching() override;
    void applicationDidEnterBackground() override;
    void applicationWillEnterForeground() override;
    void applicationWillResignActive() override;
    void initGLContextAttrs() override;

    // Search paths, content scale factor and design resolution.
    void setResourceDirectoryPaths();
    // The second half of start-up, called by the loading scene once.
    void startTQSequence();
    // Whether the start sequence has run: the game is up.
    bool hasStarted() const { return started; }

    // The 40 search paths, in the order they are installed.
    static std::vector<std::string> resourceSearchPaths();

    // Members nothing registers or calls: a loader over the running scene while
    // a sync runs, taken away shortly after the sync completes.
    void addLoaderScreen();
    void removeLoaderScreen(float dt);
    void syncUserDataCompletedEventListener(eng::EventCustom* event);

private:
    void setupAnaylticsEventData();
    void dispatchSplashLaunchAnalyticsEvent();

    eng::EventListenerCustom* syncUserDataCompletedListener = nullptr;
    bool started = false;
};
