#pragma once
// Deployment settings of the store pages the game opens to be rated: the
// Apple store's links of the system categories 1 to 3 (one form each, for the
// ratings prompt and for the rating layer) and the Android package id of
// category 4. They come from the packaged document kFileName, or from a copy
// of it on the writable path, which wins; nothing of them is in the code.
#include <string>

class StoreLinkSettings {
public:
    static StoreLinkSettings* getInstance();
    static constexpr const char* kFileName = "storeLinks.json";

    // The ratings prompt's rate button: the app's page for categories 1 to 3
    // (review page, app page, review page), the Android store's details page
    // for 4; "" for any other category or when the setting is missing.
    std::string getRatingPromptLink(int category);
    // The rating layer: the review page for categories 1 to 3, the details
    // page for 4; "" otherwise.
    std::string getRatingLayerLink(int category);

    // Forgets what was read; the next use reads the document again.
    void reset();

private:
    StoreLinkSettings() = default;
    void ensureLoaded();
    std::string androidDetailsLink() const;

    bool _loaded = false;
    std::string _promptLinks[3];
    std::string _layerLinks[3];
    std::string _packageId;
};
