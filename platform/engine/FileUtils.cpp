#include "engine/FileUtils.h"

#include <dirent.h>
#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <algorithm>
#include <cerrno>
#include <cstdio>
#include <cstdlib>
#include <fstream>
#include <functional>

#include "engine/FileSystemCalls.h"
#include "engine/internal/FileReadObserver.h"

namespace eng {

FileUtils* FileUtils::getInstance() {
    static FileUtils instance;
    return &instance;
}

FileUtils::FileUtils() : _root("Resources/"), _writablePath("./") { publishPlaces(); }

namespace {
std::string withSlash(const std::string& directory) {
    if (directory.empty()) return directory;
    return directory.back() == '/' ? directory : directory + "/";
}
bool isRegularFile(const std::string& path) {
    struct stat st {};
    return !path.empty() && ::stat(path.c_str(), &st) == 0 && S_ISREG(st.st_mode);
}
}  // namespace

void FileUtils::setResourceRoot(const std::string& directory) {
    _root = withSlash(directory);
    publishPlaces();
    purgeCachedEntries();
}

void FileUtils::setSearchPaths(const std::vector<std::string>& paths) {
    _searchPaths.clear();
    for (const auto& path : paths) {
        std::string full = (!path.empty() && path[0] == '/') ? path : _root + path;
        _searchPaths.push_back(withSlash(full));
    }
    // Forgotten after the new places are out: a look-up of the old ones remembers nothing.
    publishPlaces();
    purgeCachedEntries();
}

void FileUtils::publishPlaces() {
    auto places = std::make_shared<Places>();
    places->root = _root;
    places->searchPaths = _searchPaths;
    std::lock_guard<std::mutex> lock(_cacheMutex);
    _places = std::move(places);
}

bool FileUtils::probeRegularFile(const std::string& path) const {
    ++_probes;
    return isRegularFile(path);
}

std::shared_ptr<const FileUtils::Listing> FileUtils::listingOf(const std::string& folder) const {
    unsigned long long misses = 0;
    {
        std::lock_guard<std::mutex> lock(_cacheMutex);
        auto found = _listings.find(folder);
        if (found != _listings.end()) return found->second;
        misses = _missesGeneration;
    }
    auto listing = std::make_shared<Listing>();
    ++_listed;
    if (DIR* dir = ::opendir(folder.c_str())) {
        while (const dirent* entry = ::readdir(dir)) {
            const unsigned char type = entry->d_type;
            // Links and entries of a file system that gives no type are probed when asked for.
            if (type == DT_REG || type == DT_LNK || type == DT_UNKNOWN) (*listing)[entry->d_name] = type == DT_REG;
        }
        ::closedir(dir);
    }
    std::lock_guard<std::mutex> lock(_cacheMutex);
    // Listings dropped meanwhile (on another thread): this one may be older than the change.
    if (_missesGeneration != misses) return listing;
    return _listings.emplace(folder, std::move(listing)).first->second;
}

void FileUtils::forgetListings() const {
    std::lock_guard<std::mutex> lock(_cacheMutex);
    _listings.clear();
    _missing.clear();
    ++_missesGeneration;
}

std::string FileUtils::candidateIn(const std::string& directory, const std::string& folderPart,
                                   const std::string& leaf) const {
    const std::string folder = directory + folderPart;
    for (int attempt = 0; attempt < 2; ++attempt) {
        std::shared_ptr<const Listing> listing = listingOf(folder);
        if (listing->find(leaf) == listing->end()) return "";
        // The listing may be older than the file's removal: one stat confirms it.
        std::string path = folder + leaf;
        if (probeRegularFile(path)) return path;
        std::lock_guard<std::mutex> lock(_cacheMutex);
        _listings.erase(folder);
    }
    return "";
}

std::string FileUtils::fullPathForFilename(const std::string& name) const {
    if (name.empty()) return "";
    if (name[0] == '/') return probeRegularFile(name) ? name : "";
    // One stat for a name found before, instead of one per search path.
    std::string cached;
    // The places and generations this look-up starts from: another thread
    // may change them meanwhile, and what it finds is then not remembered.
    std::shared_ptr<const Places> places;
    unsigned long long generation = 0, misses = 0;
    {
        std::lock_guard<std::mutex> lock(_cacheMutex);
        auto found = _fullPaths.find(name);
        if (found != _fullPaths.end()) cached = found->second;
        places = _places;
        generation = _generation;
        misses = _missesGeneration;
    }
    if (!cached.empty() && probeRegularFile(cached)) return cached;
    {
        // A name the listings did not hold stays missing until they are dropped.
        std::lock_guard<std::mutex> lock(_cacheMutex);
        if (cached.empty() && _missing.count(name)) return "";
    }

    const size_t slash = name.rfind('/');
    const std::string folderPart = slash == std::string::npos ? std::string() : name.substr(0, slash + 1);
    const std::string leaf = slash == std::string::npos ? name : name.substr(slash + 1);
    const std::vector<std::string>& searchPaths = places->searchPaths;
    std::string path;
    if (!leaf.empty()) {
        for (const auto& dir : searchPaths) {
            path = candidateIn(dir, folderPart, leaf);
            if (!path.empty()) break;
        }
    }
    if (path.empty() && searchPaths.empty() && probeRegularFile(places->root + name)) path = places->root + name;
    std::lock_guard<std::mutex> lock(_cacheMutex);
    if (_generation != generation) return path;
    if (!path.empty()) {
        _fullPaths[name] = path;
        return path;
    }
    _fullPaths.erase(name);
    // Only the listings decided it; without search paths the root was probed.
    if (!searchPaths.empty() && _missesGeneration == misses) _missing.insert(name);
    return path;
}

void FileUtils::purgeCachedEntries() {
    std::lock_guard<std::mutex> lock(_cacheMutex);
    ++_generation;
    _fullPaths.clear();
    _listings.clear();
    _missing.clear();
    ++_missesGeneration;
}

size_t FileUtils::cachedFullPathCount() const {
    std::lock_guard<std::mutex> lock(_cacheMutex);
    return _fullPaths.size();
}

unsigned long long FileUtils::lookupProbeCount() const { return _probes; }

unsigned long long FileUtils::folderListingCount() const { return _listed; }

void FileUtils::setWritablePath(const std::string& directory) { _writablePath = withSlash(directory); }

bool FileUtils::isFileExist(const std::string& fullPath) const { return isRegularFile(fullPath); }

bool FileUtils::isDirectoryExist(const std::string& fullPath) const {
    struct stat st {};
    return ::stat(fullPath.c_str(), &st) == 0 && S_ISDIR(st.st_mode);
}

std::string FileUtils::getStringFromFile(const std::string& fullPath) const {
    if (fullPath.empty()) return "";
    // Opened first and checked through the descriptor: one look-up of the path.
    const int fd = ::open(fullPath.c_str(), O_RDONLY | O_CLOEXEC);
    if (fd < 0) return "";
    notifyFileRead(fullPath);
    struct stat st {};
    std::string text;
    bool ok = ::fstat(fd, &st) == 0 && S_ISREG(st.st_mode);
    if (ok) {
        text.resize(static_cast<size_t>(st.st_size));
        size_t filled = 0;
        // The size is a hint: a file that grows or shrinks meanwhile is read to its end.
        for (;;) {
            if (filled == text.size()) text.resize(text.size() + 4096);
            const ssize_t n = ::read(fd, &text[filled], text.size() - filled);
            if (n < 0 && errno == EINTR) continue;
            if (n <= 0) {
                ok = n == 0;
                break;
            }
            filled += static_cast<size_t>(n);
        }
        text.resize(filled);
    }
    ::close(fd);
    return ok ? text : std::string();
}

std::vector<unsigned char> FileUtils::getDataFromFile(const std::string& fullPath) const {
    std::string text = getStringFromFile(fullPath);
    return std::vector<unsigned char>(text.begin(), text.end());
}

// Every change made through these utilities drops the folder listings once it
// is done, so a look-up never misses a file they put in place.
bool FileUtils::writeStringToFile(const std::string& text, const std::string& fullPath) const {
    std::ofstream out(fullPath, std::ios::binary | std::ios::trunc);
    if (!out) return false;
    out.write(text.data(), static_cast<std::streamsize>(text.size()));
    out.close();
    forgetListings();
    return !out.fail();
}

bool FileUtils::renameFile(const std::string& fromFullPath, const std::string& toFullPath) const {
    const bool renamed = FileSystemCalls::getInstance()->rename(fromFullPath.c_str(), toFullPath.c_str()) == 0;
    forgetListings();
    return renamed;
}

bool FileUtils::renameFile(const std::string& directory, const std::string& from, const std::string& to) const {
    std::string dir = withSlash(directory);
    return renameFile(dir + from, dir + to);
}

bool FileUtils::removeFile(const std::string& fullPath) const {
    const bool removed = std::remove(fullPath.c_str()) == 0;
    forgetListings();
    return removed;
}

bool FileUtils::createDirectory(const std::string& fullPath) const {
    if (isDirectoryExist(fullPath)) return true;
    const bool made = ::mkdir(fullPath.c_str(), 0755) == 0;
    forgetListings();
    return made;
}

namespace {

// The copy number of a side name of the leaf: 1 for "LEAF.damaged", N for
// "LEAF.damaged-N" (N from 2 on, no leading zero); 0 for any other name.
long damagedCopyNumber(const std::string& entry, const std::string& leaf) {
    const std::string side = leaf + ".damaged";
    if (entry.compare(0, side.size(), side) != 0) return 0;
    if (entry.size() == side.size()) return 1;
    const std::string suffix = entry.substr(side.size());
    if (suffix.size() < 2 || suffix.size() > 10 || suffix[0] != '-' || suffix[1] == '0' ||
        suffix.find_first_not_of("0123456789", 1) != std::string::npos)
        return 0;
    const long number = std::strtol(suffix.c_str() + 1, nullptr, 10);
    return number >= 2 ? number : 0;
}

std::string damagedCopyName(const std::string& name, long number) {
    return number <= 1 ? name + ".damaged" : name + ".damaged-" + std::to_string(number);
}

}  // namespace

std::string FileUtils::keepFileAside(const std::string& directory, const std::string& name) const {
    const std::string dir = withSlash(directory);
    const size_t slash = name.rfind('/');
    const std::string folder = dir + (slash == std::string::npos ? "" : name.substr(0, slash + 1));
    const std::string leaf = slash == std::string::npos ? name : name.substr(slash + 1);
    // The copies already kept, by number: the highest is the newest, so the
    // new one takes the number after it, even where older ones have gone.
    std::vector<long> taken;
    std::vector<long> files;
    if (DIR* listing = ::opendir(folder.empty() ? "." : folder.c_str())) {
        while (dirent* entry = ::readdir(listing)) {
            const long number = damagedCopyNumber(entry->d_name, leaf);
            if (number == 0) continue;
            taken.push_back(number);
            struct stat st {};
            if (::lstat((folder + entry->d_name).c_str(), &st) == 0 && S_ISREG(st.st_mode)) files.push_back(number);
        }
        ::closedir(listing);
    }
    long number = taken.empty() ? 1 : *std::max_element(taken.begin(), taken.end()) + 1;
    // Any entry under a name, not only a file, makes it taken.
    struct stat st {};
    while (::lstat((dir + damagedCopyName(name, number)).c_str(), &st) == 0) ++number;
    const std::string side = damagedCopyName(name, number);
    if (!renameFile(dir, name, side)) return std::string();
    // Only the newest copies stay, so damage that comes back at every start
    // cannot fill the folder; what is not a plain file is never removed.
    files.push_back(number);
    std::sort(files.begin(), files.end(), std::greater<long>());
    for (size_t i = kDamagedCopiesKept; i < files.size(); ++i) removeFile(dir + damagedCopyName(name, files[i]));
    return side;
}

bool FileUtils::syncDirectory(const std::string& fullPath) const {
    int fd = ::open(fullPath.empty() ? "." : fullPath.c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC);
    if (fd < 0) return false;
    const bool synced = FileSystemCalls::getInstance()->fsync(fd) == 0;
    ::close(fd);
    return synced;
}

}  // namespace eng
