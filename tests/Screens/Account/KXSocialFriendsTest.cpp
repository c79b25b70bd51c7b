// What the account scenes read of the social networks' answers, which come
// from outside: strict JSON only, anything else read as no answer.
#include "Classes/Screens/Account/KXSocialFriends.h"

#include <gtest/gtest.h>

#include "support/CraftedAnswers.h"
#include "support/EngineTest.h"

namespace {

using KXSocialFriendsTest = kxtest::EngineTest;

// A well-formed Graph answer and a well-formed Google list are read first, which shows that the
// later refusals come from the crafted changes and not from the samples. Each crafted variant of
// the two texts must then be refused. The same profile object is used throughout, so its id,
// "fb-1" after the good read, has to be emptied by a failed one.
TEST_F(KXSocialFriendsTest, AnswersThatAreNotStrictJsonAreNoProfileAndNoFriends) {
    const std::string graph =
        R"({"id":"fb-1","first_name":"Ann","last_name":"Lee","friends":{"data":[{"id":"fb-2"}]}})";
    const std::string google = R"(["g-3", "g-4"])";
    KXSocialFriends::FacebookProfile profile;
    ASSERT_TRUE(KXSocialFriends::readFacebookProfile(graph, profile));
    EXPECT_EQ(profile.id, "fb-1");
    ASSERT_NE(KXSocialFriends::parseGoogleFriends(google), nullptr);

    for (const kxtest::CraftedAnswer& crafted : kxtest::craftedAnswers(graph)) {
        // The trace names the crafted variant in a failure message, as the checks are the same for
        // each.
        SCOPED_TRACE(std::string("Graph answer with ") + crafted.what);
        EXPECT_FALSE(KXSocialFriends::readFacebookProfile(crafted.text, profile));
        EXPECT_EQ(profile.id, "");
        EXPECT_EQ(profile.friends, nullptr);
    }
    for (const kxtest::CraftedAnswer& crafted : kxtest::craftedAnswers(google)) {
        SCOPED_TRACE(std::string("Google friends with ") + crafted.what);
        EXPECT_EQ(KXSocialFriends::parseGoogleFriends(crafted.text), nullptr);
    }
}

}  // namespace
