#pragma once
// Resource root, search paths and the writable path. The writable path is
// never a search path: documents there are found only by explicit look-ups.
#include <atomic>
#include <map>
#include <memory>
#include <mutex>
#include <string>
#include <unordered_map>
#include <unordered_set>
#include <vector>

namespace eng {

class FileUtils {
public:
    static FileUtils* getInstance();

    // The folder that relative search paths sit under (normally Resources/).
    void setResourceRoot(const std::string& directory);
    const std::string& getResourceRoot() const { return _root; }

    // Replaces the list; missing directories are tolerated.
    void setSearchPaths(const std::vector<std::string>& paths);
    const std::vector<std::string>& getSearchPaths() const { return _searchPaths; }

    // An absolute name as it is; otherwise the first search path holding it; "" when none does.
    // Safe on any thread (the engine's reader thread looks names up too).
    // A name once found is remembered until the search paths or the root
    // change (a remembered file that has gone is looked up again). Each
    // searched folder is listed once, so a folder without the name costs no
    // stat, and a name none of them held is not searched for again until the
    // listings are dropped; a file put there by other means than these
    // utilities is seen once the search paths change or the caches are purged.
    std::string fullPathForFilename(const std::string& name) const;
    // Forgets every remembered full path and folder listing.
    void purgeCachedEntries();
    // Moves on each time the remembered names are forgotten (a change of
    // root or search paths, purgeCachedEntries): a name may stand for another
    // file from then on, so what a cache kept by name must be looked up again.
    unsigned long long lookupGeneration() const { return _generation; }
    // Moves on whenever a relative name found missing through the search
    // paths may be found from then on: a new lookup generation, or the
    // folder listings forgotten (a file written, renamed or removed here).
    unsigned long long missesGeneration() const { return _missesGeneration; }
    size_t cachedFullPathCount() const;
    // The files look-ups have probed one by one and the folders they have
    // listed, since the utilities were made.
    unsigned long long lookupProbeCount() const;
    unsigned long long folderListingCount() const;

    // Always ends in "/".
    void setWritablePath(const std::string& directory);
    const std::string& getWritablePath() const { return _writablePath; }

    bool isFileExist(const std::string& fullPath) const;
    bool isDirectoryExist(const std::string& fullPath) const;
    // Whole file; empty when unreadable.
    std::string getStringFromFile(const std::string& fullPath) const;
    std::vector<unsigned char> getDataFromFile(const std::string& fullPath) const;
    // Replaces the file.
    bool writeStringToFile(const std::string& text, const std::string& fullPath) const;
    bool renameFile(const std::string& fromFullPath, const std::string& toFullPath) const;
    // Both names inside the given directory.
    bool renameFile(const std::string& directory, const std::string& from, const std::string& to) const;
    bool removeFile(const std::string& fullPath) const;
    bool createDirectory(const std::string& fullPath) const;
    // Puts the directory's entries on disk, so that a rename into it outlasts
    // a power loss; false (errno set) when it cannot.
    bool syncDirectory(const std::string& fullPath) const;
    // How many damaged copies of one name are kept: the newest ones.
    static constexpr size_t kDamagedCopiesKept = 3;
    // Moves a damaged file of the folder out of the way of the next write:
    // renamed to "NAME.damaged" for the first copy and "NAME.damaged-N" after
    // it, N one past the newest copy kept, so that no later write destroys
    // its bytes. Of the plain files so named only the kDamagedCopiesKept
    // newest stay. The side name, or "" when it could not be moved.
    std::string keepFileAside(const std::string& directory, const std::string& name) const;

private:
    // The names a folder held when listed, each marked when it was a regular
    // file; an absent folder lists nothing.
    using Listing = std::unordered_map<std::string, bool>;

    FileUtils();
    bool probeRegularFile(const std::string& path) const;
    // The search path's candidate for the name, or "" (locks the cache itself).
    std::string candidateIn(const std::string& directory, const std::string& folderPart, const std::string& leaf) const;
    std::shared_ptr<const Listing> listingOf(const std::string& folder) const;
    void forgetListings() const;

    // The root and search paths as a look-up on any thread reads them.
    struct Places {
        std::string root;
        std::vector<std::string> searchPaths;
    };
    // Main thread: hands the root and search paths to the look-ups.
    void publishPlaces();

    std::string _root;
    std::vector<std::string> _searchPaths;
    std::string _writablePath;
    mutable std::mutex _cacheMutex;
    mutable std::map<std::string, std::string> _fullPaths;
    mutable std::unordered_map<std::string, std::shared_ptr<const Listing>> _listings;
    // Names no listing held, forgotten with the listings.
    mutable std::unordered_set<std::string> _missing;
    std::shared_ptr<const Places> _places;
    mutable std::atomic<unsigned long long> _probes{0};
    mutable std::atomic<unsigned long long> _listed{0};
    std::atomic<unsigned long long> _generation{0};
    mutable std::atomic<unsigned long long> _missesGeneration{0};
};

}  // namespace eng
