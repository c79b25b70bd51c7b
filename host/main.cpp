// Headless host program: installs the stand-in for the app's Java side,
// launches the game through its application delegate the way the app would,
// plays a challenge or a player's script, runs the frame loop for a number of
// frames or until the director ends, writes the save and prints the log. What
// the screen shows goes to the standard output after every step that changes it.
#include <cstdio>
#include <cstdlib>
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
#include "host/CommandLine.h"
#include "host/FrameTimer.h"
#include "host/HostSession.h"
#include "host/PlayerScript.h"
#include "host/PostGameDriver.h"
#include "host/SaveReport.h"
#include "host/ScreenView.h"

namespace {

// The player's script, read and checked before anything starts; false (told
// on the standard error) when it cannot be read or lacks the chapter asked for.
bool loadScript(const host::RunSettings& settings, std::vector<host::ScriptCommand>& script) {
    if (!settings.scriptFile.empty() || !settings.scriptText.empty()) {
        std::string error;
        const bool parsed = settings.scriptFile.empty() ? host::PlayerScript::parse(settings.scriptText, script, error)
                                                        : host::PlayerScript::load(settings.scriptFile, script, error);
        if (!parsed) {
            std::fprintf(stderr, "kxhost: bad script: %s\n", error.c_str());
            return false;
        }
    }
    if (!settings.fromChapter.empty() && !host::PlayerScript::hasChapter(script, settings.fromChapter)) {
        std::fprintf(stderr, "kxhost: the script has no chapter %s\n", settings.fromChapter.c_str());
        return false;
    }
    return true;
}

void setClockAndSeed(const host::RunSettings& settings) {
    if (settings.clockStart >= 0) {
        // One zone for every run, so local midnights fall alike.
        eng::clock::setTimeZone("UTC");
        eng::clock::setMode(eng::clock::Mode::FollowsFrames);
        eng::clock::setTime(settings.clockStart);
    } else {
        eng::clock::setMode(eng::clock::Mode::Real);
    }
    if (settings.seed >= 0) {
        eng::random::seed48(static_cast<long>(settings.seed));
        eng::random::seedUniform32(static_cast<uint64_t>(settings.seed));
    }
    // A run that must repeat itself gets its answers in the order it asked.
    if (settings.seed >= 0 || settings.clockStart >= 0) eng::HttpClient::setEveryRequestInOrder(true);
}

host::Options sessionOptions(const host::RunSettings& settings) {
    host::Options options;
    options.resources = settings.resources;
    options.writable = settings.writable;
    options.level = settings.allLevels ? "" : settings.level;
    options.allLevels = settings.allLevels;
    options.tapEarly = static_cast<int>(settings.tapEarly);
    options.offline = settings.offline;
    options.returningPlayer = settings.returningPlayer;
    options.accountService = settings.accountService;
    options.olderScenes = settings.olderScenes;
    return options;
}

// What the host plays after the launch before a script: the tutorial of a
// fresh install, the sign-in, the challenges asked for and the older scenes;
// false when one of them could not be played.
bool playBeforeTheScript(const host::Options& options, bool hasScript, host::ScreenView& view) {
    // A fresh install starts with the tutorial: a script plays it by its own
    // presses; otherwise the host plays it and, unless a challenge was asked
    // for, ends on the screen it leads to.
    if (host::isTutorialRunning() && !hasScript && !host::playTutorial(&view)) return false;
    if (!options.accountService.empty() && !host::signInByDevice()) return false;
    if (!options.level.empty() && !host::playChallenge(options)) return false;
    // Without a script of his own the player goes on through the result and the store.
    if (!options.level.empty() && !hasScript && (!host::leavePostGame(&view) || !host::collectStoreVideo(&view)))
        return false;
    if (options.allLevels && !host::playEveryLevelType(options)) return false;
    return !options.olderScenes || host::openOlderMainScene();
}

}  // namespace

int main(int argc, char** argv) {
    host::RunSettings settings;
    settings.resources = KX_DEFAULT_RESOURCES;
    std::string error;
    switch (host::CommandLine::parse(argc, argv, settings, error)) {
        case host::CommandLine::Outcome::Run:
            break;
        case host::CommandLine::Outcome::Help:
            std::fputs(host::CommandLine::usage().c_str(), stderr);
            return 0;
        case host::CommandLine::Outcome::Usage:
            std::fputs(host::CommandLine::usage().c_str(), stderr);
            return 2;
        case host::CommandLine::Outcome::BadValue:
            std::fprintf(stderr, "kxhost: %s\n", error.c_str());
            return 2;
    }
    std::vector<host::ScriptCommand> script;
    const bool hasScript = !settings.scriptFile.empty() || !settings.scriptText.empty();
    if (!loadScript(settings, script)) return 2;

    setClockAndSeed(settings);
    const host::Options options = sessionOptions(settings);
    if (!host::startPlatform(options)) return 2;
    // The deployment's settings, overridden before the first request.
    if (!settings.dataHost.empty()) ServerSettings::getInstance()->setStaticDataBaseUrl(settings.dataHost);
    if (!settings.caBundle.empty()) ServerSettings::getInstance()->setCaBundlePath(settings.caBundle);

    if (settings.launchOnly) {
        // The launch alone, as a player sees it: the process ends at its
        // first screen as a phone's would be put away; no save is written at its end.
        const bool launched = host::launchGame(settings.frameWidth, settings.frameHeight);
        std::fflush(nullptr);
        std::_Exit(launched ? 0 : 1);
    }
    std::unique_ptr<host::FrameTimer> timer;
    if (!settings.frameTimes.empty()) {
        timer = std::make_unique<host::FrameTimer>();
        timer->reserve(1 << 20);
    }
    // The host steps frames far faster than a disk writes: each waits for the
    // writes asked for before it, as a phone's longer frame would.
    eng::FileWriter::getInstance()->setFramePaced(true);
    // What a restart finds on disk, then every save put in place.
    host::printFilesAtTheStart();
    host::watchSaveFile();
    if (settings.killAfterWrites > 0) host::killAfterWrites(settings.killAfterWrites);
    if (!host::launchGame(settings.frameWidth, settings.frameHeight)) return 1;
    host::ScreenView view(settings.detail, settings.showScreen ? stdout : nullptr);
    if (!playBeforeTheScript(options, hasScript, view)) {
        host::finish();
        return 1;
    }
    eng::Director* director = eng::Director::getInstance();
    int scriptFailures = 0;
    if (hasScript) {
        host::PlayerScript player(&view);
        scriptFailures = player.run(script, settings.fromChapter, settings.untilChapter);
        eng::log("host: the script ran %zu commands over %ld frames, %d could not act", script.size(),
                 player.framesStepped(), scriptFailures);
    }
    view.refresh();
    // After a match the host stops once it and the screens after it are done.
    const bool stopWhenSettled = (!options.level.empty() || options.allLevels) && !hasScript;
    long stepped = 0;
    bool settled = false;
    while (stepped < settings.frames && !director->hasEnded()) {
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
    if (settings.killAfterWrites > 0) host::reportWritesBeforeTheKill();
    host::stopWatchingSaveFile();
    if (timer && !timer->write(settings.frameTimes, host::startSequenceFrame())) {
        std::fprintf(stderr, "kxhost: cannot write the frame times to %s\n", settings.frameTimes.c_str());
        return 2;
    }
    return scriptFailures == 0 ? 0 : 3;
}
