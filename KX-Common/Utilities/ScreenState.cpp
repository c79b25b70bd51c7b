/*
 * Holds the orientation, rotation angle and control scheme, saves them as settings and derives
 * screen geometry from them. Orientation changes by three routes: setDefaultSettings loads it,
 * setShellOrientationType applies a choice, and orientationChanged takes an angle reported by the
 * activity. The last report is remembered as a code, from which a later choice picks its side.
 * Reports start on a Java thread and are queued, so the state is changed on the main thread.
 */
#include "KX-Common/Utilities/ScreenState.h"

#include "KX-Common/Utilities/SettingsKeys.h"
#include "engine/Director.h"
#include "engine/EventDispatcher.h"
#include "engine/GLView.h"
#include "engine/JniBridge.h"
#include "engine/JniConfig.h"
#include "engine/JniLocalRef.h"
#include "engine/Log.h"
#include "engine/MainThreadQueue.h"
#include "engine/Scheduler.h"
#include "engine/UserDefault.h"

namespace {

// Holds the creator's reference, which resetForTests gives up.
ScreenState* s_instance = nullptr;

eng::UserDefault* settings() { return eng::UserDefault::getInstance(); }

// One text argument to a void static method of the activity.
void callActivityWithText(const char* method, const std::string& text, const char* missingLine) {
    eng::JniBridge* jni = eng::JniBridge::getInstance();
    eng::JniMethod found;
    if (!jni->findStaticMethod(eng::jni::kActivityClass, method, "(Ljava/lang/String;)V", found)) {
        eng::log("%s", missingLine);
        return;
    }
    eng::JniLocalRef<eng::JniString> argument(jni->newString(text));
    jni->callVoid(found, {eng::JniValue::string(argument.get())});
}

// The angle is read on the Java thread and captured by value; an empty argument list counts as
// angle 0.
void nativeOrientationChanged(const std::vector<eng::JniValue>& arguments) {
    const int32_t angle = arguments.empty() ? 0 : arguments[0].intValue();
    eng::log("nativeOrientationChanged, angle = %i ", angle);
    eng::runOnMainThread([angle] { ScreenState::getInstance()->orientationChanged(angle); });
}

}  // namespace

void static_shellOrientationChanged(const std::string& orientation) {
    callActivityWithText("shellOrientationChanged", orientation, "failed to find shellOrientationChanged method");
}

// The activity's method takes a text, so the flag is sent as one of two fixed words.
void static_setMatchStartBoolean(bool started) {
    callActivityWithText("setMatchStartBoolean", started ? "match_started" : "match_ended",
                         "failed to find setMatchStartBoolean method");
}

ScreenState* ScreenState::getInstance() {
    if (!s_instance) {
        // The pointer is set before init runs, so a getInstance call made during init would find
        // this object instead of creating a second one.
        s_instance = new ScreenState();
        s_instance->init();
    }
    return s_instance;
}

void ScreenState::resetForTests() {
    if (!s_instance) return;
    ScreenState* old = s_instance;
    // Cleared before the release, so code that asks for the instance while the old one is being
    // destroyed does not get the dying object.
    s_instance = nullptr;
    old->release();
}

void ScreenState::registerNatives() {
    // "(I)V" promises one int, which is what nativeOrientationChanged reads with intValue.
    eng::JniBridge::getInstance()->registerNative(eng::jni::kActivityClass, "nativeOrientationChanged", "(I)V",
                                                  nativeOrientationChanged);
}

ScreenState::ScreenState() = default;

// Delayed steps capture a raw pointer to this object, so they have to be dropped before it goes
// away.
ScreenState::~ScreenState() { eng::Director::getInstance()->getScheduler()->unscheduleAllForTarget(this); }

bool ScreenState::init() {
    isMatchStarted = false;
    return true;
}

// ---- Settings ----

void ScreenState::storeRotationAngle() { settings()->setIntegerForKey(SettingsKeys::kRotationAngle, rotationAngle); }

// Resets the advert times, background time and level id, then loads the saved choices and tells
// the activity the result.
void ScreenState::setDefaultSettings() {
    lastChallengePostGameAdTime = 0.0;
    lastEndlessPostGameAdTime = 0.0;
    backgroundEntryTime = 0.0;
    currentLevelId = "";

    // A missing setting reads as "auto", and an unknown text also ends up as automatic.
    const std::string orientationText = settings()->getStringForKey(SettingsKeys::kOrientation, "auto");
    if (orientationText == "landscape")
        setOrientationType(ORIENTATION_LANDSCAPE);
    else if (orientationText == "portrait")
        setOrientationType(ORIENTATION_PORTRAIT);
    else
        setOrientationType(ORIENTATION_AUTO);

    // A missing setting reads as "classic", but unlike the orientation above, an unknown text
    // leaves the current scheme as it was.
    const std::string controlsText = settings()->getStringForKey(SettingsKeys::kControls, "classic");
    if (controlsText == "auto")
        setControlsType(CONTROLS_AUTO);
    else if (controlsText == "classic")
        setControlsType(CONTROLS_CLASSIC);
    else if (controlsText == "left")
        setControlsType(CONTROLS_LEFT);
    else if (controlsText == "right")
        setControlsType(CONTROLS_RIGHT);

    const orientationType type = getOrientationType();
    // Automatic starts out as portrait. The portrait angles are 90 and 270: a currentAngle of 90
    // is kept, while another value, say 0, gives 270.
    if (type == ORIENTATION_PORTRAIT || type == ORIENTATION_AUTO) {
        isLandscape = false;
        rotationAngle = currentAngle == 90 ? 90 : 270;
        storeRotationAngle();
    } else if (type == ORIENTATION_LANDSCAPE) {
        isLandscape = true;
        rotationAngle = currentAngle == 180 ? 180 : 0;
        storeRotationAngle();
    }
    settings()->flush();
    static_shellOrientationChanged(getOrientationTypeString());
    if (type == ORIENTATION_LANDSCAPE) currentAngle = 0;
}

// The texts written here must be the ones setDefaultSettings compares with, or a saved choice
// would be lost at the next load. The flush also covers a rotation angle stored just before, as
// setShellOrientationType does.
void ScreenState::saveSettingsState() {
    const orientationType type = getOrientationType();
    settings()->setStringForKey(SettingsKeys::kOrientation, type == ORIENTATION_AUTO       ? "auto"
                                                            : type == ORIENTATION_PORTRAIT ? "portrait"
                                                                                           : "landscape");
    const controlsType scheme = getControlsType();
    settings()->setStringForKey(SettingsKeys::kControls, scheme == CONTROLS_AUTO      ? "auto"
                                                         : scheme == CONTROLS_CLASSIC ? "classic"
                                                         : scheme == CONTROLS_RIGHT   ? "right"
                                                                                      : "left");
    settings()->flush();
}

void ScreenState::setGameControlsType(int type) {
    if (type >= CONTROLS_CLASSIC && type <= CONTROLS_RIGHT) setControlsType(static_cast<controlsType>(type));
    saveSettingsState();
}

// These texts are for the activity and differ from the saved ones: automatic is "automatic" here
// but "auto" in the settings.
std::string ScreenState::getOrientationTypeString() {
    switch (getOrientationType()) {
        case ORIENTATION_AUTO:
            return "automatic";
        case ORIENTATION_LANDSCAPE:
            return "landscape";
        case ORIENTATION_PORTRAIT:
            return "portrait";
        case ORIENTATION_TUTORIAL_PORTRAIT:
            return "tutorial_portrait";
    }
    return "";
}

void ScreenState::setShellOrientationType(int type) {
    // A value outside the range is ignored entirely: nothing is saved, dispatched or sent.
    if (type < ORIENTATION_AUTO || type > ORIENTATION_PORTRAIT) return;
    setOrientationType(static_cast<orientationType>(type));
    // The activity's last report decides the angle where the chosen
    // orientation allows it; otherwise the orientation's default side.
    const bool reportedLandscape = shellOrientationCode == 1 || shellOrientationCode == 2;
    const bool reportedPortrait = shellOrientationCode == 3 || shellOrientationCode == 4;
    // Automatic follows the last report and, without one, keeps the present layout. With code 4,
    // reportedPortrait is true, so landscape is false even if isLandscape was true, and the branch
    // below sets currentAngle to 90.
    bool landscape = type == ORIENTATION_LANDSCAPE ||
                     (type == ORIENTATION_AUTO && (reportedLandscape || (!reportedPortrait && isLandscape)));
    if (landscape) {
        // A report for the other layout counts as none. Choosing landscape while the code is 3
        // gives DEVICE_LANDSCAPE_270 and currentAngle 0.
        const bool at90 = shellOrientationCode == 2;
        setDeviceOrientation(at90 ? DEVICE_LANDSCAPE_90 : DEVICE_LANDSCAPE_270);
        currentAngle = at90 ? 180 : 0;
    } else {
        const bool at180 = shellOrientationCode == 4;
        setDeviceOrientation(at180 ? DEVICE_PORTRAIT_180 : DEVICE_PORTRAIT_0);
        currentAngle = at180 ? 90 : 270;
    }
    isLandscape = landscape;
    rotationAngle = currentAngle;
    storeRotationAngle();
    // Sent after the fields are set, so a listener that reads them sees the new orientation.
    eng::Director::getInstance()->getEventDispatcher()->dispatchCustomEvent("OrientationChange");
    saveSettingsState();
    static_shellOrientationChanged(getOrientationTypeString());
}

// ---- Geometry ----

bool ScreenState::isSafeAreaEnabled() const {
    eng::GLView* view = eng::Director::getInstance()->getOpenGLView();
    if (!view) return false;
    const eng::Size frame = view->getFrameSize();
    if (frame.width <= 0.0f) return false;
    // True for screens that are wide for their height: 2048 by 1536 gives 1.33 and passes, while
    // 1920 by 1080 gives 1.778 and does not. The checks above cover a view not yet created and a
    // zero width, which would break the division.
    const float ratio = frame.height / frame.width;
    return static_cast<double>(ratio) <= 1.77;
}

eng::Size ScreenState::getVisibleSize(bool full) const {
    const eng::Size visible = eng::Director::getInstance()->getVisibleSize();
    // On such a screen the width is cut to 0.56 of the height: a visible height of 2048 gives
    // about 1146.9. Passing full as true returns the uncut size.
    if (isSafeAreaEnabled() && !full)
        return eng::Size(static_cast<float>(static_cast<double>(visible.height) * 0.56), visible.height);
    return visible;
}

eng::Size ScreenState::getVisibleSizeForLayoutManager() const { return getVisibleSize(false); }

float ScreenState::getOffsetMultiplier() const {
    const eng::Size visible = eng::Director::getInstance()->getVisibleSize();
    const float width = visible.width;
    const float height = visible.height;
    // The share of the width left on each side of a centred 9:16 column. For 1536 by 2048 the
    // column is 1152 wide, so (1536 - 1152) / 2 / 1536 = 0.125. An exact 9:16 screen gives 0 and a
    // narrower one a negative value; the width must not be 0.
    const float offset = (width - height * 9.0f / 16.0f) / 2.0f / width;
    eng::log("OFFSETMULTIPLIER: WIDTH: %f HEIGHT: %f OFFSET: %f", width, height, offset);
    return offset;
}

eng::Vec2 ScreenState::getVisibleOrigin() const { return eng::Director::getInstance()->getVisibleOrigin(); }

eng::Vec2 ScreenState::getShellVisibleOrigin() const { return getVisibleOrigin(); }

eng::Vec2 ScreenState::getVisibleCenter() const {
    const eng::Vec2 origin = getVisibleOrigin();
    const eng::Size size = getVisibleSize(false);
    return eng::Vec2(origin.x + size.width / 2.0f, origin.y + size.height / 2.0f);
}

float ScreenState::getPointsWithOrientation(float x, float) const { return x; }

float ScreenState::getHeightFromVisibleOrigin(float x, float y) const {
    // The landscape angles 180 and 0 measure along y, the portrait angles 270 and 90 along x, and
    // within each pair one direction mirrors the other. At angle 90 an x of 48 gives 2000; at
    // angle 0 a y of 36 gives 1500. An angle outside these four gives 0.
    switch (currentAngle) {
        case 180:
            return y;
        case 0:
            return 1536.0f - y;
        case 270:
            return x;
        case 90:
            return 2048.0f - x;
        default:
            return 0.0f;
    }
}

// ---- Notices ----

void ScreenState::setMatchStartBoolean(bool started) {
    // The field is set whether or not the activity's method is found; a failed look-up just logs a
    // line.
    isMatchStarted = started;
    static_setMatchStartBoolean(started);
}

void ScreenState::dispatchOrientationChangeEvent(float) {}

void ScreenState::scheduleOrienationChangeEventDispatch() {}

// Expects the angle as the activity reports it, not the currentAngle scale: 0 is portrait here,
// while currentAngle 0 is landscape. An unlisted angle leaves the device orientation unchanged.
void ScreenState::setDeviceOrientationFromAngle(int32_t angle) {
    switch (angle) {
        case 0:
            setDeviceOrientation(DEVICE_PORTRAIT_0);
            break;
        case 90:
            setDeviceOrientation(DEVICE_LANDSCAPE_90);
            break;
        case 270:
            setDeviceOrientation(DEVICE_LANDSCAPE_270);
            break;
        case 180:
            setDeviceOrientation(DEVICE_PORTRAIT_180);
            break;
        default:
            break;
    }
}

// Applies a reported angle if the chosen orientation permits it. The device orientation is
// recorded even when it does not: with portrait chosen, a report of 90 sets DEVICE_LANDSCAPE_90
// but leaves code, angles and layout alone. An angle with no rule, such as 45, changes nothing.
void ScreenState::orientationChanged(int32_t angle) {
    struct Rule {
        int32_t angle;
        bool portrait;  // accepted in portrait (else in landscape), and always in automatic
        // The value setShellOrientationType reads back later: 1 and 2 count as landscape, 3 and 4
        // as portrait. Change both places together.
        int32_t code;
        int32_t rotation;
    };
    // Each rotation equals 270 minus the angle: 0 gives 270, 90 gives 180, 180 gives 90 and 270
    // gives 0. These are the values getHeightFromVisibleOrigin tests for.
    static const Rule kRules[] = {
        {0, true, 3, 270},
        {90, false, 2, 180},
        {270, false, 1, 0},
        {180, true, 4, 90},
    };
    const orientationType type = getOrientationType();
    for (const Rule& rule : kRules) {
        if (rule.angle != angle) continue;
        const bool accepted =
            type == ORIENTATION_AUTO || (rule.portrait ? type == ORIENTATION_PORTRAIT : type == ORIENTATION_LANDSCAPE);
        if (accepted) {
            shellOrientationCode = rule.code;
            currentAngle = rule.rotation;
            isLandscape = !rule.portrait;
            rotationAngle = rule.rotation;
            storeRotationAngle();
            scheduleOrienationChangeEventDispatch();
        }
        setDeviceOrientationFromAngle(angle);
    }
    // storeRotationAngle merely sets the value, so this flush is what writes it out.
    settings()->flush();
}
