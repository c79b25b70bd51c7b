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

std::string trimmed(const std::string& text) {
    const size_t first = text.find_first_not_of(" \t\r");
    if (first == std::string::npos) return "";
    const size_t last = text.find_last_not_of(" \t\r");
    return text.substr(first, last - first + 1);
}

bool readNumber(const std::string& word, double& value) {
    if (word.empty()) return false;
    char* end = nullptr;
    value = std::strtod(word.c_str(), &end);
    return end && *end == '\0';
}

bool parseCommand(const std::string& text, int line, ScriptCommand& command, std::string& error) {
    std::istringstream words(text);
    std::string verb;
    words >> verb;
    std::string rest;
    std::getline(words, rest);
    rest = trimmed(rest);
    command = ScriptCommand();
    command.line = line;
    auto fail = [&](const std::string& why) {
        error = "line " + std::to_string(line) + ": " + why + " in \"" + text + "\"";
        return false;
    };
    if (verb == "press") {
        if (rest.empty()) return fail("press needs a button name");
        command.kind = ScriptCommand::Kind::Press;
        command.name = rest;
    } else if (verb == "tap") {
        std::istringstream xy(rest);
        std::string xWord, yWord, extra;
        xy >> xWord >> yWord >> extra;
        double x = 0, y = 0;
        if (!readNumber(xWord, x) || !readNumber(yWord, y) || !extra.empty()) return fail("tap needs X and Y");
        command.kind = ScriptCommand::Kind::Tap;
        command.x = static_cast<float>(x);
        command.y = static_cast<float>(y);
    } else if (verb == "back") {
        if (!rest.empty()) return fail("back takes nothing");
        command.kind = ScriptCommand::Kind::Back;
    } else if (verb == "type") {
        std::istringstream parts(rest);
        parts >> command.name;
        if (command.name.empty()) return fail("type needs an edit box name");
        std::getline(parts, command.text);
        if (!command.text.empty() && command.text[0] == ' ') command.text.erase(0, 1);
        command.kind = ScriptCommand::Kind::Type;
    } else if (verb == "open") {
        if (stringToScreenType(rest) == SCREEN_NONE) return fail("open needs a screen's layout name");
        command.kind = ScriptCommand::Kind::Open;
        command.name = rest;
    } else if (verb == "wait") {
        char* end = nullptr;
        const long frames = std::strtol(rest.c_str(), &end, 10);
        if (rest.empty() || !end || *end != '\0' || frames < 0) return fail("wait needs a frame count");
        command.kind = ScriptCommand::Kind::Wait;
        command.frames = frames;
    } else if (verb == "await") {
        std::istringstream parts(rest);
        std::string limit, extra;
        parts >> command.name >> limit >> extra;
        if (command.name.empty() || !extra.empty()) return fail("await needs a button name and at most a frame count");
        command.frames = kAwaitFrames;
        if (!limit.empty()) {
            char* end = nullptr;
            command.frames = std::strtol(limit.c_str(), &end, 10);
            if (!end || *end != '\0' || command.frames < 0) return fail("await needs a frame count");
        }
        command.kind = ScriptCommand::Kind::Await;
    } else if (verb == "play") {
        command.kind = ScriptCommand::Kind::Play;
        std::istringstream parts(rest);
        std::string option;
        while (parts >> option) {
            std::string value;
            parts >> value;
            char* end = nullptr;
            const long number = std::strtol(value.c_str(), &end, 10);
            const bool whole = !value.empty() && end && *end == '\0';
            if (option == "early" && whole && number >= -30 && number <= 30) {
                command.tapEarly = static_cast<int>(number);
            } else if (option == "miss" && whole && number >= 1) {
                command.missFrom = static_cast<int>(number);
            } else if (option == "balls" && whole && number >= 1) {
                command.balls = number;
            } else if (option == "regain" && (value == "video" || value == "skip")) {
                command.regainByVideo = value == "video";
            } else {
                return fail("play takes early N (-30 to 30), miss N, balls N and regain video|skip");
            }
        }
    } else if (verb == "prompts" || verb == "older-scenes" || verb == "summary") {
        if (!rest.empty()) return fail(verb + " takes nothing");
        command.kind = verb == "prompts"        ? ScriptCommand::Kind::Prompts
                       : verb == "older-scenes" ? ScriptCommand::Kind::OlderScenes
                                                : ScriptCommand::Kind::Summary;
    } else if (verb == "java") {
        std::istringstream parts(rest);
        std::string extra;
        parts >> command.name >> command.text >> extra;
        if (command.text.empty() || !extra.empty()) return fail("java needs a method and one answer");
        command.kind = ScriptCommand::Kind::Java;
    } else if (verb == "chapter") {
        if (rest.empty() || rest.find_first_of(" \t") != std::string::npos) return fail("chapter needs one name");
        command.kind = ScriptCommand::Kind::Chapter;
        command.name = rest;
    } else {
        return fail("unknown command \"" + verb + "\"");
    }
    return true;
}

// What the Java side's stand-in answers from now on; false (logged) for a
// method it does not have or an answer that does not fit it.
bool setJavaAnswer(const ScriptCommand& c) {
    hostapp::StaticMethodRegistry& registry = hostapp::HostApp::getInstance()->registry();
    const bool set = c.text == "default"                     ? registry.clearAnswer(c.name)
                     : c.text == "true" || c.text == "false" ? registry.setBoolean(c.name, c.text == "true")
                                                             : registry.setText(c.name, c.text);
    if (!set)
        eng::log("script: line %d: the Java side has no method \"%s\" that answers \"%s\"", c.line, c.name.c_str(),
                 c.text.c_str());
    return set;
}

std::string describe(const ScriptCommand& c) {
    switch (c.kind) {
        case ScriptCommand::Kind::Press:
            return "press " + c.name;
        case ScriptCommand::Kind::Tap: {
            char text[64];
            std::snprintf(text, sizeof text, "tap %g %g", c.x, c.y);
            return text;
        }
        case ScriptCommand::Kind::Back:
            return "back";
        case ScriptCommand::Kind::Type: {
            // What goes into a password box is never printed.
            eng::EditBox* box = ScreenView::findEditBox(c.name);
            const bool secret = box && box->getInputFlag() == eng::EditBox::InputFlag::PASSWORD;
            return "type " + c.name + " " + (secret ? std::string(c.text.size(), '*') : c.text);
        }
        case ScriptCommand::Kind::Wait:
            return "wait " + std::to_string(c.frames);
        case ScriptCommand::Kind::Open:
            return "open " + c.name;
        case ScriptCommand::Kind::Await:
            return "await " + c.name + " " + std::to_string(c.frames);
        case ScriptCommand::Kind::Play: {
            std::string text = "play early " + std::to_string(c.tapEarly);
            if (c.missFrom > 0) text += " miss " + std::to_string(c.missFrom);
            if (c.regainByVideo) text += " regain video";
            if (c.balls > 0) text += " balls " + std::to_string(c.balls);
            return text;
        }
        case ScriptCommand::Kind::Prompts:
            return "prompts";
        case ScriptCommand::Kind::OlderScenes:
            return "older-scenes";
        case ScriptCommand::Kind::Chapter:
            return "chapter " + c.name;
        case ScriptCommand::Kind::Summary:
            return "summary";
        case ScriptCommand::Kind::Java:
            return "java " + c.name + " " + c.text;
    }
    return "";
}

}  // namespace

bool PlayerScript::parse(const std::string& script, std::vector<ScriptCommand>& commands, std::string& error) {
    commands.clear();
    std::istringstream lines(script);
    std::string line;
    int number = 0;
    while (std::getline(lines, line)) {
        ++number;
        const size_t hash = line.find('#');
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

void PlayerScript::refresh() {
    if (_view) _view->refresh();
}

bool PlayerScript::execute(const ScriptCommand& c) {
    eng::InputInjector* input = eng::InputInjector::getInstance();
    switch (c.kind) {
        case ScriptCommand::Kind::Press: {
            eng::Node* button = ScreenView::findButton(c.name);
            if (!button) {
                eng::log("script: line %d: no button \"%s\" on the screen", c.line, c.name.c_str());
                return false;
            }
            input->tap(eng::InputInjector::worldCentreOf(button));
            return true;
        }
        case ScriptCommand::Kind::Tap:
            input->tap(eng::Vec2(c.x, c.y));
            return true;
        case ScriptCommand::Kind::Back:
            input->keyReleased(eng::KeyCode::BACK);
            return true;
        case ScriptCommand::Kind::Type: {
            eng::EditBox* box = ScreenView::findEditBox(c.name);
            if (!box) {
                eng::log("script: line %d: no edit box \"%s\" on the screen", c.line, c.name.c_str());
                return false;
            }
            box->retain();  // its delegate may close the screen
            box->beginEditing();
            const bool typed = box->typeText(c.text) && box->pressReturn();
            box->release();
            return typed;
        }
        case ScriptCommand::Kind::Open:
            // As a button of no screen in particular would ask.
            KXShellController::getInstance()->UIButtonPressedCallback(nullptr, stringToScreenType(c.name),
                                                                      NavigationData());
            return true;
        case ScriptCommand::Kind::Wait: {
            eng::Director* director = eng::Director::getInstance();
            for (long i = 0; i < c.frames && !director->hasEnded(); ++i) {
                stepFrame();
                refresh();
            }
            return true;
        }
        case ScriptCommand::Kind::Await: {
            eng::Director* director = eng::Director::getInstance();
            for (long i = 0; i < c.frames && !director->hasEnded(); ++i) {
                if (ScreenView::findButton(c.name)) return true;
                stepFrame();
                refresh();
            }
            if (ScreenView::findButton(c.name)) return true;
            eng::log("script: line %d: no button \"%s\" showed within %ld frames", c.line, c.name.c_str(), c.frames);
            return false;
        }
        case ScriptCommand::Kind::Play: {
            // A fresh install's first match is the tutorial's: its cards, its
            // popup and its balls are tapped as they ask.
            if (isTutorialRunning()) return playTutorial(_view);
            PlayChoices choices;
            choices.tapEarly = c.tapEarly;
            choices.missFrom = c.missFrom;
            choices.regainByVideo = c.regainByVideo;
            choices.deliveries = c.balls;
            return playRunningMatch(choices, _view);
        }
        case ScriptCommand::Kind::Prompts:
            answerPrompts(_view);
            return true;
        case ScriptCommand::Kind::OlderScenes:
            return openOlderMainScene();
        case ScriptCommand::Kind::Chapter:
            printChapter(c.name);
            return true;
        case ScriptCommand::Kind::Summary:
            printSummary();
            return true;
        case ScriptCommand::Kind::Java:
            return setJavaAnswer(c);
    }
    return false;
}

bool PlayerScript::hasChapter(const std::vector<ScriptCommand>& commands, const std::string& name) {
    for (const ScriptCommand& command : commands)
        if (command.kind == ScriptCommand::Kind::Chapter && command.name == name) return true;
    return false;
}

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
        if (eng::Director::getInstance()->hasEnded()) break;
        if (command.kind == ScriptCommand::Kind::Chapter && command.name == untilChapter) break;
        if (_view) _view->note(describe(command));
        if (!execute(command)) ++failures;
        refresh();
    }
    _frames = static_cast<long>(eng::Director::getInstance()->getTotalFrames() - firstFrame);
    return failures;
}

}  // namespace host
