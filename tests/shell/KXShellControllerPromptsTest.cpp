// The prompts offered after the home screen: one table of settings, the
// Java side's permission answers and the run's flags against the one prompt
// (or none) the chain offers, with what the offer stores; and at most one
// prompt on the stack at a time.
#include <gtest/gtest.h>

#include <cstdint>
#include <cstdio>
#include <string>

#include "Classes/Screens/UIOverlay.h"
#include "Classes/Screens/UIOverlaysManager.h"
#include "engine/Clock.h"
#include "engine/FileUtils.h"
#include "engine/UserDefault.h"
#include "shell/ShellTest.h"

namespace {

using kxtest::ShellTest;

// What offered() can observe. DailyBonus, Rationale, Splash and Ratings are screens on the overlay
// stack; Request is a call to the Java side and Refused is only a line in the log.
enum class Offer { Nothing, DailyBonus, Rationale, Request, Refused, Splash, Ratings };

// The settings and answers of one case; unset texts and counts are absent.
struct Inputs {
    // Either this or partnershipDone opens the permission step. With both false the chain passes
    // over that step and can reach the splash or the ratings prompt directly.
    bool challengeDone = false;
    bool partnershipDone = false;
    bool bonusDue = false;
    // Overrides the two answers below: with this set, a refusal with an explanation wanted still
    // leads straight to the request.
    bool preMarshmallow = false;
    bool wantsRationale = false;
    bool granted = true;
    // Absent and false differ: the splash needs a stored false, while an absent key counts as
    // already unlocked.
    int partnershipUnlocked = -1;  // -1 absent, 0 false, 1 true
    // Opens the levels up to 6, the challenge that unlocks the partnership, instead of up to 5.
    bool unlockLevelOpen = false;
    bool unlockNumberZero = false;
    bool ratedBefore = false;
    int64_t lastRatingsAgo = -1;  // seconds before now; -1 absent
    int ratingsShown = 0;
    // The controller's flags for this run. They are handed over whole, so a flag not set here is
    // cleared by arrange().
    KXShellController::PromptFlags flags;
};

// The three flags the ratings prompt needs together. With otherwise default inputs they are enough
// for an offer, as no permission step stands in the way.
KXShellController::PromptFlags finishedSixthWithThreeStars() {
    KXShellController::PromptFlags flags;
    flags.matchEnded = true;
    flags.levelAboveFive = true;
    flags.threeStars = true;
    return flags;
}

class KXShellControllerPromptsTest : public ShellTest {
protected:
    UIOverlaysManager* stack() const { return shell->getUIOverlaysManager(); }

    // The case's world: a fresh level catalogue (the endless partnership
    // opens with challenge 6), the settings, the Java side's answers, the flags.
    void arrange(const Inputs& in) {
        // A prompt left on the stack would keep the chain from offering another, and offered()
        // would read the old one.
        stack()->closeAllOverlays();
        eng::UserDefault* settings = eng::UserDefault::getInstance();
        // Every key goes first, so that a value which is absent in this case cannot survive from
        // the case before.
        for (const char* key :
             {"completed_first_challenge", "completed_first_partnership", "next_bonus_timestamp",
              "last_bonus_collected_timestamp", "is_partnership_unlocked", "is_rate_button_pressed_before",
              "last_ratings_prompt_timestamp", "ratings_prompt_shown_count"})
            settings->removeKey(key);
        settings->setBoolForKey("completed_first_challenge", in.challengeDone);
        settings->setBoolForKey("completed_first_partnership", in.partnershipDone);
        // Collected a while ago; the next bonus is due now or tomorrow.
        settings->setStringForKey("last_bonus_collected_timestamp", std::to_string(now() - 3600));
        // Due means exactly now, the earliest moment that counts; not due means 3600 seconds
        // ahead.
        settings->setStringForKey("next_bonus_timestamp", std::to_string(in.bonusDue ? now() : now() + 3600));
        if (in.partnershipUnlocked >= 0) settings->setBoolForKey("is_partnership_unlocked", in.partnershipUnlocked);
        settings->setBoolForKey("is_rate_button_pressed_before", in.ratedBefore);
        // Stored as a point in time: with the clock at 1000000, an age of 86400 is written as
        // 913600. An age of 0 is a prompt shown this very second, so only negative values mean
        // absent.
        if (in.lastRatingsAgo >= 0)
            settings->setStringForKey("last_ratings_prompt_timestamp", std::to_string(now() - in.lastRatingsAgo));
        settings->setIntegerForKey("ratings_prompt_shown_count", in.ratingsShown);
        host().registry().setBoolean("isPreMarshmallow", in.preMarshmallow);
        host().registry().setBoolean("shouldShowPermissionRationale", in.wantsRationale);
        host().registry().setBoolean("areAllPermissionsGranted", in.granted);

        // An altered copy of the shipped document, on disk only while the level catalogue below is
        // loaded from it. It is removed straight after, so later cases read the shipped number 6
        // again.
        const std::string endless = writable("package/endlessPartnershipData.json");
        if (in.unlockNumberZero) {
            std::string document = kxtest::readFile(kxtest::resourcesDir() + "/json/endlessPartnershipData.json");
            const std::string key = "\"partnership_unlock_challenge_no\": 6";
            // With the key not found, replace() would throw on the position npos. The assertion
            // ends only arrange(), not the calling test, but the test is marked as failed.
            ASSERT_NE(document.find(key), std::string::npos);
            document.replace(document.find(key), key.size(), "\"partnership_unlock_challenge_no\": 0");
            kxtest::writeFile(endless, document);
        }
        // Found where it was found before unless the remembered places go.
        eng::FileUtils::getInstance()->purgeCachedEntries();
        shell->installLevelDataController(new CLevelDataManager());
        std::remove(endless.c_str());
        // The remembered place of the removed copy must go too, or the next catalogue would look
        // for a file that is no longer there.
        eng::FileUtils::getInstance()->purgeCachedEntries();
        // Has to follow the installation above, because a new catalogue does not carry the flags
        // set on the one it replaces.
        levelManager()->updateUnlockedFlagForLevels(in.unlockLevelOpen ? 6 : 5);
        shell->setPromptFlags(in.flags);
        // Cleared last, so that calls and log lines caused by the arranging are not taken for an
        // offer.
        host().calls().clear();
        logs->clear();
    }
    static int64_t now() { return eng::clock::now(); }
    // Reads the outcome in order: a screen on the stack first, then a permission request, then the
    // refusal in the log. The wait comes before everything because the request is recorded on the
    // Java thread and might not have arrived yet.
    Offer offered() {
        host().waitForJavaThread();
        if (UIOverlay* top = stack()->getTopOverlay()) {
            switch (top->getScreenName()) {
                case SCREEN_DAILY_BONUS:
                    return Offer::DailyBonus;
                case SCREEN_ANDROID_PERMISSIONS_RATIONALE:
                    return Offer::Rationale;
                case SCREEN_PARTNERSHIP_UNLOCKED:
                    return Offer::Splash;
                case SCREEN_RATINGS_PROMPT:
                    return Offer::Ratings;
                default:
                    // Nothing is returned only to end the switch; the recorded failure keeps a
                    // case that expects Nothing from passing on a strange screen.
                    ADD_FAILURE() << "screen " << top->getScreenName() << " is not a prompt";
                    return Offer::Nothing;
            }
        }
        if (host().calls().count("askDorvexPermission")) return Offer::Request;
        if (logs->contains("KXShellController::showRationaleDialog - User has not granted permissions"))
            return Offer::Refused;
        return Offer::Nothing;
    }
};

// The cases fix the order of the chain: daily bonus, permission step, partnership splash, ratings.
// Each group starts from inputs that make one offer and then changes a single condition to show
// that it matters.
TEST_F(KXShellControllerPromptsTest, TheChainOffersTheFirstPromptWhoseRulesHold) {
    struct Case {
        const char* what;
        Inputs in;
        Offer offer;
    };
    // With the defaults for the Java answers, granted and no explanation wanted, this input leads
    // to the request.
    Inputs played;
    played.challengeDone = true;
    // Marking the request as made takes the permission step out of the way, so the later prompts
    // can be reached by a player who has finished a challenge.
    Inputs permissionDone = played;
    permissionDone.flags.permissionAsked = true;
    // Takes the base inputs by value, so a change made for one case never reaches the next.
    auto with = [](Inputs in, auto change) {
        change(in);
        return in;
    };
    Inputs ratingsDue = permissionDone;
    ratingsDue.flags = finishedSixthWithThreeStars();
    // The assignment above replaced all the flags, including the one copied from permissionDone,
    // so it is set again. Without it each ratings case would end in a permission request.
    ratingsDue.flags.permissionAsked = true;
    const Case cases[] = {
        {"nothing played yet", Inputs(), Offer::Nothing},
        {"nothing played, bonus time reached", with(Inputs(), [](Inputs& i) { i.bonusDue = true; }), Offer::Nothing},
        {"first challenge done, bonus due", with(played, [](Inputs& i) { i.bonusDue = true; }), Offer::DailyBonus},
        {"bonus due before the permission step", with(played, [](Inputs& i) { i.bonusDue = i.wantsRationale = true; }),
         Offer::DailyBonus},
        {"explanation wanted", with(played, [](Inputs& i) { i.wantsRationale = true; }), Offer::Rationale},
        {"no explanation, granted", played, Offer::Request},
        {"partnership done only", with(Inputs(), [](Inputs& i) { i.partnershipDone = true; }), Offer::Request},
        {"refused, no explanation", with(played, [](Inputs& i) { i.granted = false; }), Offer::Refused},
        {"refused before Marshmallow",
         with(played,
              [](Inputs& i) {
                  i.granted = false;
                  i.preMarshmallow = i.wantsRationale = true;
              }),
         Offer::Request},
        {"explanation already shown", with(played, [](Inputs& i) { i.flags.rationaleShown = true; }), Offer::Nothing},
        {"request already made", permissionDone, Offer::Nothing},
        {"splash: lock stored and level 6 open",
         with(Inputs(),
              [](Inputs& i) {
                  // No first challenge or partnership is done here, so there is no permission step
                  // to wait for.
                  i.partnershipUnlocked = 0;
                  i.unlockLevelOpen = true;
              }),
         Offer::Splash},
        {"splash after the permission step",
         with(permissionDone,
              [](Inputs& i) {
                  i.partnershipUnlocked = 0;
                  i.unlockLevelOpen = true;
              }),
         Offer::Splash},
        {"splash waits for the permission step",
         with(played,
              [](Inputs& i) {
                  // Both the permission step and the splash are due, and the earlier one wins. The
                  // splash stays due, as its lock is still stored as false.
                  i.partnershipUnlocked = 0;
                  i.unlockLevelOpen = true;
              }),
         Offer::Request},
        {"splash: level 6 still locked", with(Inputs(), [](Inputs& i) { i.partnershipUnlocked = 0; }), Offer::Nothing},
        {"splash: absent lock counts as open", with(Inputs(), [](Inputs& i) { i.unlockLevelOpen = true; }),
         Offer::Nothing},
        {"splash: unlock challenge 0",
         with(Inputs(),
              [](Inputs& i) {
                  // Everything else the splash needs holds, so the 0 in the document alone must
                  // keep it away.
                  i.partnershipUnlocked = 0;
                  i.unlockLevelOpen = i.unlockNumberZero = true;
              }),
         Offer::Nothing},
        {"ratings: sixth level, three stars", ratingsDue, Offer::Ratings},
        {"ratings: no match ended", with(ratingsDue, [](Inputs& i) { i.flags.matchEnded = false; }), Offer::Nothing},
        {"ratings: level five", with(ratingsDue, [](Inputs& i) { i.flags.levelAboveFive = false; }), Offer::Nothing},
        {"ratings: two stars", with(ratingsDue, [](Inputs& i) { i.flags.threeStars = false; }), Offer::Nothing},
        {"ratings: rated before", with(ratingsDue, [](Inputs& i) { i.ratedBefore = true; }), Offer::Nothing},
        {"ratings: a day since the last", with(ratingsDue, [](Inputs& i) { i.lastRatingsAgo = 86400; }),
         Offer::Ratings},
        {"ratings: a second short of a day", with(ratingsDue, [](Inputs& i) { i.lastRatingsAgo = 86399; }),
         Offer::Nothing},
        {"ratings: shown twice", with(ratingsDue, [](Inputs& i) { i.ratingsShown = 2; }), Offer::Ratings},
        {"ratings: shown three times", with(ratingsDue, [](Inputs& i) { i.ratingsShown = 3; }), Offer::Nothing},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        arrange(c.in);
        // Starts the whole chain, not only the permission explanation its name speaks of.
        shell->showRationaleDialog(0);
        // Compared as numbers so that a failure prints a position in the enum: 1 is DailyBonus, 5
        // is Splash.
        EXPECT_EQ(static_cast<int>(offered()), static_cast<int>(c.offer));
    }
}

// What each offer stores so that it is not made again the same way.
TEST_F(KXShellControllerPromptsTest, EachOfferRecordsItselfBeforeItShows) {
    eng::UserDefault* settings = eng::UserDefault::getInstance();
    Inputs in;
    in.challengeDone = true;
    in.wantsRationale = true;
    arrange(in);
    shell->showRationaleDialog(0);
    // Showing the explanation is not yet asking: only the first flag is set, so the two steps are
    // recorded apart.
    EXPECT_TRUE(shell->getPromptFlags().rationaleShown);
    EXPECT_FALSE(shell->getPromptFlags().permissionAsked);

    in.wantsRationale = false;
    // Arranging again also clears rationaleShown. Left set, it would end the permission step
    // without a request, as in the case "explanation already shown".
    arrange(in);
    shell->showRationaleDialog(0);
    EXPECT_TRUE(shell->getPromptFlags().permissionAsked);

    Inputs splash;
    splash.partnershipUnlocked = 0;
    splash.unlockLevelOpen = true;
    arrange(splash);
    shell->showRationaleDialog(0);
    // The splash stores the lock as open when it is offered, with no answer from the player
    // needed.
    EXPECT_TRUE(settings->getBoolForKey("is_partnership_unlocked", false));
    // The second run needs an empty stack. Otherwise it would be stopped by the first splash and
    // say nothing about the stored lock.
    stack()->closeAllOverlays();
    shell->showRationaleDialog(0);
    EXPECT_EQ(static_cast<int>(offered()), static_cast<int>(Offer::Nothing)) << "the splash comes once";

    Inputs ratings;
    ratings.ratingsShown = 1;
    ratings.flags = finishedSixthWithThreeStars();
    arrange(ratings);
    shell->showRationaleDialog(0);
    // One earlier showing and this one make 2. That is still below the limit of three, so the
    // count cannot be what refuses the next offer.
    EXPECT_EQ(settings->getIntegerForKey("ratings_prompt_shown_count", 0), 2);
    // Compared to the second, so the clock must stand still between the offer and this line.
    EXPECT_EQ(settings->getStringForKey("last_ratings_prompt_timestamp", ""), std::to_string(now()));
    stack()->closeAllOverlays();
    shell->showRationaleDialog(0);
    EXPECT_EQ(static_cast<int>(offered()), static_cast<int>(Offer::Nothing)) << "a day must pass";
}

// Times are seconds in 64 bits: past 2038 a day still counts as a day.
TEST_F(KXShellControllerPromptsTest, TheRatingsDayIsCountedInFullPastTheYear2038) {
    // This is 2147484648, just past the signed 32-bit maximum of 2147483647. Cut to 32 bits it
    // would turn negative, and the day since the last prompt, stored as 2147398248, would never
    // seem to have passed.
    const int64_t after2038 = (int64_t{1} << 31) + 1000;
    for (int64_t ago : {int64_t{86400}, int64_t{86399}}) {
        SCOPED_TRACE(ago);
        // Set before arrange(), which works out the stored times from the current clock.
        eng::clock::setTime(after2038);
        Inputs in;
        in.flags = finishedSixthWithThreeStars();
        in.lastRatingsAgo = ago;
        arrange(in);
        shell->showRationaleDialog(0);
        EXPECT_EQ(static_cast<int>(offered()), static_cast<int>(ago == 86400 ? Offer::Ratings : Offer::Nothing));
        if (ago == 86400) {
            EXPECT_EQ(eng::UserDefault::getInstance()->getStringForKey("last_ratings_prompt_timestamp", ""),
                      std::to_string(after2038));
        }
    }
}

// A stored prompt time that no clock of the game wrote counts as no prompt
// shown: the 64-bit limits, texts past them, and a time past the year 9999.
TEST_F(KXShellControllerPromptsTest, AStoredRatingsTimeOutsideTheYearsOfTheClockIsTakenAsAbsent) {
    // The first two are valid 64-bit numbers but far outside any calendar, and taking the lowest
    // from the current time would overflow. The third does not fit 64 bits, 253402300800 is the
    // first second of the year 10000, and "1e9" is not plain digits: a reader stopping at the
    // letter would see 1.
    for (const char* text :
         {"9223372036854775807", "-9223372036854775808", "99999999999999999999", "253402300800", "1e9"}) {
        SCOPED_TRACE(text);
        Inputs in;
        in.flags = finishedSixthWithThreeStars();
        arrange(in);
        // Written after arrange(), which removes this key when the inputs give no age.
        eng::UserDefault::getInstance()->setStringForKey("last_ratings_prompt_timestamp", text);
        shell->showRationaleDialog(0);
        EXPECT_EQ(static_cast<int>(offered()), static_cast<int>(Offer::Ratings));
        EXPECT_TRUE(logs->contains(std::string("WARNING: the stored time \"") + text +
                                   "\" of \"last_ratings_prompt_timestamp\" is no time the game keeps"));
    }
}

// The home screen and the challenge selection both run the chain, and an
// answered prompt runs it again: a second prompt never lands on the first.
TEST_F(KXShellControllerPromptsTest, APromptOnTheStackKeepsTheChainFromOfferingAnother) {
    // Makes both the explanation and the splash due, so the chain has a second prompt ready while
    // the first is showing.
    Inputs in;
    in.challengeDone = true;
    in.wantsRationale = true;
    in.partnershipUnlocked = 0;
    in.unlockLevelOpen = true;
    arrange(in);
    shell->showRationaleDialog(0);
    ASSERT_EQ(static_cast<int>(offered()), static_cast<int>(Offer::Rationale));
    // Asked again while the explanation shows: the splash would be next.
    shell->showRationaleDialog(0);
    EXPECT_EQ(stack()->getOverLayArray()->count(), 1u);
    // The default is true, so false proves that the lock is still stored as it was: the blocked
    // run did not use up the splash.
    EXPECT_FALSE(eng::UserDefault::getInstance()->getBoolForKey("is_partnership_unlocked", true));
    // Once the explanation is answered and gone, the splash comes.
    stack()->closeAllOverlays();
    // The first run recorded the explanation as shown, so the permission step is passed over this
    // time and the splash is next.
    shell->showRationaleDialog(0);
    EXPECT_EQ(static_cast<int>(offered()), static_cast<int>(Offer::Splash));
}

}  // namespace
