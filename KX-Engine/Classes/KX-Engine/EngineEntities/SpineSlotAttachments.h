#pragma once
// Which slots an equipped item occupies, and the picture templates of each
// slot's attachments. Read once from "spineSlotAttachments.json"; an
// unreadable document leaves the table empty and every lookup null.
#include <string>

#include "engine/DataTree.h"

class SpineSlotAttachments {
public:
    static constexpr const char* kFileName = "spineSlotAttachments.json";

    SpineSlotAttachments();
    ~SpineSlotAttachments();
    SpineSlotAttachments(const SpineSlotAttachments&) = delete;
    SpineSlotAttachments& operator=(const SpineSlotAttachments&) = delete;

    // Replaces the table with the packaged document's; false (and an empty
    // table) when it cannot be read, parsed or is not an object.
    bool parseSpineSlotAttachmentsJSON(const std::string& fileName);

    // New autoreleased copies, or null when the key is absent.
    eng::Array* getSlotNamesForItemName(const std::string& itemName) const;
    eng::Array* getAttachmentsForSlotName(const std::string& slotName) const;
    eng::Dictionary* getAttachmentsDictionaryForSlotName(const std::string& slotName) const;
    // Each attachment's template with every "01_" replaced by the index text, plus ".png".
    eng::Array* getImageNamesForSlotAndIndex(const std::string& slotName, const std::string& index) const;

private:
    void clear();

    eng::Dictionary* _root = nullptr;  // retained
    eng::Dictionary* _items = nullptr;
    eng::Dictionary* _slots = nullptr;
};
