#pragma once
// The library's side of the Java bridge: static method look-up and calls,
// Java strings and byte arrays, and the natives the Java side calls back.
//
// Every object the bridge makes (a string built for a call, a string or array
// a call returns, an argument handed to a native) is a local reference owned by
// whoever received it until deleteLocalRef. The bridge counts them so tests can
// check that nothing is left behind.
//
// Static calls belong on the main thread; one made from any other thread still
// runs but is recorded as a violation.
#include <cstdint>
#include <functional>
#include <map>
#include <mutex>
#include <string>
#include <thread>
#include <tuple>
#include <unordered_map>
#include <vector>

#include "engine/JniByteArray.h"
#include "engine/JniData.h"
#include "engine/JniMethod.h"
#include "engine/JniString.h"
#include "engine/JniValue.h"

namespace eng {

class JniJavaSide;

// A native entry point. Arguments are local references valid for the call;
// the bridge deletes them when the native returns.
using JniNativeFunction = std::function<void(const std::vector<JniValue>& arguments)>;

enum class JniReleaseMode { CopyBack, Abort };

class JniBridge {
public:
    static JniBridge* getInstance();

    void setJavaSide(JniJavaSide* javaSide);
    JniJavaSide* getJavaSide() const;

    // ---- Look-up ----
    // Asks the Java side every time; false when the class has no such static
    // method with that signature, or the signature is not one the bridge carries.
    bool findStaticMethod(const std::string& className, const std::string& name, const std::string& signature,
                          JniMethod& method);

    // ---- Calls ---- (the method must have the call's result type)
    void callVoid(const JniMethod& method, const std::vector<JniValue>& arguments = {});
    bool callBoolean(const JniMethod& method, const std::vector<JniValue>& arguments = {});
    int32_t callInt(const JniMethod& method, const std::vector<JniValue>& arguments = {});
    // The result is a new local reference (null for a null answer).
    JniString* callString(const JniMethod& method, const std::vector<JniValue>& arguments = {});
    JniByteArray* callByteArray(const JniMethod& method, const std::vector<JniValue>& arguments = {});

    // ---- Strings ----
    JniString* newString(const std::string& utf8);
    // A UTF-8 copy; "" for null.
    std::string readString(const JniString* string) const;
    // A UTF-8 buffer that stays valid until releaseStringChars; null for null.
    const char* stringChars(JniString* string);
    void releaseStringChars(JniString* string, const char* chars);

    // ---- Byte arrays ----
    JniByteArray* newByteArray(const std::vector<uint8_t>& bytes);
    size_t byteArrayLength(const JniByteArray* array) const;
    // A buffer of the elements until releaseByteArrayElements.
    int8_t* byteArrayElements(JniByteArray* array);
    void releaseByteArrayElements(JniByteArray* array, int8_t* elements, JniReleaseMode mode);

    void deleteLocalRef(JniObject* object);

    // ---- Natives ----
    // The library registers each entry point at start, as its JNI exports would.
    bool registerNative(const std::string& className, const std::string& name, const std::string& signature,
                        JniNativeFunction function);
    void unregisterNative(const std::string& className, const std::string& name, const std::string& signature);
    bool hasNative(const std::string& className, const std::string& name, const std::string& signature) const;
    // Called by the Java side on its own thread: makes the arguments, runs the
    // native, then deletes them. False when no such native is registered or
    // the arguments do not fit its signature.
    bool invokeNative(const std::string& className, const std::string& name, const std::string& signature,
                      const std::vector<JniData>& arguments);

    // ---- Accounting ----
    size_t liveReferenceCount() const;
    size_t liveStringCount() const;
    size_t liveArrayCount() const;
    // String and element buffers handed out and not yet released.
    size_t pinnedBufferCount() const;
    // "class.name(signature)" of each static call made off the main thread.
    std::vector<std::string> threadViolations() const;
    void clearThreadViolations();

    void setMainThread(std::thread::id id);
    bool isMainThread() const;

    // Deletes leftover references, forgets natives and violations, drops the
    // Java side and makes the calling thread the main thread.
    void resetForTests();

private:
    JniBridge();
    using NativeKey = std::tuple<std::string, std::string, std::string>;

    JniData call(const JniMethod& method, const std::vector<JniValue>& arguments, JniType expected);
    JniObject* adopt(JniObject* object);
    bool isLive(const JniObject* object) const;  // caller holds _mutex
    size_t liveCreatedBy(std::thread::id thread) const;
    void destroy(JniObject* object);  // caller holds _mutex

    mutable std::mutex _mutex;
    JniJavaSide* _javaSide = nullptr;
    std::thread::id _mainThread;
    std::unordered_map<JniObject*, std::thread::id> _live;
    std::map<NativeKey, JniNativeFunction> _natives;
    std::vector<std::string> _violations;
};

}  // namespace eng
