#pragma once
// The host program's command line: one table of options, each with its name,
// its argument, its help text and what it sets. Parsing and the usage text
// both come from that table, so an option added to it is parsed and listed
// at once.
#include <cstddef>
#include <string>

#include "host/ScreenView.h"

namespace host {

// What a run was asked for, the program's defaults until an option says otherwise.
struct RunSettings {
    std::string resources;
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
    long long seed = -1;        // -1: the random sources' fixed seeds
    long long clockStart = -1;  // -1: the machine's clock
    ViewDetail detail = ViewDetail::Short;
    bool showScreen = true;
    std::string accountService;
    std::string dataHost, caBundle;
    std::string frameTimes;
};

class CommandLine {
public:
    struct Option {
        const char* name;      // "--level"
        const char* argument;  // the word that follows it ("ID"); nullptr for a switch
        // What the usage line shows in place of the argument (its choices);
        // nullptr shows the argument.
        const char* choices;
        // What follows the name and the argument in the option's description,
        // its own spacing and line breaks included (the descriptions were laid
        // out by hand); nullptr for an option the usage line lists only.
        const char* help;
        // Sets what the option asks for from its argument (nullptr for a
        // switch); false, with the reason in error, for a value it refuses.
        bool (*set)(RunSettings& settings, const char* value, std::string& error);
    };

    enum class Outcome {
        Run,       // every argument was taken
        Help,      // --help: show the usage text, nothing else is read
        Usage,     // an unknown option, or one whose argument is missing
        BadValue,  // an option refused its argument; error says why
    };

    // The table, in the order of the descriptions.
    static const Option* options(size_t& count);
    // The option of that name, or nullptr.
    static const Option* find(const std::string& name);

    // Reads argv[1..argc) into settings, in order, up to the first argument
    // that is not taken.
    static Outcome parse(int argc, const char* const* argv, RunSettings& settings, std::string& error);

    // The text --help shows: the usage line, then each option's description.
    static std::string usage();
};

}  // namespace host
