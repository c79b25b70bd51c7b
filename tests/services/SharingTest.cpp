// Facebook sharing of a high score or an unlocked shot, through the loader,
// the login when needed and the Java side's answers.
#include <gtest/gtest.h>

#include <functional>

#include "Classes/Screens/Prompts/KXLoaderScreen.h"
#include "KX-Common/KXCommonController.h"
#include "KX-Common/Utilities/SocialManager.h"
#include "engine/Director.h"
#include "engine/FileUtils.h"
#include "engine/Scene.h"
#include "services/NativeServicesFixture.h"
#include "support/CraftedAnswers.h"

namespace {

using hostapp::NativeInvocation;

// The test on logging searches for this token and this email as literal text, so a change here
// must be made there too, or its checks would pass without testing anything.
const std::string kProfile = "{\"id\":\"10001\",\"access_token\":\"EAAB-secret-token\",\"email\":\"p@example.com\"}";

class SharingTest : public kxtest::ServicesTest {
protected:
    // The loader is looked up among the children of this scene, so the scene has to be running
    // before a test starts a share. The base setup comes first because the frame step and the
    // listening helper come from it.
    void SetUp() override {
        ServicesTest::SetUp();
        scene = eng::Scene::create();
        eng::Director::getInstance()->runWithScene(scene);
        stepFrames(1);
        hear({"shellScreenHop"});
        social = SocialManager::sharedHelper();
    }

    // A lookup by tag says that a loader is up, not how many there are; the takeover test counts
    // the children itself for that reason.
    bool loaderShown() const { return scene->getChildByTag(KXLoaderScreen::kTag) != nullptr; }
    std::vector<hostapp::MessageBoxRecord> messageBoxes() { return host().effects().snapshot().messageBoxes; }
    std::vector<hostapp::FacebookPostRecord> posts() { return host().effects().snapshot().facebookPosts; }
    // Lets the Java side's answers and the 0.1 s steps that follow them run.
    void settle() {
        // One round is not enough when an answer leads to a further call: a login answer resumes
        // the share, which posts, and the post's own answer then brings the message box. At 60
        // frames a second, 8 frames last about 0.13 s, a little longer than one 0.1 s step.
        for (int i = 0; i < 4; ++i) {
            // A failed ASSERT returns from this helper only, so the calling test still runs on to
            // its own checks.
            ASSERT_TRUE(host().waitForJavaThread());
            stepFrames(8);
        }
    }
    // The hostapp fixture's Java side, as the friendly script would answer.
    void answerLoginWith(const std::string& response) {
        // Set this before the share starts, as the login call is made inside the share itself. The
        // response is passed on unchanged, which lets a test hand over text that is not JSON.
        host().reactions().on("loginWithFacebook",
                              {NativeInvocation::activity("nativeFacebookLoginCallback", {response})});
    }
    void answerPostsWith(const char* native) {
        // The JSON is the same for either outcome; the name of the native decides whether the post
        // counts as shared or refused.
        host().reactions().on("postToFB", {NativeInvocation::activity(native, {"{\"id\":\"10001_7\"}"})});
    }

    eng::Scene* scene = nullptr;
    SocialManager* social = nullptr;
};

TEST_F(SharingTest, ALoggedInPlayersScoreIsPostedUnderTheLoaderAndTheSuccessIsReported) {
    host().registry().setBoolean("isFBLoggedIn", true);
    answerPostsWith("nativeStatusUpdatedCallback");
    social->shareScore(1234);
    EXPECT_TRUE(loaderShown());
    EXPECT_EQ(scene->getChildByTag(KXLoaderScreen::kTag)->getLocalZOrder(), KXLoaderScreen::kZOrder);
    EXPECT_EQ(heardCount("shellScreenHop"), 1u);
    // The mode is 1 for a score and 2 for a shot, and goes back to 0 once the share has ended.
    EXPECT_EQ(social->getShareMode(), 1);
    // Nothing has been stepped yet, so a logged-in share must reach the post within the call to
    // shareScore.
    ASSERT_EQ(posts().size(), 1u);
    EXPECT_EQ(posts()[0].text, "I scored a high score of 1234 in KX-TQ");
    EXPECT_EQ(posts()[0].picturePath, "");
    EXPECT_TRUE(logs->hasLine("FACEBOOK: Calling postToFB"));

    settle();
    ASSERT_EQ(messageBoxes().size(), 1u);
    EXPECT_EQ(messageBoxes()[0].message, "Your post was shared successfully");
    EXPECT_EQ(messageBoxes()[0].title, "Shared!");
    EXPECT_FALSE(loaderShown());
    EXPECT_EQ(social->getShareMode(), 0);
}

TEST_F(SharingTest, ALoggedOutShotShareLogsInFirstAndPostsTheShotWithItsPicture) {
    answerLoginWith(kProfile);
    answerPostsWith("nativeStatusUpdatedCallback");
    social->shareAchievement("Helicopter");
    EXPECT_TRUE(loaderShown());
    EXPECT_EQ(host().calls().count("loginWithFacebook"), 1u);
    EXPECT_TRUE(posts().empty());

    // The login answer arrives; the share resumes logged in.
    host().registry().setBoolean("isFBLoggedIn", true);
    // This runs the whole chain: login answer, resumed share, post, post answer and box. The
    // logged-in flag has to be set after the share began, or there would be no login, and before
    // this call, so that the resumed share finds it.
    settle();
    ASSERT_EQ(posts().size(), 1u);
    EXPECT_EQ(posts()[0].text, "I just unlocked the shot \"Helicopter\" in KX-TQ");
    EXPECT_EQ(posts()[0].picturePath, eng::FileUtils::getInstance()->getWritablePath() + "temp_image.png");
    ASSERT_EQ(messageBoxes().size(), 1u);
    EXPECT_EQ(messageBoxes()[0].title, "Shared!");
    EXPECT_FALSE(loaderShown());
    // The resumed share asks for the loader again: a second one is made (one
    // more hop) and dropped, since the first stayed up through the login.
    EXPECT_EQ(heardCount("shellScreenHop"), 2u);
}

TEST_F(SharingTest, AFailedLoginOrARefusedPostEndsTheShareWithTheFailureBox) {
    struct Case {
        std::string what;
        // Kept as a function and not run while the list is built, because the reset at the start
        // of each case would wipe out what it sets.
        std::function<void()> script;
    };
    std::vector<Case> cases = {
        {"a login answer that is not JSON", [this] { answerLoginWith("<html>denied</html>"); }},
        {"a login answer without an id", [this] { answerLoginWith("{\"error\":\"cancelled\"}"); }},
        {"a refused post",
         [this] {
             host().registry().setBoolean("isFBLoggedIn", true);
             answerPostsWith("nativeStatusFailedCallback");
         }},
    };
    // Each holds the id, read leniently.
    for (const kxtest::CraftedAnswer& crafted : kxtest::craftedAnswers(kProfile)) {
        // The lambda runs after this loop has ended, so it captures its own copy of the text and
        // not a reference to the loop's element.
        const std::string text = crafted.text;
        cases.push_back({std::string("a login answer with ") + crafted.what, [this, text] { answerLoginWith(text); }});
    }
    for (const Case& c : cases) {
        // Clears what the case before left behind. The refused post sets the logged-in flag, which
        // would make the crafted login answers after it skip the login, and an old box would break
        // the count of one.
        host().resetForTests();
        c.script();
        social->shareScore(50);
        ASSERT_TRUE(loaderShown()) << c.what;
        settle();
        ASSERT_EQ(messageBoxes().size(), 1u) << c.what;
        EXPECT_EQ(messageBoxes()[0].message, "Your post failed to share") << c.what;
        EXPECT_EQ(messageBoxes()[0].title, "Failed!") << c.what;
        EXPECT_FALSE(loaderShown()) << c.what;
        EXPECT_EQ(social->getShareMode(), 0) << c.what;
    }
}

TEST_F(SharingTest, OfflineAShareOnlyShowsTheConnectionMessage) {
    host().registry().setBoolean("isInternetConnected", false);
    social->shareScore(10);
    social->shareAchievement("Scoop");
    EXPECT_FALSE(loaderShown());
    EXPECT_EQ(social->getShareMode(), 0);
    // Both counts are unsigned, so a sum of 0 means that neither call was made.
    EXPECT_EQ(host().calls().count("loginWithFacebook") + host().calls().count("postToFB"), 0u);
    KXCommonController* common = KXCommonController::getInstance();
    const auto boxes = messageBoxes();
    ASSERT_EQ(boxes.size(), 2u);
    for (const auto& box : boxes) {
        EXPECT_EQ(box.message, common->getTextFromCopyData("internet_not_available_facebook"));
        EXPECT_EQ(box.title, common->getTextFromCopyData("internet_not_available_title"));
        // If the copy data lacked the text, both sides of the comparison above could be empty and
        // still match; this check rules that out.
        EXPECT_FALSE(box.message.empty());
    }
}

TEST_F(SharingTest, ASecondShareBeforeAnyAnswerTakesOverTheFirstUnderTheSameLoader) {
    answerLoginWith(kProfile);
    social->shareScore(99);
    social->shareAchievement("Ramp");
    EXPECT_EQ(social->getShareMode(), 2);
    EXPECT_EQ(social->getShotToShare(), "Ramp");
    // Each share makes a loader; the second is dropped.
    EXPECT_EQ(heardCount("shellScreenHop"), 2u);
    size_t loaders = 0;
    for (eng::Node* child : scene->getChildren()) loaders += child->getTag() == KXLoaderScreen::kTag ? 1 : 0;
    EXPECT_EQ(loaders, 1u);

    // The login answer was already under way when the shares were made, so clearing the reactions
    // does not withdraw it and the post below still follows.
    host().reactions().clear();
    host().registry().setBoolean("isFBLoggedIn", true);
    settle();
    // One post, carrying the shot's text, shows that the score of 99 was replaced and not queued
    // behind it.
    ASSERT_EQ(posts().size(), 1u);
    EXPECT_EQ(posts()[0].text, "I just unlocked the shot \"Ramp\" in KX-TQ");
}

TEST_F(SharingTest, TheLoginResponseIsNeverWrittenToTheLog) {
    answerLoginWith(kProfile);
    social->shareScore(5);
    settle();
    for (const std::string& line : logs->lines()) {
        EXPECT_EQ(line.find("EAAB-secret-token"), std::string::npos) << line;
        EXPECT_EQ(line.find("p@example.com"), std::string::npos) << line;
    }
    // Proves that the response did reach the code that logs it; without this, the searches above
    // would also pass if no answer had come.
    EXPECT_TRUE(logs->contains("##FB graph login response received (with an id)"));
}

TEST_F(SharingTest, ThePluginsGraphAnswerFeedsTheSameOutcomes) {
    host().registry().setBoolean("isFBLoggedIn", true);
    social->shareScore(7);
    // No reaction is scripted for the post, so the outcome can come only from this direct call.
    social->onAPI("post", "{\"id\":\"1_2\"}");
    settle();
    ASSERT_EQ(messageBoxes().size(), 1u);
    EXPECT_EQ(messageBoxes()[0].title, "Shared!");

    social->shareScore(8);
    social->onAPI("userInfo", "{\"error\":{},\"email\":\"p@example.com\"}");
    EXPECT_FALSE(logs->contains("p@example.com"));
    // The box of the first share is still on record, hence the last one is read. No frames are
    // stepped after the error answer, so the box and the loader's removal must happen within
    // onAPI.
    EXPECT_EQ(messageBoxes().back().message, "Failed to share.");
    EXPECT_FALSE(loaderShown());
}

}  // namespace
