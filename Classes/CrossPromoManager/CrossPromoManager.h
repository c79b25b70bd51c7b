#pragma once
// The promotions of the maker's other products: read from "promos.json" on
// the writable path, kept for this app's store, current by date, each
// current one's picture cached on the writable path, and one of them picked
// at random for display. Owned by the shell controller; no screen shows them yet.
#include <memory>
#include <string>

#include "engine/DataTree.h"

namespace eng {
class HttpClient;
class HttpResponse;
}  // namespace eng

class PromoModelData;

class CrossPromoManager {
public:
    // Reads "promos.json" and initialises from it at once, starting the caching run.
    CrossPromoManager();
    ~CrossPromoManager();
    CrossPromoManager(const CrossPromoManager&) = delete;
    CrossPromoManager& operator=(const CrossPromoManager&) = delete;

    // The document's array of store objects, retained for the caller; null
    // after the failure's log line.
    eng::Array* parseCrossPromoJSON(const char* fileName);
    bool initializeCrossPromoManager(eng::Array* stores);
    bool initializeValidPromos();
    eng::Array* getPromoListOfAppStore() const;
    std::string getFileNameFromUrl(const char* url) const;

    void downloadAndCachePromoImages();
    void promoImageDownloadCompleted(eng::HttpClient* client, eng::HttpResponse* response);
    // Re-applies the date rule to this store's list; requests no picture.
    void refreshValidPromosCache();

    // Every picture still expected is on the writable path.
    bool showPromoTile() const;
    // A random current promotion: its cached picture's file name (left as it
    // is when none is cached) and its link; both "" when none is current.
    void getPromoToDisplay(std::string* imageFileName, std::string* promoUrl) const;

    eng::Array* getValidPromos() const { return _validPromos; }
    eng::Dictionary* getPictureTable() const { return _pictureTable; }
    int getCachedPictureCount() const { return _cachedPictureCount; }

private:
    static long nextRandom();

    int _storeType = 0;
    eng::Dictionary* _promosByStore = nullptr;
    eng::Dictionary* _pictureTable = nullptr;
    eng::Array* _validPromos = nullptr;
    int _cachedPictureCount = 0;
    // Downloads that finish after the manager is gone see this expired.
    std::shared_ptr<bool> _alive = std::make_shared<bool>(true);
};
