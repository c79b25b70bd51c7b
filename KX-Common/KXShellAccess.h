#pragma once
// What the shared framework needs of the game's shell: its data managers, its
// analytics callback and the app-wide prompts (the message box and the
// waiting overlay). KX-Common owns this interface so that it includes nothing
// of the shell; the shell implements it and registers the implementation when
// the program starts. The shell itself is still made on its first use, as if
// KX-Common had asked for it directly.
//
// Before anything is registered (a program without the shell) every question
// is answered with nothing: null managers, an empty text, no prompt shown.
// Main thread only.
#include <string>

class CLevelDataManager;
class CTeamDataManager;
class CUserDataManager;
class ItemsDataManager;

namespace eng {
class Dictionary;
class Node;
}  // namespace eng

class KXShellAccess {
public:
    // The registered shell, or the one that answers nothing; never null.
    static KXShellAccess* get();
    // Null goes back to answering nothing. The object must outlive its registration.
    static void registerShell(KXShellAccess* shell);

    virtual CLevelDataManager* getLevelDataControllerObject() = 0;
    virtual CUserDataManager* getUserDataControllerObject() = 0;
    virtual CTeamDataManager* getTeamDataControllerObject() = 0;
    virtual ItemsDataManager* getItemsDataControllerObject() = 0;
    virtual std::string getHighestLevelUnlocked() = 0;
    // The shell's analytics callback: (event name, parameters or null, timed).
    virtual void logFlurryEvent(const std::string& name, eng::Dictionary* parameters, bool timed) = 0;

    // The message box over everything on the running scene.
    virtual void showAlert(const std::string& message, const std::string& title) = 0;
    // A new waiting overlay, autoreleased, for the caller to place; null when none could be made.
    virtual eng::Node* createLoaderScreen() = 0;
    // The waiting overlay on the running scene (at most one), and its removal.
    virtual void addLoaderScreen() = 0;
    virtual void removeLoaderScreen() = 0;

protected:
    ~KXShellAccess() = default;
};
