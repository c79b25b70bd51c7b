#pragma once
// The shell's side of KX-Common's access to it: each question goes to the
// shell controller (made on first use, as before), and the prompts are the
// shell's own message box and waiting overlay. Registered with KX-Common
// when the program starts, by the shell controller's source.
#include "KX-Common/KXShellAccess.h"

class KXShellAccessBridge final : public KXShellAccess {
public:
    static KXShellAccessBridge* getInstance();

    CLevelDataManager* getLevelDataControllerObject() override;
    CUserDataManager* getUserDataControllerObject() override;
    CTeamDataManager* getTeamDataControllerObject() override;
    ItemsDataManager* getItemsDataControllerObject() override;
    std::string getHighestLevelUnlocked() override;
    void logFlurryEvent(const std::string& name, eng::Dictionary* parameters, bool timed) override;

    void showAlert(const std::string& message, const std::string& title) override;
    eng::Node* createLoaderScreen() override;
    void addLoaderScreen() override;
    void removeLoaderScreen() override;

private:
    KXShellAccessBridge() = default;
};
