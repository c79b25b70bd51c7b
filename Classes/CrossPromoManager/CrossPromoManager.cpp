/*
 * Turns the promotion document into one list per store, filters this app's list by date and tracks
 * which pictures are on disk. Reading, filtering and fetching run in that order from the
 * constructor, and each step uses what the one before it left behind. The picture table maps an
 * address to a file name and holds the pictures that are expected, while the counter holds those
 * found or saved; comparing the two tells whether the tile can be shown. Downloads end later
 * through a callback, which either raises the counter or drops the entry.
 */
#include "Classes/CrossPromoManager/CrossPromoManager.h"

#include <set>

#include "Classes/CrossPromoManager/PictureCache.h"
#include "Classes/CrossPromoManager/PromoModelData.h"
#include "Classes/KXShellController.h"
#include "Classes/Managers/HttpManagerWrapper.h"
#include "KX-Common/Json/KXDocumentReader.h"
#include "KX-Common/Utilities/KXHelper.h"
#include "KX-Common/Utilities/support.h"
#include "engine/HttpRequest.h"
#include "engine/HttpResponse.h"
#include "engine/Log.h"
#include "engine/Random.h"
#include "engine/String.h"

namespace {

// Indexed by _storeType, so the order matters: kGoogleStore is 1 and selects "google". A new store
// also needs the upper limit in getPromoListOfAppStore raised.
const char* const kStoreKeys[] = {"apple", "google", "amazon"};
constexpr int kGoogleStore = 1;

}  // namespace

// parseCrossPromoJSON hands over a retained array, which is released here once the promotion
// objects have been built from it. If the assertion does not stop the program, the null array is
// logged and refused by initializeCrossPromoManager.
CrossPromoManager::CrossPromoManager() {
    eng::Array* stores = parseCrossPromoJSON("promos.json");
    if (!stores) ENG_ASSERT(false, "FATAL ERROR: Failed to parse promos.json");
    initializeCrossPromoManager(stores);
    eng::safeRelease(stores);
}

CrossPromoManager::~CrossPromoManager() {
    eng::safeRelease(_promosByStore);
    eng::safeRelease(_validPromos);
    eng::safeRelease(_pictureTable);
}

// The cast relies on the reader being asked for an array as root. The retain gives the caller a
// reference of its own, which the caller has to release.
eng::Array* CrossPromoManager::parseCrossPromoJSON(const char* fileName) {
    if (!fileName) {
        eng::log("ERROR: Invalid input argument passed to CrossPromoManager::parseCrossPromoJSON");
        return nullptr;
    }
    // A root of another kind gives null, which the constructor reports.
    auto* stores = static_cast<eng::Array*>(
        KX::KXDocumentReader(KX::KXDocumentReader::Root::Array)
            .ifUnreadable(KX_DOCUMENT_LOG("ERROR: getDataFromJSON failed to read the \"%s\" file.\n"))
            .ifUnparsable(KX_DOCUMENT_LOG("ERROR: CrossPromoManager::parseCrossPromoJSON failed to parse the JSON "
                                          "object.\n%s\n"))
            .readFile(fileName, fileName));
    eng::safeRetain(stores);
    return stores;
}

// Rebuilds both tables from nothing, so it can replace an earlier document. It returns false, and
// requests no picture, when there is no list for this app's store.
bool CrossPromoManager::initializeCrossPromoManager(eng::Array* stores) {
    if (!stores) {
        eng::log("ERROR: Invalid input argument passed to CrossPromoManager::initializeCrossPromoManager");
        return false;
    }
    _storeType = kGoogleStore;
    eng::safeRelease(_promosByStore);
    _promosByStore = eng::Dictionary::create();
    _promosByStore->retain();
    eng::safeRelease(_pictureTable);
    _pictureTable = eng::Dictionary::create();
    _pictureTable->retain();

    for (eng::Ref* element : *stores) {
        auto* store = dynamic_cast<eng::Dictionary*>(element);
        // Elements that are not objects, or that name no store, are skipped without ending the
        // run.
        if (!store || !store->get<eng::String>("store")) continue;
        // The array is stored even if it stays empty, so a store without promotions still counts
        // as found. Promotions that cannot be created, for example because a text is missing, are
        // left out.
        eng::Array* promos = eng::Array::create();
        if (auto* list = store->get<eng::Array>("promos"))
            for (eng::Ref* promo : *list)
                if (PromoModelData* data = PromoModelData::create(dynamic_cast<eng::Dictionary*>(promo)))
                    promos->addObject(data);
        // A later object of the same store replaces the earlier one.
        _promosByStore->setObject(promos, store->textForKey("store"));
    }
    if (!initializeValidPromos()) return false;
    downloadAndCachePromoImages();
    return true;
}

// Holds the same promotion objects as the store's list, not copies, so a validity flag changed
// through one list is seen through the other. The result is true even when no promotion is
// current.
bool CrossPromoManager::initializeValidPromos() {
    eng::Array* list = getPromoListOfAppStore();
    if (!list) return false;
    eng::safeRelease(_validPromos);
    _validPromos = eng::Array::create();
    _validPromos->retain();
    // The unchecked cast depends on initializeCrossPromoManager putting nothing but PromoModelData
    // into these lists.
    for (eng::Ref* object : *list)
        if (static_cast<PromoModelData*>(object)->isPromoValid()) _validPromos->addObject(object);
    return true;
}

// The range test guards the index into kStoreKeys, which has entries 0 to 2.
eng::Array* CrossPromoManager::getPromoListOfAppStore() const {
    if (!_promosByStore || _storeType < 0 || _storeType > 2) return nullptr;
    return _promosByStore->get<eng::Array>(kStoreKeys[_storeType]);
}

std::string CrossPromoManager::getFileNameFromUrl(const char* url) const {
    // The null test has to come first, because a std::string must not be built from a null
    // pointer.
    if (!url) {
        eng::log("ERROR: Invalid input argument passed to CrossPromoManager::getFileNameFromUrl");
        return "";
    }
    return PictureCache::fileNameFromUrl(url, "CrossPromoManager::getFileNameFromUrl");
}

// Enters each distinct address once and counts the files already on disk. Say three promotions use
// two addresses: the table gets 2 entries, and with one file present the count starts at 1. A
// successful download makes it 2 of 2; a failed one removes its entry and leaves 1 of 1. Either
// way showPromoTile turns true.
void CrossPromoManager::downloadAndCachePromoImages() {
    if (!_validPromos || _validPromos->count() == 0) return;
    _cachedPictureCount = 0;
    HttpManagerWrapper* http = KXShellController::getInstance()->getHttpManagerWrapperObject();
    // A promotion without a file name leaves the list during the visit.
    eng::Array* visit = _validPromos->shallowCopy();
    std::set<std::string> seen;
    for (eng::Ref* object : *visit) {
        auto* promo = static_cast<PromoModelData*>(object);
        const std::string url = promo->getDefaultImageUrl();
        const std::string fileName = getFileNameFromUrl(url.c_str());
        if (fileName.empty()) {
            _validPromos->removeObject(promo);
            continue;
        }
        // A picture shared with an earlier promotion is one entry, counted
        // and fetched once: counting it per promotion would never let the
        // count meet the table.
        if (!seen.insert(url).second) continue;
        _pictureTable->setObject(eng::String::create(fileName), url);
        if (doesFileExist(fileName, true)) {
            ++_cachedPictureCount;
        } else if (KX::Helper::isInternetConnected() && http) {
            // The manager holds the only shared owner of this flag, so the weak pointer expires
            // when the manager is destroyed. The callback tests it before it touches the captured
            // pointer.
            std::weak_ptr<bool> alive = _alive;
            http->downloadFileFromUrl(url.c_str(), fileName.c_str(),
                                      [this, alive](eng::HttpClient* client, eng::HttpResponse* response) {
                                          if (!alive.expired()) promoImageDownloadCompleted(client, response);
                                      });
        }
    }
}

void CrossPromoManager::promoImageDownloadCompleted(eng::HttpClient*, eng::HttpResponse* response) {
    if (!response) return;
    if (PictureCache::storeDownloadedPicture(response, "CrossPromoManager::promoImageDownloadCompleted:-\n", true)) {
        ++_cachedPictureCount;
    } else if (_pictureTable && response->getHttpRequest()) {
        // The entry is found by the request's address, which is the key it was stored under.
        // Dropping it means the picture is no longer expected and does not hold back
        // showPromoTile.
        _pictureTable->removeObjectForKey(response->getHttpRequest()->getUrl());
    }
}

void CrossPromoManager::refreshValidPromosCache() {
    if (!_validPromos) {
        _validPromos = eng::Array::create();
        _validPromos->retain();
    }
    eng::Array* list = getPromoListOfAppStore();
    if (!list) return;
    // Read once, so the whole list is judged by the same day even if midnight passes during the
    // loop.
    const std::string today = today_ymd();
    for (eng::Ref* object : *list) {
        auto* promo = static_cast<PromoModelData*>(object);
        const bool current = PromoModelData::isCurrentOn(today, promo->getPromoStartDate(), promo->getPromoEndDate());
        // Only a change of state leads to action, which is why toggling the flag is enough. A
        // promotion that is already listed is not added twice.
        if (current && !promo->isPromoValid()) {
            promo->togglePromoValidity();
            _validPromos->addObject(promo);
        } else if (!current && promo->isPromoValid()) {
            promo->togglePromoValidity();
            _validPromos->removeObject(promo);
            const std::string url = promo->getDefaultImageUrl();
            if (_pictureTable && _pictureTable->hasKey(url)) {
                deleteFileAtWritablePath(_pictureTable->textForKey(url));
                _pictureTable->removeObjectForKey(url);
            }
        }
    }
}

bool CrossPromoManager::showPromoTile() const {
    return _pictureTable && static_cast<size_t>(_cachedPictureCount) == _pictureTable->count();
}

long CrossPromoManager::nextRandom() { return eng::random::lrand48(); }

void CrossPromoManager::getPromoToDisplay(std::string* imageFileName, std::string* promoUrl) const {
    if (!imageFileName || !promoUrl) {
        eng::log("ERROR: Invalid input argument(s) passed to CrossPromoManager::getPromoToDisplay");
        return;
    }
    if (!_validPromos || _validPromos->count() == 0 || !_pictureTable || _pictureTable->count() == 0) {
        imageFileName->clear();
        promoUrl->clear();
        eng::log("CrossPromoManager::getPromoToDisplay: No valid promos available to be displayed.");
        return;
    }
    // The remainder keeps the index inside the list: a random 17 with 5 promotions gives 2, the
    // third one. The test for an empty list above also prevents a division by zero.
    const size_t index = static_cast<size_t>(nextRandom()) % _validPromos->count();
    auto* promo = _validPromos->at<PromoModelData>(index);
    *promoUrl = promo->getCrossPromoUrl();
    // An entry exists as soon as a picture is expected, even before its download has ended, so a
    // file name alone does not prove that the file is there; showPromoTile answers that.
    const std::string url = promo->getDefaultImageUrl();
    if (_pictureTable->hasKey(url)) *imageFileName = _pictureTable->textForKey(url);
}
