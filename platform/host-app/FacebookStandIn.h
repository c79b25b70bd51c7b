#pragma once
// The Facebook plug-in of the host app. Requests are recorded and answered
// with scripted texts; every answer reaches the listener on the main thread
// at a later frame, never inside the request.
#include <map>
#include <string>
#include <vector>

#include "engine/FacebookPlugin.h"

namespace hostapp {

struct GraphRequestRecord {
    std::string path;
    std::string method;
    std::map<std::string, std::string> params;
    std::string tag;
};

// The Facebook user the stand-in signs in as.
struct FacebookProfile {
    std::string id;
    std::string firstName;
    std::string lastName;
    std::string email;  // none when empty
    std::vector<std::string> friendIds;
};

class FacebookStandIn : public eng::FacebookPlugin {
public:
    bool isLoggedIn() const override { return _loggedIn; }
    void login() override;
    void logout() override;
    void api(const std::string& path, eng::GraphMethod method, const std::map<std::string, std::string>& params,
             const std::string& tag) override;

    // How the next logins end (by default they fail with "login not scripted").
    void scriptLogin(bool succeeds, const std::string& error = "");
    // The answer to every request of a path; other paths get an error object.
    void scriptGraphAnswer(const std::string& path, const std::string& response);
    void setLoggedIn(bool loggedIn) { _loggedIn = loggedIn; }
    // The user of the scripted credentials: the answer to "/me" and what the
    // Java side hands over after its own Facebook login or friends fetch.
    void scriptProfile(const FacebookProfile& profile);
    // The Graph answer of the scripted profile ("id", "first_name",
    // "last_name", "email" when there is one, "friends"/"data"); "" when none.
    std::string profileAnswer() const;

    const std::vector<GraphRequestRecord>& requests() const { return _requests; }
    int loginRequests() const { return _loginRequests; }
    int logoutRequests() const { return _logoutRequests; }

    void reset();

private:
    bool _loggedIn = false;
    bool _loginSucceeds = false;
    std::string _loginError = "login not scripted";
    std::map<std::string, std::string> _answers;
    bool _hasProfile = false;
    FacebookProfile _profile;
    std::vector<GraphRequestRecord> _requests;
    int _loginRequests = 0;
    int _logoutRequests = 0;
};

}  // namespace hostapp
