// The not-enough-currency popup: its two buttons, its closing event whoever
// removes it, and its back key.
#include "Classes/Screens/Store/KXNotEnoughCurrencyScreen.h"
#include "Screens/ScreenFixture.h"
#include "engine/Director.h"
#include "engine/EventDispatcher.h"
#include "engine/EventListenerCustom.h"
#include "engine/Scene.h"

namespace {

using kxtest::ScreenFixture;

class NotEnoughCurrencyTest : public ScreenFixture {
protected:
    // The listener's lambda holds this fixture, so it is added after the base set-up and taken off
    // before the base tear-down; left registered, it could be called on a destroyed fixture.
    void SetUp() override {
        ScreenFixture::SetUp();
        listener = eng::Director::getInstance()->getEventDispatcher()->addCustomEventListener(
            KXNotEnoughCurrencyScreen::kClosedEvent, [this](eng::EventCustom*) { ++closedEvents; });
    }
    void TearDown() override {
        eng::Director::getInstance()->getEventDispatcher()->removeEventListener(listener);
        ScreenFixture::TearDown();
    }
    KXNotEnoughCurrencyScreen* open(unsigned amount) {
        auto* popup = dynamic_cast<KXNotEnoughCurrencyScreen*>(
            openScreen(SCREEN_NOT_ENOUGH_CURRENCY, NotEnoughCurrencyArguments{amount}));
        if (popup) popup->show();
        return popup;
    }
    // Counts the closing events of one test; the framework makes a new fixture object for each
    // test, so it starts at 0.
    int closedEvents = 0;
    eng::EventListenerCustom* listener = nullptr;
};

TEST_F(NotEnoughCurrencyTest, ButtonsReachTheStoreAndTheClose) {
    KXNotEnoughCurrencyScreen* popup = open(1000);
    ASSERT_TRUE(popup);
    EXPECT_EQ(popup->getScreenName(), SCREEN_NOT_ENOUGH_CURRENCY);
    EXPECT_EQ(popup->getRequiredTransactionAmount(), 1000u);
    ASSERT_TRUE(pressButton(popup, KXNotEnoughCurrencyScreen::kBuyName));
    ASSERT_TRUE(pressButton(popup, KXNotEnoughCurrencyScreen::kCloseName));
    ASSERT_EQ(navigations.size(), 2u);
    EXPECT_EQ(navigations[0].target, SCREEN_DOLLAR_PURCHASE);
    EXPECT_EQ(navigations[1].target, SCREEN_CLOSE);
    // The buttons only ask for a navigation. Nothing has removed the popup yet, and the event
    // belongs to the removal.
    EXPECT_EQ(closedEvents, 0);
}

TEST_F(NotEnoughCurrencyTest, EveryRemovalAnnouncesItselfOnce) {
    KXNotEnoughCurrencyScreen* popup = open(5);
    ASSERT_TRUE(popup);
    // The extra reference keeps the popup alive through remove(), so its parent can still be read
    // afterwards; the release() at the end gives that reference back.
    popup->retain();
    popup->remove();
    EXPECT_EQ(closedEvents, 1);
    EXPECT_EQ(popup->getParent(), nullptr);
    popup->release();
}

TEST_F(NotEnoughCurrencyTest, BackKeyClosesOnlyAShownIdleUncoveredPopup) {
    // Busy and covered are tried one at a time, so each is shown to be enough by itself to stop
    // the key.
    struct Case {
        const char* name;
        bool busy, background, expectClose;
    } cases[] = {{"idle", false, false, true}, {"busy", true, false, false}, {"under the store", false, true, false}};
    for (const Case& c : cases) {
        // The idle case leaves one navigation behind, which would otherwise be counted in the busy
        // case.
        navigations.clear();
        KXNotEnoughCurrencyScreen* popup = open(5);
        ASSERT_TRUE(popup) << c.name;
        popup->setBusy(c.busy);
        popup->setBackgroundState(c.background);
        popup->onKeyReleased(eng::KeyCode::BACK, nullptr);
        EXPECT_TRUE(navigations.empty()) << c.name << ": a quarter second passes first";
        // With 0.3 s the quarter second is over, so a count of 0 means that the key was ignored
        // and not that it is still waiting.
        stepSeconds(0.3);
        EXPECT_EQ(navigations.size(), c.expectClose ? 1u : 0u) << c.name;
        if (c.expectClose && !navigations.empty()) {
            EXPECT_EQ(navigations[0].target, SCREEN_CLOSE) << c.name;
        }
        popup->removeFromParent();
    }
}

}  // namespace
