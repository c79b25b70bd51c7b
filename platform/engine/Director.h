#pragma once
// The process-wide director: view, scenes and the frame loop.
//
// One frame step, with dt = the animation interval:
//   1. a pending scene replacement (the old scene exits, is cleaned up and
//      released; the new one enters and runs);
//   2. the main-thread work queue;
//   3. the scheduler pass;
//   4. the action pass;
//   5. the autorelease pool is drained.
// While the animation is stopped a step only drains the pool.
#include <cstdint>
#include <memory>

#include "engine/Types.h"

namespace eng {

class ActionHooks;
class EventDispatcher;
class GLView;
class Scene;
class Scheduler;
class TextureCache;

class Director {
public:
    static Director* getInstance();

    // Retained.
    void setOpenGLView(GLView* view);
    GLView* getOpenGLView() const { return _view; }

    // Both take effect at the start of the next step; until then the old
    // scene runs and its listeners hear events.
    void runWithScene(Scene* scene);
    void replaceScene(Scene* scene);
    Scene* getRunningScene() const { return _runningScene; }
    Scene* getNextScene() const { return _nextScene; }

    void stepFrame();
    void stepFrames(int count);
    // The steps covering t seconds: (t - 1e-6) / step rounded up. Returns the count.
    int stepSeconds(double seconds);

    // From the view; zero without one.
    Size getVisibleSize() const;
    Vec2 getVisibleOrigin() const;
    // The design resolution size (the frame size before one is set).
    Size getWinSize() const;

    Scheduler* getScheduler() const { return _scheduler.get(); }
    EventDispatcher* getEventDispatcher() const { return _dispatcher.get(); }
    TextureCache* getTextureCache() const { return _textureCache.get(); }
    // Installed by the action runner; not owned.
    void setActionHooks(ActionHooks* hooks) { _actionHooks = hooks; }
    ActionHooks* getActionHooks() const { return _actionHooks; }

    // The step length (1/60 s by default).
    void setAnimationInterval(double interval);
    double getAnimationInterval() const { return _animationInterval; }
    void startAnimation() { _animating = true; }
    void stopAnimation() { _animating = false; }
    bool isAnimating() const { return _animating; }

    // Stored and reported only; it changes no sizes.
    void setContentScaleFactor(float factor) { _contentScaleFactor = factor; }
    float getContentScaleFactor() const { return _contentScaleFactor; }
    void setDisplayStats(bool display) { _displayStats = display; }
    bool isDisplayStats() const { return _displayStats; }

    // Sets the flag the host program reads to leave its loop.
    void end() { _ended = true; }
    bool hasEnded() const { return _ended; }

    // Steps taken while animating, and their total time.
    uint64_t getTotalFrames() const { return _totalFrames; }
    double getTotalTime() const { return _totalTime; }

    // Tears everything down: scenes exit and are released, timers, listeners,
    // actions, observers, queued work, cached pictures and sprite frames are
    // dropped, the view goes, the application object and settings return to
    // their defaults, counters are zeroed and the pool is drained.

    // Empties the engine's caches (pictures, sprite frames, timeline
    // descriptions, skeletons and read documents): the one call for a memory warning.
    void purgeCachedData();

    void resetForTests();

private:
    Director();
    void applyPendingScene();
    // One frame's work; stepFrame tells the frame observer around it.
    void step();

    std::unique_ptr<Scheduler> _scheduler;
    std::unique_ptr<EventDispatcher> _dispatcher;
    std::unique_ptr<TextureCache> _textureCache;
    ActionHooks* _actionHooks = nullptr;
    GLView* _view = nullptr;
    Scene* _runningScene = nullptr;
    Scene* _nextScene = nullptr;
    double _animationInterval = 1.0 / 60.0;
    bool _animating = true;
    float _contentScaleFactor = 1.0f;
    bool _displayStats = false;
    bool _ended = false;
    uint64_t _totalFrames = 0;
    double _totalTime = 0.0;
};

}  // namespace eng
