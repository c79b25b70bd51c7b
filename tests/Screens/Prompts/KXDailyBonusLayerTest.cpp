// The daily bonus popup: its two faces, one credit however fast it is
// pressed, eight icons, and the report to the shell only when the last of its
// own icons has landed.
#include "Classes/Screens/Prompts/KXDailyBonusLayer.h"

#include <string>

#include "Screens/ScreenFixture.h"
#include "engine/AudioEngine.h"
#include "engine/Director.h"
#include "engine/EventDispatcher.h"
#include "engine/Label.h"
#include "engine/Scene.h"
#include "engine/String.h"

namespace {

// Opens the popup with chosen amounts and reads its labels. Credits and navigations come from the
// base fixture; the sound count is a running total of the shared audio engine, so a test has to
// compare two readings rather than rely on one.
class KXDailyBonusLayerTest : public kxtest::ScreenFixture {
protected:
    KXDailyBonusLayer* open(unsigned amount, bool missed, bool firstTime) {
        auto* popup = static_cast<KXDailyBonusLayer*>(
            openScreen(SCREEN_DAILY_BONUS, DailyBonusArguments{amount, missed, firstTime, nullptr}));
        if (popup) popup->restorePreviousState();
        return popup;
    }
    // The fallback is a text no label is expected to show, so a missing label fails the comparison
    // and names the cause.
    static std::string text(KXBaseLayer* popup, const char* label) {
        auto* node = dynamic_cast<eng::Label*>(popup->getElement(label));
        return node ? node->getString() : "(no label)";
    }
    static size_t effectsPlayed() { return eng::AudioEngine::getInstance()->countOf(eng::AudioCall::PlayEffect); }
};

TEST_F(KXDailyBonusLayerTest, EachFaceShowsItsAmountAndOnlyTheRegularOneTheFirstTimeMessage) {
    // The entry name tells which of the two layouts was loaded. An amount of 1000 gets a thousands
    // separator and 200 has none. The missed case also passes firstTime as true, which mustn't
    // bring up the regular face.
    struct Case {
        const char* what;
        unsigned amount;
        bool missed, firstTime;
        const char* entry;
        const char* amountLabel;
        const char* shownAmount;
    };
    const Case cases[] = {
        {"first regular", 1000, false, true, "daily_bonus_popup", KXDailyBonusLayer::kAmountLabelName, "1,000"},
        {"later regular", 1000, false, false, "daily_bonus_popup", KXDailyBonusLayer::kAmountLabelName, "1,000"},
        {"missed", 200, true, true, "missed_daily_bonus_popup", KXDailyBonusLayer::kMissedAmountLabelName, "200"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        KXDailyBonusLayer* popup = open(c.amount, c.missed, c.firstTime);
        ASSERT_NE(popup, nullptr);
        EXPECT_EQ(popup->getScreenName(), SCREEN_DAILY_BONUS);
        EXPECT_EQ(popup->getName(), c.entry);
        EXPECT_EQ(text(popup, c.amountLabel), c.shownAmount);
        if (!c.missed) {
            auto* message = static_cast<eng::Label*>(popup->getElement(KXDailyBonusLayer::kMessageLabelName));
            ASSERT_NE(message, nullptr);
            // Two truth values are compared, which checks both directions: the first-time text
            // must appear when asked for and must not appear on later days.
            EXPECT_EQ(message->getString() == KXDailyBonusLayer::kFirstTimeMessage, c.firstTime);
            // The first-time message is shown at nine tenths of its size, the other one at full
            // size.
            EXPECT_FLOAT_EQ(message->getScale(), c.firstTime ? 0.9f : 1.0f);
        }
        popup->removeFromParent();
    }
}

TEST_F(KXDailyBonusLayerTest, PressesCreditOnceAtOnceAndTheReportComesWithTheEighthIcon) {
    KXDailyBonusLayer* popup = open(1000, false, true);
    ASSERT_NE(popup, nullptr);
    stepSeconds(1.0);
    // Three presses without a frame between them. Each press has to reach the button, so it is the
    // popup's own collected state that keeps the credit single.
    for (int press = 0; press < 3; ++press) ASSERT_TRUE(pressButton(popup, KXDailyBonusLayer::kCollectName));
    EXPECT_EQ(credits, std::vector<unsigned>{1000}) << "credited at the press, once";
    EXPECT_TRUE(popup->isCollected());
    stepSeconds(0.1);
    // A fourth press after some frames; the credit count at the end shows that it paid nothing
    // either.
    ASSERT_TRUE(pressButton(popup, KXDailyBonusLayer::kCollectName));
    // The presses' own clicks are over; what follows are the landings.
    const size_t before = effectsPlayed();
    // This ends one second after the first press with no report yet. The next full second has to
    // bring the last landing and, with it, the single report.
    stepSeconds(0.9);
    EXPECT_TRUE(navigations.empty()) << "icons are still flying";
    stepSeconds(1.0);
    ASSERT_EQ(navigations.size(), 1u);
    EXPECT_EQ(navigations[0].source, popup);
    EXPECT_EQ(navigations[0].target, SCREEN_NONE);
    // Each landing ticks once: eight icons, not more.
    EXPECT_EQ(effectsPlayed() - before, 8u);
    EXPECT_EQ(credits.size(), 1u);
    // One more second, in which a report repeated by a late icon would show up.
    stepSeconds(1.0);
    EXPECT_EQ(navigations.size(), 1u);
}

// The report needs both conditions at once: the popup has been collected and the finished
// animation bears its own name. Each event here meets just one of them, the first by name and the
// second by time.
TEST_F(KXDailyBonusLayerTest, AnotherScreensRewardAnimationReportsNothing) {
    KXDailyBonusLayer* popup = open(1000, false, false);
    ASSERT_NE(popup, nullptr);
    eng::EventDispatcher* events = eng::Director::getInstance()->getEventDispatcher();
    // Its own name before its own collection, then another screen's after it.
    events->dispatchCustomEvent(KXBaseLayer::kRewardCompletedEvent,
                                eng::String::create(KXDailyBonusLayer::kRewardAnimation));
    ASSERT_TRUE(pressButton(popup, KXDailyBonusLayer::kCollectName));
    events->dispatchCustomEvent(KXBaseLayer::kRewardCompletedEvent, eng::String::create("performance_reward_anim"));
    // No time has been stepped since the press, so the popup's own icons can't have landed and any
    // navigation would come from the foreign event.
    EXPECT_TRUE(navigations.empty());
}

TEST_F(KXDailyBonusLayerTest, WithoutACreditFunctionThePressIsRefused) {
    // The context is put together by hand, because the credit function has to be gone before the
    // popup is created from it.
    ScreenContext made = context();
    made.services.addCurrency = nullptr;
    made.arguments = DailyBonusArguments{1000, false, true, nullptr};
    auto* popup = dynamic_cast<KXDailyBonusLayer*>(KXDailyBonusLayer::createFromContext(made));
    ASSERT_NE(popup, nullptr);
    scene()->addChild(popup, 1);
    // The press still reaches the button; the refusal happens behind it, with a log line and
    // without marking the bonus as collected.
    ASSERT_TRUE(pressButton(popup, KXDailyBonusLayer::kCollectName));
    EXPECT_TRUE(logs->contains("Add currency Func ptr is null"));
    EXPECT_FALSE(popup->isCollected());
    // In the regular case the report arrives within two seconds of the press, so the same span
    // shows that no icons were sent off.
    stepSeconds(2.0);
    EXPECT_TRUE(navigations.empty());
}

}  // namespace
