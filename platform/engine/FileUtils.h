#pragma once
// Resource root, search paths and the writable path. The writable path is
// never a search path: documents there are found only by explicit look-ups.
#include <map>
#include <mutex>
#include <string>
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
    // A name once found is remembered until the search paths or the root
    // change (a remembered file that has gone is looked up again).
    std::string fullPathForFilename(const std::string& name) const;
    // Forgets every remembered full path.
    void purgeCachedEntries();
    size_t cachedFullPathCount() const;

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

private:
    FileUtils();
    std::string _root;
    std::vector<std::string> _searchPaths;
    std::string _writablePath;
    mutable std::mutex _cacheMutex;
    mutable std::map<std::string, std::string> _fullPaths;
};

}  // namespace eng
