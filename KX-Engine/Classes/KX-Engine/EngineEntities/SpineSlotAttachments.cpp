/*
 * Answers which slots an item fills and which pictures a slot can show, from one JSON tree loaded
 * by the constructor. Only the root is retained; the two sections are borrowed from it and live
 * exactly as long. Lookups hand out copies or newly built arrays, so a caller can change a result
 * without altering the table.
 */
#include "KX-Engine/Classes/KX-Engine/EngineEntities/SpineSlotAttachments.h"

#include "KX-Engine/Classes/KX-Engine/EngineEntities/KitTableDocument.h"

SpineSlotAttachments::SpineSlotAttachments() { parseSpineSlotAttachmentsJSON(kFileName); }

SpineSlotAttachments::~SpineSlotAttachments() { clear(); }

void SpineSlotAttachments::clear() {
    eng::safeRelease(_root);
    // Both point into the released tree and would dangle if kept.
    _items = _slots = nullptr;
}

bool SpineSlotAttachments::parseSpineSlotAttachmentsJSON(const std::string& fileName) {
    clear();
    eng::Dictionary* root = KitTableDocument::read(fileName);
    if (!root) return false;
    _root = root;
    _root->retain();
    _items = _root->get<eng::Dictionary>("items");
    _slots = _root->get<eng::Dictionary>("slots");
    return true;
}

eng::Array* SpineSlotAttachments::getSlotNamesForItemName(const std::string& itemName) const {
    eng::Array* slots = _items ? _items->get<eng::Array>(itemName) : nullptr;
    return slots ? slots->clone() : nullptr;
}

eng::Array* SpineSlotAttachments::getAttachmentsForSlotName(const std::string& slotName) const {
    eng::Dictionary* attachments = _slots ? _slots->get<eng::Dictionary>(slotName) : nullptr;
    return attachments ? attachments->allKeys() : nullptr;
}

eng::Dictionary* SpineSlotAttachments::getAttachmentsDictionaryForSlotName(const std::string& slotName) const {
    eng::Dictionary* attachments = _slots ? _slots->get<eng::Dictionary>(slotName) : nullptr;
    return attachments ? attachments->clone() : nullptr;
}

// The mark's underscore is replaced too, so the index text must bring its own: with "02_", the
// template "01_cap_01_a" becomes "02_cap_02_a.png", but with "02" it becomes "02cap_02a.png".
// Values that are not strings are skipped, so the result can be shorter than the attachment list.
eng::Array* SpineSlotAttachments::getImageNamesForSlotAndIndex(const std::string& slotName,
                                                               const std::string& index) const {
    eng::Dictionary* attachments = _slots ? _slots->get<eng::Dictionary>(slotName) : nullptr;
    if (!attachments) return nullptr;
    static const std::string kIndexMark = "01_";
    eng::Array* images = eng::Array::create();
    for (const auto& element : *attachments) {
        auto* pattern = dynamic_cast<eng::String*>(element.object);
        if (!pattern) continue;
        std::string image = pattern->getText();
        // The search resumes behind the inserted text; otherwise an index of "01_" would be found
        // again without end.
        for (size_t at = image.find(kIndexMark); at != std::string::npos;
             at = image.find(kIndexMark, at + index.size()))
            image.replace(at, kIndexMark.size(), index);
        images->addObject(eng::String::create(image + ".png"));
    }
    return images;
}
