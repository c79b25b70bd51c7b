/*
 * Turns script text into a list of commands and plays that list against the running program. parse
 * cuts the text at line ends, "#" and ";" and hands each piece to parseCommand, which finds the
 * row of kCommands with that verb and lets its reader fill a ScriptCommand. run later finds the
 * same row by kind, notes the command on the view, carries it out and refreshes the view. What is
 * wrong with a command's form thus stops the script before anything is played, while what is
 * missing on the screen shows when the command runs, and is counted without stopping the rest.
 */
#include "host/PlayerScript.h"

#include <cstdlib>
#include <fstream>
#include <sstream>

#include "Classes/KXShellController.h"
#include "Classes/Screens/ScreenName.h"
#include "engine/Director.h"
#include "engine/EditBox.h"
#include "engine/HttpClient.h"
#include "engine/Log.h"
#include "engine/internal/InputInjector.h"
#include "host-app/HostApp.h"
#include "host/HostSession.h"
#include "host/MatchPlay.h"
#include "host/PostGameDriver.h"
#include "host/SaveReport.h"
#include "host/ScreenView.h"

namespace host {

namespace {

// A minute of frames: enough for any card, popup or ball to come.
constexpr long kAwaitFrames = 3600;

// Carriage returns go with the blanks, so a script with CRLF line ends parses like any other: "
// wait 5\r" has its first kept character at 1 and its last at 6, which leaves the 6 characters
// "wait 5". A text of blanks alone gives "", which parse skips.
std::string trimmed(const std::string& text) {
    const size_t first = text.find_first_not_of(" \t\r");
    if (first == std::string::npos) return "";
    const size_t last = text.find_last_not_of(" \t\r");
    return text.substr(first, last - first + 1);
}

// The whole word must be a number: "12x" stops strtod at the x and is refused. The empty word is
// turned away first, because strtod would leave end on its closing zero and it would pass as 0.
// value may be overwritten even when the answer is false.
bool readNumber(const std::string& word, double& value) {
    if (word.empty()) return false;
    char* end = nullptr;
    value = std::strtod(word.c_str(), &end);
    return end && *end == '\0';
}

// A script may run without a view, so the null test is kept here once for the row functions and
// for PlayerScript::refresh.
void refreshView(ScreenView* view) {
    if (view) view->refresh();
}

// What the Java side's stand-in answers from now on; false (logged) for a
// method it does not have or an answer that does not fit it.
bool setJavaAnswer(const ScriptCommand& c) {
    hostapp::StaticMethodRegistry& registry = hostapp::HostApp::getInstance()->registry();
    // The words default, true and false are taken before any text, so a script cannot set one of
    // them as a text answer. The registry decides whether the method exists and takes that sort of
    // answer.
    const bool set = c.text == "default"                     ? registry.clearAnswer(c.name)
                     : c.text == "true" || c.text == "false" ? registry.setBoolean(c.name, c.text == "true")
                                                             : registry.setText(c.name, c.text);
    if (!set)
        eng::log("script: line %d: the Java side has no method \"%s\" that answers \"%s\"", c.line, c.name.c_str(),
                 c.text.c_str());
    return set;
}

using Command = ScriptCommand;
using Kind = ScriptCommand::Kind;

// A script command: its verb, how its arguments are read, what it does and
// how the view notes it. A command that takes no arguments reads them by
// readNothing.
struct CommandRow {
    // Compared whole and with its case against the first word of a command, and passed to read so
    // that a shared reader can name it.
    const char* verb;
    // The key by which rowOf finds the row again at run time. It must be unique in the table,
    // since the first match is used.
    Kind kind;
    // Reads the rest of the command's text (trimmed) into command; false
    // with the reason in why.
    bool (*read)(const std::string& verb, const std::string& rest, Command& command, std::string& why);
    // Does it; false when it could not act.
    bool (*run)(const Command& command, ScreenView* view);
    // Called before run and only when there is a view, so it may still look at the screen as the
    // command finds it, as the type row does.
    std::string (*describe)(const Command& command);
};

// Shared by the rows without arguments; the verb makes the message fit each one, so "back now"
// fails with "back takes nothing".
bool readNothing(const std::string& verb, const std::string& rest, Command&, std::string& why) {
    if (rest.empty()) return true;
    why = verb + " takes nothing";
    return false;
}

// A new command needs a value in ScriptCommand::Kind and a row here; parsing, running and noting
// all go through this table. The lambdas capture nothing, which is what lets them be stored as
// plain function pointers, so whatever run needs must travel in the Command that read filled.
const CommandRow kCommands[] = {
    {"press", Kind::Press,
     [](const std::string&, const std::string& rest, Command& c, std::string& why) {
         if (rest.empty()) {
             why = "press needs a button name";
             return false;
         }
         // The name is all the text after the verb, so it may hold blanks, unlike the names in
         // type, await and chapter.
         c.name = rest;
         return true;
     },
     [](const Command& c, ScreenView*) {
         eng::Node* button = ScreenView::findButton(c.name);
         if (!button) {
             eng::log("script: line %d: no button \"%s\" on the screen", c.line, c.name.c_str());
             return false;
         }
         // True means that the tap was sent, not that the button answered it; a script checks the
         // effect with a later await.
         eng::InputInjector::getInstance()->tap(eng::InputInjector::worldCentreOf(button));
         return true;
     },
     [](const Command& c) { return "press " + c.name; }},
    {"tap", Kind::Tap,
     [](const std::string&, const std::string& rest, Command& c, std::string& why) {
         std::istringstream xy(rest);
         std::string xWord, yWord, extra;
         // The third word is read just to be refused: "tap 10 20 30" fails. A missing Y leaves its
         // word empty, which readNumber turns down.
         xy >> xWord >> yWord >> extra;
         double x = 0, y = 0;
         if (!readNumber(xWord, x) || !readNumber(yWord, y) || !extra.empty()) {
             why = "tap needs X and Y";
             return false;
         }
         c.x = static_cast<float>(x);
         c.y = static_cast<float>(y);
         return true;
     },
     [](const Command& c, ScreenView*) {
         eng::InputInjector::getInstance()->tap(eng::Vec2(c.x, c.y));
         return true;
     },
     [](const Command& c) {
         char text[64];
         // %g drops trailing zeros, so 10 and 20.5 are noted as "tap 10 20.5".
         std::snprintf(text, sizeof text, "tap %g %g", c.x, c.y);
         return std::string(text);
     }},
    {"back", Kind::Back, readNothing,
     [](const Command&, ScreenView*) {
         eng::InputInjector::getInstance()->keyReleased(eng::KeyCode::BACK);
         return true;
     },
     [](const Command&) { return std::string("back"); }},
    {"type", Kind::Type,
     [](const std::string&, const std::string& rest, Command& c, std::string& why) {
         std::istringstream parts(rest);
         parts >> c.name;
         if (c.name.empty()) {
             why = "type needs an edit box name";
             return false;
         }
         // Takes what follows the name, its separating space included; the next line removes that
         // one space, so further spaces before the text are kept as typed. Blanks at the end are
         // already gone, and the text cannot hold "#" or ";", because parse cuts there first. With
         // no text given it stays empty.
         std::getline(parts, c.text);
         if (!c.text.empty() && c.text[0] == ' ') c.text.erase(0, 1);
         return true;
     },
     [](const Command& c, ScreenView*) {
         eng::EditBox* box = ScreenView::findEditBox(c.name);
         if (!box) {
             eng::log("script: line %d: no edit box \"%s\" on the screen", c.line, c.name.c_str());
             return false;
         }
         box->retain();  // its delegate may close the screen
         box->beginEditing();
         // The return key is pressed only if the box took the text; either refusal makes the
         // command count as failed.
         const bool typed = box->typeText(c.text) && box->pressReturn();
         box->release();
         return typed;
     },
     [](const Command& c) {
         // What goes into a password box is never printed.
         eng::EditBox* box = ScreenView::findEditBox(c.name);
         const bool secret = box && box->getInputFlag() == eng::EditBox::InputFlag::PASSWORD;
         return "type " + c.name + " " + (secret ? std::string(c.text.size(), '*') : c.text);
     }},
    {"open", Kind::Open,
     [](const std::string&, const std::string& rest, Command& c, std::string& why) {
         // Checked while parsing, so a misspelt screen name stops the script before its first
         // command runs.
         if (stringToScreenType(rest) == SCREEN_NONE) {
             why = "open needs a screen's layout name";
             return false;
         }
         c.name = rest;
         return true;
     },
     [](const Command& c, ScreenView*) {
         // As a button of no screen in particular would ask.
         KXShellController::getInstance()->UIButtonPressedCallback(nullptr, stringToScreenType(c.name),
                                                                   NavigationData());
         return true;
     },
     [](const Command& c) { return "open " + c.name; }},
    {"wait", Kind::Wait,
     [](const std::string&, const std::string& rest, Command& c, std::string& why) {
         char* end = nullptr;
         const long frames = std::strtol(rest.c_str(), &end, 10);
         // Empty text is tested apart because strtol would leave end on its closing zero and it
         // would count as 0. "10.5" stops at the point and is refused; "wait 0" is allowed and
         // steps nothing.
         if (rest.empty() || !end || *end != '\0' || frames < 0) {
             why = "wait needs a frame count";
             return false;
         }
         c.frames = frames;
         return true;
     },
     [](const Command& c, ScreenView* view) {
         eng::Director* director = eng::Director::getInstance();
         // The director may end during any frame, so it is asked before each step. A wait cut
         // short this way still counts as done.
         for (long i = 0; i < c.frames && !director->hasEnded(); ++i) {
             stepFrame();
             refreshView(view);
         }
         return true;
     },
     [](const Command& c) { return "wait " + std::to_string(c.frames); }},
    {"await", Kind::Await,
     [](const std::string&, const std::string& rest, Command& c, std::string& why) {
         std::istringstream parts(rest);
         std::string limit, extra;
         // The button's name is one word here, since a second word is taken as the frame limit and
         // a third is refused.
         parts >> c.name >> limit >> extra;
         if (c.name.empty() || !extra.empty()) {
             why = "await needs a button name and at most a frame count";
             return false;
         }
         c.frames = kAwaitFrames;
         if (!limit.empty()) {
             char* end = nullptr;
             c.frames = std::strtol(limit.c_str(), &end, 10);
             if (!end || *end != '\0' || c.frames < 0) {
                 why = "await needs a frame count";
                 return false;
             }
         }
         return true;
     },
     [](const Command& c, ScreenView* view) {
         eng::Director* director = eng::Director::getInstance();
         for (long i = 0; i < c.frames && !director->hasEnded(); ++i) {
             // Looks before it steps, so a button that is already shown costs no frame.
             if (ScreenView::findButton(c.name)) return true;
             stepFrame();
             refreshView(view);
         }
         // The last frame stepped in the loop has not been looked at yet, so N frames get up to N
         // + 1 looks. With "await NAME 0" this is the only look.
         if (ScreenView::findButton(c.name)) return true;
         eng::log("script: line %d: no button \"%s\" showed within %ld frames", c.line, c.name.c_str(), c.frames);
         return false;
     },
     [](const Command& c) { return "await " + c.name + " " + std::to_string(c.frames); }},
    {"play", Kind::Play,
     [](const std::string&, const std::string& rest, Command& c, std::string& why) {
         std::istringstream parts(rest);
         std::string option;
         // Options come in pairs of word and value, in any order, and a repeated one overrides the
         // earlier. value is new in each round, so an option without one meets an empty word and
         // ends in the error branch.
         while (parts >> option) {
             std::string value;
             parts >> value;
             char* end = nullptr;
             const long number = std::strtol(value.c_str(), &end, 10);
             // False for "video" and "skip", which is why the regain branch compares the word
             // itself. A number out of its range matches no branch and gets the same message as an
             // unknown option.
             const bool whole = !value.empty() && end && *end == '\0';
             if (option == "early" && whole && number >= -30 && number <= 30) {
                 c.tapEarly = static_cast<int>(number);
             } else if (option == "miss" && whole && number >= 1) {
                 c.missFrom = static_cast<int>(number);
             } else if (option == "balls" && whole && number >= 1) {
                 c.balls = number;
             } else if (option == "regain" && (value == "video" || value == "skip")) {
                 c.regainByVideo = value == "video";
             } else {
                 why = "play takes early N (-30 to 30), miss N, balls N and regain video|skip";
                 return false;
             }
         }
         return true;
     },
     [](const Command& c, ScreenView* view) {
         // A fresh install's first match is the tutorial's: its cards, its
         // popup and its balls are tapped as they ask.
         if (isTutorialRunning()) return playTutorial(view);
         // The fields keep their meaning, zeros included; what the script calls balls is called
         // deliveries here.
         PlayChoices choices;
         choices.tapEarly = c.tapEarly;
         choices.missFrom = c.missFrom;
         choices.regainByVideo = c.regainByVideo;
         choices.deliveries = c.balls;
         return playRunningMatch(choices, view);
     },
     [](const Command& c) {
         // The note is itself a valid play command. The tap offset is written even when it is 0,
         // the other options only when set: "play early 0 miss 3 balls 12".
         std::string text = "play early " + std::to_string(c.tapEarly);
         if (c.missFrom > 0) text += " miss " + std::to_string(c.missFrom);
         if (c.regainByVideo) text += " regain video";
         if (c.balls > 0) text += " balls " + std::to_string(c.balls);
         return text;
     }},
    {"prompts", Kind::Prompts, readNothing,
     [](const Command&, ScreenView* view) {
         // The number of prompts answered is dropped: a menu that offers none is no failure of the
         // script.
         answerPrompts(view);
         return true;
     },
     [](const Command&) { return std::string("prompts"); }},
    {"older-scenes", Kind::OlderScenes, readNothing, [](const Command&, ScreenView*) { return openOlderMainScene(); },
     [](const Command&) { return std::string("older-scenes"); }},
    {"chapter", Kind::Chapter,
     [](const std::string&, const std::string& rest, Command& c, std::string& why) {
         // run and hasChapter compare this name whole, so blanks inside it are refused here.
         if (rest.empty() || rest.find_first_of(" \t") != std::string::npos) {
             why = "chapter needs one name";
             return false;
         }
         c.name = rest;
         return true;
     },
     [](const Command& c, ScreenView*) {
         printChapter(c.name);
         return true;
     },
     [](const Command& c) { return "chapter " + c.name; }},
    {"summary", Kind::Summary, readNothing,
     [](const Command&, ScreenView*) {
         printSummary();
         return true;
     },
     [](const Command&) { return std::string("summary"); }},
    {"java", Kind::Java,
     [](const std::string&, const std::string& rest, Command& c, std::string& why) {
         std::istringstream parts(rest);
         std::string extra;
         parts >> c.name >> c.text >> extra;
         // Words fill the method first, so an empty answer also covers a missing method. An answer
         // is a single word; a text with blanks is refused.
         if (c.text.empty() || !extra.empty()) {
             why = "java needs a method and one answer";
             return false;
         }
         return true;
     },
     [](const Command& c, ScreenView*) { return setJavaAnswer(c); },
     [](const Command& c) { return "java " + c.name + " " + c.text; }},
};

// Null for a kind without a row, which execute counts as a command that could not act.
const CommandRow* rowOf(Kind kind) {
    for (const CommandRow& row : kCommands)
        if (row.kind == kind) return &row;
    return nullptr;
}

bool parseCommand(const std::string& text, int line, ScriptCommand& command, std::string& error) {
    std::istringstream words(text);
    std::string verb;
    words >> verb;
    std::string rest;
    std::getline(words, rest);
    rest = trimmed(rest);
    // Starts from the defaults, so options the script leaves out keep their zeros, and readers set
    // only what they find.
    command = ScriptCommand();
    command.line = line;
    std::string why;
    for (const CommandRow& row : kCommands) {
        if (verb != row.verb) continue;
        command.kind = row.kind;
        if (row.read(verb, rest, command, why)) return true;
        error = "line " + std::to_string(line) + ": " + why + " in \"" + text + "\"";
        return false;
    }
    error = "line " + std::to_string(line) + ": unknown command \"" + verb + "\" in \"" + text + "\"";
    return false;
}

}  // namespace

// On failure commands keeps what was read before the bad one, so it must not be played unless the
// result is true.
bool PlayerScript::parse(const std::string& script, std::vector<ScriptCommand>& commands, std::string& error) {
    commands.clear();
    std::istringstream lines(script);
    std::string line;
    int number = 0;
    while (std::getline(lines, line)) {
        // Counted before anything is skipped, so messages give the line of the text itself, blank
        // and comment lines included.
        ++number;
        const size_t hash = line.find('#');
        // The comment goes before the line is split, so a ";" inside it starts no command: "press
        // A; wait 5 # then; back" gives two commands with the same line number.
        if (hash != std::string::npos) line.erase(hash);
        std::istringstream pieces(line);
        std::string piece;
        while (std::getline(pieces, piece, ';')) {
            piece = trimmed(piece);
            if (piece.empty()) continue;
            ScriptCommand command;
            if (!parseCommand(piece, number, command, error)) return false;
            commands.push_back(command);
        }
    }
    return true;
}

// A file that cannot be opened leaves commands as they were; an empty file gives an empty list and
// true. Binary mode leaves carriage returns in the text, and trimmed removes them.
bool PlayerScript::load(const std::string& path, std::vector<ScriptCommand>& commands, std::string& error) {
    std::ifstream in(path, std::ios::binary);
    if (!in) {
        error = "cannot read " + path;
        return false;
    }
    std::ostringstream text;
    text << in.rdbuf();
    return parse(text.str(), commands, error);
}

void PlayerScript::refresh() { refreshView(_view); }

bool PlayerScript::execute(const ScriptCommand& command) {
    const CommandRow* row = rowOf(command.kind);
    return row && row->run(command, _view);
}

// Worth asking before run with a chapter's name: run skips every command when that chapter is not
// there, and then returns 0 as if all had gone well.
bool PlayerScript::hasChapter(const std::vector<ScriptCommand>& commands, const std::string& name) {
    for (const ScriptCommand& command : commands)
        if (command.kind == ScriptCommand::Kind::Chapter && command.name == name) return true;
    return false;
}

// The first chapter command named fromChapter is itself played, while the one named untilChapter
// is not. If both names are the same, the run stops there at once with nothing played.
int PlayerScript::run(const std::vector<ScriptCommand>& commands, const std::string& fromChapter,
                      const std::string& untilChapter) {
    int failures = 0;
    // Every frame stepped while the script runs, by a wait or by a match
    // played, a prompt answered or a scene opened.
    const uint64_t firstFrame = eng::Director::getInstance()->getTotalFrames();
    refresh();
    bool reached = fromChapter.empty();
    for (const ScriptCommand& command : commands) {
        if (!reached) reached = command.kind == ScriptCommand::Kind::Chapter && command.name == fromChapter;
        if (!reached) continue;
        // Commands left when the director ends are not run and not counted as failures.
        if (eng::Director::getInstance()->hasEnded()) break;
        if (command.kind == ScriptCommand::Kind::Chapter && command.name == untilChapter) break;
        const CommandRow* row = rowOf(command.kind);
        // Noted before it runs, so the command stands above the screen changes it causes, and
        // while what it names can still be on the screen.
        if (_view && row) _view->note(row->describe(command));
        if (!execute(command)) ++failures;
        refresh();
    }
    _frames = static_cast<long>(eng::Director::getInstance()->getTotalFrames() - firstFrame);
    return failures;
}

}  // namespace host
