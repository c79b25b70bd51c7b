#pragma once
// A player's script for the host program, one command per line or
// separated by ";", "#" starting a comment:
//   press NAME        taps the centre of the button shown as NAME (or at that path)
//   tap X Y           taps a world point in design coordinates
//   back              releases the back key
//   type NAME TEXT    begins editing the edit box NAME, types TEXT, presses return
//   wait N            steps N frames, each waiting (bounded) for the network
//                     requests in flight to be answered
//   open SCREEN       opens a screen through the shell's router by its layout
//                     name, as a button naming it would (open challenge_select)
//   await NAME [N]    steps frames until a button NAME is shown (at most N
//                     frames, 3600 by default); it cannot act when none shows
// Touches go through the event dispatcher like a player's, so whatever
// covers a button takes the tap. The screen view refreshes after every
// command and after every frame stepped.
#include <string>
#include <vector>

namespace host {

class ScreenView;

struct ScriptCommand {
    enum class Kind { Press, Tap, Back, Type, Wait, Open, Await };
    Kind kind = Kind::Wait;
    std::string name;
    std::string text;
    float x = 0.0f, y = 0.0f;
    long frames = 0;
    int line = 0;
};

class PlayerScript {
public:
    // False with "line N: ..." in error at the first bad command.
    static bool parse(const std::string& script, std::vector<ScriptCommand>& commands, std::string& error);

    // The script in a file; false when it cannot be read or parsed.
    static bool load(const std::string& path, std::vector<ScriptCommand>& commands, std::string& error);

    explicit PlayerScript(ScreenView* view) : _view(view) {}
    // Runs the commands in order, until the director ends; a command that
    // cannot act (no such button) is logged and counted. Returns that count.
    int run(const std::vector<ScriptCommand>& commands);
    long framesStepped() const { return _frames; }

private:
    bool execute(const ScriptCommand& command);
    void refresh();

    ScreenView* _view;
    long _frames = 0;
};

}  // namespace host
