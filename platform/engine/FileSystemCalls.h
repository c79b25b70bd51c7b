#pragma once
// The system calls behind the steps of a safe write on the writable path:
// writing the bytes, syncing a file, closing it and renaming it into place.
// Everything goes through the real calls; a test replaces one step to make it
// fail (the replacement sets errno and gives -1) and sees how the writer copes.
#include <sys/types.h>

#include <cstddef>
#include <functional>

namespace eng {

class FileSystemCalls {
public:
    using DescriptorCall = std::function<int(int fd)>;
    using RenameCall = std::function<int(const char* from, const char* to)>;
    using WriteCall = std::function<ssize_t(int fd, const void* bytes, size_t count)>;

    static FileSystemCalls* getInstance();

    int fsync(int fd) const;
    int close(int fd) const;
    int rename(const char* from, const char* to) const;
    ssize_t write(int fd, const void* bytes, size_t count) const;

    // An empty function puts the real call back.
    void setFsync(DescriptorCall call) { _fsync = std::move(call); }
    void setClose(DescriptorCall call) { _close = std::move(call); }
    void setRename(RenameCall call) { _rename = std::move(call); }
    void setWrite(WriteCall call) { _write = std::move(call); }
    // Every step back to the real call.
    void resetForTests();

private:
    FileSystemCalls() = default;

    DescriptorCall _fsync;
    DescriptorCall _close;
    RenameCall _rename;
    WriteCall _write;
};

}  // namespace eng
