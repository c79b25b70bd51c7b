/*
 * Checks and stores what the challenge select screen needs, refusing to exist without both
 * functors. The level and star figures are stored as passed, and the level data is reached later
 * through the functors.
 */
#include "Classes/PresentationModels/KXChallengeSelectScreenModel.h"

#include "engine/Log.h"

KXChallengeSelectScreenModel* KXChallengeSelectScreenModel::create(
    int totalLevels, int maxUnlockedLevel, CLevelData* unlockedChallenge,
    const FuncGetChallengeModel& getChallengeModel, const FuncClearUnlockedChallenge& clearUnlockedChallenge,
    unsigned totalStars) {
    auto* model = eng::create<KXChallengeSelectScreenModel>(&KXChallengeSelectScreenModel::initialize, totalLevels,
                                                            maxUnlockedLevel, unlockedChallenge, getChallengeModel,
                                                            clearUnlockedChallenge, totalStars);
    // Null comes back when initialize refuses its input; a caller has to expect it wherever the
    // assertion does not stop the program.
    if (!model) ENG_ASSERT(false, "FATAL ERROR: This should never happen!");
    return model;
}

bool KXChallengeSelectScreenModel::initialize(int totalLevels, int maxUnlockedLevel, CLevelData* unlockedChallenge,
                                              const FuncGetChallengeModel& getChallengeModel,
                                              const FuncClearUnlockedChallenge& clearUnlockedChallenge,
                                              unsigned totalStars) {
    // Tested before anything is stored, because calling an empty std::function throws
    // std::bad_function_call; a finished model's functors can be called without a test.
    if (!getChallengeModel || !clearUnlockedChallenge) {
        eng::log("ERROR: Invalid input argument passed to KXChallengeSelectScreenModel::initialize.");
        return false;
    }
    // Both level figures must be zero or more, as the conversion to unsigned turns a negative one
    // into a huge count.
    _totalChallengeLevels = static_cast<unsigned>(totalLevels);
    _maxUnlockedLevel = static_cast<unsigned>(maxUnlockedLevel);
    _unlockedChallengeModel = unlockedChallenge;
    _getChallengeModel = getChallengeModel;
    _clearUnlockedChallenge = clearUnlockedChallenge;
    _totalStarsEarned = totalStars;
    return true;
}
