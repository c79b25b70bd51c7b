/*
 * Turns one dictionary of the help document into a tip and decides whether the player may see it.
 * create() runs initializeHelpData(), which copies the texts and maps the prerequisite text to a
 * code through a fixed table. isPreReqFulfilled() later tests that code against the player's save.
 * Nothing of the answer is stored, so each call reflects the save as it is at that moment.
 */
#include "Classes/HelpDataManager/HelpData.h"

#include "Classes/KXShellController.h"
#include "Classes/UserDataManager/CUserData.h"
#include "Classes/UserDataManager/CUserDataManager.h"
#include "engine/Log.h"

namespace {

// Pairs each prerequisite text of the document with its code. A new prerequisite needs an
// enumerator, a row here and a case in isPreReqFulfilled().
const struct {
    const char* text;
    HelpPreReq code;
} kPreReqTexts[] = {
    {"", HELP_PREREQ_NONE},
    {"playedBoundaries", HELP_PREREQ_PLAYED_BOUNDARIES},
    {"playedBowlerRating", HELP_PREREQ_PLAYED_BOWLER_RATING},
    {"playedChase", HELP_PREREQ_PLAYED_CHASE},
    {"playedConfidence", HELP_PREREQ_PLAYED_CONFIDENCE},
    {"playedConsecutiveBoundaries", HELP_PREREQ_PLAYED_CONSECUTIVE_BOUNDARIES},
    {"playedConsecutiveSixes", HELP_PREREQ_PLAYED_CONSECUTIVE_SIXES},
    {"playedFlair", HELP_PREREQ_PLAYED_FLAIR},
    {"playedNoDots", HELP_PREREQ_PLAYED_NO_DOTS},
    {"playedSlog", HELP_PREREQ_PLAYED_SLOG},
    {"playedSixes", HELP_PREREQ_PLAYED_SIXES},
    {"playedSixDerby", HELP_PREREQ_PLAYED_SIX_DERBY},
    {"playedSurvive", HELP_PREREQ_PLAYED_SURVIVE},
    {"playedTimeAttack", HELP_PREREQ_PLAYED_TIME_ATTACK},
    {"playedLastManStanding", HELP_PREREQ_PLAYED_LAST_MAN_STANDING},
    {"playedPower", HELP_PREREQ_PLAYED_POWER},
    {"playedSpeed", HELP_PREREQ_PLAYED_SPEED},
    {"playedTiming", HELP_PREREQ_PLAYED_TIMING},
};

}  // namespace

HelpPreReq stringToHelpPreReq(const std::string& text) {
    for (const auto& entry : kPreReqTexts) {
        // The whole text must match, including case: "playedSixes" finds its row, while
        // "playedsixes" reaches the assertion below.
        if (text == entry.text) return entry.code;
    }
    ENG_ASSERT(false, "FATAL ERROR: Unknown input passed to stringToHelpPreReq.");
    // If execution goes on after the assertion, the tip counts as having no prerequisite and
    // isPreReqFulfilled() shows it.
    return HELP_PREREQ_NONE;
}

HelpData* HelpData::create(eng::Dictionary* tip) {
    // Initialisation fails for a null dictionary, which is what HelpDataManager passes for an
    // array element that is not a dictionary.
    auto* data = eng::create<HelpData>(&HelpData::initializeHelpData, tip);
    if (!data) ENG_ASSERT(false, "FATAL ERROR: Failed to initialize HelpData object.");
    return data;
}

bool HelpData::initializeHelpData(eng::Dictionary* tip) {
    if (!tip) {
        eng::log("ERROR: Invalid input argument passed to HelpData::initializeHelpData");
        return false;
    }
    // Missing texts are not treated as an error here; a null tip is the one case in which this
    // method returns false.
    _title = tip->textForKey("title");
    _icon = tip->textForKey("icon");
    _copy = tip->textForKey("copy");
    _preReq = stringToHelpPreReq(tip->textForKey("prereq"));
    return true;
}

bool HelpData::isPreReqFulfilled() const {
    // Answered before the save is looked up, so tips without a prerequisite show even while no
    // save manager is installed.
    if (_preReq == HELP_PREREQ_NONE) return true;
    CUserDataManager* save = KXShellController::getInstance()->getUserDataControllerObject();
    const CUserData* player = save ? save->getUserData() : nullptr;
    // Without a player model the prerequisite counts as not met. The tip stays hidden for now and
    // can still appear at a later check.
    if (!player) return false;
    // Two kinds of evidence are used: level codes ask whether that level type was played, while
    // the bowler rating, confidence, flair, power, speed and timing codes ask whether the matching
    // popup or skill was viewed. There is no default case, so a compiler can warn about an
    // enumerator left out.
    switch (_preReq) {
        case HELP_PREREQ_NONE:
            return true;
        case HELP_PREREQ_PLAYED_BOUNDARIES:
            return player->isLevelTypePlayed(LEVEL_TYPE_BOUNDARIES);
        case HELP_PREREQ_PLAYED_BOWLER_RATING:
            return player->isBowlerRatingPopupViewed();
        case HELP_PREREQ_PLAYED_CHASE:
            return player->isLevelTypePlayed(LEVEL_TYPE_CHASE);
        case HELP_PREREQ_PLAYED_CONFIDENCE:
            return player->isBatsmanConfidencePopupViewed();
        case HELP_PREREQ_PLAYED_CONSECUTIVE_BOUNDARIES:
            return player->isLevelTypePlayed(LEVEL_TYPE_CONSECUTIVE_BOUNDARIES);
        case HELP_PREREQ_PLAYED_CONSECUTIVE_SIXES:
            return player->isLevelTypePlayed(LEVEL_TYPE_CONSECUTIVE_SIXES);
        case HELP_PREREQ_PLAYED_FLAIR:
            return player->isBatsmanFlairPopupViewed();
        case HELP_PREREQ_PLAYED_NO_DOTS:
            return player->isLevelTypePlayed(LEVEL_TYPE_NO_DOTS);
        case HELP_PREREQ_PLAYED_SLOG:
            return player->isLevelTypePlayed(LEVEL_TYPE_SLOG);
        case HELP_PREREQ_PLAYED_SIXES:
            return player->isLevelTypePlayed(LEVEL_TYPE_SIXES);
        case HELP_PREREQ_PLAYED_SIX_DERBY:
            return player->isLevelTypePlayed(LEVEL_TYPE_SIX_DERBY);
        case HELP_PREREQ_PLAYED_SURVIVE:
            return player->isLevelTypePlayed(LEVEL_TYPE_SURVIVE);
        case HELP_PREREQ_PLAYED_TIME_ATTACK:
            return player->isLevelTypePlayed(LEVEL_TYPE_TIME_ATTACK);
        case HELP_PREREQ_PLAYED_LAST_MAN_STANDING:
            return player->isLevelTypePlayed(LEVEL_TYPE_LAST_MAN_STANDING);
        case HELP_PREREQ_PLAYED_POWER:
            return player->isPowerSkillViewed();
        case HELP_PREREQ_PLAYED_SPEED:
            return player->isSpeedSkillViewed();
        case HELP_PREREQ_PLAYED_TIMING:
            return player->isTimingSkillViewed();
    }
    // Reached only with a value that is none of the enumerators, since every case above returns.
    ENG_ASSERT(false, "FATAL ERROR: This should never happen. Something went very wrong!!");
    return false;
}
