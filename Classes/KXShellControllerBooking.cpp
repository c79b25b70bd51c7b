// The rules by which a finished match is judged: the accomplishment of each
// level type, its stars, the personal-best record, the statistics record of
// the save, the endless partnership's reward, and the booking that gathers
// them for a finished match.
#include "Classes/KXShellController.h"
#include "Classes/LevelManager/CLevelData.h"
#include "Classes/LevelManager/CLevelDataManager.h"
#include "Classes/LevelManager/CRewardsData.h"
#include "Classes/LevelManager/EndlessPartnershipData.h"
#include "Classes/TeamManager/CPlayerData.h"
#include "Classes/UserDataManager/CUserData.h"
#include "Classes/UserDataManager/CUserDataManager.h"
#include "KX-Common/DataModels/MatchEndData.h"
#include "KX-Common/DataModels/MatchStartData.h"
#include "KX-Engine/Classes/KX-Engine/EngineEntities/BattingStats.h"
#include "KX-Engine/Classes/KX-Engine/EngineEntities/Player.h"
#include "KX-Engine/Classes/KX-Engine/GameState/Singletons/Match.h"
#include "engine/Log.h"
#include "engine/String.h"

namespace {

// The range test relies on the four individual slog types lying next to each other in the enum,
// with BOTH first and EITHER last. Another type placed between them would be judged as an
// individual slog.
bool isIndividualSlog(level_type type) {
    return type >= LEVEL_TYPE_INDIVIDUAL_SLOG_BOTH && type <= LEVEL_TYPE_INDIVIDUAL_SLOG_EITHER;
}

// Lower is better: the thresholds run downwards from one star to three.
unsigned lowerIsBetterStars(unsigned a, unsigned t1, unsigned t2, unsigned t3) {
    // The strictest threshold is tested first and each bound is inclusive. With thresholds 30, 24
    // and 18, a value of 18 earns three stars, 24 two, 25 one and 31 none.
    if (a <= t3) return 3;
    if (a <= t2) return 2;
    if (a <= t1) return 1;
    return 0;
}

// Whether the individual slog's batsmen reached the target as its type asks;
// false (after the assertion) for any other type.
bool individualSlogGate(level_type type, unsigned target, unsigned quarne, unsigned mentry, const char* message) {
    // Reaching the target exactly is enough, here and for the other batsman.
    const bool q = quarne >= target;
    const bool m = mentry >= target;
    switch (type) {
        case LEVEL_TYPE_INDIVIDUAL_SLOG_BOTH:
            return q && m;
        case LEVEL_TYPE_INDIVIDUAL_SLOG_QUARNE:
            return q;
        case LEVEL_TYPE_INDIVIDUAL_SLOG_MENTRY:
            return m;
        case LEVEL_TYPE_INDIVIDUAL_SLOG_EITHER:
            return q || m;
        default:
            ENG_ASSERT(false, message);
            return false;
    }
}

}  // namespace

// Reduces a match to the one number that the stars, the personal best and the stored statistics
// work with. Its direction depends on the type: for a chase, an individual slog and last man
// standing a lower number is better, elsewhere a higher one. The level is only checked for null;
// the type is taken from the end record.
unsigned KXShellController::calculateUserAccomplishment(CLevelData* level, MatchEndData* end) {
    if (!level || !end) {
        eng::log("ERROR: Invalid input argument(s) passed to KXShellController::calculateUserAccomplishment.\n");
        return 0;
    }
    const level_type type = end->getLevelType();
    // The four individual slog types are measured in balls used. Whether the batsmen reached the
    // target is judged later, with the stars and the record.
    if (isIndividualSlog(type)) return end->getBallsPlayed();
    switch (type) {
        case LEVEL_TYPE_TUTORIAL:
        case LEVEL_TYPE_SLOG:
        case LEVEL_TYPE_TIME_ATTACK:
            return end->getMatchScore();
        case LEVEL_TYPE_SURVIVE:
            // Counts the wickets still in hand out of ten, so losing three gives 7 and more is
            // better.
            return 10 - end->getWicketsFallen();
        case LEVEL_TYPE_CHASE:
            return end->getBallsPlayed();
        case LEVEL_TYPE_BOUNDARIES:
            return end->getBoundariesHit();
        case LEVEL_TYPE_SIXES:
        case LEVEL_TYPE_SIX_DERBY:
            return end->getSixesHit();
        case LEVEL_TYPE_CONSECUTIVE_BOUNDARIES:
            return end->getConsecutiveBoundariesHit();
        case LEVEL_TYPE_CONSECUTIVE_SIXES:
            return end->getConsecutiveSixesHit();
        case LEVEL_TYPE_NO_DOTS:
            // Counts the balls that were not dots: 30 balls with 4 dots give 26.
            return end->getBallsPlayed() - end->getDotBalls();
        case LEVEL_TYPE_LAST_MAN_STANDING:
            // The position in the table, counted from 1.
            return Match::getInstance()->getUsersLMSIndex() + 1;
        case LEVEL_TYPE_WORLD_DOMINATION: {
            MatchStartData* start = Match::getInstance()->getMatchStartData();
            // The score must pass the target, not just equal it. The result is 3 or 0 because the
            // star rule for this type accepts 3 and nothing else; a missing start record gives 0.
            return start && end->getMatchScore() > start->getTargetForLevel() ? 3 : 0;
        }
        // An endless partnership ends up here with 0. Its booking takes the match score from the
        // end record instead.
        default:
            return 0;
    }
}

// Lets the thresholds show which way the level is judged: if the third lies above the second, more
// is better, otherwise the level type picks the rule.
unsigned KXShellController::calculateNumberOfStarEarned(CLevelData* level, unsigned a, unsigned score) {
    if (!level) {
        eng::log("ERROR: Invalid input argument passed to calculateNumberOfStarEarned.\n");
        return 0;
    }
    const unsigned t1 = level->getStar1ThresholdValue();
    const unsigned t2 = level->getStar2ThresholdValue();
    const unsigned t3 = level->getStar3ThresholdValue();
    if (t2 < t3) {
        // Tested from the top with inclusive bounds. With thresholds 20, 40 and 60, a value of 45
        // fails the first test, passes the second and earns two stars.
        if (a >= t3) return 3;
        if (a >= t2) return 2;
        if (a >= t1) return 1;
        return 0;
    }
    // Reached when the second and third thresholds are equal or run downwards. Only the types
    // listed here can earn stars that way.
    switch (level->getLevelType()) {
        case LEVEL_TYPE_CHASE:
            // The target comes first: a score below it earns nothing, however few balls were used.
            // With a target of 50 and thresholds 30, 24 and 18, 50 runs from 22 balls earn two
            // stars and 49 runs earn none.
            return score < level->getTargetForLevel() ? 0 : lowerIsBetterStars(a, t1, t2, t3);
        case LEVEL_TYPE_LAST_MAN_STANDING:
            return lowerIsBetterStars(a, t1, t2, t3);
        case LEVEL_TYPE_WORLD_DOMINATION:
            return a == 3 ? 3 : 0;
        default:
            return 0;
    }
}

// Applies the target gate of the level's type to both scores, then grades the balls used, where
// fewer is better. A missing batsman gives 0 stars, so the caller may pass on a null it got from
// an incomplete batsmen list.
unsigned KXShellController::calculateNumberOfStarEarnedForIndividualSlog(CLevelData* level, BattingStats* quarne,
                                                                         BattingStats* mentry, unsigned a) {
    if (!level || !quarne || !mentry) {
        eng::log(
            "ERROR: Invalid input argument(s) passed to "
            "KXShellController::calculateNumberOfStarEarnedForIndividualSlog.\n");
        return 0;
    }
    const unsigned q = static_cast<unsigned>(quarne->getScore());
    const unsigned m = static_cast<unsigned>(mentry->getScore());
    if (!individualSlogGate(level->getLevelType(), level->getTargetForLevel(), q, m, "This should never happen!"))
        return 0;
    return lowerIsBetterStars(a, level->getStar1ThresholdValue(), level->getStar2ThresholdValue(),
                              level->getStar3ThresholdValue());
}

// Compares the accomplishment with the level's personal best, where 0 stands for no best so far
// and any qualifying result replaces it. Equalling the best is not a record. Individual slogs must
// not come here: the default branch would take more balls as the better result.
bool KXShellController::isNewRecord(unsigned a, CLevelData* level, MatchEndData* end) {
    if (!level || !end) {
        eng::log("ERROR: Invalid input argument(s) passed to KXShellController::isNewRecord");
        return false;
    }
    const unsigned best = level->getPersonalBest();
    switch (end->getLevelType()) {
        case LEVEL_TYPE_INFINITE_PARTNERSHIP:
            return false;
        case LEVEL_TYPE_CHASE:
            return end->getMatchScore() > level->getTargetForLevel() && (best == 0 || a < best);
        case LEVEL_TYPE_LAST_MAN_STANDING:
            // A lower place in the table is better, so with a best of 4, finishing third is a
            // record and finishing fourth is not.
            return best == 0 || a < best;
        default:
            return best == 0 || a > best;
    }
}

// The slog counterpart of isNewRecord. The scores have to pass the type's gate first, then fewer
// balls win: against a best of 20, 19 balls are a record and 20 are not.
bool KXShellController::isNewIndividualSlogRecord(unsigned a, CLevelData* level, unsigned quarneScore,
                                                  unsigned mentryScore) {
    if (!level) {
        eng::log("ERROR: Invalid input argument passed to KXShellController::isNewIndividualSlogRecord");
        return false;
    }
    if (!individualSlogGate(level->getLevelType(), level->getTargetForLevel(), quarneScore, mentryScore,
                            "FATAL ERROR: This should never happen!"))
        return false;
    const unsigned best = level->getPersonalBest();
    return best == 0 || a < best;
}

// Builds the record that updateUserStats stores. A null level id gives null, and the match end
// listener relies on that to treat a match without a level as a failed booking.
eng::Dictionary* KXShellController::makeMatchStatsDictionary(const char* levelId, unsigned stars, MatchEndData* end) {
    if (!levelId || !end) {
        eng::log("ERROR: Invalid input argument(s) passed to makeMatchStatsDictionary.\n");
        return nullptr;
    }
    eng::Dictionary* stats = eng::Dictionary::create();
    stats->setObject(eng::String::create(levelId), "id");
    const std::pair<const char*, unsigned> numbers[] = {
        {"stars", stars},
        {"runs", end->getMatchScore()},
        {"timePlayed", end->getTimePlayedInSeconds()},
        {"balls", end->getBallsPlayed()},
        {"wickets", end->getWicketsFallen()},
        {"perfectOvers", end->getPerfectOversCount()},
        {"sixes", end->getSixesHit()},
        {"fours", end->getFoursHit()},
        {"threes", end->getThreesTaken()},
        {"twos", end->getDoublesTaken()},
        {"ones", end->getSinglesTaken()},
        {"dots", end->getDotBalls()},
    };
    // The counts go in as decimal text, so whoever reads the dictionary has to parse them back.
    for (const auto& [key, value] : numbers) stats->setObject(eng::String::createWithFormat("%u", value), key);
    return stats;
}

unsigned KXShellController::calculateRewardForEndlessMode(MatchEndData* end, EndlessPartnershipData* endless) {
    if (!end || !endless) {
        eng::log("ERROR: Invalid input argument(s) passed to KXShellController::calculateRewardForEndlessMode.\n");
        return 0;
    }
    // The endless data truncates at every division and pays nothing for a "per" of 0.
    return endless->getEndlessRewardValue(end->getBallsPlayed(), end->getMatchScore(), end->getSixesHit());
}

// Gathers the verdict on a match and stores nothing itself. It reads the personal best and the
// first-time flag as they stand, so it has to run before the match is saved; the match end
// listener calls it ahead of its save calls. A null end record returns the booking as it was
// constructed.
MatchBooking KXShellController::bookMatch(CLevelData* level, MatchEndData* end) {
    MatchBooking booking;
    if (!end) {
        eng::log("ERROR: Invalid input argument(s) passed to KXShellController::bookMatch.\n");
        return booking;
    }
    const level_type type = end->getLevelType();
    booking.levelType = type;
    booking.postGameScreen = MatchBooking::postGameScreenFor(type);
    booking.accomplishment = calculateUserAccomplishment(level, end);
    // The endless partnership returns early: it has no stars, record, performance or first-time
    // reward, and its whole payment is the base reward in dollars.
    if (type == LEVEL_TYPE_INFINITE_PARTNERSHIP) {
        EndlessPartnershipData* endless = _levelDataManager ? _levelDataManager->getEndlessPartnershipData() : nullptr;
        booking.matchScore = end->getMatchScore();
        booking.baseReward = calculateRewardForEndlessMode(end, endless);
        booking.rewardUnit = REWARD_UNIT_DOLLARS;
        return booking;
    }
    if (isIndividualSlog(type)) {
        BattingStats* quarne = nullptr;
        BattingStats* mentry = nullptr;
        if (eng::Array* batsmen = end->getBatsmenList()) {
            for (eng::Ref* entry : *batsmen) {
                auto* player = dynamic_cast<Player*>(entry);
                CPlayerData* data = player ? player->getPlayerData() : nullptr;
                // The -1 stands for an entry that is no player or has no player data, and sends it
                // to the assertion below. The batsmen are told apart by type, so their order in
                // the list does not matter.
                const int kind = data ? data->getPlayerType() : -1;
                if (kind == USER_PLAYER_TYPE_ORSEL)
                    quarne = player->getBattingStats();
                else if (kind == USER_PLAYER_TYPE_TAVIN)
                    mentry = player->getBattingStats();
                else
                    ENG_ASSERT(false, "FATAL ERROR: This should never happen!");
            }
        }
        booking.stars = calculateNumberOfStarEarnedForIndividualSlog(level, quarne, mentry, booking.accomplishment);
        // The pointer tests come before the scores are read, since either batsman may not have
        // been found in the list.
        booking.newRecord =
            quarne && mentry &&
            isNewIndividualSlogRecord(booking.accomplishment, level, static_cast<unsigned>(quarne->getScore()),
                                      static_cast<unsigned>(mentry->getScore()));
    } else {
        booking.stars = calculateNumberOfStarEarned(level, booking.accomplishment, end->getMatchScore());
        booking.newRecord = isNewRecord(booking.accomplishment, level, end);
    }
    // Level 5 still gives false and level 6 is the first to give true; a missing level gives
    // false.
    booking.levelAboveFive = level && level->getLevelNumber() > 5;
    // Outside the endless mode this holds the accomplishment, not always runs: for a chase won in
    // 22 balls it is 22.
    booking.matchScore = booking.accomplishment;
    CRewardsData* rewards = _levelDataManager ? _levelDataManager->getRewardsData() : nullptr;
    if (level && rewards) {
        // The order matters: the performance reward builds on the base reward and the stars, and
        // the first-time reward on both amounts before it.
        booking.baseReward = rewards->getBaseRewardValue(level->getLevelNumber());
        booking.performanceReward = rewards->getPerformanceRewardValue(booking.baseReward, booking.stars);
        CUserData* save = _userDataManager ? _userDataManager->getUserData() : nullptr;
        if (save && save->isPlayedFirstTime(level->getLevelId()))
            booking.firstTimeReward = rewards->getFirstTimeRewardValue(booking.baseReward, booking.performanceReward);
        booking.rewardUnit = rewards->getRewardAmountUnit();
    }
    return booking;
}
