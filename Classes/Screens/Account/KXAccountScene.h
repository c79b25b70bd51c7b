#pragma once
// What every whole scene of the account cluster (and of the older scenes
// around it) shares: its own engine scene turned by the shell rotation
// angle, the corporate background behind its elements, the switch to the
// next scene (the elements move out, 0.2 s later the scene's destination
// goes to the switch it was made with, which replaces the running scene at
// once) and the loader of the running scene.
#include <functional>

#include "Classes/Screens/ScreenName.h"
#include "KX-Common/Utilities/SettingsKeys.h"

namespace eng {
class Node;
class Scene;
}  // namespace eng
class KXAccountSession;
class KXBaseLayer;

class KXAccountScene {
public:
    // What of the shell an account scene uses, kept from the context it was
    // made with before its layout is built: the account session's requests,
    // the data-syncing switch and the save. A context made by hand has none
    // of them; what it lacks is then skipped.
    struct Services {
        Services() = default;
        explicit Services(const SceneContext& context)
            : account(context.account), dataSyncing(context.dataSyncing), userData(context.services.userData) {}
        void setDataSyncing(bool on) const {
            if (dataSyncing) dataSyncing(on);
        }
        CUserDataManager* save() const { return userData ? userData() : nullptr; }

        KXAccountSession* account = nullptr;
        std::function<void(bool)> dataSyncing;
        std::function<CUserDataManager*()> userData;
    };

    static constexpr const char* kBackgroundPicture = "BG_Corporate.png";
    static constexpr float kSwitchDelay = 0.2f;

    // A new scene holding the screen, the screen named when a name is given
    // and the scene turned by the shell rotation angle; null without a screen.
    static eng::Scene* wrap(eng::Node* screen, const char* nodeName);
    // The picture at z 0, centred on the visible area of the screen state.
    static void addBackground(eng::Node* layer, const char* picture = kBackgroundPicture);
    // The screen's elements move out; 0.2 s later, on the screen's own
    // layer, the step runs (it is dropped when the screen goes first).
    static void switchAfterFade(KXBaseLayer* screen, const std::function<void()>& step);
    // The scene's destination handed to its switch; false, changing nothing,
    // when the switch has no scene for it (or the scene was made with none).
    static bool switchScene(const SceneSwitchCallback& sceneSwitch, SceneName source, unsigned destination);
    // The running scene's loader (tag 10): added unless there is one, removed.
    static void showLoader();
    static void removeLoader();
    // The sign-in of a network or the own service, once the identity is
    // known: before the first one the anonymous progress is uploaded (the
    // scene signs in when "syncDataCompleted" arrives); afterwards the loader
    // and the sign-in at once. The scene then waits for "userDataUpdatedOnAuth".
    static void syncOrLogin(const Services& services, const std::function<void()>& login);
    static constexpr const char* kAllDataSyncedKey = SettingsKeys::kAllDataSynced;
};
