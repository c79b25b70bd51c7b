/*
 * Plays the Facebook plug-in from scripted values. A login or Graph request is noted, its outcome
 * is taken from the script at once, and the report to the listener is queued with runOnMainThread.
 * The queued report carries its own copy of the outcome, so scripting something else afterwards
 * changes later requests only. A scripted profile is turned into Graph JSON and stored as the
 * answer to "/me".
 */
#include "host-app/FacebookStandIn.h"

#include <cstdio>

#include "engine/FacebookListener.h"
#include "engine/MainThreadQueue.h"
#include "engine/RecordLimit.h"

namespace hostapp {

namespace {

// A JSON string of the text: quotes, backslashes and control bytes escaped.
std::string quoted(const std::string& text) {
    std::string out = "\"";
    // Read as unsigned char, so UTF-8 bytes from 0x80 up do not turn negative and pass for control
    // bytes; they are copied unchanged.
    for (unsigned char c : text) {
        if (c == '"' || c == '\\') {
            out += '\\';
            out += static_cast<char>(c);
        } else if (c < 0x20) {
            char escaped[8];
            std::snprintf(escaped, sizeof escaped, "\\u%04x", c);
            out += escaped;
        } else {
            out += static_cast<char>(c);
        }
    }
    return out + "\"";
}

}  // namespace

void FacebookStandIn::login() {
    ++_loginRequests;
    const bool succeeds = _loginSucceeds;
    const std::string error = succeeds ? "" : _loginError;
    // The outcome is decided now but reported at the next frame, to whichever
    // listener holds the slot then.
    eng::runOnMainThread([this, succeeds, error] {
        // The state changes with the report, so isLoggedIn keeps its old value until then. A
        // failed login does not end an earlier one.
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

void FacebookStandIn::scriptProfile(const FacebookProfile& profile) {
    _profile = profile;
    _hasProfile = true;
    // The text is built now; a later scriptGraphAnswer for "/me" replaces it, while profileAnswer
    // still gives the profile.
    scriptGraphAnswer("/me", profileAnswer());
}

std::string FacebookStandIn::profileAnswer() const {
    if (!_hasProfile) return "";
    std::string answer = "{\"id\":" + quoted(_profile.id) + ",\"first_name\":" + quoted(_profile.firstName) +
                         ",\"last_name\":" + quoted(_profile.lastName);
    if (!_profile.email.empty()) answer += ",\"email\":" + quoted(_profile.email);
    answer += ",\"friends\":{\"data\":[";
    // The comma goes before each entry but the first: ids 5 and 6 give {"id":"5"},{"id":"6"}, and
    // no friends leave an empty array.
    for (size_t i = 0; i < _profile.friendIds.size(); ++i)
        answer += (i ? ",{\"id\":" : "{\"id\":") + quoted(_profile.friendIds[i]) + "}";
    return answer + "]}}";
}

void FacebookStandIn::reset() {
    _loggedIn = false;
    _loginSucceeds = false;
    _loginError = "login not scripted";
    _answers.clear();
    _hasProfile = false;
    _profile = FacebookProfile();
    _requests.clear();
    _loginRequests = 0;
    _logoutRequests = 0;
}

}  // namespace hostapp
