#pragma once
// Every static method the Java side offers, keyed by (class, method,
// signature), with the answer it gives. Tests change answers, remove a method
// so that its look-up fails, restore it, or install a handler.
//
// An answer comes from, in order: the test's handler, the answer a test set,
// the method's built-in handler (remote configuration), its default.
// Methods can be named by name alone: no name is used on two classes.
#include <functional>
#include <map>
#include <mutex>
#include <string>
#include <vector>

#include "engine/JniData.h"
#include "host-app/MethodKey.h"

namespace hostapp {

using StaticHandler = std::function<eng::JniData(const std::vector<eng::JniData>& arguments)>;

class StaticMethodRegistry {
public:
    StaticMethodRegistry();

    // Back to the full table with its defaults; handlers and removals undone.
    void resetToDefaults();
    // A method beyond the table (tests); its result type comes from the signature.
    bool add(const MethodKey& key, const eng::JniData& defaultAnswer);

    bool isPresent(const MethodKey& key) const;
    bool knows(const std::string& method) const;
    // The answer for a call of a present method.
    eng::JniData answer(const MethodKey& key, const std::vector<eng::JniData>& arguments) const;
    std::vector<MethodKey> keys() const;

    // Each is false (and changes nothing) when the method is unknown or the
    // value does not fit its result type.
    bool setBoolean(const std::string& method, bool value);
    bool setInt(const std::string& method, int32_t value);
    bool setText(const std::string& method, const std::string& value);
    bool setNullText(const std::string& method);
    bool setBytes(const std::string& method, const std::string& raw);
    bool setNullBytes(const std::string& method);
    bool setHandler(const std::string& method, StaticHandler handler);
    bool clearAnswer(const std::string& method);
    bool remove(const std::string& method);
    bool restore(const std::string& method);

    void setBuiltInHandler(const std::string& method, StaticHandler handler);

private:
    struct Entry {
        eng::JniType result = eng::JniType::Void;
        eng::JniData defaultAnswer;
        bool hasAnswer = false;
        eng::JniData answer;
        StaticHandler handler;
        StaticHandler builtIn;
        bool present = true;
    };

    void addDefault(const char* className, const char* method, const char* signature, eng::JniData answer);
    Entry* byName(const std::string& method);
    bool setAnswer(const std::string& method, const eng::JniData& value);

    mutable std::mutex _mutex;
    std::map<MethodKey, Entry> _entries;
    std::map<std::string, StaticHandler> _builtIns;
};

}  // namespace hostapp
