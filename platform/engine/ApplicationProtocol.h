#pragma once
// The game's lifecycle delegate, called by the application object between frames.

namespace eng {

class ApplicationProtocol {
public:
    virtual ~ApplicationProtocol() = default;

    // Asked before the GL surface exists; the delegate hands its context attributes to the view.
    virtual void initGLContextAttrs() {}
    virtual bool applicationDidFinishLaunching() = 0;
    virtual void applicationDidEnterBackground() = 0;
    virtual void applicationWillEnterForeground() = 0;
    // Part of the delegate's interface; the engine reports the background instead on this platform.
    virtual void applicationWillResignActive() {}
    // The step length of the frame loop (forwards to the director).
    virtual void setAnimationInterval(double interval);
};

}  // namespace eng
