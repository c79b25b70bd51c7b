/*
 * Holds the current plug-in and its listener for the whole process, with a built-in plug-in that
 * ignores requests when none is installed.
 */
#include "engine/FacebookPlugin.h"

#include "engine/Log.h"

namespace eng {

namespace {
FacebookPlugin* g_installed = nullptr;
// Not owned, and shared by all plug-ins: installing another one keeps the listener.
FacebookListener* g_listener = nullptr;

FacebookPlugin& builtIn() {
    // Created at first use and never deleted, so it outlasts static destruction.
    static FacebookPlugin* plugin = new FacebookPlugin();
    return *plugin;
}
}  // namespace

FacebookPlugin::~FacebookPlugin() {
    // Only the installed plug-in clears the pointer; getInstance then falls back to the built-in
    // one.
    if (g_installed == this) g_installed = nullptr;
}

FacebookPlugin* FacebookPlugin::getInstance() { return g_installed ? g_installed : &builtIn(); }

void FacebookPlugin::install(FacebookPlugin* plugin) { g_installed = plugin; }

void FacebookPlugin::setListener(FacebookListener* listener) { g_listener = listener; }

void FacebookPlugin::removeListener() { g_listener = nullptr; }

FacebookListener* FacebookPlugin::getListener() const { return g_listener; }

void FacebookPlugin::listenerDestroyed(FacebookListener* listener) {
    // Compared first, so destroying a former listener leaves its successor in place.
    if (g_listener == listener) g_listener = nullptr;
}

bool FacebookPlugin::isLoggedIn() const { return false; }

void FacebookPlugin::login() { log("Facebook plug-in: not available, login ignored"); }

void FacebookPlugin::logout() {}

void FacebookPlugin::api(const std::string& path, GraphMethod, const std::map<std::string, std::string>&,
                         const std::string& tag) {
    log("Facebook plug-in: not available, request %s (%s) ignored", path.c_str(), tag.c_str());
}

const char* FacebookPlugin::methodName(GraphMethod method) {
    switch (method) {
        case GraphMethod::Get:
            return "GET";
        case GraphMethod::Post:
            return "POST";
        case GraphMethod::Delete:
            return "DELETE";
    }
    return "GET";
}

}  // namespace eng
