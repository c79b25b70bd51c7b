/*
 * Sends each file step to its replacement when one is set, otherwise to the real call, through one
 * shared instance.
 */
#include "engine/FileSystemCalls.h"

#include <unistd.h>

#include <cstdio>

namespace eng {

FileSystemCalls* FileSystemCalls::getInstance() {
    static FileSystemCalls instance;
    return &instance;
}

// Without the :: the name would find this method and recurse.
int FileSystemCalls::fsync(int fd) const { return _fsync ? _fsync(fd) : ::fsync(fd); }

int FileSystemCalls::close(int fd) const { return _close ? _close(fd) : ::close(fd); }

int FileSystemCalls::rename(const char* from, const char* to) const {
    return _rename ? _rename(from, to) : std::rename(from, to);
}

ssize_t FileSystemCalls::write(int fd, const void* bytes, size_t count) const {
    return _write ? _write(fd, bytes, count) : ::write(fd, bytes, count);
}

// The instance lasts as long as the process, so a replacement left set would reach later callers.
void FileSystemCalls::resetForTests() {
    _fsync = nullptr;
    _close = nullptr;
    _rename = nullptr;
    _write = nullptr;
}

}  // namespace eng
