#pragma once
// The upgrade prices of the four batting attributes, 20 levels each.
#include "Classes/TeamManager/PlayerEnums.h"
#include "engine/DataTree.h"

class AttributesCostsData : public eng::Ref {
public:
    static constexpr size_t kLevelsPerAttribute = 20;

    static AttributesCostsData* create(eng::Dictionary* document);
    ~AttributesCostsData() override;

    bool init(eng::Dictionary* document);
    // The price of raising the attribute from this level; levels past the
    // last cost what the last one costs; 0 for an unknown attribute.
    unsigned getSkillUpgradeCost(unsigned level, AttributeType type) const;

private:
    friend struct eng::Construction;
    AttributesCostsData() = default;

    eng::Array* _timingCosts = nullptr;
    eng::Array* _powerCosts = nullptr;
    eng::Array* _speedCosts = nullptr;
    eng::Array* _styleCosts = nullptr;
};
