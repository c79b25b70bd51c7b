#include "engine/Application.h"

#include "engine/Director.h"
#include "engine/FileWriter.h"
#include "engine/Log.h"
#include "engine/UserDefault.h"

namespace eng {

void ApplicationProtocol::setAnimationInterval(double interval) {
    Director::getInstance()->setAnimationInterval(interval);
}

Application* Application::getInstance() {
    static Application* instance = new Application();
    return instance;
}

bool Application::launch() {
    if (!_delegate) {
        log("Application: launch without a lifecycle delegate");
        return false;
    }
    _delegate->initGLContextAttrs();
    return _delegate->applicationDidFinishLaunching();
}

void Application::enterBackground() {
    if (_delegate) _delegate->applicationDidEnterBackground();
    // The app may be killed at any moment from now on: what was asked for is
    // on disk before the call returns.
    UserDefault::writeUnwrittenSets();
    FileWriter::getInstance()->flush();
}

void Application::enterForeground() {
    if (_delegate) _delegate->applicationWillEnterForeground();
}

void Application::resetForTests() {
    _delegate = nullptr;
    _platform = Platform::Android;
}

}  // namespace eng
