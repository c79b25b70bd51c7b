// The rating layer: each dismissal counted and announced, the rate button's
// store page from the deployment settings, the banner, and the touches it takes.
#include "Classes/Screens/Info/KXRatingLayer.h"

#include <gtest/gtest.h>

#include <string>

#include "Classes/Managers/StoreLinkSettings.h"
#include "Classes/Screens/KXLayoutManager.h"
#include "Screens/ScreenFixture.h"
#include "engine/EventListenerCustom.h"
#include "engine/EventListenerTouch.h"
#include "engine/Layer.h"
#include "engine/Menu.h"
#include "engine/MenuItem.h"
#include "engine/Scene.h"
#include "engine/UserDefault.h"
#include "engine/internal/InputInjector.h"
#include "shell/ShellTest.h"

namespace {

// StoreLinkSettings is shared by the whole process, so it is reset before and after each test;
// otherwise the settings file of one test could decide the store page of the next.
class KXRatingLayerTest : public kxtest::ShellTest {
protected:
    void SetUp() override {
        ShellTest::SetUp();
        StoreLinkSettings::getInstance()->reset();
        dismissalListener = eng::Director::getInstance()->getEventDispatcher()->addCustomEventListener(
            KXRatingLayer::kDismissedEvent, [this](eng::EventCustom*) { ++dismissals; });
    }
    void TearDown() override {
        // The listener holds a pointer to this fixture, so it goes before the fixture does.
        eng::Director::getInstance()->getEventDispatcher()->removeEventListener(dismissalListener);
        StoreLinkSettings::getInstance()->reset();
        ShellTest::TearDown();
    }
    // Order 5 puts the layer above whatever a test has added lower down. A null layer is passed on
    // for the test to assert.
    KXRatingLayer* show() {
        KXRatingLayer* layer = KXRatingLayer::create();
        if (layer) eng::Director::getInstance()->getRunningScene()->addChild(layer, 5);
        return layer;
    }
    // The name belongs to the menu, and the item to activate is its child. activate() runs the
    // button's callback without a touch, so the layer's position and touch handling play no part.
    static void press(KXRatingLayer* layer, const char* name) {
        auto* menu = dynamic_cast<eng::Menu*>(layer->getChildByName(name));
        ASSERT_NE(menu, nullptr) << name;
        static_cast<eng::MenuItem*>(menu->getChildByName(KXLayoutManager::kMenuItemName))->activate();
    }

    int dismissals = 0;
    eng::EventListenerCustom* dismissalListener = nullptr;
};

TEST_F(KXRatingLayerTest, EachDismissalCountsAndIsAnnouncedAfterTheElementsHaveLeft) {
    eng::UserDefault* settings = eng::UserDefault::getInstance();
    // The counts below depend on the key being absent: a missing count is taken as 1, so the first
    // dismissal stores 2.
    ASSERT_FALSE(settings->hasKey("rating_count"));
    const struct {
        const char* by;
        // The stored count after this case. It carries on from layer to layer, as the cases share
        // one UserDefault.
        int count;
    } cases[] = {{"cancel", 2}, {"store closed", 3}, {"cancel", 4}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.by);
        dismissals = 0;
        KXRatingLayer* layer = show();
        ASSERT_NE(layer, nullptr);
        if (std::string(c.by) == "cancel")
            press(layer, KXRatingLayer::kCancelName);
        else
            eng::Director::getInstance()->getEventDispatcher()->dispatchCustomEvent("product_view_close_notifcation");
        // The count is stored at once, but the announcement waits for the elements to leave: there
        // is none at 0.15 s and exactly one by 0.25 s.
        EXPECT_EQ(settings->getIntegerForKey("rating_count", 0), c.count);
        eng::Director::getInstance()->stepSeconds(0.15);
        EXPECT_EQ(dismissals, 0);
        eng::Director::getInstance()->stepSeconds(0.1);
        EXPECT_EQ(dismissals, 1);
        // The layer leaves its removal to whoever showed it.
        EXPECT_NE(layer->getParent(), nullptr);
        layer->removeFromParent();
    }
}

TEST_F(KXRatingLayerTest, RateStoresTheChoiceAndOpensTheStorePageOfTheSettings) {
    // The deployment's own settings beside the save win over the packaged ones.
    kxtest::writeFile(writable(StoreLinkSettings::kFileName), R"({"android_package_id": "org.example.deployed"})");
    // The file is written before the layer is shown and after the reset in SetUp(), so no earlier
    // settings are in use when the store page is looked up.
    KXRatingLayer* layer = show();
    ASSERT_NE(layer, nullptr);
    // Compared as a difference, so that calls made before the press do not matter.
    const size_t opened = host().calls().count("openWebURL");
    press(layer, KXRatingLayer::kRateName);
    EXPECT_TRUE(eng::UserDefault::getInstance()->getBoolForKey("rated", false));
    ASSERT_EQ(host().calls().count("openWebURL"), opened + 1);
    // The package name from the file becomes the id of the market address.
    EXPECT_EQ(host().calls().find("openWebURL").back().argument(0), "market://details?id=org.example.deployed");
    // The layer stays until the store view closes or the player cancels.
    eng::Director::getInstance()->stepSeconds(1.0);
    EXPECT_EQ(dismissals, 0);
}

TEST_F(KXRatingLayerTest, ItsBannerGoesWithItAndItTakesEveryTouch) {
    int below = 0;
    // The probe lies at order 1, below the rating layer at 5. With scene graph priority the upper
    // layer is offered the touch first, so below rises only for touches the rating layer lets
    // through.
    eng::Layer* probe = eng::Layer::create();
    eng::Director::getInstance()->getRunningScene()->addChild(probe, 1);
    auto* touch = eng::EventListenerTouch::create();
    touch->onTouchBegan = [&below](eng::Touch*, eng::Event*) {
        ++below;
        return true;
    };
    eng::Director::getInstance()->getEventDispatcher()->addEventListenerWithSceneGraphPriority(touch, probe);

    KXRatingLayer* layer = show();
    ASSERT_NE(layer, nullptr);
    EXPECT_TRUE(layer->getHasBanner()) << "the packaged entry asks for the banner";
    eng::InputInjector::getInstance()->tap(eng::Vec2(10.0f, 10.0f));
    EXPECT_EQ(below, 0);
    const size_t hidden = host().calls().count("hideMenuAds");
    layer->removeFromParent();
    // One frame passes before the count is read, so that the layer's leaving has taken effect.
    eng::Director::getInstance()->stepFrame();
    EXPECT_EQ(host().calls().count("hideMenuAds"), hidden + 1);
    // The same tap now reaches the probe, which shows that the earlier zero came from the layer
    // and not from a probe that hears nothing.
    eng::InputInjector::getInstance()->tap(eng::Vec2(10.0f, 10.0f));
    EXPECT_EQ(below, 1);
}

}  // namespace
