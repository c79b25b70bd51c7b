/*
 * Stands between engine code and a JniJavaSide, checking each call against its parsed signature.
 * Outgoing calls turn references into plain JniData before the Java side sees them; incoming ones
 * do the reverse and look up a registered native. Strings and arrays handed out are tracked in
 * _live with the thread that created them, and stay there until they are deleted. One
 * non-recursive mutex guards this state, and it is released before foreign code runs, so that code
 * may call the bridge again.
 */
#include "engine/JniBridge.h"

#include <algorithm>
#include <cstring>

#include "engine/Log.h"
#include "engine/internal/JniJavaSide.h"

namespace eng {

JniBridge* JniBridge::getInstance() {
    // Never destroyed: the Java thread may still use it while the process ends.
    static JniBridge* instance = new JniBridge();
    return instance;
}

// The thread that first calls getInstance() counts as the main thread until setMainThread() names
// another.
JniBridge::JniBridge() : _mainThread(std::this_thread::get_id()) {}

// The pointer is borrowed and never deleted here. call() uses it after unlocking, so the object
// must outlive calls already under way, even once it has been replaced.
void JniBridge::setJavaSide(JniJavaSide* javaSide) {
    std::lock_guard<std::mutex> lock(_mutex);
    _javaSide = javaSide;
}

JniJavaSide* JniBridge::getJavaSide() const {
    std::lock_guard<std::mutex> lock(_mutex);
    return _javaSide;
}

bool JniBridge::findStaticMethod(const std::string& className, const std::string& name, const std::string& signature,
                                 JniMethod& method) {
    // Reset first, so a failed lookup does not leave the caller with a method from an earlier one.
    method = JniMethod();
    JniSignature parsed;
    if (!JniSignature::parse(signature, parsed)) {
        log("JNI: unsupported signature %s for %s.%s", signature.c_str(), className.c_str(), name.c_str());
        return false;
    }
    // getJavaSide() drops the lock before returning, so hasStaticMethod runs without it.
    JniJavaSide* javaSide = getJavaSide();
    if (!javaSide || !javaSide->hasStaticMethod(className, name, signature)) return false;
    method = JniMethod(className, name, parsed);
    return true;
}

// Tests the method, the result type, the argument count and then each argument type before
// anything reaches the Java side. Each failure returns the default for the expected type, so the
// typed wrappers below can unpack the answer without a check of their own.
JniData JniBridge::call(const JniMethod& method, const std::vector<JniValue>& arguments, JniType expected) {
    const JniData fallback = JniData::defaultFor(expected);
    if (!method.isValid()) {
        log("JNI: call through a method that was not found");
        return fallback;
    }
    const JniSignature& signature = method.signature();
    if (signature.result() != expected) {
        log("JNI: %s called for a %s result", method.describe().c_str(), jniTypeName(expected));
        return fallback;
    }
    const auto& parameters = signature.parameters();
    if (parameters.size() != arguments.size()) {
        log("JNI: %s called with %zu argument(s)", method.describe().c_str(), arguments.size());
        return fallback;
    }
    std::vector<JniData> plain;
    plain.reserve(arguments.size());
    bool fromMainThread;
    JniJavaSide* javaSide;
    {
        // One lock spans the whole loop, so no other thread can delete a string between the
        // liveness test and the reading of its text.
        std::lock_guard<std::mutex> lock(_mutex);
        for (size_t i = 0; i < arguments.size(); ++i) {
            const JniValue& argument = arguments[i];
            // Types must match exactly: an Int passed for a Long parameter is refused, not
            // widened. The log counts arguments from 1.
            if (argument.type() != parameters[i]) {
                log("JNI: %s argument %zu is a %s, not a %s", method.describe().c_str(), i + 1,
                    jniTypeName(argument.type()), jniTypeName(parameters[i]));
                return fallback;
            }
            switch (argument.type()) {
                case JniType::Boolean:
                    plain.push_back(JniData::boolean(argument.boolValue()));
                    break;
                case JniType::Int:
                    plain.push_back(JniData::integer(argument.intValue()));
                    break;
                case JniType::Long:
                    plain.push_back(JniData::longInteger(argument.longValue()));
                    break;
                case JniType::String: {
                    JniString* string = argument.stringValue();
                    if (!string) {
                        plain.push_back(JniData::nullString());
                    } else if (!isLive(string)) {
                        log("JNI: %s argument %zu is a deleted reference", method.describe().c_str(), i + 1);
                        return fallback;
                    } else {
                        plain.push_back(JniData::string(string->utf8()));
                    }
                    break;
                }
                // Only the four types above can be passed as arguments; another type ends the call
                // with the fallback.
                default:
                    return fallback;
            }
        }
        fromMainThread = std::this_thread::get_id() == _mainThread;
        // Recorded even when no Java side is set, but only once the arguments were accepted. The
        // call is reported, not blocked.
        if (!fromMainThread) _violations.push_back(method.describe());
        javaSide = _javaSide;
    }
    if (!fromMainThread) log("JNI: static call %s made off the main thread", method.describe().c_str());
    if (!javaSide) return fallback;
    // Made without the lock: a Java side that creates a string or invokes a native would otherwise
    // deadlock on _mutex.
    JniData answer = javaSide->callStaticMethod(method, plain, fromMainThread);
    // The Java side's answer is checked too, so a wrapper never unpacks a value of another type.
    if (answer.type() != expected) {
        log("JNI: %s answered a %s", method.describe().c_str(), jniTypeName(answer.type()));
        return fallback;
    }
    return answer;
}

void JniBridge::callVoid(const JniMethod& method, const std::vector<JniValue>& arguments) {
    call(method, arguments, JniType::Void);
}

bool JniBridge::callBoolean(const JniMethod& method, const std::vector<JniValue>& arguments) {
    return call(method, arguments, JniType::Boolean).boolValue();
}

int32_t JniBridge::callInt(const JniMethod& method, const std::vector<JniValue>& arguments) {
    return call(method, arguments, JniType::Int).intValue();
}

// A non-null answer becomes a new tracked reference, which the caller ends with deleteLocalRef().
JniString* JniBridge::callString(const JniMethod& method, const std::vector<JniValue>& arguments) {
    JniData answer = call(method, arguments, JniType::String);
    return answer.isNull() ? nullptr : newString(answer.text());
}

JniByteArray* JniBridge::callByteArray(const JniMethod& method, const std::vector<JniValue>& arguments) {
    JniData answer = call(method, arguments, JniType::ByteArray);
    return answer.isNull() ? nullptr : newByteArray(answer.byteValues());
}

// Takes ownership of a freshly allocated object. The creating thread is stored so that
// invokeNative can tell its own leftovers from those of other threads.
JniObject* JniBridge::adopt(JniObject* object) {
    std::lock_guard<std::mutex> lock(_mutex);
    _live.emplace(object, std::this_thread::get_id());
    return object;
}

// The caller must hold _mutex. Only the address is looked up and the object is never read, so a
// pointer to a deleted object can be tested.
bool JniBridge::isLive(const JniObject* object) const { return _live.count(const_cast<JniObject*>(object)) != 0; }

JniString* JniBridge::newString(const std::string& utf8) {
    return static_cast<JniString*>(adopt(new JniString(JniString::fromUtf8(utf8))));
}

// Null and deleted references both give an empty string, but only the deleted one is logged.
std::string JniBridge::readString(const JniString* string) const {
    if (!string) return "";
    std::lock_guard<std::mutex> lock(_mutex);
    if (!isLive(string)) {
        log("JNI: read of a deleted string reference");
        return "";
    }
    return string->utf8();
}

const char* JniBridge::stringChars(JniString* string) {
    if (!string) return nullptr;
    std::lock_guard<std::mutex> lock(_mutex);
    if (!isLive(string)) {
        log("JNI: read of a deleted string reference");
        return nullptr;
    }
    // Each call pins a separate copy, to be released separately. The unique_ptr keeps the
    // characters in place when _pinned grows; short strings stored directly in the vector would
    // move. The pointer lasts until its release or the end of the string reference.
    string->_pinned.push_back(std::make_unique<std::string>(string->utf8()));
    return string->_pinned.back()->c_str();
}

void JniBridge::releaseStringChars(JniString* string, const char* chars) {
    if (!string || !chars) return;
    std::lock_guard<std::mutex> lock(_mutex);
    if (!isLive(string)) {
        log("JNI: release of chars of a deleted string reference");
        return;
    }
    auto& pinned = string->_pinned;
    // Matched by address, not by text: two buffers of the same string hold equal characters but
    // are different entries.
    auto it = std::find_if(pinned.begin(), pinned.end(), [chars](const auto& b) { return b->c_str() == chars; });
    if (it == pinned.end()) {
        log("JNI: release of chars the string did not hand out");
        return;
    }
    pinned.erase(it);
}

JniByteArray* JniBridge::newByteArray(const std::vector<uint8_t>& bytes) {
    std::vector<int8_t> signedBytes(bytes.size());
    // Keeps the bit pattern, so byte 200 becomes -56. The test avoids passing memcpy a null
    // pointer for an empty vector.
    if (!bytes.empty()) std::memcpy(signedBytes.data(), bytes.data(), bytes.size());
    return static_cast<JniByteArray*>(adopt(new JniByteArray(std::move(signedBytes))));
}

size_t JniBridge::byteArrayLength(const JniByteArray* array) const {
    if (!array) return 0;
    std::lock_guard<std::mutex> lock(_mutex);
    return isLive(array) ? array->length() : 0;
}

int8_t* JniBridge::byteArrayElements(JniByteArray* array) {
    if (!array) return nullptr;
    std::lock_guard<std::mutex> lock(_mutex);
    if (!isLive(array)) {
        log("JNI: elements of a deleted array reference");
        return nullptr;
    }
    // The caller edits a copy; the array itself changes only on a release with CopyBack.
    array->_pinned.push_back(std::make_unique<std::vector<int8_t>>(array->_bytes));
    // An empty array still hands out a distinct, releasable buffer.
    if (array->_pinned.back()->empty()) array->_pinned.back()->reserve(1);
    return array->_pinned.back()->data();
}

void JniBridge::releaseByteArrayElements(JniByteArray* array, int8_t* elements, JniReleaseMode mode) {
    if (!array || !elements) return;
    std::lock_guard<std::mutex> lock(_mutex);
    if (!isLive(array)) {
        log("JNI: release of elements of a deleted array reference");
        return;
    }
    auto& pinned = array->_pinned;
    auto it = std::find_if(pinned.begin(), pinned.end(), [elements](const auto& b) { return b->data() == elements; });
    if (it == pinned.end()) {
        log("JNI: release of elements the array did not hand out");
        return;
    }
    // Replaces the whole content. If two buffers of one array are both copied back, the one
    // released last wins. Other modes drop the edits.
    if (mode == JniReleaseMode::CopyBack) array->_bytes = **it;
    pinned.erase(it);
}

// The caller must hold _mutex and have found the object live. Buffers still pinned go with it, so
// pointers handed out for them end here.
void JniBridge::destroy(JniObject* object) {
    _live.erase(object);
    delete object;
}

void JniBridge::deleteLocalRef(JniObject* object) {
    if (!object) return;
    std::lock_guard<std::mutex> lock(_mutex);
    if (!isLive(object)) {
        log("JNI: delete of an unknown or already deleted reference");
        return;
    }
    destroy(object);
}

bool JniBridge::registerNative(const std::string& className, const std::string& name, const std::string& signature,
                               JniNativeFunction function) {
    JniSignature parsed;
    // Natives return nothing, so a signature with another result type is refused, as are an empty
    // function and an unreadable signature.
    if (!function || !JniSignature::parse(signature, parsed) || parsed.result() != JniType::Void) {
        log("JNI: cannot register native %s.%s%s", className.c_str(), name.c_str(), signature.c_str());
        return false;
    }
    std::lock_guard<std::mutex> lock(_mutex);
    // The signature is part of the key, so overloads coexist; registering the same three strings
    // again replaces the function.
    _natives[NativeKey(className, name, signature)] = std::move(function);
    return true;
}

void JniBridge::unregisterNative(const std::string& className, const std::string& name, const std::string& signature) {
    std::lock_guard<std::mutex> lock(_mutex);
    _natives.erase(NativeKey(className, name, signature));
}

bool JniBridge::hasNative(const std::string& className, const std::string& name, const std::string& signature) const {
    std::lock_guard<std::mutex> lock(_mutex);
    return _natives.count(NativeKey(className, name, signature)) != 0;
}

// Takes the lock itself, so it must not be called with _mutex held.
size_t JniBridge::liveCreatedBy(std::thread::id thread) const {
    std::lock_guard<std::mutex> lock(_mutex);
    return static_cast<size_t>(
        std::count_if(_live.begin(), _live.end(), [thread](const auto& entry) { return entry.second == thread; }));
}

// Returns true once the native has run, even if it left references behind; false means it was
// never called.
bool JniBridge::invokeNative(const std::string& className, const std::string& name, const std::string& signature,
                             const std::vector<JniData>& arguments) {
    const std::string described = className + "." + name + signature;
    JniNativeFunction function;
    {
        std::lock_guard<std::mutex> lock(_mutex);
        auto it = _natives.find(NativeKey(className, name, signature));
        if (it == _natives.end()) {
            log("JNI: no native registered for %s", described.c_str());
            return false;
        }
        // Copied out so the native can run unlocked, and can even unregister itself while running.
        function = it->second;
    }
    JniSignature parsed;
    // The result needs no test, because registerNative stores only signatures that parse.
    JniSignature::parse(signature, parsed);
    const auto& parameters = parsed.parameters();
    bool fits = parameters.size() == arguments.size();
    // A wrong count skips the loop, so parameters is never read past its end.
    for (size_t i = 0; fits && i < arguments.size(); ++i) fits = arguments[i].type() == parameters[i];
    if (!fits) {
        log("JNI: arguments do not fit native %s", described.c_str());
        return false;
    }

    const std::thread::id self = std::this_thread::get_id();
    // Counted before the argument strings are made, since those are destroyed before the second
    // count. With 2 live before, one string argument and one reference the native forgets, the
    // count goes 3, 4, then 3, and 1 is logged.
    const size_t liveBefore = liveCreatedBy(self);
    std::vector<JniValue> values;
    std::vector<JniString*> locals;
    for (const JniData& argument : arguments) {
        switch (argument.type()) {
            case JniType::Boolean:
                values.push_back(JniValue::boolean(argument.boolValue()));
                break;
            case JniType::Int:
                values.push_back(JniValue::integer(argument.intValue()));
                break;
            case JniType::Long:
                values.push_back(JniValue::longInteger(argument.longValue()));
                break;
            default: {
                JniString* string = argument.isNull() ? nullptr : newString(argument.text());
                if (string) locals.push_back(string);
                values.push_back(JniValue::string(string));
            }
        }
    }

    // No lock is held here, so the native may use the bridge's public methods freely.
    function(values);

    {
        // The arguments die with the call, as the VM's local frame would; a
        // buffer the native kept is a fault in the native.
        std::lock_guard<std::mutex> lock(_mutex);
        size_t unreleased = 0;
        for (JniString* string : locals) {
            if (!isLive(string)) continue;  // the native deleted it itself
            // Counted before destroy(), which takes the pinned buffers away with the string.
            unreleased += string->_pinned.size();
            destroy(string);
        }
        if (unreleased) log("JNI: native %s kept %zu string buffer(s) unreleased", described.c_str(), unreleased);
    }
    const size_t liveAfter = liveCreatedBy(self);
    // A native may delete older references of this thread, making the second count smaller; the
    // test keeps the unsigned subtraction from wrapping.
    if (liveAfter > liveBefore)
        log("JNI: native %s left %zu live reference(s)", described.c_str(), liveAfter - liveBefore);
    return true;
}

size_t JniBridge::liveReferenceCount() const {
    std::lock_guard<std::mutex> lock(_mutex);
    return _live.size();
}

size_t JniBridge::liveStringCount() const {
    std::lock_guard<std::mutex> lock(_mutex);
    return static_cast<size_t>(std::count_if(_live.begin(), _live.end(),
                                             [](const auto& entry) { return entry.first->type() == JniType::String; }));
}

size_t JniBridge::liveArrayCount() const {
    std::lock_guard<std::mutex> lock(_mutex);
    return static_cast<size_t>(std::count_if(
        _live.begin(), _live.end(), [](const auto& entry) { return entry.first->type() == JniType::ByteArray; }));
}

size_t JniBridge::pinnedBufferCount() const {
    std::lock_guard<std::mutex> lock(_mutex);
    size_t n = 0;
    for (const auto& entry : _live) {
        // adopt() is given only strings and byte arrays, so a reference that is not a String can
        // be cast to an array.
        if (entry.first->type() == JniType::String)
            n += static_cast<JniString*>(entry.first)->_pinned.size();
        else
            n += static_cast<JniByteArray*>(entry.first)->_pinned.size();
    }
    return n;
}

std::vector<std::string> JniBridge::threadViolations() const {
    std::lock_guard<std::mutex> lock(_mutex);
    return _violations;
}

void JniBridge::clearThreadViolations() {
    std::lock_guard<std::mutex> lock(_mutex);
    _violations.clear();
}

void JniBridge::setMainThread(std::thread::id id) {
    std::lock_guard<std::mutex> lock(_mutex);
    _mainThread = id;
}

bool JniBridge::isMainThread() const {
    std::lock_guard<std::mutex> lock(_mutex);
    return std::this_thread::get_id() == _mainThread;
}

// Pointers handed out earlier are all dead afterwards, and the calling thread becomes the main
// one.
void JniBridge::resetForTests() {
    std::lock_guard<std::mutex> lock(_mutex);
    // Deletes directly, because destroy() would erase entries from the map being walked.
    for (auto& entry : _live) delete entry.first;
    _live.clear();
    _natives.clear();
    _violations.clear();
    _javaSide = nullptr;
    _mainThread = std::this_thread::get_id();
}

}  // namespace eng
