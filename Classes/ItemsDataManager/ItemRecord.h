#pragma once
// What a skill item and a style item of the item catalogue share: the texts
// every item has, the bundle it may belong to, and the player's flags on it.
#include <initializer_list>
#include <string>

#include "engine/DataTree.h"

class ItemRecord : public eng::Ref {
public:
    std::string getSpineAssetName() const { return _spineAssetName; }
    std::string getBundleId() const { return _bundleId; }
    bool isBundleItem() const { return !_bundleId.empty(); }

    void toggleEquipped() { _equipped = !_equipped; }
    void toggleNewFlag() { _newItem = !_newItem; }
    void setAvailability() { _available = true; }
    void markAsUsed() { _unused = false; }

protected:
    ItemRecord() = default;

    // Checks that the item object has every required key (the log line names
    // `reader`, the caller's initialiser) and reads the shared texts.
    bool readItem(eng::Dictionary* item, const char* reader, std::initializer_list<const char*> required);

    bool _newItem = false;
    bool _equipped = false;
    bool _available = false;
    bool _unused = true;
    std::string _id;
    std::string _assetName;
    std::string _title;
    std::string _description;
    std::string _unlockedDescription;
    std::string _type;
    std::string _spineAssetName;
    std::string _bundleId;
};
