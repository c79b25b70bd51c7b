/*
 * Runs KX::Helper against a host that records the Java calls it receives. One table pairs native
 * operations with the Java method each must reach, and the first test runs every row twice, with
 * the method present and then removed. The other tests cover what a row cannot express: raw bytes
 * and null answers, refused arguments, UTF-8 text, natives called from the Java side, and who
 * holds the achievements dictionary. Log lines, recorded calls and live reference counts are the
 * evidence, so the looping tests clear the logs before each case.
 */
#include <gtest/gtest.h>

#include <functional>

#include "KX-Common/Utilities/KXGameServices.h"
#include "KX-Common/Utilities/KXHelper.h"
#include "engine/DataTree.h"
#include "engine/JniConfig.h"
#include "hostapp/HostAppFixture.h"

using hostapp::NativeInvocation;
using KX::Helper;

namespace {

// Decides how the host is primed and what a run must return. Bool is primed with true, Text with a
// sentence built from the row's name, Bytes with "dev-77"; None primes nothing and expects empty
// text.
enum class Result { None, Bool, Text, Bytes };

// Rows are filled by position, so a field added or moved here shifts the meaning of every entry in
// the table.
struct Operation {
    const char* name;
    std::function<std::string()> run;  // the result as text
    // Not unique: openURL and openAppStore both go to openWebURL, which is why the test puts a
    // removed method back before the next row.
    const char* javaMethod;
    // The arguments as the host records them, all as text: the score -42 is expected as "-42" and
    // the increment 3 as "3".
    std::vector<std::string> arguments;
    Result result;
    // The whole line, compared exactly. The wording differs from operation to operation, so it is
    // spelled out in each row and not built from javaMethod.
    const char* missingLine;
    // When true, two lines are expected where other rows expect one: the text behind "Assert
    // failed: ", then a line giving the place.
    bool assertion;  // the line goes through the assertion log
};

// Turns a flag into text so that boolean operations can share one signature and one comparison
// with those that return strings.
std::string text(bool b) { return b ? "true" : "false"; }

// Adapts an operation without a result to the table's signature. The empty string it returns
// matches both the untouched answer and the fallback that a None row expects.
template <typename F>
std::function<std::string()> none(F f) {
    // Captures a copy of f, since the returned function stays in the static table long after the
    // argument is gone.
    return [f] {
        f();
        return std::string();
    };
}

const std::vector<Operation>& operations() {
    // Built on the first call and kept for the rest of the run, so the returned reference stays
    // valid. Building it calls no Helper function; that happens when a row's run is invoked.
    static const std::vector<Operation> table = {
        {"isInternetConnected",
         [] { return text(Helper::isInternetConnected()); },
         "isInternetConnected",
         {},
         Result::Bool,
         "failed to find isInternetConnected method",
         false},
        {"getDeviceId",
         [] { return Helper::getDeviceId(); },
         "getDeviceId",
         {},
         Result::Bytes,
         "ERROR: KXHelper::static_getDeviceId failed to find the \"getDeviceId\" java method",
         false},
        {"openApp",
         none([] { Helper::openApp("com.example.other"); }),
         "openApp",
         {"com.example.other"},
         Result::None,
         "failed to find openApp method",
         false},
        {"getVersionBuild",
         [] { return Helper::getVersionBuild(); },
         "buildVersion",
         {},
         Result::Text,
         "failed to find buildVersion method",
         false},
        {"openURL",
         none([] { Helper::openURL("https://example.com/page"); }),
         "openWebURL",
         {"https://example.com/page"},
         Result::None,
         "failed to find openWebURL method",
         false},
        {"openAppStore",
         none([] { Helper::openAppStore("market://details?id=x"); }),
         "openWebURL",
         {"market://details?id=x"},
         Result::None,
         "failed to find openWebURL method",
         false},
        {"openFacebookURL",
         none([] { Helper::openFacebookURL(); }),
         "openFacebookURL",
         {},
         Result::None,
         "failed to find openFacebookURL method",
         false},
        {"openTwitterURL",
         none([] { Helper::openTwitterURL(); }),
         "openTwitterURL",
         {},
         Result::None,
         "failed to find openTwitterURL method",
         false},
        {"isFBLoggedIn",
         [] { return text(Helper::isFBLoggedIn()); },
         "isFBLoggedIn",
         {},
         Result::Bool,
         "failed to find isFBLoggedIn method",
         false},
        {"postToFB",
         none([] { Helper::postToFB("I scored", "/shots/pic.png"); }),
         "postToFB",
         {"I scored", "/shots/pic.png"},
         Result::None,
         "failed to find postToFB method",
         false},
        {"canOpenURL",
         [] { return text(Helper::canOpenURL("fb://", "com.facebook")); },
         "canOpenUrl",
         {"fb://", "com.facebook"},
         Result::Bool,
         "failed to find canOpenUrl method",
         false},
        {"forceQuitGame",
         none([] { Helper::forceQuitGame(); }),
         "quitGame",
         {},
         Result::None,
         "failed to find quitGame method",
         false},
        {"loginViaGooglePlus",
         none([] { Helper::loginViaGooglePlus(); }),
         "initiaiteGPlusSignIn",
         {},
         Result::None,
         "failed to find loginGooglePlus method",
         false},
        {"loadLeaderboardsData",
         [] { return Helper::loadLeaderboardsData("weekly"); },
         "loadLeaderboardsData",
         {"weekly"},
         Result::Text,
         "failed to find loadLeaderboardsData method",
         false},
        {"getTopPlayerLeaderboardData",
         [] { return Helper::getTopPlayerLeaderboardData(); },
         "getTopPlayerLeaderboardData",
         {},
         Result::Text,
         "failed to find getTopPlayerLeaderboardData method",
         false},
        {"submitLeaderboardsScore",
         none([] { Helper::submitLeaderboardsScore(-42); }),
         "submitLeaderboardsScore",
         {"-42"},
         Result::None,
         "failed to find submitLeaderboardsScore method",
         false},
        {"showGPlusAchievements",
         none([] { Helper::showGPlusAchievements(); }),
         "showGplusAchievements",
         {},
         Result::None,
         "failed to find showGplusAchievements method",
         false},
        {"performAutoGameServicesLogin",
         none([] { Helper::getInstance()->performAutoGameServicesLogin(); }),
         "performAutoGameServicesLogin",
         {},
         Result::None,
         "failed to find performAutoGameServicesLogin method",
         false},
        {"isGPSConnected",
         [] { return text(Helper::isGPSConnected()); },
         "isGPSConnected",
         {},
         Result::Bool,
         "failed to find isGPSConnected method",
         false},
        {"performGameServicesLogin",
         none([] { Helper::performGameServicesLogin(); }),
         "performGameServicesLogin",
         {},
         Result::None,
         "failed to find performGameServicesLogin method",
         false},
        {"performGameServicesLogout",
         none([] { Helper::performGameServicesLogout(); }),
         "performGameServicesLogout",
         {},
         Result::None,
         "failed to find performGameServicesLogout method",
         false},
        {"playTrailer",
         none([] { Helper::playTrailer("https://video.example/t"); }),
         "playYouTubeVideo",
         {"https://video.example/t"},
         Result::None,
         "failed to find playYouTubeVideo method",
         false},
        {"submitIncrementAchievementToGooglePlay",
         none([] { Helper::submitIncrementAchievementToGooglePlay("ach_century", 3); }),
         "incrementAchievement",
         {"ach_century", "3"},
         Result::None,
         "FATAL ERROR: KXHelper::static_incrementAchievement failed to find the \"incrementAchievement\" java method.",
         true},
        {"submitUnlockedAchievement",
         none([] { Helper::submitUnlockedAchievement("ach_first_six"); }),
         "achievementUnlocked",
         {"ach_first_six"},
         Result::None,
         "FATAL ERROR: KXHelper::static_achievementUnlocked failed to find the \"achievementUnlocked\" java method.",
         true},
        {"loginViaFacebook",
         none([] { Helper::loginViaFacebook(); }),
         "loginWithFacebook",
         {},
         Result::None,
         "ERROR: static_loginFacebook in KXHelper failed to find loginWithFacebook method on Java side",
         false},
        {"fetchFacebookFriends",
         none([] { Helper::fetchFacebookFriends(); }),
         "fetchFacebookFriends",
         {},
         Result::None,
         "ERROR: static_fetchFacebookFriends in KXHelper failed to find fetchFacebookFriends method on Java side",
         false},
        {"logOutFacebook",
         none([] { Helper::logOutFacebook(); }),
         "logoutFromFacebook",
         {},
         Result::None,
         "ERROR: static_logOutFacebook in KXHelper failed to find logoutFromFacebook method on Java side",
         false},
        {"shouldShowRationale",
         [] { return text(Helper::shouldShowRationale()); },
         "shouldShowPermissionRationale",
         {},
         Result::Bool,
         "failed to find shouldShowPermissionRationale method",
         false},
        {"askPermission",
         none([] { Helper::askPermission(); }),
         "logAndAskDorvexPermissions",
         {},
         Result::None,
         "ERROR: static_askPermissions in KXHelper failed to find logAndAskDorvexPermissions method on Java side",
         false},
        {"isPreMarshmallow",
         [] { return text(Helper::isPreMarshmallow()); },
         "isPreMarshmallow",
         {},
         Result::Bool,
         "failed to find isPreMarshmallow method",
         false},
        {"arePermissionsGranted",
         [] { return text(Helper::arePermissionsGranted()); },
         "areAllPermissionsGranted",
         {},
         Result::Bool,
         "failed to find areAllPermissionsGranted method",
         false},
        {"askDorvexPermission",
         none([] { Helper::askDorvexPermission(); }),
         "askDorvexPermission",
         {},
         Result::None,
         "ERROR: static_askDorvexPermission in KXHelper failed to find askDorvexPermission method on Java side",
         false},
        {"setHasUserCompletedMatch",
         none([] { Helper::setHasUserCompletedMatch(); }),
         "setHasUserCompletedMatch",
         {},
         Result::None,
         "failed to find setHasUserCompletedMatch method",
         false},
    };
    return table;
}

}  // namespace

// Adds nothing to its base; it gives these tests a suite name while host(), logs and bridge() are
// inherited.
class KXHelperTest : public kxtest::HostAppTest {};

// The order within a row matters: clear, prime, run and check, then remove the method, run and
// check again, then restore it. The second half relies on the call count and the empty log that
// the first half has just verified.
TEST_F(KXHelperTest, EachOperationCallsItsJavaMethodOrLogsItsLineWhenTheMethodIsMissing) {
    for (const Operation& op : operations()) {
        SCOPED_TRACE(op.name);
        // The checks below use absolute counts, one call per row, so calls left from the previous
        // row would break them.
        host().calls().clear();
        logs->clear();

        // Present: the Java method gets the arguments and its answer comes back.
        std::string answer;
        // The primed values differ from the fallbacks: a Bool row answers true here and false when
        // the method is missing, so an operation that ignores the Java answer fails the
        // comparison.
        switch (op.result) {
            case Result::Bool:
                host().registry().setBoolean(op.javaMethod, true), answer = "true";
                break;
            case Result::Text:
                host().registry().setText(op.javaMethod, std::string("answer of ") + op.name),
                    answer = std::string("answer of ") + op.name;
                break;
            case Result::Bytes:
                host().registry().setBytes(op.javaMethod, "dev-77"), answer = "dev-77";
                break;
            case Result::None:
                break;
        }
        // For a None row answer is still empty at this point, which is what none() returns.
        EXPECT_EQ(op.run(), answer);
        auto calls = host().calls().all();
        // Stops the test if nothing was recorded, because the lines below read calls[0].
        ASSERT_EQ(calls.size(), 1u);
        EXPECT_EQ(calls[0].className, eng::jni::kActivityClass);
        EXPECT_EQ(calls[0].method, op.javaMethod);
        EXPECT_EQ(calls[0].arguments, op.arguments);
        EXPECT_TRUE(calls[0].onMainThread);
        EXPECT_TRUE(logs->lines().empty());
        // Checked inside the loop so that a reference left behind by the call is reported under
        // the name of its own row.
        EXPECT_EQ(bridge().liveReferenceCount(), 0u);

        // Missing: the operation's own line, the default result, no call.
        host().registry().remove(op.javaMethod);
        // Bool falls back to "false", while Text, Bytes and None all fall back to empty text.
        std::string fallback = op.result == Result::Bool ? "false" : "";
        EXPECT_EQ(op.run(), fallback);
        // The calls were not cleared after the first run, so one means that the second run added
        // none.
        EXPECT_EQ(host().calls().size(), 1u);
        // The log was empty after the first run, so whatever is in it now comes from the failed
        // lookup.
        auto lines = logs->lines();
        if (op.assertion) {
            ASSERT_EQ(lines.size(), 2u);
            EXPECT_EQ(lines[0], std::string("Assert failed: ") + op.missingLine);
            // The second line is matched by a fragment; only the first is compared in full.
            EXPECT_NE(lines[1].find("KXHelper.cpp function:"), std::string::npos) << lines[1];
        } else {
            EXPECT_EQ(lines, std::vector<std::string>{op.missingLine});
        }
        EXPECT_EQ(bridge().liveReferenceCount(), 0u);
        // Without this the openAppStore row would find openWebURL still removed by the openURL row
        // and would record no call.
        host().registry().restore(op.javaMethod);
    }
    EXPECT_TRUE(bridge().threadViolations().empty());
}

// The answer must be taken by the length of the array. Reading it as a C string would cut "id\0x"
// to "id", and converting it as UTF-8 text would stumble over the byte 0xFF.
TEST_F(KXHelperTest, TheDeviceIdIsTheArraysBytesAsTheyAre) {
    struct Case {
        const char* name;
        bool null;
        // The case with a zero byte passes the length 4 to the constructor; built from the bare
        // literal the string would end after two bytes and the case would show nothing.
        std::string bytes;
        std::string expected;
        // Empty and null arrays both give empty text, and the log tells them apart: the error line
        // is expected for the empty array and must be absent for the null one.
        bool emptyLine;
    } cases[] = {
        {"five bytes", false, "ab\xFF\x01z", "ab\xFF\x01z", false},
        {"a zero byte inside", false, std::string("id\0x", 4), std::string("id\0x", 4), false},
        {"empty array", false, "", "", true},
        {"null array", true, "", "", false},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        logs->clear();
        if (c.null)
            host().registry().setNullBytes("getDeviceId");
        else
            host().registry().setBytes("getDeviceId", c.bytes);
        EXPECT_EQ(Helper::getDeviceId(), c.expected);
        EXPECT_EQ(logs->hasLine("ERROR: Received an empty byte array from java."), c.emptyLine);
        EXPECT_EQ(bridge().liveReferenceCount(), 0u);
        // The buffer borrowed from the array has to be given back on every path, including the
        // early ends for empty and null.
        EXPECT_EQ(bridge().pinnedBufferCount(), 0u);
    }
}

// An increment needs a non-empty id and a count of at least 1; an unlock needs a non-empty id.
// Anything else is refused with one log line before Java is reached.
TEST_F(KXHelperTest, InvalidAchievementArgumentsReachNoJavaMethod) {
    const std::string increment = "ERROR: Invalid input argument passed to KXHelper::static_incrementAchievement";
    const std::string unlock = "ERROR: Invalid input argument passed to KXHelper::static_achievementUnlocked";
    struct Case {
        std::function<void()> run;
        std::string line;
    } cases[] = {
        {[] { Helper::submitIncrementAchievementToGooglePlay("ach", 0); }, increment},
        {[] { Helper::submitIncrementAchievementToGooglePlay("ach", -3); }, increment},
        {[] { Helper::submitIncrementAchievementToGooglePlay("", 2); }, increment},
        {[] { Helper::submitUnlockedAchievement(""); }, unlock},
    };
    for (const auto& c : cases) {
        logs->clear();
        c.run();
        EXPECT_EQ(logs->lines(), std::vector<std::string>{c.line});
    }
    // Calls are not cleared in the loop, so this single check covers all four refused cases.
    EXPECT_EQ(host().calls().size(), 0u);
    // The smallest accepted count. It also shows that the zero above comes from the argument
    // checks and not from an unreachable method.
    Helper::submitIncrementAchievementToGooglePlay("ach", 1);
    EXPECT_EQ(host().calls().count("incrementAchievement"), 1u);
}

TEST_F(KXHelperTest, TextsCrossAsUtf8BothWays) {
    // The last two bytes are one character, U+03B2, so a conversion that works byte by byte would
    // change the text.
    host().registry().setText("buildVersion", "2.0 \xCE\xB2");
    EXPECT_EQ(Helper::getVersionBuild(), "2.0 \xCE\xB2");
    EXPECT_EQ(Helper::getVersionBuildForUserData(), "2.0 \xCE\xB2-android");
    // The last character lies above U+FFFF: four bytes in standard UTF-8, but six in the modified
    // UTF-8 of the JNI string functions. Equal bytes on the other side therefore rule out a mix-up
    // of the two. The empty path must still arrive as a second argument.
    Helper::postToFB("Scored 6 \xF0\x9F\x8F\x8F", "");
    hostapp::CallRecord post;
    ASSERT_TRUE(host().calls().last("postToFB", post));
    EXPECT_EQ(post.arguments, (std::vector<std::string>{"Scored 6 \xF0\x9F\x8F\x8F", ""}));
    // A null answer reads as empty text.
    host().registry().setNullText("buildVersion");
    EXPECT_EQ(Helper::getVersionBuild(), "");
    EXPECT_EQ(bridge().liveReferenceCount(), 0u);
}

TEST_F(KXHelperTest, TheUserDataVersionStampKeepsItsSuffixWhenTheVersionIsMissing) {
    // No answer is set in this test, so 1.0.0 is what the host gives by default.
    EXPECT_EQ(Helper::getVersionBuildForUserData(), "1.0.0-android");
    host().registry().remove("buildVersion");
    // The missing version reads as empty text and the suffix is still added, so a caller cannot
    // detect the failure by testing for an empty stamp.
    EXPECT_EQ(Helper::getVersionBuildForUserData(), "-android");
    EXPECT_TRUE(logs->hasLine("failed to find buildVersion method"));
}

// Here the direction is reversed: Java invokes the natives. They write their line and make no call
// back, which the final count of zero confirms.
TEST_F(KXHelperTest, TheOlderSignInNativesOnlyLog) {
    fireAndWait(NativeInvocation::on(eng::jni::kLegacySignInClass, "nativeSignInFailed"));
    fireAndWait(NativeInvocation::on(eng::jni::kLegacySignInClass, "nativeSignInSucceeded"));
    EXPECT_TRUE(logs->hasLine("GOOGLE PLAY SERVICES SIGN IN FAILED"));
    EXPECT_TRUE(logs->hasLine("GOOGLE PLAY SERVICES SIGN IN SUCCESSFUL"));
    EXPECT_EQ(host().javaThread().nativesMissing(), 0u);
    EXPECT_EQ(host().calls().size(), 0u);
}

TEST_F(KXHelperTest, AchievementIdsComeFromTheAchievementsDictionary) {
    // A shared instance that outlives this test, so the first check depends on nobody having left
    // a dictionary in it.
    KX::GameServices* services = KX::GameServices::getInstance();
    EXPECT_EQ(services->getAchievementId("century"), "") << "no dictionary yet";

    eng::Dictionary* ids = eng::Dictionary::create();
    ids->setObject(eng::String::create("CgkI_century"), "century");
    services->setAchievements(ids);
    // A setter that retained again without releasing would leave a count of 2 below.
    services->setAchievements(ids);  // the same one again changes nothing
    // Drops the pool's hold on the new dictionary, so the count that remains is the one taken by
    // setAchievements.
    eng::AutoreleasePool::drain();
    ASSERT_EQ(ids->getReferenceCount(), 1u) << "held once by the services";
    EXPECT_EQ(services->getAchievementId("century"), "CgkI_century");
    EXPECT_EQ(services->getAchievementId("duck"), "");

    eng::Dictionary* other = eng::Dictionary::create();
    // A hold of the test's own, taken before the drain; with the pool's hold alone the dictionary
    // would be destroyed there.
    other->retain();
    eng::AutoreleasePool::drain();
    // Keeps ids alive past the exchange so that its count can still be read: 2 before, 1 once the
    // services let go.
    ids->retain();
    services->setAchievements(other);
    EXPECT_EQ(ids->getReferenceCount(), 1u) << "the previous one is released";
    ids->release();
    // Null is accepted and releases the current dictionary: other goes from 2 to 1. It also leaves
    // the shared instance without a dictionary, as it was at the start.
    services->setAchievements(nullptr);
    EXPECT_EQ(other->getReferenceCount(), 1u);
    other->release();
    EXPECT_EQ(services->getAchievementId("century"), "");
}
