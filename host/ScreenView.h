#pragma once
// What the running scene shows a player: its visible labels with their
// texts, the edit boxes, and the buttons a player could press, by name, in
// draw order (topmost last). The host program prints it after each step
// that changes it: short by default, with places, sizes and opacities in
// the full form.
//
// A button is a visible, enabled menu item of an enabled menu, or a named
// node with an active touch listener (a picture button that is switched off
// is shown as disabled, and cannot be pressed). It is shown by the first
// name on the way from it to the scene that is not "menuitem" (layout
// buttons are items named "menuitem" in a menu named after the element).
// What no tap reaches is left out: the screens' own roots, which take the
// touches their buttons leave only to keep them from lower screens, and
// every button below a shown screen that keeps them so.
//
// Each screen or popup of the game's index that comes into sight is named
// once, as "> shows NAME" with its layout name, when the view refreshes.
#include <cstdio>
#include <string>
#include <vector>

#include "engine/Types.h"

namespace eng {
class EditBox;
class Node;
}  // namespace eng

namespace hostapp {
class HostApp;
}  // namespace hostapp

namespace host {

enum class ViewDetail { Short, Full };

struct ScreenEntry {
    enum class Kind { Label, EditBox, Button, TouchArea };
    Kind kind = Kind::Label;
    std::string name;  // the shown name
    std::string path;  // names from the scene down, "?" for unnamed nodes
    std::string text;  // labels and edit boxes
    eng::Vec2 centre;  // world
    eng::Size size;
    int opacity = 255;    // displayed
    bool enabled = true;  // buttons: whether a press does anything
    eng::Node* node = nullptr;
};

class ScreenView {
public:
    ScreenView(ViewDetail detail, FILE* out) : _detail(detail), _out(out) {}

    // The running scene's entries; none without a running scene. The short
    // form leaves out what the short view does not show: paths, places and
    // sizes, and the names of labels.
    static std::vector<ScreenEntry> collect(ViewDetail detail = ViewDetail::Full);
    static std::string render(const std::vector<ScreenEntry>& entries, ViewDetail detail);
    // The topmost enabled button whose shown name or path is this,
    // preferring one whose centre is in the visible area; null when none.
    static eng::Node* findButton(const std::string& nameOrPath);
    static eng::EditBox* findEditBox(const std::string& nameOrPath);

    // Prints the screen when it differs from the last print; whether it did.
    bool refresh();
    // The layout names of the screens of the index in sight, in draw order.
    static std::vector<std::string> screensInSight();
    // A line of the player's transcript, between the screens.
    void note(const std::string& line);

    // Has the stand-in for the Java side tell of every page, app or video a
    // press asks it to open outside the game: the next refresh of a view
    // notes each ("> the Java side opens the web page URL"), before the
    // screen. Main thread, as the game's calls into the Java side are.
    static void watchOutsideRequests(hostapp::HostApp* app);

private:
    ViewDetail _detail;
    FILE* _out;
    std::string _last;
    std::vector<std::string> _inSight;
};

}  // namespace host
