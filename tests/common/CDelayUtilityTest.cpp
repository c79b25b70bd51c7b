/*
 * Drives a CDelayUtility by hand, tick by tick, and checks when and in which order its delays
 * fire. The fixture listens for the "delayCompleted" event and appends each name to one list,
 * which the tests compare or search. An optional callback runs inside the event, so a test can
 * change the schedule while the utility is still going through it.
 */
#include <gtest/gtest.h>

#include "KX-Common/Utilities/CDelayUtility.h"
#include "engine/Director.h"
#include "engine/EventDispatcher.h"
#include "engine/String.h"
#include "support/EngineTest.h"

class CDelayUtilityTest : public kxtest::EngineTest {
protected:
    void SetUp() override {
        EngineTest::SetUp();
        delays = CDelayUtility::create(60);
        // The fixture holds its own reference for the length of the test; the release in TearDown
        // matches it.
        delays->retain();
        listener = eng::Director::getInstance()->getEventDispatcher()->addCustomEventListener(
            "delayCompleted", [this](eng::EventCustom* event) {
                fired.push_back(static_cast<eng::String*>(event->getUserData())->getText());
                if (onFired) onFired(fired.back());
            });
    }
    void TearDown() override {
        // The listener's lambda captures the fixture, so it must be gone before the fixture is.
        eng::Director::getInstance()->getEventDispatcher()->removeEventListener(listener);
        delays->release();
        EngineTest::TearDown();
    }
    // The tick on which the named delay fires, counting from 1.
    int tickOfExpiry(const std::string& name, int limit = 200) {
        for (int tick = 1; tick <= limit; ++tick) {
            // Earlier firings stay in the list, so only those added by this tick are searched. A
            // name that fired before is not mistaken for a new expiry.
            size_t before = fired.size();
            delays->updateTicks();
            for (size_t i = before; i < fired.size(); ++i)
                if (fired[i] == name) return tick;
        }
        return -1;
    }

    CDelayUtility* delays = nullptr;
    eng::EventListenerCustom* listener = nullptr;
    std::vector<std::string> fired;
    std::function<void(const std::string&)> onFired;
};

TEST_F(CDelayUtilityTest, TicksAreCountedInSinglePrecision) {
    struct {
        float seconds;
        // 0.1f lies slightly above 0.1, so 60 times it is a little over 6 in double precision but
        // rounds to exactly 6 in single. Counting up from the double would give 7 ticks. The last
        // case asks for 0.06 of a tick and still takes one.
        int tick;
    } cases[] = {{0.1f, 6}, {0.05f, 3}, {0.5f, 30}, {1.5f, 90}, {0.001f, 1}};
    for (const auto& c : cases) {
        ASSERT_TRUE(delays->scheduleDelay("d", c.seconds));
        EXPECT_EQ(tickOfExpiry("d"), c.tick) << c.seconds;
        EXPECT_TRUE(delays->isDelayScheduled("d"));
        EXPECT_FALSE(delays->isDelayActive("d"));
        // A finished delay keeps its name, as the check above shows, so it is removed before the
        // next case uses "d" again.
        delays->unscheduleDelay("d");
    }
}

TEST_F(CDelayUtilityTest, SameTickExpiriesFireInSchedulingOrder) {
    // "b" is scheduled first so that an order by name would show.
    delays->scheduleDelay("b", 0.05f);
    delays->scheduleDelay("a", 0.05f);
    for (int i = 0; i < 3; ++i) delays->updateTicks();
    EXPECT_EQ(fired, (std::vector<std::string>{"b", "a"}));
    for (int i = 0; i < 10; ++i) delays->updateTicks();
    EXPECT_EQ(fired.size(), 2u);  // finished delays never fire again
}

TEST_F(CDelayUtilityTest, ReschedulingAFinishedNameWarnsAndCountsAgain) {
    delays->scheduleDelay("shot", 0.05f);
    EXPECT_EQ(tickOfExpiry("shot"), 3);
    // The call returns false and logs, yet it does restart the delay: the result means that the
    // name was taken, not that nothing happened. The new 0.1 seconds count in full, 6 ticks from
    // here.
    EXPECT_FALSE(delays->scheduleDelay("shot", 0.1f));
    EXPECT_TRUE(logs->contains("Assert failed: ERROR: A delay with this key is already scheduled."));
    EXPECT_TRUE(delays->isDelayActive("shot"));
    EXPECT_EQ(tickOfExpiry("shot"), 6);
}

TEST_F(CDelayUtilityTest, InvalidArgumentsChangeNothing) {
    EXPECT_FALSE(delays->scheduleDelay("", 1.0f));
    EXPECT_FALSE(delays->scheduleDelay("x", 0.0f));
    EXPECT_FALSE(delays->scheduleDelay("x", -1.0f));
    EXPECT_EQ(logs->count("ERROR: Invalid input argument(s) passed to CDelayUtility::scheduleDelay"), 3);
    EXPECT_FALSE(delays->isDelayScheduled("x"));
    EXPECT_FALSE(delays->isDelayScheduled(""));
    // A rate of zero ticks per second yields no object at all.
    EXPECT_EQ(CDelayUtility::create(0), nullptr);
    EXPECT_TRUE(logs->contains("ERROR: Invalid input argument passed to CDelayUtility::initializeDelayUtility."));
}

TEST_F(CDelayUtilityTest, ListenersMayRescheduleAndUnscheduleDuringThePass) {
    delays->scheduleDelay("first", 0.05f);
    delays->scheduleDelay("second", 0.05f);
    onFired = [this](const std::string& name) {
        if (name == "first") {
            delays->unscheduleDelay("first");
            delays->unscheduleDelay("second");     // gone before its turn: skipped
            delays->scheduleDelay("next", 0.05f);  // counted from the next frame
        }
    };
    for (int i = 0; i < 3; ++i) delays->updateTicks();
    EXPECT_EQ(fired, std::vector<std::string>{"first"});
    // "next" was scheduled during the third tick. Had that pass counted it already, it would fire
    // after 2 more ticks and not 3.
    EXPECT_EQ(tickOfExpiry("next"), 3);
}

TEST_F(CDelayUtilityTest, UnscheduleAllDuringAPauseFiresNothing) {
    delays->scheduleDelay("a", 0.1f);
    delays->scheduleDelay("b", 0.2f);
    delays->updateTicks();
    delays->unscheduleAllDelays();
    // Thirty ticks go well past both expiries, which were due on ticks 6 and 12.
    for (int i = 0; i < 30; ++i) delays->updateTicks();
    EXPECT_TRUE(fired.empty());
}
