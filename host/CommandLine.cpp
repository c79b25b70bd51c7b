/*
 * Turns the host program's arguments into a RunSettings and writes its help text, both from one
 * table of options. The parser looks each argument up in the table, takes a value if the entry
 * names one, and hands it to the entry's own setter, which checks the text and stores it. The help
 * is put together from the same entries, while the order and grouping of its synopsis come from a
 * separate list of lines. A new option therefore needs an entry in the table and its name in that
 * list. Nothing is kept between calls: results go into the caller's settings and error text.
 */
#include "host/CommandLine.h"

#include <unistd.h>

#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <sstream>

#include "Classes/Managers/ServerSettings.h"

namespace host {

namespace {

// The trailing %c detects leftover text: "1080x1920" converts two items and passes, "1080x1920p"
// converts three and "1080" one, and both are refused. Width and height are written only on
// success, so a refused text leaves the caller's values alone.
bool parseFrame(const char* text, float& width, float& height) {
    int w = 0, h = 0;
    char tail = 0;
    if (std::sscanf(text, "%dx%d%c", &w, &h, &tail) != 2 || w <= 0 || h <= 0) return false;
    width = static_cast<float>(w);
    height = static_cast<float>(h);
    return true;
}

// strtol leaves end at the first character it did not use, so "12a" is refused because end points
// at the "a". Zero passes; a caller that cannot take it must test for it itself. The count is
// untouched on failure.
bool parseCount(const char* text, long& count) {
    char* end = nullptr;
    const long value = std::strtol(text, &end, 10);
    if (!end || *end != '\0' || value < 0) return false;
    count = value;
    return true;
}

// Shared by the seed and the clock, with the word for the message passed in: "--seed -1" gives
// "bad seed -1 (expected a whole number, 0 or more)". The target changes only when the number is
// accepted.
bool setWholeNumber(const char* value, const char* what, long long& target, std::string& error) {
    char* end = nullptr;
    const long long number = std::strtoll(value, &end, 10);
    if (!end || *end != '\0' || number < 0) {
        error = std::string("bad ") + what + " " + value + " (expected a whole number, 0 or more)";
        return false;
    }
    target = number;
    return true;
}

using Settings = RunSettings;
using Error = std::string;

// The argument as it stands, for an option that names a folder, a file or a text.
template <std::string RunSettings::*field>
bool setText(Settings& settings, const char* value, Error&) {
    // The member to fill is a template argument, so each text option gets a setter of its own with
    // the signature the table needs. It accepts whatever it is given: a folder or file named here
    // is not opened or looked for while parsing.
    settings.*field = value;
    return true;
}

// A switch: the option alone turns it on.
template <bool RunSettings::*field>
bool setSwitch(Settings& settings, const char*, Error&) {
    // The unnamed value is null here, because an entry without an argument is called with none. No
    // option sets the field back to false.
    settings.*field = true;
    return true;
}

// In the order of the descriptions; the usage line has its own below.
const CommandLine::Option kOptions[] = {
    {"--resources", "DIR", nullptr, nullptr, setText<&RunSettings::resources>},
    {"--writable", "DIR", nullptr, "  where the save and settings are kept (default ./host-data)",
     setText<&RunSettings::writable>},
    {"--returning-player", nullptr, nullptr,
     "  the install has played the tutorial before: the launch goes to the\n"
     "                  home screen (a fresh install plays the tutorial by taps first)",
     setSwitch<&RunSettings::returningPlayer>},
    {"--level", "ID", nullptr,
     "      the challenge to play after the launch (default: none); then, without\n"
     "                  a script, the player leaves its result screen and collects the\n"
     "                  store's video",
     setText<&RunSettings::level>},
    {"--all-levels", nullptr, nullptr,
     "    play one challenge of each level type (a locked one is opened for\n"
     "                  the run only), then the endless partnership, each to its end",
     setSwitch<&RunSettings::allLevels>},
    {"--tap-early", "N", nullptr, "   tap N frames before each delivery's sweet spot (default 0)",
     [](Settings& s, const char* v, Error& error) {
         // Signed, unlike the other numbers: -30 and 30 are both accepted and 31 is refused. A
         // negative number puts the tap after the sweet spot, so -5 means five frames late.
         char* end = nullptr;
         const long offset = std::strtol(v, &end, 10);
         if (!end || *end != '\0' || offset < -30 || offset > 30) {
             error = std::string("bad tap offset ") + v + " (expected -30 to 30)";
             return false;
         }
         s.tapEarly = offset;
         return true;
     }},
    {"--offline", nullptr, nullptr, "       the device has no internet connection", setSwitch<&RunSettings::offline>},
    {"--frame", "WxH", nullptr, "   frame size in pixels (default 1080x1920)",
     [](Settings& s, const char* v, Error& error) {
         // parseFrame writes straight into the settings, which works because it leaves them alone
         // when it fails.
         if (parseFrame(v, s.frameWidth, s.frameHeight)) return true;
         error = std::string("bad frame size ") + v + " (expected WxH)";
         return false;
     }},
    {"--frames", "N", nullptr,
     "    frames to step unless the director ends first, or after a match\n"
     "                (without a script) the game has settled (default 600)",
     [](Settings& s, const char* v, Error& error) {
         // Zero is a valid count here, unlike for --kill-after-writes.
         if (parseCount(v, s.frames)) return true;
         error = std::string("bad frame count ") + v;
         return false;
     }},
    {"--script", "FILE", nullptr,
     "   a player's script run after the launch (press NAME, tap X Y, back,\n"
     "                  type NAME TEXT, wait N, open SCREEN, await NAME [N]; one a line or\n"
     "                  separated by \";\"); it plays the tutorial of a fresh install itself.\n"
     "                  A challenge tile is the button named by its level id (press 3)\n"
     "                  (play, prompts, older-scenes, chapter NAME and summary too: see\n"
     "                  host/PlayerScript.h). \"java METHOD VALUE\" makes the Java side's\n"
     "                  stand-in answer its static METHOD with VALUE (true, false or a\n"
     "                  text; default for its usual answer): java\n"
     "                  shouldShowPermissionRationale true brings the permission\n"
     "                  rationale, java loadLeaderboardsData login_required the\n"
     "                  leaderboards' sign-in notice",
     setText<&RunSettings::scriptFile>},
    {"--play", "TEXT", nullptr, "     the same, given inline", setText<&RunSettings::scriptText>},
    {"--from-chapter", "NAME", nullptr,
     "  play the script from its \"chapter NAME\" on, as after a\n"
     "                  restart on the same writable folder",
     setText<&RunSettings::fromChapter>},
    {"--until-chapter", "NAME", nullptr, "  end the script where its \"chapter NAME\" begins",
     setText<&RunSettings::untilChapter>},
    {"--kill-after-writes", "N", nullptr,
     "  the process kills itself (SIGKILL) once the game's Nth file\n"
     "                  write is on disk: the kill tests' moments, exact to the write",
     [](Settings& s, const char* v, Error& error) {
         // Parsed into a local first, since the field is unsigned and zero has to be refused. Past
         // that test the count is above 0, so the cast keeps its value.
         long count = 0;
         if (!parseCount(v, count) || count == 0) {
             error = "--kill-after-writes needs a count above 0";
             return false;
         }
         s.killAfterWrites = static_cast<unsigned long>(count);
         return true;
     }},
    {"--screen", "MODE", "short|full|off",
     "   print the screen after every step that changes it: short (default),\n"
     "                  full (with places, sizes and opacities) or off",
     [](Settings& s, const char* v, Error& error) {
         // The copy into a string makes the comparisons below compare text; on the bare pointer
         // they would compare addresses.
         const std::string mode = v;
         if (mode != "short" && mode != "full" && mode != "off") {
             error = "bad screen mode " + mode + " (expected short, full or off)";
             return false;
         }
         // Two fields carry the three modes: "off" clears showScreen, "short" sets it, and "full"
         // sets it and raises the detail as well.
         s.showScreen = mode != "off";
         if (mode == "full") s.detail = ViewDetail::Full;
         return true;
     }},
    {"--account-service", "URL", nullptr,
     "  sign in by device id to the account service at URL (https, or\n"
     "                  http on this machine, e.g. tools/test-account-server); the signing\n"
     "                  key comes from KX_ACCOUNT_SIGNING_KEY or the settings document",
     setText<&RunSettings::accountService>},
    {"--data-host", "URL", nullptr, "  the static data host (https, or http on this machine)",
     [](Settings& s, const char* v, Error& error) {
         // The rule for acceptable addresses lives in ServerSettings, so it is not restated here
         // and only the message belongs to this option.
         if (!ServerSettings::isAcceptableBaseUrl(v)) {
             error = std::string("the data host ") + v + " must use https unless it is on this machine";
             return false;
         }
         s.dataHost = v;
         return true;
     }},
    {"--ca-bundle", "FILE", nullptr, " the certificate authorities the data host is checked against",
     [](Settings& s, const char* v, Error& error) {
         // access returns 0 when the file can be read. Asking now ends the run with a clear
         // message before the launch; only the path is kept, so the file must still be there when
         // it is used.
         if (::access(v, R_OK) != 0) {
             error = std::string("cannot read the certificate authorities in ") + v;
             return false;
         }
         s.caBundle = v;
         return true;
     }},
    {"--older-scenes", nullptr, nullptr,
     "  after the launch, open the older main scene: the only door to the\n"
     "                  account scenes (sign-in, account page, friends, user search) and to\n"
     "                  the corporate and more-games scenes",
     setSwitch<&RunSettings::olderScenes>},
    {"--seed", "N", nullptr, "        seed the game's random sources with N (default: their fixed seeds)",
     [](Settings& s, const char* v, Error& error) { return setWholeNumber(v, "seed", s.seed, error); }},
    {"--clock", "SECONDS", nullptr,
     " the wall clock starts at SECONDS since the epoch, in UTC, and moves\n"
     "                  with the frames (default: the machine's clock); with --seed, a\n"
     "                  script plays the same way every time: with either, the requests\n"
     "                  are answered in the order they were sent",
     [](Settings& s, const char* v, Error& error) { return setWholeNumber(v, "clock", s.clockStart, error); }},
    {"--launch-only", nullptr, nullptr,
     "   end as soon as the launch has shown its first screen, reporting\n"
     "                  nothing and writing no save (the benchmark times a launch from exec so)",
     setSwitch<&RunSettings::launchOnly>},
    {"--frame-times", "FILE", nullptr,
     "  write the CPU and wall time of every frame's inputs and step to\n"
     "                  FILE, one \"frame cpu_us wall_us\" line each, after the line\n"
     "                  \"start-sequence-frame N\" (the benchmark reads it)",
     setText<&RunSettings::frameTimes>},
};

// The usage line as it is laid out: a string a line, each option in brackets
// with its argument, "|" between options that exclude each other.
const char* const kUsageLines[] = {
    "--resources --writable --returning-player --level|--all-levels",
    "--tap-early --offline --frame --frames --script|--play",
    "--screen --account-service --data-host --ca-bundle",
    "--older-scenes --seed --clock --from-chapter",
    "--until-chapter --kill-after-writes --launch-only",
    "--frame-times",
};

// Choices win over the argument's name: "--screen" becomes "--screen short|full|off", "--level"
// becomes "--level ID", and a switch such as "--offline" stays as it is. A name that the table
// does not have is also returned bare, so a misspelling in the usage lines shows up in the help
// and not as an error.
std::string synopsisOf(const std::string& name) {
    const CommandLine::Option* option = CommandLine::find(name);
    if (!option || !option->argument) return name;
    return name + " " + (option->choices ? option->choices : option->argument);
}

}  // namespace

// The returned pointer leads into the constant table, so the caller must not free it and needs the
// count to know where it ends.
const CommandLine::Option* CommandLine::options(size_t& count) {
    count = sizeof kOptions / sizeof kOptions[0];
    return kOptions;
}

// Matches the whole name, so "--frame" does not find "--frames" and abbreviations are not known.
// Gives null for an unknown name, which both callers here test for.
const CommandLine::Option* CommandLine::find(const std::string& name) {
    for (const Option& option : kOptions)
        if (name == option.name) return &option;
    return nullptr;
}

// Works from left to right and stops at the first argument that ends the parse; settings stored
// before that point stay changed. The error text is filled only for BadValue, so a caller has
// nothing to print from it after Usage. A text option given twice keeps the later value.
CommandLine::Outcome CommandLine::parse(int argc, const char* const* argv, RunSettings& settings, std::string& error) {
    for (int i = 1; i < argc; ++i) {
        // Seen only where an option may stand: in "--level --help" the second word is taken as the
        // level's value.
        if (std::strcmp(argv[i], "--help") == 0) return Outcome::Help;
        const Option* option = find(argv[i]);
        if (!option) return Outcome::Usage;
        const char* value = nullptr;
        if (option->argument) {
            if (i + 1 >= argc) return Outcome::Usage;
            // Moving i on consumes the value, so it is never looked up as an option, and a value
            // may begin with a dash, as in "--tap-early -5".
            value = argv[++i];
        }
        if (!option->set(settings, value, error)) return Outcome::BadValue;
    }
    return Outcome::Run;
}

// Builds the synopsis first, then one description per table entry that has one.
std::string CommandLine::usage() {
    const std::string lead = "usage: kxhost ";
    std::string text;
    for (const char* line : kUsageLines) {
        // The text is empty only before the first line, which gets the lead; later lines get as
        // many spaces as the lead has characters, 14, so their brackets line up under the first.
        text += text.empty() ? lead : std::string(lead.size(), ' ');
        std::istringstream groups(line);
        std::string group;
        for (int g = 0; groups >> group; ++g) {
            text += g == 0 ? "[" : " [";
            std::istringstream names(group);
            std::string name;
            // Splits a group at "|" before the table is asked, so "--level|--all-levels" becomes
            // "[--level ID | --all-levels]", while the bars inside the choices of --screen are
            // added afterwards and stay unspaced.
            for (int n = 0; std::getline(names, name, '|'); ++n) text += (n == 0 ? "" : " | ") + synopsisOf(name);
            text += ']';
        }
        text += '\n';
    }
    for (const Option& option : kOptions) {
        // An entry with null help, such as --resources, appears in the synopsis alone.
        if (!option.help) continue;
        text += std::string("  ") + option.name;
        if (option.argument) text += std::string(" ") + option.argument;
        // The help brings its own leading spaces and line breaks, as no padding is added here. For
        // --level, 2 spaces, the 10 characters of "--level ID" and 6 spaces of help put the text
        // at column 18, where its continuation lines start too; a changed name or argument needs
        // those spaces adjusted by hand.
        text += option.help;
        text += '\n';
    }
    return text;
}

}  // namespace host
