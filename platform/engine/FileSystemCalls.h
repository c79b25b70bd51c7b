#pragma once
// The system calls behind the steps of a safe write on the writable path:
// syncing a file, closing it and renaming it into place. Everything goes
// through the real calls; a test replaces one step to make it fail (the
// replacement sets errno and gives -1) and sees how the writer copes.
#include <functional>

namespace eng {

class FileSystemCalls {
public:
    using DescriptorCall = std::function<int(int fd)>;
    using RenameCall = std::function<int(const char* from, const char* to)>;

    static FileSystemCalls* getInstance();

    int fsync(int fd) const;
    int close(int fd) const;
    int rename(const char* from, const char* to) const;

    // An empty function puts the real call back.
    void setFsync(DescriptorCall call) { _fsync = std::move(call); }
    void setClose(DescriptorCall call) { _close = std::move(call); }
    void setRename(RenameCall call) { _rename = std::move(call); }
    // Every step back to the real call.
    void resetForTests();

private:
    FileSystemCalls() = default;

    DescriptorCall _fsync;
    DescriptorCall _close;
    RenameCall _rename;
};

}  // namespace eng
