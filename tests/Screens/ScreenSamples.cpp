/*
 * Supplies the arguments a screen's factory needs, so that a test can open a screen by its value
 * alone. One switch picks the argument type for the screen and fills it from packaged data or
 * small made-up entries. Data that several samples share is loaded on first use and held in one
 * file-wide record. That record has to be released after each test, or its objects would reach
 * into the next one.
 */
#include "Screens/ScreenSamples.h"

#include "Classes/LevelManager/CLevelData.h"
#include "Classes/PresentationModels/KXChallengePreGameScreenModel.h"
#include "Classes/PresentationModels/KXChallengeSelectScreenModel.h"
#include "Classes/PresentationModels/KXDollarPurchaseCellViewModel.h"
#include "Classes/PresentationModels/KXLeaderboardPresentationModel.h"
#include "Classes/TeamManager/AttributesCostsData.h"
#include "Classes/TeamManager/CPlayerData.h"
#include "Classes/TeamManager/CTeamStats.h"
#include "Classes/TeamManager/StylishShotsData.h"
#include "KX-Common/Utilities/support.h"
#include "engine/Array.h"
#include "engine/DataTree.h"
#include "engine/Dictionary.h"
#include "engine/String.h"

namespace kxtest {

namespace {

// What the samples keep alive as the game's managers would: the level
// manager its levels, the team its batsmen, the attributes controller its
// tables. Released by releaseScreenSamples.
struct Kept {
    // Every pointer here owns one reference taken by keep, and a null means not loaded yet.
    // releaseScreenSamples relies on both.
    eng::Array* levels = nullptr;
    eng::Array* players = nullptr;
    AttributesCostsData* costs = nullptr;
    StylishShotsData* shots = nullptr;
};
Kept kept;

template <class T>
T* keep(T* object) {
    // Null passes through without a retain, so a table that could not be created stays null in the
    // record.
    if (object) object->retain();
    return object;
}

// The packaged challenges, the first one open.
eng::Array* sampleLevels() {
    // Loaded once and then shared, so the level handed to one screen is the same object another
    // screen finds by its id.
    if (kept.levels) return kept.levels;
    kept.levels = keep(eng::Array::create());
    // A document that cannot be read, or one without levels, leaves an empty array rather than
    // null, so the callers can count and loop without a check.
    eng::Dictionary* document = parseJSONFileAsDict("levelsData.json", "");
    eng::Array* entries = document ? document->get<eng::Array>("levels") : nullptr;
    if (entries)
        for (eng::Ref* entry : *entries)
            if (CLevelData* level = CLevelData::create(dynamic_cast<eng::Dictionary*>(entry)))
                kept.levels->addObject(level);
    // This changes the kept level itself, so every later user of the list sees it open. The count
    // is tested first because the list may be empty.
    if (kept.levels->count() > 0) kept.levels->at<CLevelData>(0)->setUnlockFlagOfLevel();
    return kept.levels;
}

// Searches the kept levels by id, loading them if need be. A null or unknown id gives null, which
// the caller passes on to the screen as its level.
CLevelData* sampleLevel(const char* id) {
    for (eng::Ref* entry : *sampleLevels())
        if (auto* level = dynamic_cast<CLevelData*>(entry); level && id && level->getLevelId() == id) return level;
    return nullptr;
}

eng::Dictionary* batsmanEntry(const char* name, const char* firstName) {
    eng::Dictionary* entry = eng::Dictionary::create();
    entry->setObject(eng::String::create(name), "name");
    entry->setObject(eng::String::create(firstName), "firstname");
    for (const char* attribute : {"timing", "power", "speed", "style"})
        entry->setObject(eng::String::create("8"), attribute);
    return entry;
}

// The two featured batsmen and the packaged attribute tables.
AttributesArguments sampleAttributes(int page) {
    // The players stand for all three members: they are filled together here and emptied together
    // on release, so one test is enough.
    if (!kept.players) {
        kept.players = keep(eng::Array::create());
        kept.players->addObject(CPlayerData::create(batsmanEntry("O.Quarne", "Orsel")));
        kept.players->addObject(CPlayerData::create(batsmanEntry("T.Mentry", "Tavin")));
        kept.costs = keep(AttributesCostsData::create(parseJSONFileAsDict("attributesData.json", "")));
        kept.shots = keep(StylishShotsData::create(parseJSONFileAsDict("stylishShots.json", "")));
    }
    AttributesArguments arguments;
    arguments.players = kept.players;
    arguments.costs = kept.costs;
    arguments.shots = kept.shots;
    // The page is the one part that is not kept; it comes from the caller, while the data behind
    // it is shared between calls.
    arguments.page = page;
    return arguments;
}

// A batsman of the packaged team's shape: four attributes at 4 points each.
CPlayerData* sampleBatsman() {
    // Made anew on each call and not put in the record, unlike the two featured batsmen, so it
    // lives only as long as whoever receives it holds on to it.
    eng::Dictionary* entry = eng::Dictionary::create();
    entry->setObject(eng::String::create("T.Mentry"), "name");
    entry->setObject(eng::String::create("Tavin"), "firstname");
    for (const char* attribute : {"power", "speed", "timing", "style"})
        entry->setObject(eng::String::create("16"), attribute);
    return CPlayerData::create(entry);
}

}  // namespace

// The argument type must be the one the screen's factory expects, and the return converts it to
// the common ScreenArguments. Two screens that share a case, such as the leaderboard and its page,
// get the same type and values.
ScreenArguments sampleScreenArguments(ScreenName screen) {
    switch (screen) {
        case SCREEN_CHALLENGE_POST_GAME:
        case SCREEN_INFINITE_POST_GAME:
            return PostGameArguments{};
        case SCREEN_LEVEL_PRE_GAME:
            // The level is looked up by the text "1" and not by its position, so it need not be
            // the one that sampleLevels opened.
            return ChallengePreGameArguments{sampleLevel("1")};
        case SCREEN_ATTRIBUTES:
        case SCREEN_ATTRIBUTES_PAGE:
            return sampleAttributes(1);
        case SCREEN_LEADERBOARD:
        case SCREEN_LEADERBOARD_PAGE:
            return LeaderboardArguments{KXLeaderboardPresentationModel::create(), 1};
        case SCREEN_CHALLENGE_SELECT:
            // The model gets the number of levels and a function to fetch one by id. Both go
            // through the same kept list, so the count and the lookups agree.
            return ChallengeSelectArguments{KXChallengeSelectScreenModel::create(
                static_cast<int>(sampleLevels()->count()), 1, nullptr, [](const char* id) { return sampleLevel(id); },
                [] {}, 0)};
        case SCREEN_INFINITE_PRE_GAME:
            return InfinitePreGameArguments{CTeamStats::create(), 0};
        case SCREEN_ATTRIBUTES_LOCKED_SHOT:
            return LockedShotArguments{"switch_hit", 10, 20};
        case SCREEN_MAIN_MENU:
            return MainMenuArguments{};
        case SCREEN_DAILY_BONUS:
            return DailyBonusArguments{1000, false, true, nullptr};
        case SCREEN_ATTRIBUTE_UPSELL:
            return AttributeUpsellArguments{
                nullptr, KXChallengePreGameScreenModel::create("", sampleBatsman(), ATTRIBUTE_TYPE_POWER, 150, "scoop"),
                nullptr};
        case SCREEN_DOLLAR_PURCHASE:
            return DollarPurchaseArguments{eng::Array::create()};
        case SCREEN_ACHIEVEMENT_UNLOCKED:
            return AchievementUnlockedArguments{USER_PLAYER_TYPE_TAVIN, "scoop"};
        case SCREEN_REWARD_CONFIRMATION:
            return RewardConfirmationArguments{200, false, true};
        case SCREEN_DOLLAR_PURCHASE_CELL:
            return DollarPurchaseCellArguments{KXDollarPurchaseCellViewModel::create("HUD_cash.png", 1500), 1};
        case SCREEN_QUIT_MENU:
            return QuitMenuArguments{[](eng::Ref*) {}, [](eng::Ref*) {}, nullptr, "QUIT?"};
        case SCREEN_PAGINATION_MENU:
            return PaginationMenuArguments{PAGINATION_MENU_OVER_START};
        case SCREEN_BOWLER_INTRO:
            return BowlerIntroArguments{"a short description"};
        case SCREEN_REGAIN_WICKET:
            return RegainWicketArguments{[](bool) {}, 50, nullptr};
        // A screen without a case of its own gets empty arguments; one that comes to need some has
        // to be added above.
        default:
            return ScreenArguments();
    }
}

// Ends the samples of one test; ScreenFixture::TearDown calls it after the director's reset and
// before the base's teardown.
void releaseScreenSamples() {
    eng::safeRelease(kept.levels);
    eng::safeRelease(kept.players);
    eng::safeRelease(kept.costs);
    eng::safeRelease(kept.shots);
    // Setting the pointers back to null is what makes the next use load afresh. Without it
    // sampleLevels would return an array it no longer owns, and a level unlocked by one test could
    // show in another.
    kept = Kept();
}

}  // namespace kxtest
