#pragma once
// The stand-in for the app's Java side: it answers the library's static calls
// from a registry that tests and the host program set, records every call and
// what it asked the activity to do, fires natives back on a thread of its own
// (scripted reactions, or on a test's request), hosts the Facebook plug-in,
// and drives the application lifecycle between frames as the activity would.
#include <mutex>
#include <string>
#include <vector>

#include "engine/internal/JniJavaSide.h"
#include "host-app/CallLog.h"
#include "host-app/FacebookStandIn.h"
#include "host-app/JavaThread.h"
#include "host-app/NativeInvocation.h"
#include "host-app/RemoteConfigTable.h"
#include "host-app/ScriptedReactions.h"
#include "host-app/SideEffects.h"
#include "host-app/StaticMethodRegistry.h"

namespace hostapp {

class HostApp : public eng::JniJavaSide {
public:
    static HostApp* getInstance();

    // Becomes the bridge's Java side and the installed Facebook plug-in.
    void install();
    void uninstall();
    // Waits for the Java thread, then: registry defaults, no records, no
    // scripts, empty remote configuration, a fresh Facebook plug-in.
    void resetForTests();

    StaticMethodRegistry& registry() { return _registry; }
    CallLog& calls() { return _calls; }
    ScriptedReactions& reactions() { return _reactions; }
    SideEffects& effects() { return _effects; }
    RemoteConfigTable& remoteConfig() { return _remoteConfig; }
    FacebookStandIn& facebook() { return _facebook; }
    JavaThread& javaThread() { return _javaThread; }

    // Queues a native on the Java thread.
    void fireNative(const NativeInvocation& native);
    bool waitForJavaThread(int timeoutMs = 2000) { return _javaThread.waitUntilIdle(timeoutMs); }

    // Natives the activity fires once the app has launched.
    void setLaunchNatives(std::vector<NativeInvocation> natives);
    // A cooperative Java side: ads and videos ready, videos watched, sign-ins
    // and posts that succeed, leaderboards that load.
    void installFriendlyScript();

    // The activity's lifecycle, called between frames. Launch gives the
    // application's answer, and then fires the launch natives.
    bool launch();
    void enterBackground();
    void enterForeground();

    // eng::JniJavaSide
    bool hasStaticMethod(const std::string& className, const std::string& name, const std::string& signature) override;
    eng::JniData callStaticMethod(const eng::JniMethod& method, const std::vector<eng::JniData>& arguments,
                                  bool fromMainThread) override;

private:
    HostApp();

    StaticMethodRegistry _registry;
    CallLog _calls;
    ScriptedReactions _reactions;
    SideEffects _effects;
    RemoteConfigTable _remoteConfig;
    FacebookStandIn _facebook;
    JavaThread _javaThread;
    std::mutex _launchMutex;
    std::vector<NativeInvocation> _launchNatives;
};

}  // namespace hostapp
