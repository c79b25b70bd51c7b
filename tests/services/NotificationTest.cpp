// Local notifications through the activity.
#include <gtest/gtest.h>

#include "KX-Common/Utilities/LocalNotification.h"
#include "services/NativeServicesFixture.h"

namespace {

class NotificationTest : public kxtest::ServicesTest {};

TEST_F(NotificationTest, TheDailyBonusReminderReplacesTheOneBeforeWithItsDelayAsA64BitValue) {
    const char* message = "Your Daily Bonus is now ready to be collected!";
    // Two rounds with one tag: both cancels are recorded, but a single notification may be left
    // pending.
    for (int day = 0; day < 2; ++day) {
        LocalNotification::cancel("daily_bonus_notification");
        LocalNotification::show(message, 86400, "daily_bonus_notification", "button_standard.aif");
    }
    hostapp::CallRecord shown;
    ASSERT_TRUE(host().calls().last("showLocalNotification", shown));
    // The closing J is the JNI code for a 64-bit long, the type the delay is passed in.
    EXPECT_EQ(shown.signature, "(Ljava/lang/String;Ljava/lang/String;Ljava/lang/String;J)V");
    EXPECT_EQ(shown.arguments,
              (std::vector<std::string>{message, "button_standard.aif", "daily_bonus_notification", "86400"}));
    const auto pending = host().effects().pendingNotifications();
    ASSERT_EQ(pending.size(), 1u);
    EXPECT_EQ(pending.at("daily_bonus_notification").delaySeconds, 86400);
    EXPECT_EQ(host().effects().snapshot().cancelledNotifications.size(), 2u);

    // Delays beyond 32 bits arrive whole.
    LocalNotification::show("later", 5000000000L, "far", "");
    // Cut to 32 bits, 5000000000 would arrive as 705032704.
    EXPECT_EQ(host().effects().pendingNotifications().at("far").delaySeconds, 5000000000LL);
    LocalNotification::resetAppBadgeCount();
    // Two cancels and three shows make 5, so the badge reset above must not call the Java side at
    // all.
    EXPECT_EQ(host().calls().size(), 5u);
}

TEST_F(NotificationTest, WithoutTheActivitysMethodsNothingIsScheduledCancelledOrLogged) {
    host().registry().remove("showLocalNotification");
    host().registry().remove("cancelLocalNotification");
    // Drops what set-up has logged, so the empty log below speaks for these two calls alone.
    logs->clear();
    LocalNotification::show("message", 60, "tag", "sound");
    LocalNotification::cancel("tag");
    EXPECT_EQ(host().calls().size(), 0u);
    EXPECT_TRUE(logs->lines().empty());
}

}  // namespace
