#pragma once
// The Facebook plug-in: one listener slot, the logged-in state, login and
// logout, and Graph API requests answered through the listener's onAPI with
// the request's tag. The host app installs the working plug-in; until then a
// built-in one answers "not logged in" and sends nothing.
#include <map>
#include <string>

namespace eng {

class FacebookListener;

enum class GraphMethod { Get, Post, Delete };

class FacebookPlugin {
public:
    virtual ~FacebookPlugin();

    // The installed plug-in, or the built-in one.
    static FacebookPlugin* getInstance();
    // Not owned; null goes back to the built-in plug-in.
    static void install(FacebookPlugin* plugin);

    // The one listener slot, shared by whichever plug-in is installed.
    void setListener(FacebookListener* listener);
    void removeListener();
    FacebookListener* getListener() const;
    // Clears the slot when it holds this listener.
    static void listenerDestroyed(FacebookListener* listener);

    virtual bool isLoggedIn() const;
    virtual void login();
    virtual void logout();
    virtual void api(const std::string& path, GraphMethod method, const std::map<std::string, std::string>& params,
                     const std::string& tag);

    static const char* methodName(GraphMethod method);
};

}  // namespace eng
