/*
 * Holds the single pointer through which the shared framework reaches the shell, backed by a
 * do-nothing object, so a caller can use the result of get() at once but must still expect null
 * managers from it.
 */
#include "KX-Common/KXShellAccess.h"

namespace {

// The stand-in before a shell registers: it knows nothing and shows nothing.
class NoShell final : public KXShellAccess {
public:
    CLevelDataManager* getLevelDataControllerObject() override { return nullptr; }
    CUserDataManager* getUserDataControllerObject() override { return nullptr; }
    CTeamDataManager* getTeamDataControllerObject() override { return nullptr; }
    ItemsDataManager* getItemsDataControllerObject() override { return nullptr; }
    std::string getHighestLevelUnlocked() override { return std::string(); }
    void logFlurryEvent(const std::string&, eng::Dictionary*, bool) override {}
    void showAlert(const std::string&, const std::string&) override {}
    eng::Node* createLoaderScreen() override { return nullptr; }
    void addLoaderScreen() override {}
    void removeLoaderScreen() override {}
};

NoShell s_noShell;
// Initialised with a constant, so a registration made by another file's static initialiser is not
// overwritten when this file's statics are set up.
KXShellAccess* s_shell = nullptr;

}  // namespace

KXShellAccess* KXShellAccess::get() { return s_shell ? s_shell : &s_noShell; }

// Only the pointer is kept: the last registration wins and ownership stays with the caller.
void KXShellAccess::registerShell(KXShellAccess* shell) { s_shell = shell; }
