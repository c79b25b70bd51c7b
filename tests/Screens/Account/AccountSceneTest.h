#pragma once
// Fixture of the account scenes: the loopback account service, the host-app
// stand-in with its cooperative script, a portrait view and the packaged
// layout, a save installed in the shell, and helpers that run a scene, press
// its buttons, type into its fields and find the scene that runs now.
#include <string>
#include <vector>

#include "Classes/Screens/ScreenName.h"
#include "account/AccountServiceTest.h"

#include "engine/Scene.h"

namespace eng {
class EditBox;
}  // namespace eng
class KXBaseLayer;

namespace kxtest {

class AccountSceneTest : public AccountServiceTest {
protected:
    void SetUp() override;
    void TearDown() override;

public:
    // The screen of the running scene as that class; null when it is another.
    template <class Screen>
    Screen* running() const {
        eng::Scene* now = scene();
        if (!now) return nullptr;
        for (eng::Node* child : now->getChildren())
            if (auto* screen = dynamic_cast<Screen*>(child)) return screen;
        return nullptr;
    }

protected:
    // Makes the scene the running one (a frame is stepped).
    void run(eng::Scene* scene);
    // What the shell makes a scene with: its destinations go through the shell's router.
    static SceneContext shellScenes();
    // Activates the layout button's item; a test failure when there is none.
    bool press(KXBaseLayer* screen, const std::string& name);
    // Begins editing, types the text and presses return, as a player does.
    void type(eng::EditBox* box, const std::string& text);
    // Frames for that much time, each waiting for the network's answers.
    void wait(double seconds);
    // Requests of the game to the service whose request line holds the text.
    std::vector<TestAccountServer::Request> requestsTo(const std::string& text) const;
    // The account's id, made on the service.
    int addAccount(const std::string& json);
    // Every log line so far, joined.
    std::string logText() const;
};

}  // namespace kxtest
