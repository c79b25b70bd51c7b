/*
 * Runs the frame loop and hands over from one scene to the next. A requested scene is retained and
 * parked in _nextScene; the next animating step swaps it in before queued work, timers and actions
 * run, so they find the new scene in place. Scenes and the view are held by manual retain and
 * release. The autorelease pool is drained after those passes, once their temporary objects are
 * done with.
 */
#include "engine/Director.h"

#include <cmath>
#include "engine/FileWriter.h"

#include "engine/ActionHooks.h"
#include "engine/Application.h"
#include "engine/Clock.h"
#include "engine/DocumentCache.h"
#include "engine/EventDispatcher.h"
#include "engine/FileWriter.h"
#include "engine/GLView.h"
#include "engine/Log.h"
#include "engine/MainThreadQueue.h"
#include "engine/NotificationCenter.h"
#include "engine/Ref.h"
#include "engine/Scene.h"
#include "engine/Scheduler.h"
#include "engine/SkeletonDataCache.h"
#include "engine/SpriteFrameCache.h"
#include "engine/TextureCache.h"
#include "engine/TimelineAssetCache.h"
#include "engine/UserDefault.h"
#include "engine/internal/FrameObserver.h"
#include "engine/internal/InputInjector.h"

namespace eng {

Director* Director::getInstance() {
    // Never destroyed: nodes released late in the process still reach it.
    static Director* instance = new Director();
    return instance;
}

Director::Director()
    : _scheduler(new Scheduler()), _dispatcher(new EventDispatcher()), _textureCache(new TextureCache()) {}

void Director::setOpenGLView(GLView* view) {
    if (view == _view) return;
    // Retained before the old view is released, so the new one cannot go down with it. Null leaves
    // the director without a view.
    safeRetain(view);
    GLView* old = _view;
    _view = view;
    if (old) old->release();
}

void Director::runWithScene(Scene* scene) {
    ENG_ASSERT(!_runningScene, "Director::runWithScene: a scene is running already; it is replaced");
    replaceScene(scene);
}

void Director::replaceScene(Scene* scene) {
    if (!scene) {
        ENG_ASSERT(false, "Director::replaceScene: the scene is null");
        return;
    }
    // Asking again for the pending scene takes no second reference. A different scene takes its
    // place, and the dropped one is released without being swapped in.
    if (scene == _nextScene) return;
    scene->retain();
    Scene* dropped = _nextScene;
    _nextScene = scene;
    if (dropped) dropped->release();
}

void Director::applyPendingScene() {
    if (!_nextScene) return;
    Scene* next = _nextScene;
    // Cleared before any scene callback runs, so a replaceScene call from onExit or onEnter stays
    // queued for the next step.
    _nextScene = nullptr;
    // The running scene was asked for again: it has its own reference, so the request's extra one
    // is given back and it neither exits nor enters.
    if (next == _runningScene) {
        next->release();
        return;
    }
    Scene* old = _runningScene;
    if (old) {
        old->onExit();
        old->cleanup();
    }
    // The reference taken by replaceScene passes over here without another retain. During onExit
    // the old scene still counts as running; by onEnter the new one does.
    _runningScene = next;
    if (old) old->release();
    next->onEnter();
}

void Director::stepFrame() {
    notifyFrameMoment(FrameMoment::StepBegins);
    step();
    notifyFrameMoment(FrameMoment::StepEnds);
}

void Director::step() {
    if (!_animating) {
        AutoreleasePool::drain();
        UserDefault::writeUnwrittenSets();
        return;
    }
    const float dt = static_cast<float>(_animationInterval);
    ++_totalFrames;
    _totalTime += _animationInterval;
    applyPendingScene();
    FileWriter::getInstance()->frameStarts();
    MainThreadQueue::getInstance()->runPending();
    _scheduler->update(dt);
    if (_actionHooks) _actionHooks->stepActions(dt);
    AutoreleasePool::drain();
    clock::onFrameStep(_animationInterval);
    // The frame's settings, all in one write.
    UserDefault::writeUnwrittenSets();
}

void Director::stepFrames(int count) {
    for (int i = 0; i < count; ++i) stepFrame();
}

// With a 1/60 s step, 0.05 s gives ceil(2.99994) = 3 steps and 0.051 s gives 4; zero or negative
// time gives none.
int Director::stepSeconds(double seconds) {
    // The tolerance is the timers' one, in seconds.
    const double steps = std::ceil((seconds - 1e-6) / _animationInterval);
    const int count = steps > 0.0 ? static_cast<int>(steps) : 0;
    stepFrames(count);
    return count;
}

Size Director::getVisibleSize() const { return _view ? _view->getVisibleSize() : Size::ZERO; }

Vec2 Director::getVisibleOrigin() const { return _view ? _view->getVisibleOrigin() : Vec2::ZERO; }

Size Director::getWinSize() const { return _view ? _view->getDesignResolutionSize() : Size::ZERO; }

void Director::setAnimationInterval(double interval) {
    // Written as a negation so that NaN is refused too; stepSeconds divides by this value.
    if (!(interval > 0.0)) {
        log("Director: animation interval %g refused", interval);
        return;
    }
    _animationInterval = interval;
}

void Director::purgeCachedData() {
    // What is still shown keeps its own reference; only the caches let go.
    SpriteFrameCache::getInstance()->removeAllSpriteFrames();
    _textureCache->removeAllTextures();
    TimelineAssetCache::getInstance()->purge();
    SkeletonDataCache::getInstance()->purge();
    DocumentCache::getInstance()->purge();
}

void Director::resetForTests() {
    AutoreleasePool::drainAll();
    if (_nextScene) {
        Scene* pending = _nextScene;
        _nextScene = nullptr;
        pending->release();
    }
    // The scene leaves while timers, listeners and actions are still registered, so its exit code
    // can unregister its own; the drain below then lets go of what it autoreleased.
    if (_runningScene) {
        Scene* running = _runningScene;
        running->onExit();
        running->cleanup();
        _runningScene = nullptr;
        running->release();
    }
    AutoreleasePool::drainAll();
    MainThreadQueue::getInstance()->clear();
    InputInjector::getInstance()->resetForTests();
    if (_actionHooks) _actionHooks->removeAllActions();
    _scheduler->unscheduleAll();
    _dispatcher->removeAllEventListeners();
    NotificationCenter::getInstance()->removeAllObservers();
    purgeCachedData();
    setOpenGLView(nullptr);
    GLView::resetDefaultsForTests();
    Application::getInstance()->resetForTests();
    _animationInterval = 1.0 / 60.0;
    _animating = true;
    _contentScaleFactor = 1.0f;
    _displayStats = false;
    _ended = false;
    _totalFrames = 0;
    _totalTime = 0.0;
    AutoreleasePool::drainAll();
}

}  // namespace eng
