#pragma once
// A small observer list by name. Observers are (target, name) pairs; targets
// are not retained. Posting is synchronous and safe against observers that
// add or remove observers while it runs.
#include <functional>
#include <memory>
#include <string>
#include <vector>

namespace eng {

class Ref;

class NotificationCenter {
public:
    using Callback = std::function<void(Ref*)>;

    static NotificationCenter* getInstance();

    // A second (target, name) pair is ignored.
    void addObserver(const void* target, const std::string& name, const Callback& callback);
    void removeObserver(const void* target, const std::string& name);
    void removeAllObservers(const void* target);
    void removeAllObservers();
    // Every observer of the name, in the order they were added.
    void postNotification(const std::string& name, Ref* object = nullptr);
    size_t observerCount(const std::string& name) const;

private:
    NotificationCenter() = default;
    struct Observer {
        const void* target;
        std::string name;
        Callback callback;
        bool removed = false;
    };
    std::vector<std::shared_ptr<Observer>> _observers;
};

}  // namespace eng
