/*
 * Holds the command line parser to its own usage text and option table, to a table of argument
 * lists with the outcome and message each must give, and to the settings one long list leaves
 * behind. readUsage() turns the usage text back into option names and arguments, so the first test
 * can compare text and table in both directions. The tests reach the parser through parse(), which
 * adds the program name, and they share no state: settings and error start afresh for each list.
 */
#include "host/CommandLine.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <regex>
#include <sstream>
#include <vector>

namespace {

using host::CommandLine;

// An option as the usage text shows it: its name and the word after it ("" for none).
struct Shown {
    std::string name;
    std::string argument;
};

// The options on the usage line (in brackets, or after a "|") and those the
// descriptions begin with, one line each.
void readUsage(const std::string& text, std::vector<Shown>& synopsis, std::vector<Shown>& described) {
    // Example: "[--level NAME | --offline]" gives --level with NAME and --offline with nothing.
    // The argument may not hold a space, "|" or "]", so neither the next alternative nor the
    // closing bracket is taken for one.
    static const std::regex inBrackets(R"((?:\[|\| )(--[a-z-]+)(?: ([^\]| ]+))?)");
    // Exactly two spaces lead in an option. A word one space after the name counts as its
    // argument, so an option without one needs a wider gap before its help.
    static const std::regex description(R"(^  (--[a-z-]+)(?: (\S+))?)");
    std::istringstream lines(text);
    std::string line;
    while (std::getline(lines, line)) {
        std::smatch match;
        // A usage line continued below starts with "[" after its blanks. An empty line also lands
        // here, since both searches return npos, and adds nothing.
        if (line.rfind("usage: ", 0) == 0 || line.find_first_not_of(' ') == line.find('[')) {
            for (std::sregex_iterator it(line.begin(), line.end(), inBrackets), end; it != end; ++it)
                synopsis.push_back({(*it)[1], (*it)[2]});
        } else if (std::regex_search(line, match, description)) {
            described.push_back({match[1], match[2]});
        }
    }
}

CommandLine::Outcome parse(std::vector<const char*> arguments, host::RunSettings& settings, std::string& error) {
    // The list is a copy, so the caller's stays as it was. The parser expects the program name in
    // front, as main() would pass it.
    arguments.insert(arguments.begin(), "kxhost");
    return CommandLine::parse(static_cast<int>(arguments.size()), arguments.data(), settings, error);
}

TEST(CommandLineTest, TheUsageTextListsEveryOptionOnceAndEveryOptionItListsIsParsed) {
    std::vector<Shown> synopsis, described;
    readUsage(CommandLine::usage(), synopsis, described);
    size_t count = 0;
    const CommandLine::Option* options = CommandLine::options(count);
    ASSERT_GT(count, 0u);
    auto times = [](const std::vector<Shown>& shown, const std::string& name) {
        return std::count_if(shown.begin(), shown.end(), [&](const Shown& s) { return s.name == name; });
    };
    for (size_t i = 0; i < count; ++i) {
        const CommandLine::Option& option = options[i];
        EXPECT_EQ(times(synopsis, option.name), 1) << option.name;
        // An option without help stands on the usage line only.
        EXPECT_EQ(times(described, option.name), option.help ? 1 : 0) << option.name;
    }
    std::vector<Shown> listed = synopsis;
    listed.insert(listed.end(), described.begin(), described.end());
    ASSERT_FALSE(listed.empty());
    for (const Shown& shown : listed) {
        const CommandLine::Option* option = CommandLine::find(shown.name);
        ASSERT_NE(option, nullptr) << shown.name << " is listed but no option";
        // It takes the argument the text shows, and parsing takes it with it.
        EXPECT_EQ(shown.argument.empty(), option->argument == nullptr) << shown.name;
        // The value 1 need not suit the option: BadValue passes, because the option was known and
        // its argument taken. Usage would mean that one of the two failed.
        host::RunSettings settings;
        std::string error;
        const CommandLine::Outcome outcome =
            option->argument ? parse({option->name, "1"}, settings, error) : parse({option->name}, settings, error);
        EXPECT_NE(outcome, CommandLine::Outcome::Usage) << shown.name;
        EXPECT_NE(outcome, CommandLine::Outcome::Help) << shown.name;
    }
}

TEST(CommandLineTest, ReadsTheArgumentsInOrderUpToTheFirstItCannotTake) {
    struct Case {
        std::vector<const char*> arguments;
        CommandLine::Outcome outcome;
        std::string error;
    };
    using O = CommandLine::Outcome;
    // Reading stops at the first word that decides: --help before --bogus gives Help, the other
    // way round gives Usage, and the bad x is reported although --help follows.
    const Case cases[] = {
        {{"--help", "--bogus"}, O::Help, ""},
        {{"--bogus", "--help"}, O::Usage, ""},
        {{"--frames", "x", "--help"}, O::BadValue, "bad frame count x"},
        {{"--frames", "5", "--level"}, O::Usage, ""},  // its argument is missing
        {{"--level", "--help"}, O::Run, ""},           // an argument is taken whatever it looks like
        {{"--screen", "sideways"}, O::BadValue, "bad screen mode sideways (expected short, full or off)"},
        {{"--seed", "-1"}, O::BadValue, "bad seed -1 (expected a whole number, 0 or more)"},
        {{"--clock", "1x"}, O::BadValue, "bad clock 1x (expected a whole number, 0 or more)"},
        {{"--tap-early", "31"}, O::BadValue, "bad tap offset 31 (expected -30 to 30)"},
        {{"--kill-after-writes", "0"}, O::BadValue, "--kill-after-writes needs a count above 0"},
        {{"--frame", "320x"}, O::BadValue, "bad frame size 320x (expected WxH)"},
        {{"--data-host", "http://example.com"},
         O::BadValue,
         "the data host http://example.com must use https unless it is on this machine"},
        {{"--ca-bundle", "/nonexistent/cas.pem"},
         O::BadValue,
         "cannot read the certificate authorities in /nonexistent/cas.pem"},
    };
    for (const Case& c : cases) {
        host::RunSettings settings;
        std::string error;
        EXPECT_EQ(parse(c.arguments, settings, error), c.outcome) << c.arguments[0];
        EXPECT_EQ(error, c.error) << c.arguments[0];
    }
}

TEST(CommandLineTest, EachOptionSetsWhatItNames) {
    host::RunSettings settings;
    std::string error;
    ASSERT_EQ(parse({"--level", "--help", "--frame", "320x480", "--screen", "full", "--screen", "off", "--seed", "7",
                     "--offline", "--kill-after-writes", "3", "--play", "back"},
                    settings, error),
              CommandLine::Outcome::Run)
        << error;
    EXPECT_EQ(settings.level, "--help");
    EXPECT_EQ(settings.frameWidth, 320.0f);
    EXPECT_EQ(settings.frameHeight, 480.0f);
    // "off" after "full" hides the screen and keeps the full form.
    EXPECT_EQ(settings.detail, host::ViewDetail::Full);
    EXPECT_FALSE(settings.showScreen);
    EXPECT_EQ(settings.seed, 7);
    // Neither --clock nor --frames was given, so clockStart here and frames below show the values
    // a run has without them.
    EXPECT_EQ(settings.clockStart, -1);
    EXPECT_TRUE(settings.offline);
    EXPECT_EQ(settings.killAfterWrites, 3u);
    EXPECT_EQ(settings.scriptText, "back");
    EXPECT_EQ(settings.frames, 600);
}

}  // namespace
