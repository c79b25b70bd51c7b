#include <gtest/gtest.h>

#include <atomic>
#include <thread>

#include "KX-Common/Utilities/KXHelper.h"
#include "engine/Director.h"
#include "engine/JniConfig.h"
#include "engine/JniLocalRef.h"
#include "engine/JniSignature.h"
#include "engine/MainThreadQueue.h"
#include "hostapp/HostAppFixture.h"

using eng::JniData;
using eng::JniType;
using eng::JniValue;
using hostapp::NativeInvocation;

namespace {
const std::string kActivity = eng::jni::kActivityClass;
}

// A refused signature matters as much as a parsed one, since the bridge relies on the parsed types
// to decide whether a call's arguments fit.
TEST(JniSignatureTest, ParsesTheTypesTheBridgeCarriesAndRefusesTheRest) {
    // The refused rows each break one rule: "(I" has no closing bracket, "()" no result, "(V)V"
    // uses void as a parameter, "()VV" has text left over, and "(Ljava/lang/String)V" lacks the
    // semicolon that ends a class name.
    struct Case {
        const char* text;
        bool ok;
        std::vector<JniType> parameters;
        JniType result;
    } cases[] = {
        {"()V", true, {}, JniType::Void},
        {"()Z", true, {}, JniType::Boolean},
        {"()[B", true, {}, JniType::ByteArray},
        {"(Ljava/lang/String;)Ljava/lang/String;", true, {JniType::String}, JniType::String},
        {"(Ljava/lang/String;Ljava/lang/String;Ljava/lang/String;J)V",
         true,
         {JniType::String, JniType::String, JniType::String, JniType::Long},
         JniType::Void},
        {"(Ljava/lang/String;I)V", true, {JniType::String, JniType::Int}, JniType::Void},
        {"(I)I", true, {JniType::Int}, JniType::Int},
        {"", false, {}, JniType::Unsupported},
        {"V", false, {}, JniType::Unsupported},
        {"(I", false, {}, JniType::Unsupported},
        {"()", false, {}, JniType::Unsupported},
        {"(Ljava/lang/Object;)V", false, {}, JniType::Unsupported},
        {"(Ljava/lang/String)V", false, {}, JniType::Unsupported},
        {"(V)V", false, {}, JniType::Unsupported},
        {"(F)V", false, {}, JniType::Unsupported},
        {"()VV", false, {}, JniType::Unsupported},
        {"()[I", false, {}, JniType::Unsupported},
    };
    for (const auto& c : cases) {
        eng::JniSignature signature;
        ASSERT_EQ(eng::JniSignature::parse(c.text, signature), c.ok) << c.text;
        // For a refused text only the return value is part of the contract, so the parameters and
        // result in those rows are fillers and go unchecked.
        if (!c.ok) continue;
        EXPECT_EQ(signature.parameters(), c.parameters) << c.text;
        EXPECT_EQ(signature.result(), c.result) << c.text;
    }
    // Works the other way round, from arguments to a signature: a text, an int, a long and a
    // boolean give the String class name followed by I, J and Z, with no separators and V as the
    // result.
    EXPECT_EQ(eng::JniSignature::voidSignatureFor(
                  {JniData::string("a"), JniData::integer(1), JniData::longInteger(2), JniData::boolean(true)}),
              "(Ljava/lang/String;IJZ)V");
}

TEST(JniStringTest, TextsSurviveTheTripThroughJavaStrings) {
    // Units counts UTF-16 units, not bytes: "caf\xC3\xA9" is 5 bytes but 4 units. The literal with
    // \xFF is split in two because the b after it is a hex digit and would be read as part of the
    // escape.
    struct Case {
        std::string in;
        size_t units;
        std::string back;
    } cases[] = {
        {"plain", 5, "plain"},
        {"", 0, ""},
        {"caf\xC3\xA9", 4, "caf\xC3\xA9"},
        {"\xF0\x9F\x98\x80", 2, "\xF0\x9F\x98\x80"},  // outside the BMP: a surrogate pair
        {"a\xFF"
         "b",
         3,
         "a\xEF\xBF\xBD"
         "b"},
        {"\xE2\x82", 2, "\xEF\xBF\xBD\xEF\xBF\xBD"},                  // cut short
        {"\xE0\x80\x80", 3, "\xEF\xBF\xBD\xEF\xBF\xBD\xEF\xBF\xBD"},  // overlong
        {"x\xC0\x80y", 3, std::string("x\0y", 3)},                    // the JNI form of NUL
    };
    for (const auto& c : cases) {
        // Bad input does not fail; each byte that cannot be used becomes one U+FFFD, so the
        // cut-short pair gives 2 units and the overlong triple 3. The one overlong form accepted
        // is C0 80, which becomes a zero unit and comes back as a plain zero byte.
        std::u16string units = eng::JniString::fromUtf8(c.in);
        EXPECT_EQ(units.size(), c.units) << c.in;
        EXPECT_EQ(eng::JniString::toUtf8(units), c.back) << c.in;
    }
    // A surrogate without its partner has no UTF-8 form. It is built directly as a unit here to
    // test the way back on its own.
    EXPECT_EQ(eng::JniString::toUtf8(std::u16string(1, char16_t(0xD800))), "\xEF\xBF\xBD");
}

class JniBridgeTest : public kxtest::HostAppTest {};

TEST_F(JniBridgeTest, CallsThatDoNotFitTheSignatureReachNoJavaMethod) {
    eng::JniMethod postToFB;
    ASSERT_TRUE(bridge().findStaticMethod(kActivity, "postToFB", "(Ljava/lang/String;Ljava/lang/String;)V", postToFB));
    eng::JniLocalRef<eng::JniString> text(bridge().newString("t"));

    // Four misfits follow: too few arguments, an int where a String belongs, a void method asked
    // for a boolean, and a method that was never looked up. They are stopped in the bridge, so the
    // Java side records none, and the boolean call falls back to false.
    bridge().callVoid(postToFB, {JniValue::string(text.get())});
    bridge().callVoid(postToFB, {JniValue::string(text.get()), JniValue::integer(3)});
    EXPECT_FALSE(bridge().callBoolean(postToFB, {JniValue::string(text.get()), JniValue::string(text.get())}));
    bridge().callVoid(eng::JniMethod(), {});
    EXPECT_EQ(host().calls().size(), 0u);
    EXPECT_TRUE(logs->hasLine("JNI: " + kActivity +
                              ".postToFB(Ljava/lang/String;Ljava/lang/String;)V called with 1 argument(s)"));
    // The argument number in the message counts from 1, so the int at index 1 is reported as
    // argument 2.
    EXPECT_TRUE(logs->hasLine("JNI: " + kActivity +
                              ".postToFB(Ljava/lang/String;Ljava/lang/String;)V argument 2 is a int, not a String"));

    // The same call with fitting arguments goes through; a null string is a valid argument.
    bridge().callVoid(postToFB, {JniValue::string(text.get()), JniValue::string(nullptr)});
    ASSERT_EQ(host().calls().size(), 1u);
    // A null reference is recorded as the text "null", which makes it look the same as a real
    // string with those four letters.
    EXPECT_EQ(host().calls().all()[0].arguments, (std::vector<std::string>{"t", "null"}));
}

TEST_F(JniBridgeTest, LookUpAsksTheJavaSideAtEveryCall) {
    eng::JniMethod method;
    EXPECT_TRUE(bridge().findStaticMethod(kActivity, "quitGame", "()V", method));
    // Removing the method while the test runs shows that an earlier successful look-up is not
    // remembered by the bridge.
    host().registry().remove("quitGame");
    EXPECT_FALSE(bridge().findStaticMethod(kActivity, "quitGame", "()V", method));
    // The method object was filled by the first look-up, so a failed one must also clear it;
    // otherwise a caller that ignored the return value would go on with the old method.
    EXPECT_FALSE(method.isValid());
    host().registry().restore("quitGame");
    EXPECT_TRUE(bridge().findStaticMethod(kActivity, "quitGame", "()V", method));
    // Right name, wrong signature or class.
    EXPECT_FALSE(bridge().findStaticMethod(kActivity, "quitGame", "()Z", method));
    // The class is part of the key: quitGame exists on the activity only, so the same name and
    // signature on the mediation class is not found.
    EXPECT_FALSE(bridge().findStaticMethod(eng::jni::kMediationSdkClass, "quitGame", "()V", method));
    // No Java side at all.
    host().uninstall();
    EXPECT_FALSE(bridge().findStaticMethod(kActivity, "quitGame", "()V", method));
}

TEST_F(JniBridgeTest, ReferencesAreCountedUntilDeletedAndDeletingTwiceIsHarmless) {
    eng::JniString* s = bridge().newString("x");
    eng::JniByteArray* a = bridge().newByteArray({1, 2, 3});
    // Strings and arrays are counted separately, and liveReferenceCount checked further down
    // covers both.
    EXPECT_EQ(bridge().liveStringCount(), 1u);
    EXPECT_EQ(bridge().liveArrayCount(), 1u);

    const char* chars = bridge().stringChars(s);
    int8_t* bytes = bridge().byteArrayElements(a);
    EXPECT_STREQ(chars, "x");
    EXPECT_EQ(bytes[2], 3);
    // A pinned buffer is separate from the reference it came from: one for the string and one for
    // the array make 2, and releasing them leaves the references alive.
    EXPECT_EQ(bridge().pinnedBufferCount(), 2u);
    bridge().releaseStringChars(s, chars);
    // The write goes to the buffer handed out, not to the array itself. Releasing with Abort
    // throws it away, so the next look at the elements finds the original 1.
    bytes[0] = 9;
    bridge().releaseByteArrayElements(a, bytes, eng::JniReleaseMode::Abort);
    EXPECT_EQ(bridge().pinnedBufferCount(), 0u);
    bytes = bridge().byteArrayElements(a);
    EXPECT_EQ(bytes[0], 1) << "an aborted release copies nothing back";
    bridge().releaseByteArrayElements(a, bytes, eng::JniReleaseMode::Abort);

    bridge().deleteLocalRef(s);
    bridge().deleteLocalRef(a);
    EXPECT_EQ(bridge().liveReferenceCount(), 0u);
    // The pointer is stale by now and is used only to be recognised as unknown, which leads to a
    // log line instead of a second delete.
    bridge().deleteLocalRef(s);
    EXPECT_TRUE(logs->hasLine("JNI: delete of an unknown or already deleted reference"));
    EXPECT_EQ(bridge().readString(s), "") << "a deleted string is not read";
}

TEST_F(JniBridgeTest, AStaticCallFromAnotherThreadIsRecordedAsAViolation) {
    ASSERT_TRUE(KX::Helper::isInternetConnected());
    EXPECT_TRUE(bridge().threadViolations().empty());

    // Starts as false, so a true afterwards can only have come from the worker's call.
    std::atomic<bool> answer{false};
    std::thread worker([&] { answer = KX::Helper::isInternetConnected(); });
    worker.join();

    EXPECT_TRUE(answer) << "the call itself still runs";
    // The violation is noted by class, method and signature. Only the worker's call is listed,
    // although the same method was called from the main thread just before.
    EXPECT_EQ(bridge().threadViolations(), (std::vector<std::string>{kActivity + ".isInternetConnected()Z"}));
    auto calls = host().calls().find("isInternetConnected");
    ASSERT_EQ(calls.size(), 2u);
    EXPECT_TRUE(calls[0].onMainThread);
    EXPECT_FALSE(calls[1].onMainThread);
    EXPECT_EQ(host().calls().offMainThreadCount(), 1u);
    // The violation was provoked on purpose, so it is cleared before the fixture's TearDown runs.
    bridge().clearThreadViolations();
}

TEST_F(JniBridgeTest, NativesRunOnTheJavaThreadWithTheirArgumentsAndLeaveNothingAlive) {
    std::vector<std::string> received;
    std::thread::id ranOn;
    // Capturing the locals by reference works because fireAndWait blocks until the native has run,
    // so they are still in scope and not read at the same time by the test.
    bridge().registerNative(kActivity, "testNative", "(Ljava/lang/String;I)V", [&](const std::vector<JniValue>& args) {
        ranOn = std::this_thread::get_id();
        const char* chars = bridge().stringChars(args[0].stringValue());
        // The push copies the characters into a std::string, which has to happen before the buffer
        // is released on the next line.
        received.push_back(chars);
        bridge().releaseStringChars(args[0].stringValue(), chars);
        received.push_back(std::to_string(args[1].intValue()));
    });

    fireAndWait(NativeInvocation::on(kActivity, "testNative", {JniData::string("h\xC3\xA9llo"), JniData::integer(-7)}));
    EXPECT_EQ(received, (std::vector<std::string>{"h\xC3\xA9llo", "-7"}));
    EXPECT_NE(ranOn, _mainThread);
    // The native deletes nothing itself. The string made for its argument is released once it
    // returns, so both counts are back at zero.
    EXPECT_EQ(bridge().liveReferenceCount(), 0u);
    EXPECT_EQ(bridge().pinnedBufferCount(), 0u);

    // Arguments that do not fit the registered signature, and an unknown native.
    fireAndWait(NativeInvocation::on(kActivity, "testNative", {JniData::integer(1), JniData::integer(2)}));
    fireAndWait(NativeInvocation::activity("noSuchNative"));
    EXPECT_EQ(received.size(), 2u);
    // Run counts every native fired, whether or not it was carried out: one good call, one with an
    // int for the String, and one unknown name make 3. The last two also count as missing, and
    // received keeps its 2 entries.
    EXPECT_EQ(host().javaThread().nativesRun(), 3u);
    EXPECT_EQ(host().javaThread().nativesMissing(), 2u);
    EXPECT_TRUE(logs->hasLine("JNI: no native registered for " + kActivity + ".noSuchNative()V"));
}

TEST_F(JniBridgeTest, ANativeThatKeepsAStringBufferIsReportedAndCleanedUp) {
    eng::JniString* leaked = nullptr;
    bridge().registerNative(kActivity, "careless", "(Ljava/lang/String;)V", [&](const std::vector<JniValue>& args) {
        // Two different slips are made here: the argument's characters are pinned and not
        // released, and a new string is created without being deleted. The bridge reports each in
        // its own log line.
        bridge().stringChars(args[0].stringValue());
        leaked = bridge().newString("never deleted");
    });
    fireAndWait(NativeInvocation::activity("careless", {"x"}));
    EXPECT_TRUE(logs->hasLine("JNI: native " + kActivity +
                              ".careless(Ljava/lang/String;)V kept 1 string buffer(s) unreleased"));
    EXPECT_TRUE(logs->hasLine("JNI: native " + kActivity + ".careless(Ljava/lang/String;)V left 1 live reference(s)"));
    // The bridge takes back the pinned buffer and the argument's reference itself. The string the
    // native created is left alone, since it might have been kept on purpose, so exactly 1
    // reference remains.
    EXPECT_EQ(bridge().pinnedBufferCount(), 0u);
    EXPECT_EQ(bridge().liveReferenceCount(), 1u) << "the native's own leak stays visible";
    // The test keeps the pointer just so that it can delete the string and leave the bridge
    // balanced.
    bridge().deleteLocalRef(leaked);
}

TEST_F(JniBridgeTest, ANativeCallbackTakesEffectOnTheMainThreadAtTheNextFrame) {
    // The shape every native of the library follows: copy the texts on the
    // Java thread, hand the effect to the main thread.
    std::vector<std::string> effects;
    std::thread::id effectThread;
    bridge().registerNative(kActivity, "handsOver", "(Ljava/lang/String;)V", [&](const std::vector<JniValue>& args) {
        std::string text = bridge().readString(args[0].stringValue());
        // The outer variables are taken by reference, as they live until the end of the test, but
        // the text is copied because it is a local of the native and is gone before the next
        // frame.
        eng::runOnMainThread([&, text] {
            effects.push_back(text);
            effectThread = std::this_thread::get_id();
        });
    });

    stepFrames(3);
    // Both natives are fired without a frame between them, so their effects pile up in the queue
    // and the single frame below must run them in firing order.
    fireAndWait(NativeInvocation::activity("handsOver", {"first"}));
    fireAndWait(NativeInvocation::activity("handsOver", {"second"}));
    EXPECT_TRUE(effects.empty()) << "nothing happens on the Java thread";
    stepFrames(1);
    EXPECT_EQ(effects, (std::vector<std::string>{"first", "second"}));
    // Comparing thread ids proves that the effect moved across and did not merely run late on the
    // Java thread.
    EXPECT_EQ(effectThread, _mainThread);
    EXPECT_EQ(bridge().liveReferenceCount(), 0u);
}
