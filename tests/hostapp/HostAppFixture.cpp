#include "hostapp/HostAppFixture.h"

#include "KX-Common/Utilities/KXGameServices.h"
#include "KX-Common/Utilities/KXHelper.h"
#include "engine/Director.h"
#include "hostapp/HostAppStandIn.h"

namespace kxtest {

void HostAppTest::SetUp() {
    // Process-wide singletons live for the whole run: make them before the
    // fixture takes its count of live objects.
    KX::Helper::getInstance();
    KX::GameServices::getInstance();
    EngineTest::SetUp();
    // Remembers the thread the test runs on.
    _mainThread = std::this_thread::get_id();
    HostAppStandIn::install({});
}

void HostAppTest::TearDown() {
    // The wait comes first: a Java thread still at work could hold references and upset the counts
    // below.
    EXPECT_TRUE(host().waitForJavaThread());
    // Every scenario ends with no Java reference alive and every static call
    // made on the main thread.
    EXPECT_EQ(bridge().liveReferenceCount(), 0u);
    EXPECT_EQ(bridge().pinnedBufferCount(), 0u);
    EXPECT_TRUE(bridge().threadViolations().empty());
    HostAppStandIn::uninstall();
    EngineTest::TearDown();
}

void HostAppTest::fireAndWait(const hostapp::NativeInvocation& native) {
    host().fireNative(native);
    // A failed ASSERT leaves only this method; the test that called it carries on.
    ASSERT_TRUE(host().waitForJavaThread());
}

// Finds the static method, turns the arguments into bridge values, calls by the signature's result
// type and copies the answer into a JniData. A method that is not found gives the default for that
// type, before any string has been made.
eng::JniData HostAppTest::callJava(const std::string& className, const std::string& method,
                                   const std::string& signature, const std::vector<eng::JniData>& arguments) {
    eng::JniSignature parsed;
    eng::JniSignature::parse(signature, parsed);
    eng::JniMethod found;
    if (!bridge().findStaticMethod(className, method, signature, found))
        return eng::JniData::defaultFor(parsed.result());
    std::vector<eng::JniValue> values;
    std::vector<eng::JniString*> strings;
    for (const auto& argument : arguments) {
        switch (argument.type()) {
            case eng::JniType::Boolean:
                values.push_back(eng::JniValue::boolean(argument.boolValue()));
                break;
            case eng::JniType::Int:
                values.push_back(eng::JniValue::integer(argument.intValue()));
                break;
            case eng::JniType::Long:
                values.push_back(eng::JniValue::longInteger(argument.longValue()));
                break;
            default:
                // Types other than the three above are passed as strings. A null argument travels
                // as a null reference, not as an empty text.
                strings.push_back(argument.isNull() ? nullptr : bridge().newString(argument.text()));
                values.push_back(eng::JniValue::string(strings.back()));
        }
    }
    eng::JniData result;
    switch (parsed.result()) {
        case eng::JniType::Boolean:
            result = eng::JniData::boolean(bridge().callBoolean(found, values));
            break;
        case eng::JniType::Int:
            result = eng::JniData::integer(bridge().callInt(found, values));
            break;
        case eng::JniType::String: {
            eng::JniString* answer = bridge().callString(found, values);
            result = answer ? eng::JniData::string(bridge().readString(answer)) : eng::JniData::nullString();
            bridge().deleteLocalRef(answer);
            break;
        }
        case eng::JniType::ByteArray: {
            eng::JniByteArray* answer = bridge().callByteArray(found, values);
            if (!answer) {
                result = eng::JniData::nullBytes();
                break;
            }
            int8_t* bytes = bridge().byteArrayElements(answer);
            // The bytes are copied, by length and so with any zeros among them, before the buffer
            // is released. Abort fits because nothing was changed that would need writing back.
            result = eng::JniData::bytes(
                std::string(reinterpret_cast<const char*>(bytes), bridge().byteArrayLength(answer)));
            bridge().releaseByteArrayElements(answer, bytes, eng::JniReleaseMode::Abort);
            bridge().deleteLocalRef(answer);
            break;
        }
        // Other result types are called as void, and result stays as it was constructed.
        default:
            bridge().callVoid(found, values);
    }
    // The strings must last until the call is over, so they are released only here.
    for (eng::JniString* string : strings) bridge().deleteLocalRef(string);
    return result;
}

void HostAppTest::stepFrames(int n) { eng::Director::getInstance()->stepFrames(n); }

}  // namespace kxtest
