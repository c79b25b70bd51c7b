#pragma once
// Local notifications scheduled and cancelled by the app's activity. A
// missing activity method leaves nothing scheduled or cancelled, silently.
// Main thread only.
#include <string>

class LocalNotification {
public:
    static void show(const std::string& message, long delaySeconds, const std::string& tag, const std::string& sound);
    static void cancel(const std::string& tag);
    // There is no badge count on this platform.
    static void resetAppBadgeCount() {}
};
