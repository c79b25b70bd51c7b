#include "host-app/FacebookStandIn.h"

#include "engine/FacebookListener.h"
#include "engine/MainThreadQueue.h"
#include "engine/RecordLimit.h"

namespace hostapp {

void FacebookStandIn::login() {
    ++_loginRequests;
    const bool succeeds = _loginSucceeds;
    const std::string error = succeeds ? "" : _loginError;
    // The outcome is decided now but reported at the next frame, to whichever
    // listener holds the slot then.
    eng::runOnMainThread([this, succeeds, error] {
        if (succeeds) _loggedIn = true;
        if (eng::FacebookListener* listener = getListener()) listener->onLogin(succeeds, error);
    });
}

void FacebookStandIn::logout() {
    ++_logoutRequests;
    _loggedIn = false;
}

void FacebookStandIn::api(const std::string& path, eng::GraphMethod method,
                          const std::map<std::string, std::string>& params, const std::string& tag) {
    eng::appendRecord(_requests, GraphRequestRecord{path, methodName(method), params, tag});
    auto it = _answers.find(path);
    const std::string response =
        it != _answers.end() ? it->second : "{\"error\":{\"message\":\"no answer for " + path + "\"}}";
    eng::runOnMainThread([this, tag, response] {
        if (eng::FacebookListener* listener = getListener()) listener->onAPI(tag, response);
    });
}

void FacebookStandIn::scriptLogin(bool succeeds, const std::string& error) {
    _loginSucceeds = succeeds;
    _loginError = error;
}

void FacebookStandIn::scriptGraphAnswer(const std::string& path, const std::string& response) {
    _answers[path] = response;
}

void FacebookStandIn::reset() {
    _loggedIn = false;
    _loginSucceeds = false;
    _loginError = "login not scripted";
    _answers.clear();
    _requests.clear();
    _loginRequests = 0;
    _logoutRequests = 0;
}

}  // namespace hostapp
