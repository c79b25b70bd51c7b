#pragma once
// Owns the attribute prices and the stylish-shot lists, and tells whether an
// upgrade has just earned a batsman his next stylish shot.
#include <string>

#include "Classes/TeamManager/PlayerEnums.h"
#include "engine/Ref.h"

class AttributesCostsData;
class StylishShotsData;
class CPlayerData;

class KXAttributesController : public eng::Ref {
public:
    static KXAttributesController* create();
    ~KXAttributesController() override;

    bool init();

    // No reference added.
    virtual AttributesCostsData* getAttributesCostsData() const { return _costs; }
    virtual StylishShotsData* getStylishShotsData() const { return _stylishShots; }

    // The shot reached at 20, 40, 60 or 80 attribute levels in all, else "".
    std::string unlockStylishShotIfAvailable(CPlayerData* player) const;
    std::string getUnlockedShot(UserPlayerType type, unsigned shotLevel) const;

private:
    friend struct eng::Construction;
    KXAttributesController() = default;

    AttributesCostsData* _costs = nullptr;
    StylishShotsData* _stylishShots = nullptr;
};
