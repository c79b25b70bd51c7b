// The screen-state rules: the usable area, the orientation and controls
// settings, the notices to the activity, and the activity's orientation report.
#include <gtest/gtest.h>

#include <cmath>
#include <string>
#include <vector>

#include "KX-Common/Utilities/ScreenState.h"
#include "engine/Director.h"
#include "engine/GLView.h"
#include "engine/UserDefault.h"
#include "hostapp/HostAppFixture.h"
#include "support/GameSingletons.h"

namespace {

class ScreenStateTest : public kxtest::HostAppTest {
protected:
    // The singletons go before the base tear-down, the same order as in the services fixture.
    void TearDown() override {
        kxtest::resetGameSingletons();
        HostAppTest::TearDown();
    }

    static ScreenState& state() { return *ScreenState::getInstance(); }
    static eng::UserDefault& settings() { return *eng::UserDefault::getInstance(); }

    // Installs a new view in the director; the state is asked again after each call and must
    // answer for the new frame without being reset.
    static void useFrame(float width, float height) {
        eng::GLView* view = eng::GLView::createWithName("My Game");
        view->setFrameSize(width, height);
        eng::Director::getInstance()->setOpenGLView(view);
    }
    std::vector<std::string> orientationNotices() { return host().effects().snapshot().orientationNotices; }
};

TEST_F(ScreenStateTest, SafeAreaIsOnForFramesUpToAboutNineBySixteen) {
    // Height divided by width decides, so landscape frames fall below the limit too. 177 / 100 =
    // 1.77 still counts as inside, while 1920 / 1080 = 1.7778 is just beyond it.
    struct Case {
        float width;
        float height;
        bool safeArea;
    };
    const Case cases[] = {
        {2048, 1536, true},                     // 0.75, landscape tablet
        {1536, 2048, true},                     // 1.333
        {1080, 1920, false},                    // 1.7778
        {1440, 2560, false}, {100, 177, true},  // exactly 1.77
    };
    for (const Case& c : cases) {
        useFrame(c.width, c.height);
        EXPECT_EQ(state().isSafeAreaEnabled(), c.safeArea) << c.width << "x" << c.height;
    }
}

TEST_F(ScreenStateTest, TheSafeAreaNarrowsTheVisibleSizeToAColumnAndGivesItsMargin) {
    useFrame(1200, 1600);  // no design resolution: the visible size is the frame
    const eng::Size column = state().getVisibleSize(false);
    // 896 is 0.56 times the height of 1600; the frame's own width of 1200 comes back only when the
    // full size is asked for.
    EXPECT_FLOAT_EQ(column.width, 896.0f);
    EXPECT_FLOAT_EQ(column.height, 1600.0f);
    const eng::Size full = state().getVisibleSize(true);
    EXPECT_FLOAT_EQ(full.width, 1200.0f);
    EXPECT_FLOAT_EQ(full.height, 1600.0f);
    EXPECT_FLOAT_EQ(state().getVisibleSizeForLayoutManager().width, 896.0f);
    // Not to be worked out from the column: (1200 - 896) / 2 / 1200 would be about 0.127, not
    // 0.125.
    EXPECT_FLOAT_EQ(state().getOffsetMultiplier(), 0.125f);
    EXPECT_TRUE(logs->hasLine("OFFSETMULTIPLIER: WIDTH: 1200.000000 HEIGHT: 1600.000000 OFFSET: 0.125000"));
    // The centre is that of the column, 896 / 2 = 448, and not 600, the middle of the frame.
    const eng::Vec2 centre = state().getVisibleCenter();
    EXPECT_FLOAT_EQ(centre.x, 448.0f);
    EXPECT_FLOAT_EQ(centre.y, 800.0f);

    useFrame(1080, 1920);  // a phone: no column
    EXPECT_FLOAT_EQ(state().getVisibleSize(false).width, 1080.0f);
}

TEST_F(ScreenStateTest, HeightFromTheVisibleOriginDependsOnTheCurrentAngle) {
    struct Case {
        int angle;
        float height;
    };
    // The figures fit a visible size of 2048 by 1536. For the point (100, 200), 180 gives y = 200,
    // 0 gives 1536 - 200 = 1336, 270 gives x = 100 and 90 gives 2048 - 100 = 1948. An angle off
    // the quarter turns gives 0.
    for (const Case& c : {Case{180, 200}, Case{0, 1336}, Case{270, 100}, Case{90, 1948}, Case{45, 0}}) {
        state().setCurrentAngle(c.angle);
        EXPECT_FLOAT_EQ(state().getHeightFromVisibleOrigin(100, 200), c.height) << c.angle;
    }
    // Asked while the angle is still 45 from the last row; the first value comes back unchanged.
    EXPECT_FLOAT_EQ(state().getPointsWithOrientation(12.5f, 99.0f), 12.5f);
}

TEST_F(ScreenStateTest, DefaultSettingsDeriveOrientationControlsAndRotation) {
    struct Case {
        const char* orientation;  // null: never stored
        const char* controls;
        // In the portrait and automatic rows this angle becomes the rotation. The landscape rows
        // ignore it and go by the controls: left gives 0 and right gives 180.
        int angleBefore;
        orientationType type;
        controlsType controlsAfter;
        bool landscape;
        int rotation;
        const char* notice;
        // Landscape sets the current angle to 0 even where the rotation is 180, so the two values
        // can differ; in the other rows they agree.
        int angleAfter;
    };
    // The last two rows expect the same outcome: an unknown text is treated like a setting that
    // was never stored, giving automatic orientation and classic controls.
    const Case cases[] = {
        {"landscape", "left", 270, ORIENTATION_LANDSCAPE, CONTROLS_LEFT, true, 0, "landscape", 0},
        {"landscape", "right", 180, ORIENTATION_LANDSCAPE, CONTROLS_RIGHT, true, 180, "landscape", 0},
        {"portrait", "auto", 90, ORIENTATION_PORTRAIT, CONTROLS_AUTO, false, 90, "portrait", 90},
        {"portrait", "classic", 270, ORIENTATION_PORTRAIT, CONTROLS_CLASSIC, false, 270, "portrait", 270},
        {nullptr, nullptr, 270, ORIENTATION_AUTO, CONTROLS_CLASSIC, false, 270, "automatic", 270},
        {"sideways", "bogus", 270, ORIENTATION_AUTO, CONTROLS_CLASSIC, false, 270, "automatic", 270},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.orientation ? c.orientation : "(none)");
        // State, settings and notices outlive a row, so all three are cleared first. Otherwise the
        // row that stores nothing would still find "portrait" and "classic".
        ScreenState::resetForTests();
        settings().resetForTests();
        host().effects().clear();
        if (c.orientation) settings().setStringForKey("orientation", c.orientation);
        if (c.controls) settings().setStringForKey("controls", c.controls);
        state().setCurrentAngle(c.angleBefore);
        // A level id is put in so that the check at the end shows the default settings clearing
        // it.
        state().setCurrentLevelId("12");

        state().setDefaultSettings();
        EXPECT_EQ(state().getOrientationType(), c.type);
        EXPECT_EQ(state().getControlsType(), c.controlsAfter);
        EXPECT_EQ(state().getIsLandscape(), c.landscape);
        EXPECT_EQ(state().getRotationAngle(), c.rotation);
        // The fallback -1 keeps a stored 0 apart from a key that was not written.
        EXPECT_EQ(settings().getIntegerForKey("rotation_angle", -1), c.rotation);
        EXPECT_EQ(orientationNotices(), std::vector<std::string>{c.notice});
        EXPECT_EQ(state().getCurrentAngle(), c.angleAfter);
        EXPECT_EQ(state().getCurrentLevelId(), "");
    }
}

TEST_F(ScreenStateTest, ControlsChangeOnlyForTheThreeLayoutsButBothSettingsAreAlwaysWritten) {
    settings().setStringForKey("controls", "bogus");
    state().setDefaultSettings();
    ASSERT_EQ(state().getControlsType(), CONTROLS_CLASSIC);

    struct Case {
        int requested;
        const char* stored;
    };
    // The order of the rows matters, because the state carries over: 3 is refused and leaves
    // "right" from the 2 before it, and -1 leaves "left" from the 1.
    for (const Case& c : {Case{2, "right"}, Case{3, "right"}, Case{1, "left"}, Case{-1, "left"}, Case{0, "classic"}}) {
        // With both keys removed, finding them again proves that they were written, even after a
        // refused request.
        settings().removeKey("controls");
        settings().removeKey("orientation");
        state().setGameControlsType(c.requested);
        EXPECT_EQ(settings().getStringForKey("controls"), c.stored) << c.requested;
        // The settings say "auto" where the activity is told "automatic"; the two wordings must
        // not be mixed.
        EXPECT_EQ(settings().getStringForKey("orientation"), "auto") << c.requested;
    }
    state().setControlsType(CONTROLS_AUTO);
    state().setOrientationType(ORIENTATION_TUTORIAL_PORTRAIT);
    state().saveSettingsState();
    EXPECT_EQ(settings().getStringForKey("controls"), "auto");
    // Saving writes the tutorial's portrait type as "landscape", although its text for the
    // activity is "tutorial_portrait".
    EXPECT_EQ(settings().getStringForKey("orientation"), "landscape");
}

TEST_F(ScreenStateTest, OrientationTextsForTheActivity) {
    // The index is the numeric value of the type, so the order of this list follows the enum; 4
    // must give an empty text.
    const std::vector<std::string> texts = {"automatic", "landscape", "portrait", "tutorial_portrait", ""};
    for (int type = 0; type < 5; ++type) {
        state().setOrientationType(static_cast<orientationType>(type));
        EXPECT_EQ(state().getOrientationTypeString(), texts[type]) << type;
    }
}

TEST_F(ScreenStateTest, MatchStartAndEndAreToldToTheActivity) {
    state().setMatchStartBoolean(true);
    EXPECT_TRUE(state().getIsMatchStarted());
    state().setMatchStartBoolean(false);
    EXPECT_FALSE(state().getIsMatchStarted());
    EXPECT_EQ(host().effects().snapshot().matchStateNotices,
              (std::vector<std::string>{"match_started", "match_ended"}));

    // Without these methods the notices cannot be delivered, but the state itself must still
    // change.
    host().registry().remove("setMatchStartBoolean");
    host().registry().remove("shellOrientationChanged");
    state().setMatchStartBoolean(true);
    // Called for its orientation notice, which is what looks up the second removed method.
    state().setDefaultSettings();
    EXPECT_TRUE(state().getIsMatchStarted());
    EXPECT_TRUE(logs->hasLine("failed to find setMatchStartBoolean method"));
    EXPECT_TRUE(logs->hasLine("failed to find shellOrientationChanged method"));
    // Still 2, from the start and the end above: the third attempt found no method and so left no
    // call.
    EXPECT_EQ(host().calls().count("setMatchStartBoolean"), 2u);
}

TEST_F(ScreenStateTest, AnOrientationReportFromTheJavaThreadTakesEffectOnTheMainThread) {
    state().setOrientationType(ORIENTATION_AUTO);
    // Starts at 0 so that the 270 written on the next frame is a visible change.
    settings().setIntegerForKey("rotation_angle", 0);
    fireAndWait(hostapp::NativeInvocation::activityInt("nativeOrientationChanged", 0));
    EXPECT_TRUE(logs->hasLine("nativeOrientationChanged, angle = 0 "));
    EXPECT_EQ(settings().getIntegerForKey("rotation_angle", -1), 0);  // not before the next step
    EXPECT_EQ(state().getShellOrientationCode(), 0);

    stepFrames(1);
    // A report of 0 degrees becomes a rotation of 270; settings, rotation and current angle must
    // agree on it after the one frame.
    EXPECT_EQ(settings().getIntegerForKey("rotation_angle", -1), 270);
    EXPECT_EQ(state().getRotationAngle(), 270);
    EXPECT_EQ(state().getCurrentAngle(), 270);
    EXPECT_FALSE(state().getIsLandscape());
    EXPECT_EQ(state().getShellOrientationCode(), 3);
    EXPECT_EQ(state().getDeviceOrientation(), DEVICE_PORTRAIT_0);
}

TEST_F(ScreenStateTest, OrientationReportsAreAcceptedOnlyWhereTheChosenOrientationAllows) {
    // In the accepted rows the rotation is 270 minus the reported angle, turned into 0 to 359: 90
    // gives 180, and 270 gives 0. Refused rows keep code 0 and rotation 0 from the fresh state.
    struct Case {
        orientationType type;
        int angle;
        bool accepted;
        int code;
        int rotation;
        bool landscape;
        int device;  // -1: unchanged
    };
    const Case cases[] = {
        {ORIENTATION_AUTO, 0, true, 3, 270, false, DEVICE_PORTRAIT_0},
        {ORIENTATION_AUTO, 90, true, 2, 180, true, DEVICE_LANDSCAPE_90},
        {ORIENTATION_AUTO, 270, true, 1, 0, true, DEVICE_LANDSCAPE_270},
        {ORIENTATION_AUTO, 180, true, 4, 90, false, DEVICE_PORTRAIT_180},
        {ORIENTATION_LANDSCAPE, 90, true, 2, 180, true, DEVICE_LANDSCAPE_90},
        {ORIENTATION_LANDSCAPE, 0, false, 0, 0, false, DEVICE_PORTRAIT_0},
        {ORIENTATION_PORTRAIT, 180, true, 4, 90, false, DEVICE_PORTRAIT_180},
        {ORIENTATION_PORTRAIT, 90, false, 0, 0, false, DEVICE_LANDSCAPE_90},
        {ORIENTATION_TUTORIAL_PORTRAIT, 0, false, 0, 0, false, DEVICE_PORTRAIT_0},
        {ORIENTATION_AUTO, 45, false, 0, 0, false, -1},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message() << "type " << c.type << " angle " << c.angle);
        ScreenState::resetForTests();
        // -5 is no rotation the rows expect, so finding it afterwards shows that a refused report
        // did not write the setting.
        settings().setIntegerForKey("rotation_angle", -5);
        state().setOrientationType(c.type);
        // A starting value that differs from what most rows expect, so that a change can be seen.
        state().setDeviceOrientation(DEVICE_LANDSCAPE_270);
        state().setCurrentAngle(0);

        // Called directly on this thread, so the result can be checked without stepping a frame.
        state().orientationChanged(c.angle);
        EXPECT_EQ(state().getShellOrientationCode(), c.code);
        EXPECT_EQ(state().getRotationAngle(), c.rotation);
        EXPECT_EQ(state().getCurrentAngle(), c.accepted ? c.rotation : 0);
        EXPECT_EQ(state().getIsLandscape(), c.landscape);
        EXPECT_EQ(settings().getIntegerForKey("rotation_angle", 0), c.accepted ? c.rotation : -5);
        // A refused report can still update the device orientation: landscape with angle 0 records
        // DEVICE_PORTRAIT_0. The angle 45 matches no orientation and leaves it as it was.
        EXPECT_EQ(state().getDeviceOrientation(), c.device == -1 ? DEVICE_LANDSCAPE_270 : c.device);
    }
}

TEST_F(ScreenStateTest, ChoosingAnOrientationInTheShellFollowsTheLastReport) {
    state().setShellOrientationCode(2);  // landscape at 90
    // Code 2 agrees with this choice, so the rotation is the 180 that a report of 90 degrees
    // gives.
    state().setShellOrientationType(ORIENTATION_LANDSCAPE);
    EXPECT_TRUE(state().getIsLandscape());
    EXPECT_EQ(state().getRotationAngle(), 180);
    EXPECT_EQ(state().getDeviceOrientation(), DEVICE_LANDSCAPE_90);
    EXPECT_EQ(settings().getStringForKey("orientation"), "landscape");

    // The last report was landscape and does not fit portrait, so the rotation becomes 270, the
    // one that belongs to a report of 0 degrees.
    state().setShellOrientationType(ORIENTATION_PORTRAIT);
    EXPECT_FALSE(state().getIsLandscape());
    EXPECT_EQ(state().getRotationAngle(), 270);
    EXPECT_EQ(settings().getIntegerForKey("rotation_angle", -1), 270);
    EXPECT_EQ(orientationNotices(), (std::vector<std::string>{"landscape", "portrait"}));

    state().setShellOrientationType(7);  // not a choice: nothing changes
    EXPECT_EQ(state().getOrientationType(), ORIENTATION_PORTRAIT);
    // Still the two notices from before: a refused choice must not be told to the activity either.
    EXPECT_EQ(orientationNotices().size(), 2u);
}

}  // namespace
