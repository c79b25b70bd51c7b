#include "engine/FileUtils.h"

#include "engine/FileSystemCalls.h"

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cstdio>
#include <fstream>
#include <sstream>

#include "engine/FileSystemCalls.h"

namespace eng {

FileUtils* FileUtils::getInstance() {
    static FileUtils instance;
    return &instance;
}

FileUtils::FileUtils() : _root("Resources/"), _writablePath("./") {}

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
    purgeCachedEntries();
}

void FileUtils::setSearchPaths(const std::vector<std::string>& paths) {
    purgeCachedEntries();
    _searchPaths.clear();
    for (const auto& path : paths) {
        std::string full = (!path.empty() && path[0] == '/') ? path : _root + path;
        _searchPaths.push_back(withSlash(full));
    }
}

std::string FileUtils::fullPathForFilename(const std::string& name) const {
    if (name.empty()) return "";
    if (name[0] == '/') return isRegularFile(name) ? name : "";
    // One stat for a name found before, instead of one per search path.
    std::string cached;
    {
        std::lock_guard<std::mutex> lock(_cacheMutex);
        auto found = _fullPaths.find(name);
        if (found != _fullPaths.end()) cached = found->second;
    }
    if (!cached.empty() && isRegularFile(cached)) return cached;

    std::string path;
    for (const auto& dir : _searchPaths) {
        std::string candidate = dir + name;
        if (isRegularFile(candidate)) {
            path = std::move(candidate);
            break;
        }
    }
    if (path.empty() && _searchPaths.empty() && isRegularFile(_root + name)) path = _root + name;
    std::lock_guard<std::mutex> lock(_cacheMutex);
    if (path.empty())
        _fullPaths.erase(name);
    else
        _fullPaths[name] = path;
    return path;
}

void FileUtils::purgeCachedEntries() {
    std::lock_guard<std::mutex> lock(_cacheMutex);
    _fullPaths.clear();
}

size_t FileUtils::cachedFullPathCount() const {
    std::lock_guard<std::mutex> lock(_cacheMutex);
    return _fullPaths.size();
}

void FileUtils::setWritablePath(const std::string& directory) { _writablePath = withSlash(directory); }

bool FileUtils::isFileExist(const std::string& fullPath) const { return isRegularFile(fullPath); }

bool FileUtils::isDirectoryExist(const std::string& fullPath) const {
    struct stat st {};
    return ::stat(fullPath.c_str(), &st) == 0 && S_ISDIR(st.st_mode);
}

std::string FileUtils::getStringFromFile(const std::string& fullPath) const {
    if (!isRegularFile(fullPath)) return "";
    std::ifstream in(fullPath, std::ios::binary);
    if (!in) return "";
    std::ostringstream buffer;
    buffer << in.rdbuf();
    return buffer.str();
}

std::vector<unsigned char> FileUtils::getDataFromFile(const std::string& fullPath) const {
    std::string text = getStringFromFile(fullPath);
    return std::vector<unsigned char>(text.begin(), text.end());
}

bool FileUtils::writeStringToFile(const std::string& text, const std::string& fullPath) const {
    std::ofstream out(fullPath, std::ios::binary | std::ios::trunc);
    if (!out) return false;
    out.write(text.data(), static_cast<std::streamsize>(text.size()));
    out.close();
    return !out.fail();
}

bool FileUtils::renameFile(const std::string& fromFullPath, const std::string& toFullPath) const {
    return FileSystemCalls::getInstance()->rename(fromFullPath.c_str(), toFullPath.c_str()) == 0;
}

bool FileUtils::renameFile(const std::string& directory, const std::string& from, const std::string& to) const {
    std::string dir = withSlash(directory);
    return renameFile(dir + from, dir + to);
}

bool FileUtils::removeFile(const std::string& fullPath) const { return std::remove(fullPath.c_str()) == 0; }

bool FileUtils::createDirectory(const std::string& fullPath) const {
    if (isDirectoryExist(fullPath)) return true;
    return ::mkdir(fullPath.c_str(), 0755) == 0;
}

bool FileUtils::syncDirectory(const std::string& fullPath) const {
    int fd = ::open(fullPath.empty() ? "." : fullPath.c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC);
    if (fd < 0) return false;
    const bool synced = FileSystemCalls::getInstance()->fsync(fd) == 0;
    ::close(fd);
    return synced;
}

}  // namespace eng
