#include "engine/AtomicFile.h"

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>
#include <cstdio>

#include "engine/FileSystemCalls.h"
#include "engine/Log.h"
#include "engine/internal/FileWriteObserver.h"

namespace eng {

namespace {

constexpr mode_t kSharedMode = S_IRUSR | S_IWUSR | S_IRGRP | S_IROTH;
constexpr mode_t kOwnerOnlyMode = S_IRUSR | S_IWUSR;

// The folder that holds a path ("." when it names none).
std::string folderOf(const std::string& path) {
    const size_t slash = path.rfind('/');
    if (slash == std::string::npos) return ".";
    return slash == 0 ? "/" : path.substr(0, slash);
}

bool writeAll(int fd, const char* bytes, size_t length) {
    const FileSystemCalls* calls = FileSystemCalls::getInstance();
    size_t written = 0;
    while (written < length) {
        const ssize_t n = calls->write(fd, bytes + written, length - written);
        if (n < 0 && errno == EINTR) continue;
        if (n <= 0) {
            if (n == 0) errno = EIO;  // a device that takes nothing would loop for ever
            return false;
        }
        written += static_cast<size_t>(n);
    }
    return true;
}

int syncRetrying(int fd) {
    const FileSystemCalls* calls = FileSystemCalls::getInstance();
    int result = 0;
    do {
        result = calls->fsync(fd);
    } while (result != 0 && errno == EINTR);
    return result;
}

// Puts the folder's entries (the rename) on disk; errno set when it cannot.
bool syncFolder(const std::string& folder) {
    const int fd = ::open(folder.c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC);
    if (fd < 0) return false;
    const bool synced = syncRetrying(fd) == 0;
    const int error = errno;
    ::close(fd);
    errno = error;
    return synced;
}

}  // namespace

bool AtomicFile::isTemporaryName(const std::string& name) {
    const std::string suffix = kTemporarySuffix;
    return name.size() > suffix.size() && name.compare(name.size() - suffix.size(), suffix.size(), suffix) == 0;
}

bool AtomicFile::write(const std::string& folder, const std::string& name, const char* bytes, size_t length,
                       const char* writer, Access access, std::string* failureLine) {
    const std::string target = folder + name;
    const std::string temporary = folder + temporaryNameOf(name);
    const FileSystemCalls* calls = FileSystemCalls::getInstance();
    auto report = [&](int error) {
        const std::string line = std::string("ERROR: ") + writer + " failed to write to \"" + name +
                                 "\".\nError number: " + std::to_string(error) + "\n";
        if (failureLine)
            *failureLine = line;
        else
            logText(line);
        errno = error;
        return false;
    };
    auto removeAndReport = [&](int error) {
        std::remove(temporary.c_str());
        return report(error);
    };

    const mode_t mode = access == Access::OwnerOnly ? kOwnerOnlyMode : kSharedMode;
    int fd = -1;
    do {
        fd = ::open(temporary.c_str(), O_WRONLY | O_CREAT | O_TRUNC | O_CLOEXEC, mode);
    } while (fd < 0 && errno == EINTR);
    // Whatever stands under the temporary name and cannot be opened is not ours to remove.
    if (fd < 0) return report(errno);
    // A file left under the temporary name keeps its old mode through O_TRUNC.
    if (access == Access::OwnerOnly && ::fchmod(fd, kOwnerOnlyMode) != 0) {
        const int error = errno;
        ::close(fd);
        return removeAndReport(error);
    }
    if (!writeAll(fd, bytes, length) || syncRetrying(fd) != 0) {
        const int error = errno;
        ::close(fd);
        return removeAndReport(error);
    }
    // A failed close leaves the descriptor closed all the same.
    if (calls->close(fd) != 0) return removeAndReport(errno);
    if (calls->rename(temporary.c_str(), target.c_str()) != 0) return removeAndReport(errno);
    // Until the folder is on disk too, a power loss may bring the old file back.
    if (!syncFolder(folderOf(target)))
        log("WARNING: %s could not sync the folder of \"%s\".\nError number: %d\n", writer, name.c_str(), errno);
    notifyFileWritten(folder, name, bytes, length);
    return true;
}

}  // namespace eng
