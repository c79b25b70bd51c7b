#pragma once
// One fixture for every screen test: a portrait 1536 x 2048 view (safe area
// on), the packaged resources, a running scene, and callbacks that record
// what a screen asks of the shell. A screen is opened by its name, a button
// pressed by its element name.
#include <string>
#include <vector>

#include "Classes/Screens/KXBaseLayer.h"
#include "Classes/Screens/ScreenName.h"
#include "support/EngineTest.h"

namespace eng {
class Node;
class Scene;
}  // namespace eng

namespace kxtest {

// A plain screen of any layout entry: the base builds its elements, every
// other button is a menu button that asks the shell for its target.
class LayoutScreen : public KXBaseLayer {
public:
    static LayoutScreen* create(const std::string& layoutName, const ScreenContext& context);
    void addElement(eng::Dictionary* element, eng::Node* parent) override;
    void backButtonPressed(eng::Ref* sender) override;
    int backPresses = 0;

private:
    friend struct eng::Construction;
    LayoutScreen() = default;
    bool initialize(const std::string& layoutName, const ScreenContext& context);
};

// Activates the item of the screen's named layout button (its "menuitem"); a
// test failure and false when there is none.
bool pressLayoutButton(KXBaseLayer* screen, const std::string& name);

// The target texts the layout gives the menu items under the node (their user
// data), in tree order; the items without a target are left out.
std::vector<std::string> layoutButtonTargets(eng::Node* node);

class ScreenFixture : public EngineTest {
protected:
    struct Navigation {
        UIOverlay* source;
        ScreenName target;
        NavigationData data;
    };
    struct HudRequest {
        bool currencyNeeded;
        bool rewardVisible;
        ScreenName screen;
        bool storeEnabled;
    };

    void SetUp() override;
    void TearDown() override;

    struct AdRequest {
        AdvertisementType type;
        std::function<void(bool)> onClose;
    };
    struct UpgradeRequest {
        AttributeType attribute;
        CPlayerData* batsman;
        ScreenName source;
    };

    // The callbacks and services a screen is made with; they record into the lists below.
    ScreenContext context();
    // The screen of that value made by its factory, added to the running scene:
    // with the sample arguments of ScreenSamples.h, or with the ones given.
    UIOverlay* openScreen(ScreenName screen);
    UIOverlay* openScreen(ScreenName screen, ScreenArguments arguments);
    // A LayoutScreen of the entry, added to the running scene.
    LayoutScreen* openLayout(const std::string& layoutName);
    // Activates the item of the named layout button (its "menuitem").
    bool pressButton(KXBaseLayer* screen, const std::string& name);
    void stepSeconds(double seconds);

    eng::Scene* scene() const { return _scene; }

    std::vector<Navigation> navigations;
    std::vector<HudRequest> hudRequests;
    std::vector<std::string> analyticsEvents;
    std::vector<unsigned> credits;
    std::vector<AdRequest> adRequests;
    std::vector<UpgradeRequest> upgrades;
    int promptRequests = 0;
    // What the services answer.
    bool adsAvailable = true;
    bool upgradeAnswer = true;

private:
    eng::Scene* _scene = nullptr;
};

}  // namespace kxtest
