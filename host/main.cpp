// Headless host program: installs the stand-in for the app's Java side,
// launches the game through its application delegate the way the app would,
// plays a challenge or a player's script, runs the frame loop for a number of
// frames or until the director ends, writes the save and prints the log. What
// the screen shows goes to the standard output after every step that changes it.
#include <unistd.h>

#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <memory>
#include <string>
#include <vector>

#include "Classes/Managers/ServerSettings.h"
#include "engine/Clock.h"
#include "engine/Director.h"
#include "engine/FileWriter.h"
#include "engine/HttpClient.h"
#include "engine/Log.h"
#include "engine/Random.h"
#include "host/FrameTimer.h"
#include "host/HostSession.h"
#include "host/PlayerScript.h"
#include "host/PostGameDriver.h"
#include "host/SaveReport.h"
#include "host/ScreenView.h"

namespace {

bool parseFrame(const char* text, float& width, float& height) {
    int w = 0, h = 0;
    char tail = 0;
    if (std::sscanf(text, "%dx%d%c", &w, &h, &tail) != 2 || w <= 0 || h <= 0) return false;
    width = static_cast<float>(w);
    height = static_cast<float>(h);
    return true;
}

bool parseCount(const char* text, long& count) {
    char* end = nullptr;
    const long value = std::strtol(text, &end, 10);
    if (!end || *end != '\0' || value < 0) return false;
    count = value;
    return true;
}

void usage() {
    std::fprintf(
        stderr,
        "usage: kxhost [--resources DIR] [--writable DIR] [--returning-player] [--level ID | --all-levels]\n"
        "              [--tap-early N] [--offline] [--frame WxH] [--frames N] [--script FILE | --play TEXT]\n"
        "              [--screen short|full|off] [--account-service URL] [--data-host URL] [--ca-bundle FILE]\n"
        "              [--older-scenes] [--seed N] [--clock SECONDS] [--from-chapter NAME]\n"
        "              [--until-chapter NAME] [--kill-after-writes N] [--launch-only]\n"
        "              [--frame-times FILE]\n"
        "  --writable DIR  where the save and settings are kept (default ./host-data)\n"
        "  --returning-player  the install has played the tutorial before: the launch goes to the\n"
        "                  home screen (a fresh install plays the tutorial by taps first)\n"
        "  --level ID      the challenge to play after the launch (default: none); then, without\n"
        "                  a script, the player leaves its result screen and collects the\n"
        "                  store's video\n"
        "  --all-levels    play one challenge of each level type (a locked one is opened for\n"
        "                  the run only), then the endless partnership, each to its end\n"
        "  --tap-early N   tap N frames before each delivery's sweet spot (default 0)\n"
        "  --offline       the device has no internet connection\n"
        "  --frame WxH   frame size in pixels (default 1080x1920)\n"
        "  --frames N    frames to step unless the director ends first, or after a match\n"
        "                (without a script) the game has settled (default 600)\n"
        "  --script FILE   a player's script run after the launch (press NAME, tap X Y, back,\n"
        "                  type NAME TEXT, wait N, open SCREEN, await NAME [N]; one a line or\n"
        "                  separated by \";\"); it plays the tutorial of a fresh install itself.\n"
        "                  A challenge tile is the button named by its level id (press 3)\n"
        "                  (play, prompts, older-scenes, chapter NAME and summary too: see\n"
        "                  host/PlayerScript.h). \"java METHOD VALUE\" makes the Java side's\n"
        "                  stand-in answer its static METHOD with VALUE (true, false or a\n"
        "                  text; default for its usual answer): java\n"
        "                  shouldShowPermissionRationale true brings the permission\n"
        "                  rationale, java loadLeaderboardsData login_required the\n"
        "                  leaderboards' sign-in notice\n"
        "  --play TEXT     the same, given inline\n"
        "  --from-chapter NAME  play the script from its \"chapter NAME\" on, as after a\n"
        "                  restart on the same writable folder\n"
        "  --until-chapter NAME  end the script where its \"chapter NAME\" begins\n"
        "  --kill-after-writes N  the process kills itself (SIGKILL) once the game's Nth file\n"
        "                  write is on disk: the kill tests' moments, exact to the write\n"
        "  --screen MODE   print the screen after every step that changes it: short (default),\n"
        "                  full (with places, sizes and opacities) or off\n"
        "  --account-service URL  sign in by device id to the account service at URL (https, or\n"
        "                  http on this machine, e.g. tools/test-account-server); the signing\n"
        "                  key comes from KX_ACCOUNT_SIGNING_KEY or the settings document\n"
        "  --data-host URL  the static data host (https, or http on this machine)\n"
        "  --ca-bundle FILE the certificate authorities the data host is checked against\n"
        "  --older-scenes  after the launch, open the older main scene: the only door to the\n"
        "                  account scenes (sign-in, account page, friends, user search) and to\n"
        "                  the corporate and more-games scenes\n"
        "  --seed N        seed the game's random sources with N (default: their fixed seeds)\n"
        "  --clock SECONDS the wall clock starts at SECONDS since the epoch, in UTC, and moves\n"
        "                  with the frames (default: the machine's clock); with --seed, a\n"
        "                  script plays the same way every time: with either, the requests\n"
        "                  are answered in the order they were sent\n"
        "  --launch-only   end as soon as the launch has shown its first screen, reporting\n"
        "                  nothing and writing no save (the benchmark times a launch from exec so)\n"
        "  --frame-times FILE  write the CPU and wall time of every frame's inputs and step to\n"
        "                  FILE, one \"frame cpu_us wall_us\" line each, after the line\n"
        "                  \"start-sequence-frame N\" (the benchmark reads it)\n");
}

}  // namespace

int main(int argc, char** argv) {
    std::string resources = KX_DEFAULT_RESOURCES;
    std::string writable = "host-data/";
    std::string level;
    bool returningPlayer = false;
    long tapEarly = 0;
    bool offline = false;
    float frameWidth = 1080.0f, frameHeight = 1920.0f;
    long frames = 600;
    std::string scriptFile, scriptText, fromChapter, untilChapter;
    unsigned long killAfterWrites = 0;
    bool allLevels = false;
    bool olderScenes = false;
    bool launchOnly = false;
    long long seed = -1;
    long long clockStart = -1;
    host::ViewDetail detail = host::ViewDetail::Short;
    bool showScreen = true;
    std::string accountService;
    std::string dataHost, caBundle;
    std::string frameTimes;
    for (int i = 1; i < argc; ++i) {
        const bool hasValue = i + 1 < argc;
        if (std::strcmp(argv[i], "--help") == 0) {
            usage();
            return 0;
        } else if (std::strcmp(argv[i], "--resources") == 0 && hasValue) {
            resources = argv[++i];
        } else if (std::strcmp(argv[i], "--writable") == 0 && hasValue) {
            writable = argv[++i];
        } else if (std::strcmp(argv[i], "--account-service") == 0 && hasValue) {
            accountService = argv[++i];
        } else if (std::strcmp(argv[i], "--returning-player") == 0) {
            returningPlayer = true;
        } else if (std::strcmp(argv[i], "--offline") == 0) {
            offline = true;
        } else if (std::strcmp(argv[i], "--level") == 0 && hasValue) {
            level = argv[++i];
        } else if (std::strcmp(argv[i], "--all-levels") == 0) {
            allLevels = true;
        } else if (std::strcmp(argv[i], "--older-scenes") == 0) {
            olderScenes = true;
        } else if (std::strcmp(argv[i], "--launch-only") == 0) {
            launchOnly = true;
        } else if (std::strcmp(argv[i], "--frame-times") == 0 && hasValue) {
            frameTimes = argv[++i];
        } else if ((std::strcmp(argv[i], "--seed") == 0 || std::strcmp(argv[i], "--clock") == 0) && hasValue) {
            const bool isSeed = std::strcmp(argv[i], "--seed") == 0;
            char* end = nullptr;
            const long long value = std::strtoll(argv[++i], &end, 10);
            if (!end || *end != '\0' || value < 0) {
                std::fprintf(stderr, "kxhost: bad %s %s (expected a whole number, 0 or more)\n",
                             isSeed ? "seed" : "clock", argv[i]);
                return 2;
            }
            (isSeed ? seed : clockStart) = value;
        } else if (std::strcmp(argv[i], "--script") == 0 && hasValue) {
            scriptFile = argv[++i];
        } else if (std::strcmp(argv[i], "--from-chapter") == 0 && hasValue) {
            fromChapter = argv[++i];
        } else if (std::strcmp(argv[i], "--until-chapter") == 0 && hasValue) {
            untilChapter = argv[++i];
        } else if (std::strcmp(argv[i], "--kill-after-writes") == 0 && hasValue) {
            long count = 0;
            if (!parseCount(argv[++i], count) || count == 0) {
                std::fprintf(stderr, "kxhost: --kill-after-writes needs a count above 0\n");
                return 2;
            }
            killAfterWrites = static_cast<unsigned long>(count);
        } else if (std::strcmp(argv[i], "--play") == 0 && hasValue) {
            scriptText = argv[++i];
        } else if (std::strcmp(argv[i], "--screen") == 0 && hasValue) {
            const std::string mode = argv[++i];
            showScreen = mode != "off";
            if (mode == "full") {
                detail = host::ViewDetail::Full;
            } else if (mode != "short" && mode != "off") {
                std::fprintf(stderr, "kxhost: bad screen mode %s (expected short, full or off)\n", argv[i]);
                return 2;
            }
        } else if (std::strcmp(argv[i], "--tap-early") == 0 && hasValue) {
            char* end = nullptr;
            tapEarly = std::strtol(argv[++i], &end, 10);
            if (!end || *end != '\0' || tapEarly < -30 || tapEarly > 30) {
                std::fprintf(stderr, "kxhost: bad tap offset %s (expected -30 to 30)\n", argv[i]);
                return 2;
            }
        } else if (std::strcmp(argv[i], "--frame") == 0 && hasValue) {
            if (!parseFrame(argv[++i], frameWidth, frameHeight)) {
                std::fprintf(stderr, "kxhost: bad frame size %s (expected WxH)\n", argv[i]);
                return 2;
            }
        } else if (std::strcmp(argv[i], "--data-host") == 0 && hasValue) {
            dataHost = argv[++i];
            if (!ServerSettings::isAcceptableBaseUrl(dataHost)) {
                std::fprintf(stderr, "kxhost: the data host %s must use https unless it is on this machine\n", argv[i]);
                return 2;
            }
        } else if (std::strcmp(argv[i], "--ca-bundle") == 0 && hasValue) {
            caBundle = argv[++i];
            if (::access(caBundle.c_str(), R_OK) != 0) {
                std::fprintf(stderr, "kxhost: cannot read the certificate authorities in %s\n", argv[i]);
                return 2;
            }
        } else if (std::strcmp(argv[i], "--frames") == 0 && hasValue) {
            if (!parseCount(argv[++i], frames)) {
                std::fprintf(stderr, "kxhost: bad frame count %s\n", argv[i]);
                return 2;
            }
        } else {
            usage();
            return 2;
        }
    }

    std::vector<host::ScriptCommand> script;
    const bool hasScript = !scriptFile.empty() || !scriptText.empty();
    if (hasScript) {
        std::string error;
        const bool parsed = scriptFile.empty() ? host::PlayerScript::parse(scriptText, script, error)
                                               : host::PlayerScript::load(scriptFile, script, error);
        if (!parsed) {
            std::fprintf(stderr, "kxhost: bad script: %s\n", error.c_str());
            return 2;
        }
    }
    if (!fromChapter.empty() && !host::PlayerScript::hasChapter(script, fromChapter)) {
        std::fprintf(stderr, "kxhost: the script has no chapter %s\n", fromChapter.c_str());
        return 2;
    }

    if (clockStart >= 0) {
        // One zone for every run, so local midnights fall alike.
        eng::clock::setTimeZone("UTC");
        eng::clock::setMode(eng::clock::Mode::FollowsFrames);
        eng::clock::setTime(clockStart);
    } else {
        eng::clock::setMode(eng::clock::Mode::Real);
    }
    if (seed >= 0) {
        eng::random::seed48(static_cast<long>(seed));
        eng::random::seedUniform32(static_cast<uint64_t>(seed));
    }
    // A run that must repeat itself gets its answers in the order it asked.
    if (seed >= 0 || clockStart >= 0) eng::HttpClient::setEveryRequestInOrder(true);
    host::Options options;
    options.resources = resources;
    options.writable = writable;
    options.level = allLevels ? "" : level;
    options.allLevels = allLevels;
    options.tapEarly = static_cast<int>(tapEarly);
    options.offline = offline;
    options.returningPlayer = returningPlayer;
    options.accountService = accountService;
    options.olderScenes = olderScenes;
    if (!host::startPlatform(options)) return 2;
    // The deployment's settings, overridden before the first request.
    if (!dataHost.empty()) ServerSettings::getInstance()->setStaticDataBaseUrl(dataHost);
    if (!caBundle.empty()) ServerSettings::getInstance()->setCaBundlePath(caBundle);

    if (launchOnly) {
        // The launch alone, as a player sees it: the process ends at its
        // first screen as a phone's would be put away; no save is written at its end.
        const bool launched = host::launchGame(frameWidth, frameHeight);
        std::fflush(nullptr);
        std::_Exit(launched ? 0 : 1);
    }
    std::unique_ptr<host::FrameTimer> timer;
    if (!frameTimes.empty()) {
        timer = std::make_unique<host::FrameTimer>();
        timer->reserve(1 << 20);
    }
    // The host steps frames far faster than a disk writes: each waits for the
    // writes asked for before it, as a phone's longer frame would.
    eng::FileWriter::getInstance()->setFramePaced(true);
    // What a restart finds on disk, then every save put in place.
    host::printFilesAtTheStart();
    host::watchSaveFile();
    if (killAfterWrites > 0) host::killAfterWrites(killAfterWrites);
    if (!host::launchGame(frameWidth, frameHeight)) return 1;
    host::ScreenView view(detail, showScreen ? stdout : nullptr);
    // A fresh install starts with the tutorial: a script plays it by its own
    // presses; otherwise the host plays it and, unless a challenge was asked
    // for, ends on the screen it leads to.
    if (host::isTutorialRunning() && !hasScript) {
        if (!host::playTutorial(&view)) {
            host::finish();
            return 1;
        }
    }
    if (!options.accountService.empty() && !host::signInByDevice()) {
        host::finish();
        return 1;
    }
    eng::Director* director = eng::Director::getInstance();
    if (!options.level.empty() && !host::playChallenge(options)) {
        host::finish();
        return 1;
    }
    // Without a script of his own the player goes on through the result and the store.
    if (!options.level.empty() && !hasScript && (!host::leavePostGame(&view) || !host::collectStoreVideo(&view))) {
        host::finish();
        return 1;
    }
    if (options.allLevels && !host::playEveryLevelType(options)) {
        host::finish();
        return 1;
    }
    if (options.olderScenes && !host::openOlderMainScene()) {
        host::finish();
        return 1;
    }
    int scriptFailures = 0;
    if (hasScript) {
        host::PlayerScript player(&view);
        scriptFailures = player.run(script, fromChapter, untilChapter);
        eng::log("host: the script ran %zu commands over %ld frames, %d could not act", script.size(),
                 player.framesStepped(), scriptFailures);
    }
    view.refresh();
    // After a match the host stops once it and the screens after it are done.
    const bool stopWhenSettled = (!options.level.empty() || options.allLevels) && !hasScript;
    long stepped = 0;
    bool settled = false;
    while (stepped < frames && !director->hasEnded()) {
        if (stopWhenSettled && host::gameHasSettled()) {
            settled = true;
            break;
        }
        host::stepFrame();
        ++stepped;
        view.refresh();
    }
    // The count is the whole run's (launch, tutorial, matches, script and the
    // frames after them), the frame time too.
    eng::log("host: %llu frames stepped, %ld of them by --frames (%.3f s of frame time)%s",
             static_cast<unsigned long long>(director->getTotalFrames()), stepped, director->getTotalTime(),
             director->hasEnded() ? ", the director ended"
             : settled            ? ", the match and the screens after it are done"
                                  : "");
    host::finish();
    if (killAfterWrites > 0) host::reportWritesBeforeTheKill();
    host::stopWatchingSaveFile();
    if (timer && !timer->write(frameTimes, host::startSequenceFrame())) {
        std::fprintf(stderr, "kxhost: cannot write the frame times to %s\n", frameTimes.c_str());
        return 2;
    }
    return scriptFailures == 0 ? 0 : 3;
}
