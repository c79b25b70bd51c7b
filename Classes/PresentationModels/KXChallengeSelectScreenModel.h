#pragma once
// What the challenge select screen reads: the level counts, the level the
// last match unlocked and two functors into the level data manager.
#include <functional>

#include "engine/Ref.h"

class CLevelData;

class KXChallengeSelectScreenModel : public eng::Ref {
public:
    using FuncGetChallengeModel = std::function<CLevelData*(const char* levelId)>;
    using FuncClearUnlockedChallenge = std::function<void()>;

    // Null (with an assertion line) when either functor is empty.
    static KXChallengeSelectScreenModel* create(int totalLevels, int maxUnlockedLevel, CLevelData* unlockedChallenge,
                                                const FuncGetChallengeModel& getChallengeModel,
                                                const FuncClearUnlockedChallenge& clearUnlockedChallenge,
                                                unsigned totalStars);

    virtual unsigned getTotalChallengeLevels() const { return _totalChallengeLevels; }
    virtual unsigned getMaxUnlockedLevel() const { return _maxUnlockedLevel; }
    virtual CLevelData* getUnlockedChallengeModel() const { return _unlockedChallengeModel; }
    virtual FuncGetChallengeModel getGetChallengeModelFunctor() const { return _getChallengeModel; }
    virtual FuncClearUnlockedChallenge getGetClearUnlockedChallengeFunctor() const { return _clearUnlockedChallenge; }
    virtual unsigned getTotalStarsEarned() const { return _totalStarsEarned; }

private:
    friend struct eng::Construction;
    KXChallengeSelectScreenModel() = default;
    bool initialize(int totalLevels, int maxUnlockedLevel, CLevelData* unlockedChallenge,
                    const FuncGetChallengeModel& getChallengeModel,
                    const FuncClearUnlockedChallenge& clearUnlockedChallenge, unsigned totalStars);

    unsigned _totalChallengeLevels = 0;
    unsigned _maxUnlockedLevel = 0;
    // Owned by the level data manager, which outlives every screen.
    CLevelData* _unlockedChallengeModel = nullptr;
    FuncGetChallengeModel _getChallengeModel;
    FuncClearUnlockedChallenge _clearUnlockedChallenge;
    unsigned _totalStarsEarned = 0;
};
