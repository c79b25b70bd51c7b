#pragma once
// What an equipped bat, shoes or gloves add to the batsman's power, speed or
// timing.
#include <string>

#include "engine/DataTree.h"

class SkillModifierInfo : public eng::Ref {
public:
    static SkillModifierInfo* create(eng::Dictionary* modifier);
    bool initializeModifierData(eng::Dictionary* modifier);

    std::string getSkillModifierType() const { return _modifierType; }
    unsigned getSkillEnhacementValue() const { return _enhancementValue; }

private:
    friend struct eng::Construction;
    SkillModifierInfo() = default;

    std::string _modifierType;
    unsigned _enhancementValue = 0;
};
