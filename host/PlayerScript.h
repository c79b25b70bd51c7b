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
//   play [early N] [miss N] [regain video] [balls N]
//                     plays the match that is starting or running by taps, as a
//                     player would, after tapping away its narratives: taps N
//                     frames before each sweet spot (default 0; two dozen balls
//                     on he taps more loosely), from ball N misses until a wicket
//                     falls, takes a regain offer by its video button instead of
//                     skipping it, stops after N balls instead of at the end
//                     (another "play" goes on with the same match); prints every
//                     ball, what the HUD shows and the end record. On a fresh
//                     install it plays the tutorial: each card, the popup and
//                     each stopped ball tapped as they ask (the choices do
//                     not apply)
//   prompts           answers the prompts the menu offers, as a player would:
//                     the daily bonus collected, a permission explained, the
//                     partnership splash and the ratings prompt skipped
//   older-scenes      opens the older main scene, the door to the account scenes
//   chapter NAME      a point where the player is on the home screen: prints his
//                     standing; a run started with --from-chapter NAME plays the
//                     script from there
//   summary           prints the balance, the stars, the unlocked count and a
//                     summary of the save file
//   java METHOD VALUE the Java side's stand-in answers its static METHOD with
//                     VALUE from now on: true or false for a yes-no method, a
//                     text otherwise; "default" gives back its usual answer
//                     (java shouldShowPermissionRationale true: a permission
//                     denied before; java loadLeaderboardsData login_required)
// Each command is a row of one table in PlayerScript.cpp: its verb, how its
// arguments are read, what it does and how the screen view notes it.
// Every frame a script steps waits (bounded) for the Java side's thread and
// the requests in flight first, so the same script, seed and clock play
// the same way every time.
// Touches go through the event dispatcher like a player's, so whatever
// covers a button takes the tap. The screen view refreshes after every
// command and after every frame stepped.
#include <string>
#include <vector>

namespace host {

class ScreenView;

struct ScriptCommand {
    enum class Kind { Press, Tap, Back, Type, Wait, Open, Await, Play, Prompts, OlderScenes, Chapter, Summary, Java };
    Kind kind = Kind::Wait;
    std::string name;
    std::string text;
    float x = 0.0f, y = 0.0f;
    long frames = 0;
    int line = 0;
    // play: frames before the sweet spot, the ball from which he misses (0
    // never), the regain by video, the balls after which he stops (0 none).
    int tapEarly = 0;
    int missFrom = 0;
    bool regainByVideo = false;
    long balls = 0;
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
    // With a chapter's name, the commands before that chapter are left out.
    // With untilChapter, the run stops where that chapter begins.
    int run(const std::vector<ScriptCommand>& commands, const std::string& fromChapter = "",
            const std::string& untilChapter = "");
    // Whether the commands hold that chapter.
    static bool hasChapter(const std::vector<ScriptCommand>& commands, const std::string& name);
    // The frames the last run stepped, by any command.
    long framesStepped() const { return _frames; }

private:
    bool execute(const ScriptCommand& command);
    void refresh();

    ScreenView* _view;
    long _frames = 0;
};

}  // namespace host
