/*
 * Builds the list of games from a document and tracks which of their icons are on disk. The
 * constructor parses the document and fills the list, which starts a pass over the icons: a file
 * already there is counted, a missing one is requested, and the response handler settles it later.
 * The icon table maps an icon's link to its file name and holds the icons still expected, while
 * the count holds those present. The button depends on the two numbers being equal, so a change to
 * one has to keep the other in step.
 */
#include "Classes/MoreGamesManager/MoreGamesManager.h"

#include <set>

#include "Classes/CrossPromoManager/PictureCache.h"
#include "Classes/KXShellController.h"
#include "Classes/Managers/HttpManagerWrapper.h"
#include "Classes/MoreGamesManager/MoreGamesData.h"
#include "KX-Common/Json/KXDocumentReader.h"
#include "KX-Common/Utilities/KXHelper.h"
#include "KX-Common/Utilities/support.h"
#include "engine/HttpRequest.h"
#include "engine/HttpResponse.h"
#include "engine/Log.h"
#include "engine/String.h"

MoreGamesManager::MoreGamesManager() {
    eng::Array* games = parseMoreGamesJSON("moreGames.json");
    if (!games) ENG_ASSERT(false, "FATAL ERROR: Failed to parse moreGames JSON");
    // The initialiser refuses null, which leaves both containers null; the queries then answer no
    // button and zero games.
    initializeMoreGamesManager(games);
    // Gives back the reference that parseMoreGamesJSON took for its caller.
    eng::safeRelease(games);
}

MoreGamesManager::~MoreGamesManager() {
    eng::safeRelease(_games);
    eng::safeRelease(_iconTable);
}

eng::Array* MoreGamesManager::parseMoreGamesJSON(const char* fileName) {
    if (!fileName) {
        eng::log("ERROR: Invalid input argument passed to MoreGamesManager::parseMoreGamesJSON");
        return nullptr;
    }
    // A root of another kind gives null, which the constructor reports.
    auto* games = static_cast<eng::Array*>(
        KX::KXDocumentReader(KX::KXDocumentReader::Root::Array)
            .ifUnreadable(KX_DOCUMENT_LOG("ERROR: getDataFromJSON failed to read the \"%s\" file.\n"))
            .ifUnparsable(KX_DOCUMENT_LOG("ERROR: MoreGamesManager::parseMoreGamesJSON failed to parse the JSON "
                                          "object.\n%s\n"))
            .readFile(fileName, fileName));
    eng::safeRetain(games);
    return games;
}

bool MoreGamesManager::initializeMoreGamesManager(eng::Array* games) {
    if (!games) {
        eng::log("ERROR: Invalid input argument passed to MoreGamesManager::initializeMoreGamesManager");
        return false;
    }
    eng::safeRelease(_games);
    _games = eng::Array::create();
    _games->retain();
    eng::safeRelease(_iconTable);
    _iconTable = eng::Dictionary::create();
    _iconTable->retain();
    // An element that is no object, or a game short of a required text, is skipped and the rest
    // are still listed.
    for (eng::Ref* element : *games)
        if (MoreGamesData* game = MoreGamesData::create(dynamic_cast<eng::Dictionary*>(element)))
            _games->addObject(game);
    if (_games->count() == 0) return false;
    downloadAndCacheGameIcons();
    return true;
}

std::string MoreGamesManager::getFileNameFromUrl(const char* url) const {
    if (!url) {
        eng::log("ERROR: Invalid input argument passed to MoreGamesManager::getFileNameFromUrl");
        return "";
    }
    return PictureCache::fileNameFromUrl(url, "MoreGamesManager::getFileNameFromUrl");
}

void MoreGamesManager::downloadAndCacheGameIcons() {
    // Counting restarts at zero because the pass below counts the files already on disk again.
    _cachedIconCount = 0;
    if (!_games || !_iconTable) return;
    HttpManagerWrapper* http = KXShellController::getInstance()->getHttpManagerWrapperObject();
    std::set<std::string> seen;
    for (eng::Ref* object : *_games) {
        auto* game = static_cast<MoreGamesData*>(object);
        const std::string url = game->getGameIconUrl();
        const std::string fileName = getFileNameFromUrl(url.c_str());
        // Every game has an entry, so a game without a usable icon name keeps
        // the more-games button hidden. An icon shared with an earlier game is
        // one entry, counted and fetched once: counting it per game would
        // never let the count meet the table.
        if (!seen.insert(url).second) continue;
        // Keyed by link, since the response handler knows a failed icon only by its request's URL.
        _iconTable->setObject(eng::String::create(fileName), url);
        // A file on disk counts without any network. Offline, a missing one stays in the table
        // uncounted, which keeps the button hidden.
        if (!fileName.empty() && doesFileExist(fileName, true)) {
            ++_cachedIconCount;
        } else if (!fileName.empty() && KX::Helper::isInternetConnected() && http) {
            // The callback captures a weak copy because a shared one would keep the token alive,
            // and the test before using this would then pass even after the manager is gone.
            std::weak_ptr<bool> alive = _alive;
            http->downloadFileFromUrl(url.c_str(), fileName.c_str(),
                                      [this, alive](eng::HttpClient* client, eng::HttpResponse* response) {
                                          if (!alive.expired()) gameIconDownloadCompleted(client, response);
                                      });
            eng::log("Download request for the game icon \"%s\" has been initiated", fileName.c_str());
        }
    }
}

void MoreGamesManager::gameIconDownloadCompleted(eng::HttpClient*, eng::HttpResponse* response) {
    if (!response) return;
    // Both outcomes bring the count and the table closer. With three icons expected, two cached
    // and the third failing, the table drops from 3 to 2, meets the count of 2, and the button can
    // show.
    if (PictureCache::storeDownloadedPicture(response, "MoreGamesManager::gameIconDownloadCompleted:-\n", false)) {
        ++_cachedIconCount;
    } else if (_iconTable && response->getHttpRequest()) {
        _iconTable->removeObjectForKey(response->getHttpRequest()->getUrl());
    }
}

bool MoreGamesManager::showMoreGamesButton() const {
    return _iconTable && static_cast<size_t>(_cachedIconCount) == _iconTable->count();
}

unsigned MoreGamesManager::getTotalNumberOfGamesToDisplay() const {
    return _games ? static_cast<unsigned>(_games->count()) : 0;
}

MoreGamesData* MoreGamesManager::getGameModelObject(unsigned a_dwIndex, std::string* a_strGameIconFileName) const {
    // A missing list counts as zero games, so this test also guards the use of _games below.
    if (a_dwIndex >= getTotalNumberOfGamesToDisplay()) {
        ENG_ASSERT(false, "FATAL ERROR: a_dwIndex is out of bounds");
        return nullptr;
    }
    auto* game = _games->at<MoreGamesData>(a_dwIndex);
    if (!a_strGameIconFileName) {
        ENG_ASSERT(false, "FATAL ERROR: a_strGameIconFileName is NULL");
        return game;
    }
    const std::string url = game->getGameIconUrl();
    // The output keeps its old text when the entry was removed after a failed download. An entry
    // exists from the moment its icon is expected, so the name can belong to a file still being
    // fetched.
    if (_iconTable && _iconTable->hasKey(url)) *a_strGameIconFileName = _iconTable->textForKey(url);
    return game;
}
