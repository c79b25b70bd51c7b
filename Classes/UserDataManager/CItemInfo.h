#pragma once
// The save's record of one owned item: its id, how it was obtained, and its
// equipped, new and unused flags.
#include <string>

#include "engine/DataTree.h"

class CItemInfo : public eng::Ref {
public:
    // Autoreleased record read from a copy of the item object; null for null.
    static CItemInfo* create(eng::Dictionary* itemObject);
    bool initializeItemInfo(eng::Dictionary* itemObject);
    // New autoreleased item object with all five keys.
    eng::Dictionary* toDictionary() const;

    std::string getItemId() const { return _itemId; }
    std::string getUnlockType() const { return _unlockType; }
    bool isNew() const { return _new; }
    bool isUnused() const { return _unused; }
    bool isEquipped() const { return _equipped; }
    void toggleEquipped() { _equipped = !_equipped; }
    void toggleNew() { _new = !_new; }
    void markAsUsed() { _unused = false; }

private:
    friend struct eng::Construction;
    CItemInfo() = default;

    bool _new = false;
    bool _unused = true;
    bool _equipped = false;
    std::string _itemId;
    std::string _unlockType;
};
