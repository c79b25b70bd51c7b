#pragma once
// The one safe write of a file: the bytes go to a temporary file beside the
// target, are synced, renamed over the target and the folder is synced, so a
// kill or a full disk at any moment leaves either the old file or the new one.
// The save, the other game documents, the settings store and the credential
// store all write through it, so they retry and report alike.
#include <sys/types.h>

#include <cstddef>
#include <string>

namespace eng {

class AtomicFile {
public:
    // What the writer puts after the target's name for its temporary file.
    // Nothing else is named so, which lets a start remove exactly what a
    // killed write left behind.
    static constexpr const char* kTemporarySuffix = ".kxpartial";

    enum class Access {
        Shared,     // 0644, less what the process's mask takes away
        OwnerOnly,  // 0600, whatever the mask and any file left under the temporary name
    };

    // Writes length bytes to folder + name (name may hold folder parts). False
    // when the target was not replaced: the log line "ERROR: <writer> failed
    // to write to "<name>".\nError number: <n>\n" is written, errno holds the
    // failing call's error and no temporary file is left. An interrupted call
    // is retried. A folder that cannot be synced after the rename is logged as
    // a warning; the new file is in place, so the write still counts.
    // With failureLine, the error line is put there instead of being logged
    // (the writer thread hands it to the main thread).
    static bool write(const std::string& folder, const std::string& name, const char* bytes, size_t length,
                      const char* writer, Access access = Access::Shared, std::string* failureLine = nullptr);

    // The temporary name of a target, as the writer makes it.
    static std::string temporaryNameOf(const std::string& name) { return name + kTemporarySuffix; }
    // Whether a file name is one the writer makes for its temporary files.
    static bool isTemporaryName(const std::string& name);
};

}  // namespace eng
