#pragma once
// The maker's other games that the more-games scene lists: read from
// "moreGames.json" on the writable path, each game's icon cached there. The
// corporate scene offers the list only once every expected icon is cached.
// Owned by the shell controller.
#include <memory>
#include <string>

#include "engine/DataTree.h"

namespace eng {
class HttpClient;
class HttpResponse;
}  // namespace eng

class MoreGamesData;

class MoreGamesManager {
public:
    // Reads "moreGames.json" and initialises from it at once, starting the caching run.
    MoreGamesManager();
    ~MoreGamesManager();
    MoreGamesManager(const MoreGamesManager&) = delete;
    MoreGamesManager& operator=(const MoreGamesManager&) = delete;

    // The document's array of games, retained for the caller; null after the
    // failure's log line.
    eng::Array* parseMoreGamesJSON(const char* fileName);
    bool initializeMoreGamesManager(eng::Array* games);
    std::string getFileNameFromUrl(const char* url) const;

    void downloadAndCacheGameIcons();
    void gameIconDownloadCompleted(eng::HttpClient* client, eng::HttpResponse* response);

    // Every icon still expected is on the writable path.
    bool showMoreGamesButton() const;
    unsigned getTotalNumberOfGamesToDisplay() const;
    // The game at the index, its cached icon's file name written to the
    // output when it has one; null past the end.
    MoreGamesData* getGameModelObject(unsigned a_dwIndex, std::string* a_strGameIconFileName) const;

    eng::Dictionary* getIconTable() const { return _iconTable; }
    int getCachedIconCount() const { return _cachedIconCount; }

private:
    eng::Array* _games = nullptr;
    eng::Dictionary* _iconTable = nullptr;
    int _cachedIconCount = 0;
    // Downloads that finish after the manager is gone see this expired.
    std::shared_ptr<bool> _alive = std::make_shared<bool>(true);
};
