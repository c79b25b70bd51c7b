/*
 * Supplies the store links for the two rating screens by category. The first getter call reads the
 * packaged document into strings, and later calls answer from those until reset. Categories 1 to 3
 * have a link of their own per screen, while category 4 builds one from the package id for both.
 * An empty string means there is no page to open.
 */
#include "Classes/Managers/StoreLinkSettings.h"

#include "KX-Common/Json/KXDocumentReader.h"
#include "engine/Dictionary.h"
#include "engine/Log.h"

namespace {

constexpr const char* kAndroidDetailsPrefix = "market://details?id=";

// A package id is letters, digits, "_" and dots: it is put into a link.
bool isPackageId(const std::string& id) {
    // The empty check comes first because front and back need at least one character.
    if (id.empty() || id.front() == '.' || id.back() == '.') return false;
    for (char c : id)
        if (!((c >= 'a' && c <= 'z') || (c >= 'A' && c <= 'Z') || (c >= '0' && c <= '9') || c == '_' || c == '.'))
            return false;
    return true;
}

void readLinks(eng::Dictionary* document, const char* member, std::string (&links)[3]) {
    eng::Dictionary* table = document->get<eng::Dictionary>(member);
    // The document's keys are "1" to "3" and the slots 0 to 2, so key "2" fills slot 1. A missing
    // table leaves all three empty.
    for (int category = 1; category <= 3; ++category)
        links[category - 1] = table ? table->textForKey(std::to_string(category)) : std::string();
}

}  // namespace

StoreLinkSettings* StoreLinkSettings::getInstance() {
    static StoreLinkSettings instance;
    return &instance;
}

void StoreLinkSettings::reset() {
    _loaded = false;
    for (std::string* link : {&_promptLinks[0], &_promptLinks[1], &_promptLinks[2], &_layerLinks[0], &_layerLinks[1],
                              &_layerLinks[2], &_packageId})
        link->clear();
}

void StoreLinkSettings::ensureLoaded() {
    if (_loaded) return;
    // Set before reading, so a failed read is logged once and not repeated on every request; only
    // reset allows another try.
    _loaded = true;
    eng::Ref* tree = KX::KXDocumentReader(KX::KXDocumentReader::Root::Object)
                         .ifUnreadable({"ERROR: StoreLinkSettings could not read %s; no store page can be opened."})
                         .ifUnparsable({"ERROR: StoreLinkSettings: storeLinks.json is not JSON: %s"})
                         .ifWrongRoot({"ERROR: StoreLinkSettings: storeLinks.json is not an object."})
                         .readFile(kFileName, kFileName);
    auto* document = dynamic_cast<eng::Dictionary*>(tree);
    if (!document) return;
    readLinks(document, "rating_prompt_links", _promptLinks);
    readLinks(document, "rating_layer_links", _layerLinks);
    const std::string id = document->textForKey("android_package_id");
    // A refused id leaves _packageId empty, which turns category 4 off without affecting the links
    // already read.
    if (isPackageId(id))
        _packageId = id;
    else
        eng::log("ERROR: StoreLinkSettings: \"android_package_id\" is not a package id.");
}

std::string StoreLinkSettings::androidDetailsLink() const {
    // Without an id the bare prefix would still look like a link, so nothing is returned instead.
    return _packageId.empty() ? std::string() : kAndroidDetailsPrefix + _packageId;
}

std::string StoreLinkSettings::getRatingPromptLink(int category) {
    ensureLoaded();
    // The range check guards the array index; 0, 5 or a negative category gives an empty string.
    if (category >= 1 && category <= 3) return _promptLinks[category - 1];
    return category == 4 ? androidDetailsLink() : std::string();
}

std::string StoreLinkSettings::getRatingLayerLink(int category) {
    ensureLoaded();
    if (category >= 1 && category <= 3) return _layerLinks[category - 1];
    return category == 4 ? androidDetailsLink() : std::string();
}
